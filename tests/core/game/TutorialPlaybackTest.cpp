// The tutorial's recorded game: the file shipped with the program, the checks
// a recorded game must pass, and the playback with its wrap after state 74.
#include "game/TutorialPlayback.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <sstream>

namespace tarnwick {
namespace {

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int CardsOn(const TExportedBoard& board)
{
    int cards = 0;
    for (int col = 1; col <= BoardSize; ++col)
        for (int row = 1; row <= BoardSize; ++row)
            cards += board.Cards[col][row].Suite != SuiteNone ? 1 : 0;
    return cards;
}

TExportedBoard EmptyBoard()
{
    TBoard board;
    TExportedBoard out;
    out.Cards = board.Cards;
    out.Jokers = board.JokerSlots;
    return out;
}

// `count` boards: the empty board, then one card more on every board, laid
// down the middle column and along the middle row.
std::vector<TExportedBoard> GrowingBoards(int count)
{
    std::vector<TExportedBoard> boards{EmptyBoard()};
    TExportedBoard next = boards.front();
    for (int k = 1; k < count; ++k) {
        const int i = (k - 1) % (2 * BoardSize);
        const int col = i < BoardSize ? MiddleCol : i - BoardSize + 1;
        const int row = i < BoardSize ? i + 1 : MiddleRow + (k > 2 * BoardSize ? 1 : 0);
        next.Cards[col][row] = MakeCard(k % 13, k % 4);
        next.Jokers[col][row] = false;
        boards.push_back(next);
    }
    return boards;
}

void ExpectShows(const TTutorialPlayback& playback, const TExportedBoard& state, int frame)
{
    ASSERT_EQ(playback.ShownFrame(), frame);
    const TBoard& board = playback.Board();
    for (int col = 1; col <= BoardSize; ++col) {
        for (int row = 1; row <= BoardSize; ++row) {
            ASSERT_EQ(CardToCode(board.Cards[col][row]), CardToCode(state.Cards[col][row])) << col << "," << row;
            ASSERT_EQ(board.Cards[col][row].Suite, state.Cards[col][row].Suite) << col << "," << row;
            ASSERT_EQ(board.JokerSlots[col][row], state.Jokers[col][row]) << col << "," << row;
        }
    }
}

TEST(TutorialRecording, ShippedGameIsSeventyFourStatesOfOneGameFromTheEmptyBoard)
{
    std::vector<TExportedBoard> frames;
    std::string error;
    const std::string text = ReadAll(TARNWICK_TUTORIAL_RECORDING);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(ParseTutorialFrames(text, frames, error)) << error;
    const auto took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start);
    std::cout << "recorded game: " << text.size() << " bytes read in " << took.count() << " ms\n";
    ASSERT_EQ(frames.size(), 74u);

    EXPECT_EQ(CardsOn(frames[0]), 0);
    const TBoard empty;
    EXPECT_EQ(frames[0].Jokers, empty.JokerSlots);
    // The first card lies on the middle square, as every first move must.
    EXPECT_EQ(CardsOn(frames[1]), 1);
    EXPECT_NE(frames[1].Cards[MiddleCol][MiddleRow].Suite, SuiteNone);

