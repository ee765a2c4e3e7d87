#include "board/BoardFixture.h"

#include <gtest/gtest.h>

namespace tarnwick::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// "col,row" for each square, in the order AllowedList gives them: row by row.
std::vector<std::string> SquareTexts(std::vector<std::pair<int, int>> squares)
{
    std::sort(squares.begin(), squares.end(),
              [](auto a, auto b) { return a.second != b.second ? a.second < b.second : a.first < b.first; });
    std::vector<std::string> out;
    for (auto [c, r] : squares)
        out.push_back(std::to_string(c) + "," + std::to_string(r));
    return out;
}

std::vector<std::string> Squares(std::initializer_list<std::pair<int, int>> squares)
{
    return SquareTexts(squares);
}

// The middle row and column, but for the middle square and the printed Jokers
// at their ends: where the board lets a card go beside one on the middle square.
std::vector<std::string> MiddleCross()
{
    std::vector<std::pair<int, int>> squares;
    for (int i = 2; i <= 10; ++i) {
        if (i != 6) {
            squares.emplace_back(i, 6);
            squares.emplace_back(6, i);
        }
    }
    return SquareTexts(squares);
}

TEST(AllowedSlots, FirstCardOfTheGameOpensTheMiddleRowAndColumnShortOfTheJokers)
{
    TBoard board;
    Play(board, {{"8C", 6, 6}});
    EXPECT_EQ(AllowedList(board), MiddleCross());
}

TEST(AllowedSlots, SecondCardOfTheFirstMoveFixesTheLine)
{
    TBoard board;
    Play(board, {{"8C", 6, 6}, {"8D", 7, 6}});
    EXPECT_EQ(AllowedList(board), Squares({{3, 6}, {4, 6}, {5, 6}, {8, 6}, {9, 6}, {10, 6}}));
}

TEST(AllowedSlots, ALaterMoveStartsWithinReachOfTheCardsOnTheBoard)
{
    TBoard board;
    LoadCards(board, {{"8C", 6, 6}});
    EXPECT_EQ(AllowedList(board), MiddleCross());
}

TEST(AllowedSlots, ACardBesideAnEarlierCardMayGrowAlongTheRowOrAcrossIt)
{
    TBoard board;
    LoadCards(board, {{"8C", 6, 6}});
    Play(board, {{"8D", 7, 6}});
    // The row holds an earlier card, so it is open for the room counted from the
    // move's own card (four each way from the run 6 ... 7). Across the new card,
    // the column slots within four that reach it.
    EXPECT_EQ(AllowedList(board), Squares({{7, 2},
                                           {7, 3},
                                           {7, 4},
                                           {7, 5},
                                           {2, 6},
                                           {3, 6},
                                           {4, 6},
                                           {5, 6},
                                           {8, 6},
                                           {9, 6},
                                           {10, 6},
                                           {11, 6},
                                           {7, 7},
                                           {7, 8},
                                           {7, 9},
                                           {7, 10}}));
}

TEST(AllowedSlots, ALaterMoveOfTwoCardsKeepsToItsColumn)
{
    TBoard board;
    LoadCards(board, {{"8C", 6, 6}});
    Play(board, {{"8D", 6, 7}, {"8H", 6, 8}});
    // The room is counted from the move's own cards; OK still rejects a gap.
    EXPECT_EQ(AllowedList(board), Squares({{6, 3}, {6, 4}, {6, 5}, {6, 9}, {6, 10}, {6, 11}}));
}

TEST(AllowedSlots, AStopEndBlocksWhatLiesBehindIt)
{
    TBoard board;
    LoadBoard(board, Rows({"9C@3,6", "9D@4,6", "9H@5,6", "9S@6,6"}));
    EXPECT_TRUE(board.StopEnds[2][6]);
    EXPECT_TRUE(board.StopEnds[7][6]);
    // (8, 6) would reach the Nines within five, but the stop end at (7, 6) comes first.
    EXPECT_FALSE(board.AllowedSlots[8][6]);
    EXPECT_FALSE(board.AllowedSlots[7][6]);
    EXPECT_TRUE(board.AllowedSlots[3][5]);
}

TEST(AllowedSlots, NothingAfterTheFifthCard)
{
    TBoard board;
    Play(board, {{"2C", 6, 6}, {"3C", 7, 6}, {"4C", 8, 6}, {"5C", 9, 6}, {"6C", 10, 6}});
    EXPECT_THAT(AllowedList(board), IsEmpty());
}

} // namespace
} // namespace tarnwick::test
