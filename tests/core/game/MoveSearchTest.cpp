// The move search behind hint and moves: every move it lists can be dropped
// and accepted for exactly its points, and it misses none that a player could make.
#include "game/GameTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

namespace tarnwick::test {
namespace {

#ifdef TARNWICK_SANITIZED_BUILD
// The sanitizers look for memory faults, which a few positions of each kind
// reach; the ordinary build checks the answers of all of them.
constexpr bool SanitizedBuild = true;
#else
constexpr bool SanitizedBuild = false;
#endif

struct Position {
    const char* name;
    std::vector<TPlaced> board;
    const char* rack;
    bool high;
};

void Load(TGame& game, const Position& p)
{
    game.NewGame(Settings(0, p.high));
    std::vector<std::string> rows = Rows({});
    SetPosition(game, rows, p.rack, "2C 2D 2H 2S 3C 3D 3H");
    for (const TPlaced& c : p.board) {
        const std::string text = c.card;
        if (text == "..")
            TPositionEditor(game).SetupBoardCard(c.col, c.row, NoCard, false);
        else
            TPositionEditor(game).SetupBoardCard(c.col, c.row, Card(text.substr(0, 2)), text.size() == 3);
    }
}

// Every final board a player can reach by ordinary drops and have accepted,
// found by trying every card on every allowed square, one drop at a time.
class TBruteForce {
public:
    explicit TBruteForce(const TGame& game) : high_(game.HighScoringGame())
    {
        for (int slot = 1; slot <= RackSize; ++slot) {
            const int tag = game.RackTag(slot);
            if (IsCardTag(tag) || tag == JokerCode)
                rack_.push_back(tag);
        }
        TBoard board = game.Board();
        std::vector<bool> used(rack_.size(), false);
        Explore(board, used);
    }

    std::map<std::string, int> finals; // move key -> points

private:
    static std::string Key(const TBoard& board, bool withFirst)
    {
        std::set<std::string> cards;
        for (int i = 1; i <= board.PlayerMovesMade(); ++i) {
            const TSlotPos s = board.MoveSlot(i);
            cards.insert(std::to_string(s.Col) + "," + std::to_string(s.Row) + "=" +
                         CardText(board.Cards[s.Col][s.Row]) + (board.JokerSlots[s.Col][s.Row] ? "*" : ""));
        }
        std::string key;
        if (withFirst)
            key = std::to_string(board.MoveSlot(1).Col) + "," + std::to_string(board.MoveSlot(1).Row) + "|";
        for (const std::string& c : cards)
            key += c + " ";
        return key;
    }

    void Explore(const TBoard& board, std::vector<bool>& used)
    {
        for (std::size_t i = 0; i < rack_.size(); ++i) {
            if (used[i])
                continue;
            for (int col = 1; col <= BoardSize; ++col) {
                for (int row = 1; row <= BoardSize; ++row) {
                    if (!board.AllowedSlots[col][row])
                        continue;
                    const bool joker = rack_[i] == JokerCode;
                    for (int pick = joker ? 0 : -1; pick <= (joker ? 51 : -1); ++pick) {
                        TBoard next = board;
                        if (!next.DropCardPicked(CodeToCard(rack_[i]), col, row, pick, &host_))
                            continue;
                        if (!visited_.insert(Key(next, true)).second)
                            continue;
                        TBoard judged = next;
                        if (judged.ValidateMove(true, &host_)) {
                            int points = judged.PlayerMovesMade() == 5 ? (high_ ? 50 : -50) : 0;
                            for (int h = 1; h <= judged.HandList().Count; ++h)
                                points += judged.HandScore(h);
                            finals[Key(judged, false)] = points;
                        }
                        used[i] = true;
                        Explore(next, used);
                        used[i] = false;
                    }
                }
            }
        }
    }

