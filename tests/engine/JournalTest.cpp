// The engine's journal commands: a game played through the protocol, its
// journal printed, and every turn of it replayed to the same state reply.

#include "EngineDriver.h"

#include "cards/Random.h"
#include "game/GameGlobals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarnwick {
namespace {

// The state without `history`: the snapshot count runs on through every drop
// of the run, taken back or not, which the journal does not keep.
Json Comparable(Json state)
{
    state.erase("history");
    return state;
}

// What one game played through the protocol leaves behind: StateAfterTurn[i] is the state in the
// reply that ended turn i + 1, and the counters record how often each special path was taken.
struct TEngineGame {
    std::vector<Json> StateAfterTurn;
    Json Journal;
    int TimeOuts = 0;
    int Swaps = 0;
    int Undos = 0;
    int Jokers = 0;
};

// Turns a card of a hint into the command that plays it. Slot 2, column 7, row 6 with pick "7D"
// gives "drop 2 7 6 7D"; a null pick adds nothing.
std::string DropLine(const Json& card)
{
    std::string line = "drop " + std::to_string(card["slot"].get<int>()) + " " +
                       std::to_string(card["col"].get<int>()) + " " + std::to_string(card["row"].get<int>());
    if (!card["pick"].is_null())
        line += " " + card["pick"].get<std::string>();
    return line;
}

// Plays a game by following the engine's own hints, mixed with random sorts, timeouts and moves
// taken back. The deal and the whims both come from seed, so a failing game can be played again. A
// game still running after 80 turns is cut off there.
TEngineGame PlayThroughEngine(std::uint64_t seed, bool high, int timeChoice)
{
    TEngineDriver driver;
    TEngineGame played;
    TRandom whim(seed);
    auto chance = [&](int percent) { return whim.UniformIndex(100) < percent; };
    driver.Send("new " + std::to_string(seed) + (high ? " high " : " low ") + std::to_string(timeChoice));
    for (int turn = 0; turn < 80; ++turn) {
        const Json state = driver.State();
        if (state["game"] != "playing")
            break;
        if (chance(10))
            driver.Send(chance(50) ? "sort high" : "sort low");
        if (timeChoice != 0 && chance(10)) {
            // One second more than the chosen time, so the tick ends the turn by itself. That is
            // why the loop goes on to the next turn without asking for a hint.
            const Json reply = driver.Send("tick " + std::to_string(SecondsForTimeChoice(timeChoice) + 1));
            EXPECT_EQ(ResultsOf(reply), std::vector<std::string>{"timeout"});
            played.StateAfterTurn.push_back(reply["state"]);
            ++played.TimeOuts;
            continue;
        }
        Json hint = driver.Send("hint");
        Json reply;
        if (!hint["hint"].is_null()) {
            if (chance(15)) {
                for (const Json& card : hint["hint"]["cards"])
                    driver.Send(DropLine(card));
                driver.Send("undo");
                ++played.Undos;
                // UNDO puts the cards back in the first empty places: the slots are new.
                hint = driver.Send("hint");
            }
            for (const Json& card : hint["hint"]["cards"]) {
                driver.Send(DropLine(card));
                // Counts only the picks of the move that is kept; those dropped and undone above
                // are left out.
                played.Jokers += card["pick"].is_null() ? 0 : 1;
            }
            reply = driver.Send("ok");
            EXPECT_EQ(ResultsOf(reply), std::vector<std::string>{"accepted"});
        } else if (hint["advice"] == "swap") {
            int slot = 1;
            while (slot <= RackSize && !IsCardTag(state["rack"][static_cast<std::size_t>(slot - 1)].get<int>()))
                ++slot;
            if (slot > RackSize)
                break;
            driver.Send("mark " + std::to_string(slot));
            reply = driver.Send("ok");
            ++played.Swaps;
        } else {
            reply = driver.Send("pass");
        }
        EXPECT_FALSE(IsError(reply)) << reply.dump();
        // Each finished turn adds exactly one state, here or in the timeout branch. Undone moves
        // and sorts add none, which keeps the list in step with the turns that Prefix counts in
        // the journal.
        played.StateAfterTurn.push_back(reply["state"]);
    }
    played.Journal = driver.Send("journal")["journal"];
    return played;
}

// The journal up to the end of turn `turns`.
Json Prefix(const Json& journal, int turns)
{
    // Starts from a full copy so that all fields besides the actions stay as they were.
    Json cut = journal;
    Json actions = Json::array();
    int ended = 0;
    for (const Json& action : journal["actions"]) {
        if (ended == turns)
            break;
        actions.push_back(action);
        // A "recover" happens within a turn and an "end" is no turn, so neither is counted. With
        // turns = 1, the actions recover, move, move are cut to recover, move. An "end" after the
        // last wanted turn is not copied either.
        if (action["action"] != "recover" && action["action"] != "end")
            ++ended;
    }
    cut["actions"] = actions;
    return cut;
}

TEST(EngineJournal, EveryTurnOfSelfPlayedGamesReplaysToTheSameStateReply)
{
    int timeOuts = 0;
    int swaps = 0;
    int undos = 0;
    int jokers = 0;
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        const bool high = seed % 2 == 1;
        // Seeds 1 to 6 give the time choices 1, 2, 3, 0, 1, 2, so the fourth game has no timeouts,
        // while odd seeds play high and even ones low.
        const int timeChoice = static_cast<int>(seed % 4);
        const TEngineGame played = PlayThroughEngine(seed * 7919, high, timeChoice);
        ASSERT_TRUE(played.Journal.is_object()) << "seed " << seed;
        timeOuts += played.TimeOuts;
        swaps += played.Swaps;
        undos += played.Undos;
        jokers += played.Jokers;

        // One engine takes all the prefixes of a game in turn, so each replay must fully replace
        // the game left by the one before.
        TEngineDriver replayer;
        for (std::size_t turn = 1; turn <= played.StateAfterTurn.size(); ++turn) {
            const Json reply = replayer.Send("replay " + Prefix(played.Journal, static_cast<int>(turn)).dump());
            ASSERT_FALSE(IsError(reply)) << "seed " << seed << " turn " << turn << ": " << reply.dump();
            ASSERT_EQ(Comparable(reply["state"]), Comparable(played.StateAfterTurn[turn - 1]))
                << "seed " << seed << " turn " << turn;
        }
        // The last prefix holds every turn but no closing "end", so a journal that has one matches
        // only if the replay adds it again.
        EXPECT_EQ(replayer.Send("journal")["journal"], played.Journal) << "the replayed game keeps the same journal";
    }
    // Guards the test itself: if a change to the seeds or the random choices leaves one of these
    // paths unplayed in all six games, it fails rather than quietly testing less.
    EXPECT_GT(timeOuts, 0);
    EXPECT_GT(swaps, 0);
    EXPECT_GT(undos, 0);
    EXPECT_GT(jokers, 0);
}