    // A played game: each state keeps every card of the one before and adds at
    // most one (a state at every card placed and one at every OK).
    for (std::size_t s = 1; s < frames.size(); ++s) {
        const int added = CardsOn(frames[s]) - CardsOn(frames[s - 1]);
        EXPECT_TRUE(added == 0 || added == 1) << "state " << s + 1;
        for (int col = 1; col <= BoardSize; ++col) {
            for (int row = 1; row <= BoardSize; ++row) {
                if (frames[s - 1].Cards[col][row].Suite != SuiteNone) {
                    EXPECT_EQ(CardToCode(frames[s].Cards[col][row]), CardToCode(frames[s - 1].Cards[col][row]))
                        << "state " << s + 1 << " square " << col << "," << row;
                }
            }
        }
    }
    EXPECT_GE(CardsOn(frames.back()), 40) << "a whole game ends with most of the deck on the board";
}

TEST(TutorialRecording, DamagedTextIsRefusedWithAReason)
{
    std::vector<TExportedBoard> notEmptyFirst = GrowingBoards(75);
    notEmptyFirst.front().Cards[2][2] = MakeCard(0, 0);
    std::vector<TExportedBoard> missingJoker = GrowingBoards(75);
    missingJoker.front().Jokers[1][MiddleRow] = false;
    const std::string whole = MoveExportText(GrowingBoards(75));

    const struct {
        const char* Name;
        std::string Text;
    } cases[] = {
        {"empty file", ""},
        {"not the layout", "garbage\r\n\x01\x02\xff\r\n"},
        {"cut short", whole.substr(0, whole.size() / 2)},
        {"a card renamed",
         [&] {
             std::string text = whole;
             text.replace(text.find("Value:"), 6, "Valve:");
             return text;
         }()},
        {"fewer than 74 boards", MoveExportText(GrowingBoards(73))},
        {"first board not empty", MoveExportText(notEmptyFirst)},
        {"first board short of a Joker flag", MoveExportText(missingJoker)},
    };
    for (const auto& c : cases) {
        std::vector<TExportedBoard> frames{EmptyBoard()};
        std::string error;
        EXPECT_FALSE(ParseTutorialFrames(c.Text, frames, error)) << c.Name;
        EXPECT_TRUE(frames.empty()) << c.Name;
        EXPECT_FALSE(error.empty()) << c.Name;
    }

    std::vector<TExportedBoard> frames;
    std::string error;
    ASSERT_TRUE(ParseTutorialFrames(whole, frames, error)) << error;
    EXPECT_EQ(frames.size(), 74u) << "the board after the last one played is dropped";
}

TEST(TutorialPlayback, StartsAtStateOneAtEveryActivationAndWrapsAfterSeventyFour)
{
    const std::vector<TExportedBoard> boards = GrowingBoards(74);
    TTutorialPlayback playback;
    playback.SetFrames(boards);

    ExpectShows(playback, boards[0], 1);
    EXPECT_EQ(playback.TutorialFrame, 2);
    playback.Tick();
    ExpectShows(playback, boards[1], 2);

    // Activated again part-way: from the empty board once more.
    for (int i = 0; i < 10; ++i)
        playback.Tick();
    ExpectShows(playback, boards[11], 12);
    playback.Restart();
    ExpectShows(playback, boards[0], 1);

    for (int frame = 2; frame <= 74; ++frame) {
        playback.Tick();
        ExpectShows(playback, boards[static_cast<std::size_t>(frame - 1)], frame);
        ASSERT_GE(playback.TutorialFrame, 1);
        ASSERT_LE(playback.TutorialFrame, 74);
    }
    playback.Tick();
    ExpectShows(playback, boards[0], 1);
    playback.Tick();
    ExpectShows(playback, boards[1], 2);
}

TEST(TutorialPlayback, StopEndsFollowEachStateAndNoAllowedSquareShows)
{
    const std::vector<TExportedBoard> boards = GrowingBoards(74);
    TTutorialPlayback playback;
    playback.SetFrames(boards);
    for (int frame = 1; frame <= 74; ++frame) {
        TBoard reference;
        reference.Cards = boards[static_cast<std::size_t>(frame - 1)].Cards;
        reference.JokerSlots = boards[static_cast<std::size_t>(frame - 1)].Jokers;
        reference.UpdateStopEnds();
        ASSERT_EQ(playback.Board().StopEnds, reference.StopEnds) << "state " << frame;
        for (int col = 1; col <= BoardSize; ++col)
            for (int row = 1; row <= BoardSize; ++row)
                ASSERT_FALSE(playback.Board().AllowedSlots[col][row]) << "state " << frame;
        playback.Tick();
    }
}

TEST(TutorialPlayback, WithoutARecordedGameTheEmptyBoardStands)
{
    TTutorialPlayback playback;
    playback.SetFrames({});
    const TExportedBoard empty = EmptyBoard();
    for (int i = 0; i < 3; ++i) {
        playback.Tick();
        EXPECT_EQ(playback.ShownFrame(), 0);
        EXPECT_EQ(playback.Board().CardCount(), 0);
        EXPECT_EQ(playback.Board().JokerSlots, empty.Jokers);
    }
}

} // namespace
} // namespace tarnwick