    bool high_;
    TFakeBoardHost host_;
    std::vector<int> rack_;
    std::set<std::string> visited_;
};

// Drops the move through the game and presses OK; returns the score change.
int Replay(TGame& game, const TFoundMove& move, TRecordingView& view)
{
    const int before = game.FormState().iScoreLabel;
    for (const TMoveCard& c : move.Cards) {
        if (c.Pick >= 0)
            view.picks.push_back(c.Pick);
        EXPECT_EQ(view.Answer(game, game.DropRackCardOnBoard(c.Slot, c.Col, c.Row)), TOutcome::Placed)
            << c.Slot << " on " << c.Col << "," << c.Row;
    }
    EXPECT_EQ(view.Answer(game, game.OkClick()), TOutcome::Accepted);
    return game.FormState().iScoreLabel - before;
}

class MoveSearch : public ::testing::TestWithParam<Position> {};

TEST_P(MoveSearch, FindsExactlyTheMovesAPlayerCanMakeAndScoresThemRight)
{
    const Position& p = GetParam();
    TGame game(nullptr, 1);
    Load(game, p);
    const TMoveAnalysis analysis = game.Analyse(1000);
    const TBruteForce brute(game);
    EXPECT_EQ(analysis.Count, static_cast<int>(brute.finals.size()));
    ASSERT_EQ(analysis.Moves.size(), static_cast<std::size_t>(analysis.Count));

    // Ranked best first for the kind of game.
    for (std::size_t i = 1; i < analysis.Moves.size(); ++i) {
        if (p.high)
            ASSERT_GE(analysis.Moves[i - 1].Points, analysis.Moves[i].Points);
        else
            ASSERT_LE(analysis.Moves[i - 1].Points, analysis.Moves[i].Points);
    }
    // Each listed move, dropped as listed on a fresh copy of the position, is
    // accepted for exactly its points.
    for (const TFoundMove& move : analysis.Moves) {
        TRecordingView view;
        TGame copy(&view, 1);
        Load(copy, p);
        ASSERT_EQ(Replay(copy, move, view), move.Points);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Positions, MoveSearch,
    ::testing::Values(
        Position{"FirstMoveFourEights", {}, "8C 8D 8H 8S -- -- --", true},
        Position{"FirstMoveNoHand", {}, "2C 4D 6H 8S TC QD AH", true},
        Position{"PairsAndThreesBesideCards", {{"8C", 6, 6}, {"8D", 7, 6}, {"KS", 6, 7}}, "8H KD KH 8S -- -- --", true},
        Position{"LowScoringWithAPremiumSquare", {{"JC", 6, 5}, {"JH", 7, 5}}, "JD QS 4C 9H -- -- --", false},
        Position{"StraightIntoAGap", {{"9C", 4, 6}, {"TD", 5, 6}, {"JH", 6, 6}}, "QS KC 8D 7H -- -- --", true},
        Position{"JokerNextToAPair", {{"..", 6, 1}, {"8C", 6, 6}, {"8D", 7, 6}}, "JK 8H -- -- -- -- --", true},
        Position{"PrintedJokerWithinReach", {{"9C", 4, 6}, {"9D", 3, 6}}, "9H 9S 4C -- -- -- --", true},
        Position{"PremiumSquaresInTheMoveHigh", {{"JD", 6, 5}}, "JC JH 4C 9H -- -- --", true},
        Position{"PremiumSquaresInTheMoveLow", {{"JD", 6, 5}}, "JC JH 4C 9H -- -- --", false},
        // A Joker played into a corner, where a run that leaves the board is the square itself.
        Position{"JokerBesideACorner",
                 {{"..", 6, 1}, {"9C", 2, 1}, {"9D", 3, 1}, {"9S", 2, 2}},
                 "JK 9H -- -- -- -- --",
                 true},
        // Two cards that meet only through the square between them: the order of the drops decides.
        Position{"RepeatAcrossRowAndColumn",
                 {{"..", 6, 1}, {"8C", 6, 6}, {"8D", 7, 6}, {"8S", 5, 5}},
                 "JK 8H -- -- -- -- --",
                 true}),
    [](const ::testing::TestParamInfo<Position>& p) { return std::string(p.param.name); });

TEST(MoveSearchAnalysis, NothingWhileCardsOfAMoveLieOnTheBoardAndNoMoveForAHopelessRack)
{
    TGame game(nullptr, 1);
    Load(game, Position{"", {{"8C", 6, 6}}, "8D 4C 5C 6C 7C 9C TC", true});
    ASSERT_GT(game.Analyse(5).Count, 0);
    EXPECT_LE(game.Analyse(5).Moves.size(), 5u);
    ASSERT_EQ(game.DropRackCardOnBoard(1, 7, 6), TOutcome::Placed);
    EXPECT_EQ(game.Analyse(5).Count, 0);
    EXPECT_TRUE(game.Analyse(5).Moves.empty());

    TGame hopeless(nullptr, 1);
    Load(hopeless, Position{"", {}, "2C 4D 6H 8S TC QD AH", true});
    EXPECT_EQ(hopeless.Analyse(10).Count, 0);
}

TEST(MoveSearchAnalysis, TheHintOfSeededGamesIsAlwaysAccepted)
{
    // Whole games played by the hint alone: each hint is dropped and accepted
    // for its points; with no move the game swaps or passes. The final scores
    // are a golden record of the deal, the rules and the ranking of the hint:
    // re-record them only for an intended change of one of those.
    const std::map<std::uint64_t, int> golden = {{1, 1090}, {2, 640}, {3, 880}, {4, 600}};
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        TRecordingView view;
        TGame game(&view, seed);
        game.NewGame(Settings(0, seed % 2 == 1));
        int turns = 0;
        while (game.GameState() == gsPlaying && turns++ < 60) {
            const TMoveAnalysis analysis = game.Analyse(1);
            if (!analysis.Moves.empty()) {
                ASSERT_EQ(Replay(game, analysis.Moves.front(), view), analysis.Moves.front().Points) << seed;
            } else if (game.FormState().iDeckLabel > 0) {
                int slot = 1;
                while (!IsCardTag(game.RackTag(slot)))
                    ++slot;
                ASSERT_EQ(game.DoubleClickRackCard(slot), TOutcome::Moved);
                ASSERT_EQ(view.Answer(game, game.OkClick()), TOutcome::Swapped);
            } else {
                ASSERT_EQ(view.Answer(game, game.PassClick()), TOutcome::Passed);
            }
            ASSERT_EQ(AccountingFault(game), "") << seed;
        }
        EXPECT_EQ(game.GameState(), gsGameOver) << seed;
        EXPECT_EQ(game.FormState().iScoreLabel, golden.at(seed)) << seed;
    }
}

// The brute force's key of a listed move: its cards on their squares.
std::string MoveKey(const TGame& game, const TFoundMove& move)
{
    std::set<std::string> cards;
    for (const TMoveCard& c : move.Cards) {
        const TPlayingCard card = c.Pick >= 0 ? CodeToCard(c.Pick) : CodeToCard(game.RackTag(c.Slot));
        cards.insert(std::to_string(c.Col) + "," + std::to_string(c.Row) + "=" + CardText(card) +
                     (c.Pick >= 0 ? "*" : ""));
    }
    std::string key;
    for (const std::string& c : cards)
        key += c + " ";
    return key;
}

bool SameMoves(const std::vector<TFoundMove>& a, const std::vector<TFoundMove>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].Points != b[i].Points || a[i].Cards.size() != b[i].Cards.size())
            return false;
        for (std::size_t k = 0; k < a[i].Cards.size(); ++k) {
            const TMoveCard& x = a[i].Cards[k];
            const TMoveCard& y = b[i].Cards[k];
            if (x.Slot != y.Slot || x.Col != y.Col || x.Row != y.Row || x.Pick != y.Pick)
                return false;
        }
    }
    return true;
}

