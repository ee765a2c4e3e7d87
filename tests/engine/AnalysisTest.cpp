// `hint` and `moves`: the moves they report must play through the ordinary
// drops and score exactly what they promise.

#include "EngineDriver.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarnwick {
namespace {

// Turns one card of a reported move into the command that plays it. Slot 2, column 7, row 6 with
// pick "7D" gives "drop 2 7 6 7D".
std::string DropLine(const Json& card)
{
    std::string line = "drop " + std::to_string(card["slot"].get<int>()) + " " +
                       std::to_string(card["col"].get<int>()) + " " + std::to_string(card["row"].get<int>());
    // A null pick must leave the word out altogether, because a drop that names a card where no
    // picker opens is an error.
    if (!card["pick"].is_null())
        line += " " + card["pick"].get<std::string>();
    return line;
}

// Plays `move` through drops and OK; returns the score change.
int PlayMove(TEngineDriver& driver, const Json& move)
{
    // The score is read before the first drop, so the difference returned below covers the whole
    // move and not just the final "ok".
    const int before = driver.State()["score"].get<int>();
    for (const Json& card : move["cards"]) {
        const Json drop = driver.Send(DropLine(card));
        // The list must hold exactly one result. EXPECT is used because gtest's ASSERT macros
        // cannot return from a function with a non-void result.
        EXPECT_EQ(ResultsOf(drop), std::vector<std::string>{"placed"}) << DropLine(card) << " " << drop.dump();
    }
    const Json ok = driver.Send("ok");
    EXPECT_EQ(ResultsOf(ok), std::vector<std::string>{"accepted"}) << move.dump() << " " << ok.dump();
    return ok["state"]["score"].get<int>() - before;
}

// Reaches a position two hinted moves into a game; returns the lines that
// reach it again without asking for hints.
std::vector<std::string> ReachMiddleGame(TEngineDriver& driver, const char* start)
{
    // The opening command goes in first, so the list alone can bring a fresh engine to the same
    // position.
    std::vector<std::string> lines{start};
    driver.Send(start);
    for (int turn = 0; turn < 2; ++turn) {
        const Json hint = driver.Send("hint");
        // With no hint the loop stops early. The lines gathered so far are still complete turns,
        // each closed by its "ok".
        if (hint["hint"].is_null())
            break;
        for (const Json& card : hint["hint"]["cards"]) {
            lines.push_back(DropLine(card));
            driver.Send(lines.back());
        }
        lines.push_back("ok");
        driver.Send("ok");
    }
    return lines;
}

void Replay(TEngineDriver& driver, const std::vector<std::string>& lines)
{
    // A failed ASSERT leaves this function at the first refused line, as later lines would be
    // played from the wrong position.
    for (const std::string& line : lines)
        ASSERT_FALSE(IsError(driver.Send(line))) << line;
}

TEST(EngineAnalysis, HintIsTheFirstOfTheMoves)
{
    TEngineDriver driver;
    ReachMiddleGame(driver, "new 5");
    const Json before = driver.State();
    const Json hint = driver.Send("hint");
    const Json moves = driver.Send("moves");
    // Both analysis commands have run by now, and neither may leave a trace in the state.
    EXPECT_EQ(driver.State(), before);

    ASSERT_FALSE(hint["hint"].is_null());
    EXPECT_FALSE(hint.contains("advice"));
    ASSERT_FALSE(moves["moves"].empty());
    EXPECT_EQ(moves["moves"][0], hint["hint"]);
    EXPECT_LE(moves["moves"].size(), 10u);
    // The count covers the moves found, while the list is cut to the requested length, or to ten
    // when no number is given. So the count may exceed the list but never fall below it.
    EXPECT_GE(moves["count"].get<std::size_t>(), moves["moves"].size());
    EXPECT_EQ(driver.Send("moves 1")["moves"].size(), 1u);
    // Zero is a valid length: the list comes back empty, yet the count stays the same as for the
    // longer list.
    const Json none = driver.Send("moves 0");
    EXPECT_EQ(none["moves"], Json::array());
    EXPECT_EQ(none["count"], moves["count"]);
}

TEST(EngineAnalysis, MovesAreRankedByPoints)
{
    for (const char* start : {"new 5", "new 5 low"}) {
        SCOPED_TRACE(start);
        TEngineDriver driver;
        ReachMiddleGame(driver, start);
        const bool high = driver.State()["mode"] == "high";
        const Json moves = driver.Send("moves 50")["moves"];
        // Neighbours are compared from index 1, so a list of none or one passes. Equal points are
        // allowed in both modes; low mode expects the points to rise, as fewer are better there.
        for (std::size_t i = 1; i < moves.size(); ++i) {
            const int previous = moves[i - 1]["points"].get<int>();
            const int points = moves[i]["points"].get<int>();
            EXPECT_TRUE(high ? previous >= points : previous <= points) << i;
        }
    }
}

TEST(EngineAnalysis, EveryListedMoveScoresExactlyItsPoints)
{
    for (const char* start : {"new 5", "new 5 low", "new 32"}) {
        SCOPED_TRACE(start);
        TEngineDriver probe;
        const std::vector<std::string> lines = ReachMiddleGame(probe, start);
        const Json moves = probe.Send("moves 8")["moves"];
        // Without this check an empty list would skip the loop and the test would prove nothing.
        ASSERT_FALSE(moves.empty());
        for (const Json& move : moves) {
            // Playing a move changes the board and the rack, so each one is tried on its own
            // engine, replayed to the position where the probe found it.
            TEngineDriver driver;
            Replay(driver, lines);
            EXPECT_EQ(PlayMove(driver, move), move["points"].get<int>()) << move.dump();
        }
    }
}

TEST(EngineAnalysis, MovesWithAJokerNameItsCard)
{
    TEngineDriver driver;
    driver.Play({"new 1", "setup board 6 6 7C", "setup rack 7H JK 2C 3C 4S 9D KH"});
    const Json moves = driver.Send("moves 100")["moves"];
    bool sawPick = false;
    // The rack set up above holds its one Joker in slot 2, so a card from that slot must carry a
    // pick and a card from another slot must not.
    for (const Json& move : moves)
        for (const Json& card : move["cards"])
            if (card["slot"] == 2) {
                ASSERT_TRUE(card["pick"].is_string()) << move.dump();
                sawPick = true;
            } else {
                EXPECT_TRUE(card["pick"].is_null());
            }
    // Shows that at least one listed move used the Joker; otherwise the loop could pass without
    // testing a pick.
    EXPECT_TRUE(sawPick);
    // The type is spelled out for std::min because the size and the literal 5 have different types
    // and it would not deduce one from both.
    for (std::size_t i = 0; i < std::min<std::size_t>(moves.size(), 5); ++i) {
        TEngineDriver replay;
        replay.Play({"new 1", "setup board 6 6 7C", "setup rack 7H JK 2C 3C 4S 9D KH"});
        EXPECT_EQ(PlayMove(replay, moves[i]), moves[i]["points"].get<int>()) << moves[i].dump();
    }
}

// An empty rack leaves nothing to place. While the deck still has cards the advice is to swap;
// "setup deck" with no cards named empties it, and then only a pass is left.
TEST(EngineAnalysis, NoMoveAdvisesSwapOrPass)
{
    TEngineDriver driver;
    driver.Play({"new 1", "setup rack -- -- -- -- -- -- --"});
    EXPECT_EQ(driver.Send("hint"), Json::parse(R"({"hint":null,"advice":"swap"})"));
    EXPECT_EQ(driver.Send("moves"), Json::parse(R"({"count":0,"moves":[]})"));
    driver.Play({"setup deck"});
    EXPECT_EQ(driver.Send("hint"), Json::parse(R"({"hint":null,"advice":"pass"})"));
}

// The drop is not confirmed with "ok", so the move is still open when the analysis is asked for.
// Both commands must refuse and leave the card where it lies.
TEST(EngineAnalysis, NotWhileCardsOfAMoveLieOnTheBoard)
{
    TEngineDriver driver;
    driver.Play({"new 5", "drop 1 6 6"});
    const Json before = driver.State();
    EXPECT_TRUE(IsError(driver.Send("hint")));
    EXPECT_TRUE(IsError(driver.Send("moves")));
    EXPECT_EQ(driver.State(), before);
}

} // namespace
} // namespace tarnwick