TEST(EngineJournal, ABadJournalIsOneErrorAndChangesNothing)
{
    TEngineDriver driver;
    driver.Play({"new 4242 low 2", "tick 61"});
    const Json journal = driver.Send("journal")["journal"];
    // A different game is now in play, so a rejected journal that was applied even in part would
    // show up in the state.
    driver.Play({"new 17"});
    const Json before = driver.State();

    Json wrongScore = journal;
    wrongScore["actions"][0]["score"] = 999;
    Json wrongVersion = journal;
    wrongVersion["version"] = 2;
    const std::string text = journal.dump();
    // The bad inputs range from a sound form with a false score, through an altered version and
    // JSON cut short by three characters, to an empty object and no journal at all.
    const std::vector<std::string> lines = {"replay " + wrongScore.dump(),
                                            "replay " + wrongVersion.dump(),
                                            "replay " + text.substr(0, text.size() - 3),
                                            "replay {}",
                                            std::string("replay"),
                                            "review " + wrongScore.dump(),
                                            "review [1]"};
    for (const std::string& line : lines) {
        const Json reply = driver.Send(line);
        EXPECT_TRUE(IsError(reply)) << line;
        EXPECT_EQ(driver.State(), before) << line;
    }
    EXPECT_NE(driver.Send("replay " + wrongScore.dump())["error"].get<std::string>().find("Turn 1 (timeout)"),
              std::string::npos);

    // An engine with no game yet has nothing to print or review.
    TEngineDriver fresh;
    EXPECT_TRUE(IsError(fresh.Send("journal")));
    EXPECT_TRUE(IsError(fresh.Send("review")));
    fresh.Play({"new 5", "setup score 300"});
    EXPECT_TRUE(IsError(fresh.Send("journal"))) << "a position set up by hand has no journal";
}

TEST(EngineJournal, ReviewRepliesWithATableOfTurnsAndASummary)
{
    const TEngineGame played = PlayThroughEngine(31, true, 3);
    TEngineDriver driver;
    const Json given = driver.Send("review " + played.Journal.dump());
    ASSERT_TRUE(given.contains("review")) << given.dump();
    const Json& review = given["review"];
    ASSERT_EQ(review["turns"].size(), played.StateAfterTurn.size());
    int missed = 0;
    for (std::size_t i = 0; i < review["turns"].size(); ++i) {
        const Json& turn = review["turns"][i];
        EXPECT_EQ(turn["turn"], static_cast<int>(i + 1));
        EXPECT_EQ(turn["score"], played.StateAfterTurn[i]["score"]);
        EXPECT_GE(turn["missed"].get<int>(), 0);
        if (turn["action"] == "move") {
            // bestPoints is the ceiling for a move, so the points made may equal it but not pass
            // it.
            EXPECT_LE(turn["points"].get<int>(), turn["bestPoints"].get<int>());
        }
        missed += turn["missed"].get<int>();
    }
    EXPECT_EQ(review["summary"]["missed"], missed);
    EXPECT_EQ(review["summary"]["turns"], review["turns"].size());
    EXPECT_FALSE(review["summary"]["explained"].get<std::string>().empty());

    // The game in play reviews the same once replayed into the engine.
    driver.Send("replay " + played.Journal.dump());
    // The whole reply must match, so reviewing the game in play and reviewing a journal passed as
    // text have to agree in every field.
    EXPECT_EQ(driver.Send("review"), given);
}

} // namespace
} // namespace tarnwick