// A seeded game played by the hint up to `turns` turns (a swap or a pass is a turn).
void PlayTo(TGame& game, std::uint64_t seed, int turns, TRecordingView& view)
{
    game.NewGame(Settings(0, seed % 2 == 1));
    for (int turn = 0; turn < turns && game.GameState() == gsPlaying; ++turn) {
        const TMoveAnalysis analysis = game.Analyse(1, false);
        if (!analysis.Moves.empty()) {
            for (const TMoveCard& c : analysis.Moves.front().Cards) {
                if (c.Pick >= 0)
                    view.picks.push_back(c.Pick);
                view.Answer(game, game.DropRackCardOnBoard(c.Slot, c.Col, c.Row));
            }
            ASSERT_EQ(view.Answer(game, game.OkClick()), TOutcome::Accepted);
        } else if (game.FormState().iDeckLabel > 0) {
            int slot = 1;
            while (!IsCardTag(game.RackTag(slot)))
                ++slot;
            game.DoubleClickRackCard(slot);
            view.Answer(game, game.OkClick());
        } else {
            view.Answer(game, game.PassClick());
        }
    }
}

TEST(MoveSearchAnalysis, SeededPositionsWithJokersAgreeWithTheBruteForce)
{
    // First move, second turn, middle and late game, both kinds of game; a
    // short rack keeps the brute force quick, Jokers in front of the real cards.
    struct TCase {
        std::uint64_t seed;
        int turns;
        int jokers;
        int cards;
    };
    const TCase cases[] = {{1, 0, 1, 1}, {4, 1, 1, 1}, {5, 8, 1, 2}, {6, 8, 2, 0}, {7, 16, 1, 1}, {10, 24, 1, 2}};
    for (const TCase& c : cases) {
        if (SanitizedBuild && c.jokers + c.cards > 2)
            continue;
        SCOPED_TRACE("seed " + std::to_string(c.seed) + " turn " + std::to_string(c.turns));
        TRecordingView view;
        TGame game(&view, c.seed);
        PlayTo(game, c.seed, c.turns, view);
        ASSERT_EQ(game.GameState(), gsPlaying);
        std::array<int, 8> rack;
        rack.fill(RackEmptyTag);
        int slot = 1;
        for (int j = 0; j < c.jokers; ++j)
            rack[static_cast<std::size_t>(slot++)] = JokerCode;
        for (int s = 1, taken = 0; s <= RackSize && taken < c.cards; ++s)
            if (IsCardTag(game.RackTag(s))) {
                rack[static_cast<std::size_t>(slot++)] = game.RackTag(s);
                ++taken;
            }
        ASSERT_TRUE(TPositionEditor(game).SetupRack(rack));

        const TMoveAnalysis all = game.Analyse(100000);
        const TBruteForce brute(game);
        std::map<std::string, int> listed;
        for (const TFoundMove& move : all.Moves)
            listed[MoveKey(game, move)] = move.Points;
        EXPECT_EQ(all.Count, static_cast<int>(all.Moves.size()));
        EXPECT_EQ(listed, brute.finals);

        // The hint's search leaves out what cannot win, and finds the same best moves.
        for (const int limit : {1, 3}) {
            const TMoveAnalysis best = game.Analyse(limit, false);
            EXPECT_EQ(best.Count, -1);
            const std::vector<TFoundMove> expected(
                all.Moves.begin(),
                all.Moves.begin() + std::min<std::ptrdiff_t>(limit, static_cast<std::ptrdiff_t>(all.Moves.size())));
            EXPECT_TRUE(SameMoves(best.Moves, expected)) << limit;
        }
    }
}

