// Whole sessions of commands, as a script would send them.

#include "EngineDriver.h"
#include "Notation.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace tarnwick {
namespace {

// The state without the snapshot counter, which runs on through a whole run.
Json WithoutHistory(Json state)
{
    // `state` is a copy, so dropping the key here leaves the caller's object whole and its counter
    // can still be compared afterwards.
    state.erase("history");
    return state;
}

TEST(EngineSession, TheSameSeedDealsTheSameGame)
{
    TEngineDriver first;
    TEngineDriver second;
    const Json a = first.Send("new 12345")["state"];
    const Json b = second.Send("new 12345")["state"];
    // The states are compared whole, snapshot counter included: both drivers are new and have run
    // the same single command, so even that must agree.
    EXPECT_EQ(a, b);

    EXPECT_EQ(a["game"], "playing");
    EXPECT_EQ(a["mode"], "high");
    EXPECT_EQ(a["time"], "UNLIMITED TIME");
    EXPECT_EQ(a["score"], 150);
    // 45 cards in the deck and 7 in the rack make the 52 ordinary cards, with codes 0 to 51. The
    // four Jokers start on the board, one in the middle of each edge, so the rack holds none.
    EXPECT_EQ(a["deck"], 45);
    EXPECT_EQ(a["cardsLeft"], 7);
    EXPECT_EQ(a["jokers"], 0);
    EXPECT_EQ(a["passed"], false);
    EXPECT_EQ(a["firstMove"], true);
    EXPECT_EQ(a["move"], Json::array());
    // Squares are [column, row] counted from 1, so [6,6] is the centre of the 11 by 11 board and
    // the one square open to the first card.
    EXPECT_EQ(a["allowed"], Json::parse("[[6,6]]"));
    EXPECT_EQ(a["buttons"], Json::parse(R"({"ok":false,"pass":true,"undo":false})"));
    ASSERT_EQ(a["rack"].size(), 7u);
    for (const Json& tag : a["rack"])
        EXPECT_TRUE(tag.get<int>() >= 0 && tag.get<int>() <= 51) << tag;
    // This has to stop the test on failure: indexing a const Json array past its end is undefined,
    // and the lines below read up to index 10. The strings are rows counted from 0, so row 6 of a
    // command is `board[5]`.
    ASSERT_EQ(a["board"].size(), 11u);
    EXPECT_EQ(a["board"][0], "-- -- -- -- -- JK -- -- -- -- --");
    EXPECT_EQ(a["board"][5], "JK -- -- -- -- -- -- -- -- -- JK");
    EXPECT_EQ(a["board"][10], "-- -- -- -- -- JK -- -- -- -- --");

    // Within one run the same seed deals the same game again; only the
    // snapshot counter has moved on.
    const Json again = first.Send("new 12345")["state"];
    EXPECT_EQ(WithoutHistory(again), WithoutHistory(a));
    // The counter must have grown, not merely differ: a new game in a running engine does not
    // start it afresh.
    EXPECT_GT(again["history"].get<int>(), a["history"].get<int>());
}

TEST(EngineSession, NewGameDealsTheNextGameWithTheSameSettings)
{
    TEngineDriver driver;
    const Json first = driver.Send("new 77 low 2")["state"];
    EXPECT_EQ(first["mode"], "low");
    EXPECT_EQ(first["time"], "Time Left: 60 seconds");

    const Json next = driver.Send("newgame")["state"];
    EXPECT_EQ(next["game"], "playing");
    EXPECT_EQ(next["mode"], "low");
    EXPECT_EQ(next["time"], "Time Left: 60 seconds");
    // Without this, a `newgame` that dealt the first game over again would pass all the checks
    // above.
    EXPECT_NE(next["rack"], first["rack"]);

    TEngineDriver other;
    // A second engine given the same two commands must reach the same second deal, so that deal
    // hangs on the seed and not on anything left over in the process.
    other.Play({"new 77 low 2", "newgame"});
    EXPECT_EQ(WithoutHistory(other.State()), WithoutHistory(next));

    // As the window deals: from the next deal number drawn from the seed, not
    // from the generator the first game went on drawing from.
    TRandom dealNumbers(77);
    TEngineDriver numbered;
    // The settings have to be repeated: `new` with a number alone would start a high-scoring game
    // without a time limit, and the states would differ in mode and time.
    numbered.Send("new " + std::to_string(dealNumbers.Next()) + " low 2");
    EXPECT_EQ(WithoutHistory(numbered.State()), WithoutHistory(next));
}

TEST(EngineSession, NoHintWhenThereIsNoMoveToMake)
{
    TEngineDriver driver;
    EXPECT_TRUE(IsError(driver.Send("hint"))) << "no game yet";
    driver.Play({"new 5", "tick"});
    EXPECT_FALSE(IsError(driver.Send("hint")));
    // The "Cards Left" header is no engine command; a game ended by passes is.
    driver.Play({"setup deck"});
    EXPECT_EQ(ResultsOf(driver.Send("pass")), std::vector<std::string>{"passed"});
    // The pass has already ended the game, but the end is reported by the next tick. The hint is
    // asked for after that report.
    ASSERT_EQ(ResultsOf(driver.Send("tick")), std::vector<std::string>{"gameover"});
    EXPECT_TRUE(IsError(driver.Send("hint"))) << "the game is over";
}

TEST(EngineSession, TimeChoiceWithoutScoringKind)
{
    TEngineDriver driver;
    // The second number is read as the time choice although no scoring kind comes before it.
    // Choice 3 gives 30 seconds, and the scoring falls back to high.
    const Json state = driver.Send("new 5 3")["state"];
    EXPECT_EQ(state["mode"], "high");
    EXPECT_EQ(state["time"], "Time Left: 30 seconds");
}

TEST(EngineSession, AFirstMoveIsPlacedAndAccepted)
{
    TEngineDriver driver;
    // A fixed rack makes the outcome independent of the deal. Commands count rack slots from 1
    // while the reply's array counts from 0, so slot 1, the 7H, is `rack[0]`.
    driver.Play({"new 1", "setup rack 7H 7D 2C 3C 4S 9D KH"});
    // The set-up rack's cards left the deck.
    const int deck = driver.State()["deck"].get<int>();

    const Json first = driver.Send("drop 1 6 6");
    EXPECT_EQ(ResultsOf(first), std::vector<std::string>{"placed"});
    EXPECT_EQ(first["state"]["board"][5], "JK -- -- -- -- 7H -- -- -- -- JK");
    EXPECT_EQ(first["state"]["rack"][0], RackEmptyTag);
    EXPECT_EQ(first["state"]["move"], Json::parse("[[6,6]]"));
    // One card on the board is enough to turn the buttons round: OK and Undo open, and Pass closes
    // until the move is accepted or taken back.
    EXPECT_EQ(first["state"]["buttons"], Json::parse(R"({"ok":true,"pass":false,"undo":true})"));

    const Json second = driver.Send("drop 2 7 6");
    EXPECT_EQ(ResultsOf(second), std::vector<std::string>{"placed"});
    // A reference into `second`, which stays alive to the end of the test.
    const Json& hands = second["state"]["hands"];
    ASSERT_EQ(hands.size(), 1u);
    EXPECT_EQ(hands[0]["name"], "Two of a Kind");
    EXPECT_EQ(hands[0]["length"], 2);
    EXPECT_EQ(hands[0]["horizontal"], true);
    EXPECT_TRUE(second["state"]["legal"].get<bool>());
    // The points are taken from the reply instead of being written out, so the test ties the score
    // to what was shown before OK without fixing the value of a pair.
    const int points = hands[0]["points"].get<int>();
    EXPECT_GT(points, 0);

    const Json ok = driver.Send("ok");
    EXPECT_EQ(ResultsOf(ok), std::vector<std::string>{"accepted"});
    const Json& state = ok["state"];
    EXPECT_EQ(state["score"], 150 + points);
    EXPECT_EQ(state["firstMove"], false);
    EXPECT_EQ(state["move"], Json::array());
    // The two cards played are replaced from the deck: it shrinks by two, and the loop below finds
    // no empty slot.
    EXPECT_EQ(state["deck"], deck - 2);
    EXPECT_EQ(state["board"][5], "JK -- -- -- -- 7H 7D -- -- -- JK");
    for (const Json& tag : state["rack"])
        EXPECT_NE(tag, RackEmptyTag);
    EXPECT_EQ(state["buttons"], Json::parse(R"({"ok":false,"pass":true,"undo":false})"));
}

TEST(EngineSession, ARejectedMoveShowsItsRuleDialogAndStays)
{
    TEngineDriver driver;
    // A 7 and an 8 of different suits side by side make no hand, so the cards can be placed but OK
    // turns them down.
    driver.Play({"new 1", "setup rack 7H 8D 2C 3C 4S 9D KH", "drop 1 6 6", "drop 2 7 6"});
    const Json ok = driver.Send("ok");
    ASSERT_FALSE(ok["events"].empty());
    EXPECT_TRUE(ok["events"][0].contains("dialog"));
    EXPECT_TRUE(ok["events"][0].contains("caption"));
    EXPECT_EQ(ResultsOf(ok), std::vector<std::string>{"rejected"});
    // A rejection costs no points and leaves both cards on the board, so the player can go on
    // changing the move.
    EXPECT_EQ(ok["state"]["score"], 150);
    EXPECT_EQ(ok["state"]["move"].size(), 2u);
    EXPECT_FALSE(ok["state"]["legal"].get<bool>());

    // A single undo takes back the whole move, not just the last card: both squares are empty
    // afterwards.
    const Json undo = driver.Send("undo");
    EXPECT_EQ(ResultsOf(undo), std::vector<std::string>{"undone"});
    EXPECT_EQ(undo["state"]["move"], Json::array());
    EXPECT_EQ(undo["state"]["board"][5], "JK -- -- -- -- -- -- -- -- -- JK");
}

TEST(EngineSession, MarkedCardsAreSwappedByOk)
{
    TEngineDriver driver;
    driver.Play({"new 1", "setup rack 7H 7D 2C 3C 4S 9D KH"});
    const int deck = driver.State()["deck"].get<int>();
    const Json marked = driver.Send("mark 1");
    EXPECT_TRUE(ResultsOf(marked).empty());
    // A mark is kept in the rack tag itself: the card's code lowered by a fixed offset. The card
    // stays in its slot and can still be told from the tag.
    EXPECT_EQ(marked["state"]["rack"][0], *ParseCard("7H") - SwapMarkOffset);
    driver.Play({"mark 2"});
    EXPECT_EQ(driver.State()["buttons"], Json::parse(R"({"ok":true,"pass":false,"undo":true})"));

    const Json ok = driver.Send("ok");
    EXPECT_EQ(ResultsOf(ok), std::vector<std::string>{"swapped"});
    EXPECT_EQ(MessagesOf(ok), std::vector<std::string>{" You have swapped 2 cards"});
    const Json& state = ok["state"];
    // Each swapped card costs 10 points in a high-scoring game: 150 - 2 * 10 = 130.
    EXPECT_EQ(state["score"], 130);
    // As many cards go back as are drawn, so the deck keeps its size.
    EXPECT_EQ(state["deck"], deck);
    // Codes 0 to 51 leave no room for a mark or an empty slot, so the marks went with the swapped
    // cards.
    for (const Json& tag : state["rack"])
        EXPECT_TRUE(tag.get<int>() >= 0 && tag.get<int>() <= 51) << tag;
}

TEST(EngineSession, AMarkIsTakenBackByUndoAndByASecondMark)
{
    TEngineDriver driver;
    const Json start = driver.Send("new 4")["state"];
    driver.Play({"mark 3"});
    const Json unmarked = driver.Send("mark 3");
    EXPECT_EQ(unmarked["state"]["rack"], start["rack"]);
    // Dragging the deck onto slot 5 marks that card as `mark` would. A tag below the limit is a
    // marked one, and undo clears it with no card on the board.
    driver.Play({"deckdrag 5"});
    EXPECT_LT(driver.State()["rack"][4].get<int>(), SwapMarkLimit);
    const Json undo = driver.Send("undo");
    EXPECT_EQ(ResultsOf(undo), std::vector<std::string>{"undone"});
    EXPECT_EQ(undo["state"]["rack"], start["rack"]);
}

TEST(EngineSession, PassWithCardsInTheDeckIsRefusedWithTheKnockingRules)
{
    TEngineDriver driver;
    const Json before = driver.Send("new 8")["state"];
    const Json pass = driver.Send("pass");
    // Exactly two events, the dialog before the result. `ResultsOf` passes over the dialog, so its
    // place has to be checked by index.
    ASSERT_EQ(pass["events"].size(), 2u);
    EXPECT_EQ(pass["events"][0]["dialog"], "TKnockingRulesForm");
    EXPECT_TRUE(pass["events"][0]["caption"].is_string());
    EXPECT_EQ(ResultsOf(pass), std::vector<std::string>{"refused"});
    // The whole state is compared, counter included: a refused pass leaves no trace, not even a
    // snapshot.
    EXPECT_EQ(pass["state"], before);
}

TEST(EngineSession, PassWithAnEmptyDeckEndsTheGame)
{
    TEngineDriver driver;
    // `setup deck` with no cards after it empties the deck, which is what lets a pass through.
    driver.Play({"new 8", "setup deck"});
    const Json pass = driver.Send("pass");
    EXPECT_EQ(MessagesOf(pass), std::vector<std::string>{" You have passed"});
    EXPECT_EQ(ResultsOf(pass), std::vector<std::string>{"passed"});
    EXPECT_EQ(pass["state"]["game"], "over");
    EXPECT_EQ(pass["state"]["passed"], true);

    // The state is over as soon as the pass returns, but the `gameover` result belongs to the
    // first tick after it. Three ticks at once still report it once.
    const Json tick = driver.Send("tick 3");
    EXPECT_EQ(ResultsOf(tick), std::vector<std::string>{"gameover"});
    EXPECT_EQ(tick["state"]["game"], "over");
    // The results dialog waits for `results`; later ticks report nothing.
    EXPECT_TRUE(ResultsOf(driver.Send("tick")).empty());
}

TEST(EngineSession, TheMoveTimerCountsDownAndTimesOut)
{
    TEngineDriver driver;
    const Json start = driver.Send("new 21 high 3")["state"];
    EXPECT_EQ(start["time"], "Time Left: 30 seconds");

    const Json one = driver.Send("tick");
    EXPECT_EQ(one["events"], Json::array());
    EXPECT_EQ(one["state"]["time"], "Time Left: 29 seconds");
    // One tick and 29 more bring 30 seconds down to 0, and the turn is still open there. It is the
    // 31st tick that times out.
    EXPECT_EQ(driver.Send("tick 29")["state"]["time"], "Time Left: 0 seconds");

    const Json out = driver.Send("tick");
    EXPECT_EQ(ResultsOf(out), std::vector<std::string>{"timeout"});
    EXPECT_EQ(MessagesOf(out),
              std::vector<std::string>{" You did not complete a move within the time limit and have swapped a card"});
    // A time-out in a high-scoring game costs the same 10 points as one swapped card: 150 - 10 =
    // 140.
    EXPECT_EQ(out["state"]["score"], 140);
    EXPECT_EQ(out["state"]["game"], "playing");
    // Counts the slots that differ instead of naming one, so the test does not depend on which
    // card the time-out picks.
    int changed = 0;
    for (std::size_t i = 0; i < 7; ++i)
        changed += out["state"]["rack"][i] != start["rack"][i] ? 1 : 0;
    EXPECT_EQ(changed, 1);

    // The next turn has its full time again.
    EXPECT_EQ(driver.Send("tick")["state"]["time"], "Time Left: 29 seconds");
}

TEST(EngineSession, ATimeOutWithAnEmptyDeckPassesAndEndsTheGame)
{
    TEngineDriver driver;
    driver.Play({"new 21 low 3", "setup deck"});
    // 30 ticks reach 0 seconds, the 31st times out and, with no card to draw, passes, and the 32nd
    // reports the end. Both results come back in one reply, in that order.
    const Json out = driver.Send("tick 32");
    EXPECT_EQ(ResultsOf(out), (std::vector<std::string>{"timeout", "gameover"}));
    EXPECT_EQ(MessagesOf(out),
              std::vector<std::string>{"  You did not complete a move within the time limit and have passed"});
    EXPECT_EQ(out["state"]["game"], "over");
}

TEST(EngineSession, ResultsChargeJokersAndCountDownTheCardsLeft)
{
    TEngineDriver driver;
    // The empty deck lets the pass end the game at once, with four cards in the rack, two of them
    // Jokers, and a score of 500.
    driver.Play({"new 30", "setup rack 7H JK JK 3C -- -- --", "setup deck", "setup score 500", "pass"});
    EXPECT_EQ(driver.State()["game"], "over");
    EXPECT_EQ(driver.State()["jokers"], 2);

    const Json results = driver.Send("results");
    ASSERT_FALSE(results["events"].empty());
    EXPECT_EQ(results["events"][0], Json::parse(R"({"dialog":"TEndOfGameForm","caption":"Tarnwick Game Results"})"));
    EXPECT_EQ(MessagesOf(results),
              std::vector<std::string>{
                  " You have received a penalty of 100 points for having 2 Jokers at the end of the game"});
    // The countdown plays one sound for each card left, Jokers included, so the number of sounds
    // gives the number of cards.
    const int cardsLeft = static_cast<int>(SoundsOf(results).size());
    EXPECT_EQ(cardsLeft, 4);
    for (const std::string& sound : SoundsOf(results))
        EXPECT_EQ(sound, "score.wav");
    EXPECT_EQ(results["state"]["game"], "idle");
    // Two Jokers at 50 points and four cards at 10 points: 500 - 100 - 40 = 360.
    EXPECT_EQ(results["state"]["score"], 500 - 100 - 10 * cardsLeft);
    EXPECT_EQ(results["state"]["cardsLeft"], 0);

    // Closing the results leaves no game open, so a second `results` and a drop are both errors
    // until `new` starts another.
    EXPECT_TRUE(IsError(driver.Send("results")));
    EXPECT_TRUE(IsError(driver.Send("drop 1 6 6")));
    EXPECT_EQ(driver.Send("new 30")["state"]["game"], "playing");
}

// Plays the hinted move, or the advised swap or pass, until the game is over.
// Every hinted move must change the score by exactly its points.
void PlayToTheEnd(TEngineDriver& driver)
{
    int turns = 0;
    Json state = driver.State();
    // The limit of 300 turns keeps a game that never ends from hanging the test. The loop then
    // just stops, and the caller's check for "over" fails.
    while (state["game"] == "playing" && turns++ < 300) {
        const Json hint = driver.Send("hint");
        if (!hint["hint"].is_null()) {
            const int before = state["score"].get<int>();
            for (const Json& card : hint["hint"]["cards"]) {
                std::string line = "drop " + std::to_string(card["slot"].get<int>()) + " " +
                                   std::to_string(card["col"].get<int>()) + " " +
                                   std::to_string(card["row"].get<int>());
                // `pick` is null for an ordinary card. For a Joker it names the card it stands
                // for, which goes at the end of the drop command.
                if (!card["pick"].is_null())
                    line += " " + card["pick"].get<std::string>();
                const Json drop = driver.Send(line);
                // In a helper, ASSERT returns from the helper only. The test that called it goes
                // on, so it has to check for itself that the game is over.
                ASSERT_EQ(ResultsOf(drop), std::vector<std::string>{"placed"}) << line << " " << drop.dump();
            }
            const Json ok = driver.Send("ok");
            ASSERT_EQ(ResultsOf(ok), std::vector<std::string>{"accepted"}) << hint.dump();
            state = ok["state"];
            ASSERT_EQ(state["score"].get<int>() - before, hint["hint"]["points"].get<int>()) << hint.dump();
        } else if (hint["advice"] == "swap") {
            // Marks slots from the left until OK opens, so one card is swapped and slots that take
            // no mark are passed over.
            for (int slot = 1; slot <= RackSize && !driver.State()["buttons"]["ok"].get<bool>(); ++slot)
                driver.Send("mark " + std::to_string(slot));
            const Json ok = driver.Send("ok");
            ASSERT_EQ(ResultsOf(ok), std::vector<std::string>{"swapped"}) << ok.dump();
            state = ok["state"];
        } else {
            ASSERT_EQ(hint["advice"], "pass");
            const Json pass = driver.Send("pass");
            ASSERT_EQ(ResultsOf(pass), std::vector<std::string>{"passed"});
            state = pass["state"];
        }
    }
}

TEST(EngineSession, AWholeGameIsPlayedToItsResults)
{
    // The three games differ in seed, scoring and time limit. No tick is sent during play, so even
    // the timed game moves on by moves, swaps and passes alone.
    for (const char* start : {"new 1", "new 2 low", "new 99 high 1"}) {
        SCOPED_TRACE(start);
        TEngineDriver driver;
        driver.Play({start});
        PlayToTheEnd(driver);
        ASSERT_EQ(driver.State()["game"], "over");

        const Json tick = driver.Send("tick");
        EXPECT_EQ(ResultsOf(tick), std::vector<std::string>{"gameover"});
        const Json results = driver.Send("results");
        EXPECT_EQ(results["state"]["game"], "idle");
        EXPECT_EQ(results["state"]["cardsLeft"], 0);
    }
}

TEST(EngineSession, SetupBuildsAPosition)
{
    TEngineDriver driver;
    driver.Play({"new 3"});

    Json state = driver.Send("setup board 6 6 7C")["state"];
    EXPECT_EQ(state["board"][5], "JK -- -- -- -- 7C -- -- -- -- JK");
    // A card set on the board counts as played earlier: the first move is over, yet the card does
    // not belong to the current move.
    EXPECT_EQ(state["firstMove"], false);
    EXPECT_EQ(state["move"], Json::array());

    // Card names may be in lower case. With `joker` the square holds a Joker standing for the 7D,
    // which the board shows with a star.
    state = driver.Send("setup board 7 6 7d joker")["state"];
    EXPECT_EQ(state["board"][5], "JK -- -- -- -- 7C 7D* -- -- -- JK");

    // Column 6 of row 1 holds one of the starting Jokers, so this shows that an occupied square
    // can be overwritten, and the next command puts the Joker back.
    state = driver.Send("setup board 6 1 ks")["state"];
    EXPECT_EQ(state["board"][0], "-- -- -- -- -- KS -- -- -- -- --");
    state = driver.Send("setup board 6 1 JK")["state"];
    EXPECT_EQ(state["board"][0], "-- -- -- -- -- JK -- -- -- -- --");
    state = driver.Send("setup board 7 6 --")["state"];
    EXPECT_EQ(state["board"][5], "JK -- -- -- -- 7C -- -- -- -- JK");

    // Codes run by rank from the Ace down, with clubs, diamonds, hearts and spades within each
    // rank. TD is 4 * 4 + 1 = 17, 9C is 5 * 4 + 0 = 20 and 2S is 12 * 4 + 3 = 51. A Joker is 53
    // and an empty slot is -99.
    state = driver.Send("setup rack ah Jk -- 2s -- TD 9c")["state"];
    // AH is code 2: the Ace of Clubs comes first.
    EXPECT_EQ(state["rack"], Json::parse("[2, 53, -99, 51, -99, 17, 20]"));
    EXPECT_EQ(state["jokers"], 1);
    // The five cards left include the Joker, which is also counted by itself above.
    EXPECT_EQ(state["cardsLeft"], 5);

    state = driver.Send("setup deck 2c 3d 4h")["state"];
    EXPECT_EQ(state["deck"], 3);
    state = driver.Send("setup deck")["state"];
    EXPECT_EQ(state["deck"], 0);

    state = driver.Send("setup score -40")["state"];
    EXPECT_EQ(state["score"], -40);

    // Allowed squares and stop ends are those of the start of a turn.
    EXPECT_FALSE(state["allowed"].empty());
    for (const Json& square : state["allowed"])
        EXPECT_NE(square, Json::parse("[6,6]"));
}

TEST(EngineSession, SetupTakesBackAMoveInProgress)
{
    TEngineDriver driver;
    driver.Play({"new 1", "setup rack 7H 7D 2C 3C 4S 9D KH", "drop 1 6 6"});
    // The score has nothing to do with the cards on the board, yet even this setup first takes the
    // unfinished move back: the 7H returns to its slot.
    const Json state = driver.Send("setup score 300")["state"];
    EXPECT_EQ(state["move"], Json::array());
    EXPECT_EQ(state["rack"][0], *ParseCard("7H"));
    EXPECT_EQ(state["board"][5], "JK -- -- -- -- -- -- -- -- -- JK");
}

TEST(EngineSession, RackMovesAndSortsChangeOnlyTheRack)
{
    TEngineDriver driver;
    driver.Play({"new 1", "setup rack 7H -- 2C 3C 4S 9D KH"});
    Json state = driver.Send("rackmove 1 2")["state"];
    EXPECT_EQ(state["rack"][0], RackEmptyTag);
    EXPECT_EQ(state["rack"][1], *ParseCard("7H"));
    // Slot 2 is taken this time. The card there is not lost but ends up in slot 3, where the moved
    // card came from.
    state = driver.Send("rackmove 3 2")["state"];
    EXPECT_EQ(state["rack"][1], *ParseCard("2C"));
    EXPECT_EQ(state["rack"][2], *ParseCard("7H"));

    // Slot 1 has been empty since the first move, so there is no card to pick up.
    const Json refused = driver.Send("rackmove 1 3");
    EXPECT_EQ(SoundsOf(refused), std::vector<std::string>{"whoops.wav"});
    EXPECT_EQ(ResultsOf(refused), std::vector<std::string>{"refused"});

    auto code = [](const char* card) { return *ParseCard(card); };
    // The empty slot goes to the end in both orders; it is not sorted as a lowest or highest card.
    state = driver.Send("sort high")["state"];
    EXPECT_EQ(state["rack"],
              Json::array({code("KH"), code("9D"), code("7H"), code("4S"), code("3C"), code("2C"), RackEmptyTag}));
    state = driver.Send("sort low")["state"];
    EXPECT_EQ(state["rack"],
              Json::array({code("2C"), code("3C"), code("4S"), code("7H"), code("9D"), code("KH"), RackEmptyTag}));
}

TEST(EngineSession, MovedCardsOfTheMoveCanBeShiftedAndLifted)
{
    TEngineDriver driver;
    driver.Play({"new 1", "setup rack 7H 7D 2C 3C 4S 9D KH", "drop 1 6 6", "drop 2 7 6"});
    // The arguments are from column and row, then to column and row. The 7D goes from beside the
    // 7H to below it, so it shows up in `board[6]`.
    const Json shift = driver.Send("shift 7 6 6 7");
    EXPECT_EQ(ResultsOf(shift), std::vector<std::string>{"placed"});
    EXPECT_EQ(shift["state"]["move"], Json::parse("[[6,6],[6,7]]"));
    EXPECT_EQ(shift["state"]["board"][6], "-- -- -- -- -- 7D -- -- -- -- --");

    // Column 6, row 7, back to slot 2, which has stood empty since the 7D was played from it.
    const Json lift = driver.Send("lift 6 7 2");
    EXPECT_FALSE(IsError(lift));
    EXPECT_EQ(lift["state"]["rack"][1], *ParseCard("7D"));
    EXPECT_EQ(lift["state"]["move"], Json::parse("[[6,6]]"));
}

TEST(EngineSession, TheExportIsWrittenWhereAsked)
{
    TEngineDriver driver;
    driver.Play({"new 1", "setup rack 7H 7D 2C 3C 4S 9D KH", "drop 1 6 6", "drop 2 7 6", "ok"});
    // The spaces in the name are deliberate: `export` has to take the rest of the line as the
    // path, not just the first word.
    const std::string path = ::testing::TempDir() + "engine export test.twk";
    // Clears away a file left by an earlier run; otherwise opening it below would not prove that
    // this export wrote it.
    std::remove(path.c_str());
    const Json reply = driver.Send("export " + path);
    ASSERT_FALSE(IsError(reply)) << reply.dump();
    // An export answers with an empty event list and no `state`, unlike the commands that act on
    // the game.
    EXPECT_EQ(reply, Json::parse(R"({"events":[]})"));
    std::FILE* file = std::fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    std::fclose(file);
    std::remove(path.c_str());

    EXPECT_TRUE(IsError(driver.Send("export /nonexistent-directory/sub/MOVE.TWK")));
}

TEST(EngineSession, QuitEndsTheSessionWithoutAReply)
{
    TEngineDriver driver;
    // `Execute` returns an optional reply, so false means that there is none, not that the command
    // failed. The request to quit is read separately.
    EXPECT_FALSE(driver.Engine.Execute("quit"));
    EXPECT_TRUE(driver.Engine.QuitRequested());
}

TEST(EngineSession, BlankLinesAndCommentsGetNoReply)
{
    TEngineDriver driver;
    // "# new 5" holds a real command behind the comment sign and must stay as silent as a blank
    // line.
    for (const char* line : {"", "   ", "\t", "\r", "# new 5", "#"})
        EXPECT_FALSE(driver.Engine.Execute(line)) << line;
    EXPECT_FALSE(driver.Engine.QuitRequested());
}

} // namespace
} // namespace tarnwick