TEST(MoveSearchAnalysis, TheHintsSearchAgreesWithTheFullSearchWithManyJokers)
{
    // Racks of the seeded games with up to four Jokers in place of their last
    // cards: the best moves of the pruned search are the full search's.
    for (std::uint64_t seed = 11; seed <= (SanitizedBuild ? 11 : 13); ++seed) {
        for (const int turns : {0, 1, 12, 22}) {
            TRecordingView view;
            TGame game(&view, seed);
            PlayTo(game, seed, turns, view);
            if (game.GameState() != gsPlaying)
                continue;
            std::array<int, 8> saved;
            for (int s = 1; s <= RackSize; ++s)
                saved[static_cast<std::size_t>(s)] = game.RackTag(s);
            // Four Jokers only where few squares are left: the full search is slow there.
            for (int jokers = 2; jokers <= (turns > 12 && !SanitizedBuild ? 4 : 3); ++jokers) {
                SCOPED_TRACE("seed " + std::to_string(seed) + " turn " + std::to_string(turns) + " jokers " +
                             std::to_string(jokers));
                std::array<int, 8> rack = saved;
                for (int s = RackSize; s > RackSize - jokers; --s)
                    rack[static_cast<std::size_t>(s)] = JokerCode;
                ASSERT_TRUE(TPositionEditor(game).SetupRack(rack));
                const TMoveAnalysis all = game.Analyse(5);
                const TMoveAnalysis best = game.Analyse(5, false);
                EXPECT_TRUE(SameMoves(best.Moves, all.Moves));
            }
        }
    }
}

TEST(MoveSearchAnalysis, ACappedSearchStopsWithLegalMovesOfTheFullList)
{
    TRecordingView view;
    TGame game(&view, 4);
    PlayTo(game, 4, 1, view);
    ASSERT_EQ(game.GameState(), gsPlaying);
    const TMoveAnalysis all = game.Analyse(100000);
    ASSERT_GT(all.Count, 3);
    std::map<std::string, int> listed;
    for (const TFoundMove& move : all.Moves)
        listed[MoveKey(game, move)] = move.Points;

    for (const std::size_t cap : {1u, 40u, 400u, 4000u}) {
        SCOPED_TRACE("cap " + std::to_string(cap));
        game.CapSearchSteps(cap);
        for (const bool count : {true, false}) {
            const TMoveAnalysis capped = game.Analyse(100000, count);
            EXPECT_LE(capped.Count, all.Count);
            for (const TFoundMove& move : capped.Moves) {
                const auto found = listed.find(MoveKey(game, move));
                ASSERT_NE(found, listed.end()) << MoveKey(game, move);
                EXPECT_EQ(found->second, move.Points) << found->first;
            }
        }
    }
    game.CapSearchSteps(40);
    EXPECT_LT(game.Analyse(100000).Count, all.Count) << "the cap does not stop the search";
    // The cap is the game's own: another game, or a search of the same board
    // without it, runs in full.
    EXPECT_TRUE(
        SameMoves(SearchMoves(game.Board(), game.playerCardImages(), game.HighScoringGame(), 100000).Moves, all.Moves));
    game.CapSearchSteps(0);
    EXPECT_TRUE(SameMoves(game.Analyse(100000).Moves, all.Moves));

    // The fuzz targets' cap still finds a hint to play.
    game.CapSearchSteps(2000);
    const TMoveAnalysis hint = game.Analyse(1, false);
    ASSERT_FALSE(hint.Moves.empty());
    EXPECT_EQ(Replay(game, hint.Moves.front(), view), hint.Moves.front().Points);
}

TEST(MoveSearchAnalysis, AStoppedSearchEndsWithinABatchAsTheCapWould)
{
    // The second turn of a seeded game with a Joker in the rack: a search of many batches.
    TRecordingView view;
    TGame game(&view, 11);
    PlayTo(game, 11, 1, view);
    ASSERT_EQ(game.GameState(), gsPlaying);
    std::array<int, 8> rack;
    for (int s = 1; s <= RackSize; ++s)
        rack[static_cast<std::size_t>(s)] = game.RackTag(s);
    rack[RackSize] = JokerCode;
    ASSERT_TRUE(TPositionEditor(game).SetupRack(rack));
    const TMoveAnalysis all = game.Analyse(100000);
    ASSERT_FALSE(all.bStopped);
    const auto search = [&game](bool count, std::size_t cap, const TStopToken& stop) {
        return SearchMoves(game.Board(), game.playerCardImages(), game.HighScoringGame(), 100000, count, cap, stop);
    };

    for (const bool count : {true, false}) {
        SCOPED_TRACE(count ? "counting" : "best only");
        // A token that never stops is asked, and changes nothing.
        int asked = 0;
        const TMoveAnalysis unstopped = search(count, 0, TStopToken([&asked] { return ++asked < 0; }));
        EXPECT_FALSE(unstopped.bStopped);
        EXPECT_TRUE(SameMoves(unstopped.Moves, count ? all.Moves : game.Analyse(100000, false).Moves));
        EXPECT_EQ(unstopped.Count, count ? all.Count : -1);
        const int batches = asked;
        ASSERT_GT(batches, 10) << "the position must take a few batches of steps";

        // Stopped before it starts: not one step.
        std::stop_source before;
        before.request_stop();
        const TMoveAnalysis none = search(count, 0, before.get_token());
        EXPECT_TRUE(none.bStopped);
        EXPECT_TRUE(none.Moves.empty());
        EXPECT_EQ(none.Count, count ? 0 : -1);

        // Stopped when asked the n-th time (once at the start, then once a
        // batch): never asked again, and what it found is what a cap one step
        // short of those batches finds.
        for (const int n : {2, 3, batches / 2}) {
            SCOPED_TRACE("stopped when asked the " + std::to_string(n) + "th time");
            asked = 0;
            const TMoveAnalysis stopped = search(count, 0, TStopToken([&asked, n] { return ++asked >= n; }));
            EXPECT_TRUE(stopped.bStopped);
            EXPECT_EQ(asked, n);
            const TMoveAnalysis capped = search(count, static_cast<std::size_t>(n - 1) * SearchStopBatch - 1, {});
            EXPECT_FALSE(capped.bStopped);
            EXPECT_EQ(stopped.Count, capped.Count);
            EXPECT_TRUE(SameMoves(stopped.Moves, capped.Moves));
            if (count) {
                EXPECT_LT(stopped.Count, all.Count);
            }
        }
    }
}

} // namespace
} // namespace tarnwick::test
