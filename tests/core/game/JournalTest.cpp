// The journal: written as games are played, read back only in its own form,
// and replayed from the deal number to the same game after every turn.

#include "game/JournalFormat.h"
#include "game/JournalReplay.h"

#include "game/GameTestSupport.h"
#include "game/PositionEditor.h"
#include "game/SelfPlay.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace tarnwick::test {
namespace {

// Everything a turn leaves behind that the player or a later turn can see.
std::string Fingerprint(const TGame& game)
{
    // The text is compared whole, so two games match only if every listed part matches. The cards
    // still to be dealt are written in order, because the same cards in another order would pass
    // for equal now and deal differently some turns later.
    std::string text;
    for (int row = 1; row <= BoardSize; ++row)
        text += BoardRow(game, row) + "\n";
    text += "rack " + RackText(game) + "\ndeck";
    for (const int code : game.Deck().DrawPile)
        text += " " + std::to_string(code);
    // The bar keeps the two piles apart: without it, a card that moved from the end of one to the
    // start of the other would leave the text unchanged.
    text += " | ";
    for (const int code : game.Deck().ReturnedCards)
        text += " " + std::to_string(code);
    const TFormState form = game.FormState();
    const TDPGlobals& globals = game.GameGlobals();
    // Score, Jokers and pass flag come from the globals, the card count, clock text and buttons
    // from the form, so a replay that gets the rules right but leaves a button or the clock wrong
    // still fails. The three buttons are written as adjacent digits: "101" is OK and UNDO enabled,
    // PASS not.
    text += "\nscore " + std::to_string(globals.aPlayerScore[1]) + " cards " + std::to_string(form.iCardsLeftLabel) +
            " jokers " + std::to_string(globals.aPlayerJokers[1]) + " passed " +
            std::to_string(globals.aPlayerPassed[1]) + " state " + std::to_string(game.GameState()) + " first " +
            std::to_string(game.Board().FirstMove()) + " time \"" + form.TimePanelText + "\" buttons " +
            std::to_string(form.bOkEnabled) + std::to_string(form.bPassEnabled) + std::to_string(form.bUndoEnabled);
    return text;
}

// What one self-played game leaves for comparison once the game itself is gone. AfterTurn counts
// from zero, so the state after turn 1 is AfterTurn[0], and its length must equal Journal.Turns().
struct TPlayedGame {
    TGameJournal Journal;
    std::vector<std::string> AfterTurn; // the fingerprint after turn 1, 2, ...
    TSelfPlayCounts Counts;
};

// Plays one game from a fixed deal and records a fingerprint through the callback SelfPlay runs.
// The player's seed is derived from the deal (deal 1000003 gives 7000022), so the same arguments
// ask for the same game again and a failure can be repeated from the deal number in its message.
TPlayedGame PlayGame(std::uint64_t deal, bool high, int timeChoice)
{
    // Declared before the game that holds a pointer to it, so it is destroyed after the game.
    TSelfPlayView view;
    TGame game(&view);
    game.NewGame(Settings(timeChoice, high), deal);
    TPlayedGame played;
    played.Counts = SelfPlay(game, view, deal * 7 + 1, 120,
                             [&](const TGame& g) { played.AfterTurn.push_back(Fingerprint(g)); });
    EXPECT_TRUE(game.JournalReplayable());
    // Stored by value, since the game ends its life with this function.
    played.Journal = game.Journal();
    return played;
}

// Each of sixteen games is played, written as text, read back and replayed in a fresh game, with
// the state compared at the end of every turn and not just at the end of the game. The first turn
// that differs is therefore the one named in the failure.
TEST(Journal, ReplaysManySelfPlayedGamesToTheSameStateAfterEveryTurn)
{
    TSelfPlayCounts total;
    for (std::uint64_t deal = 1; deal <= 16; ++deal) {
        // Even deals score high, odd ones low. As the time choice is deal % 4, high scoring meets
        // choices 0 and 2 and low scoring 1 and 3, each pair four times in sixteen deals: deal 6
        // plays high with choice 2, deal 7 low with choice 3.
        const bool high = deal % 2 == 0;
        const int timeChoice = static_cast<int>(deal % 4);
        const TPlayedGame played = PlayGame(deal * 1000003, high, timeChoice);
        // This must stop the test on a mismatch, because the replay loop below indexes AfterTurn
        // by turn.
        ASSERT_EQ(static_cast<int>(played.AfterTurn.size()), played.Journal.Turns()) << "deal " << deal;

        // Through the text form, as a journal is kept and handed on.
        TGameJournal read;
        std::string error;
        ASSERT_TRUE(ReadJournal(JournalText(played.Journal), read, error)) << error;
        ASSERT_EQ(read, played.Journal);

        // This game is never dealt here: the replay takes deal number, scoring and time choice
        // from the journal it is handed.
        TGame game;
        TJournalReplay replay(game, read);
        std::size_t turn = 0;
        while (!replay.AtEnd()) {
            // Asked before Step, which moves on to the following entry. An entry that does not end
            // a turn has no fingerprint of its own, so it must not advance the turn counter.
            const bool endsTurn = EndsTurn(replay.Next().Action);
            ASSERT_TRUE(replay.Step(error)) << "deal " << deal << ": " << error;
            if (endsTurn) {
                ASSERT_EQ(Fingerprint(game), played.AfterTurn[turn]) << "deal " << deal << " turn " << turn + 1;
                ++turn;
            }
        }
        EXPECT_EQ(game.Journal(), played.Journal) << "the replay writes the journal it was given";
        total.Moves += played.Counts.Moves;
        total.Swaps += played.Counts.Swaps;
        total.Passes += played.Counts.Passes;
        total.TimeOuts += played.Counts.TimeOuts;
        total.Undos += played.Counts.Undos;
        total.JokersPlayed += played.Counts.JokersPlayed;
        total.Recoveries += played.Counts.Recoveries;
    }
    std::printf("moves %d, swaps %d, passes %d, time-outs %d, undos %d, Jokers played %d, recovered %d\n", total.Moves,
                total.Swaps, total.Passes, total.TimeOuts, total.Undos, total.JokersPlayed, total.Recoveries);
    // The games must hold every kind of action, or the test proves less than it says.
    EXPECT_GT(total.Moves, 100);
    // These floors depend on the deals and on how SelfPlay chooses. A change to either can break
    // them while the journal still works; the line printed above shows the new mix.
    EXPECT_GT(total.Swaps, 5);
    EXPECT_GT(total.Passes, 3);
    EXPECT_GT(total.TimeOuts, 5);
    EXPECT_GT(total.Undos, 10);
    EXPECT_GT(total.JokersPlayed, 5);
    EXPECT_GT(total.Recoveries, 0);
}

// Plays a swap, a time-out and an early end by hand, so the exact entries are known in advance,
// unlike in the self-played games.
TEST(Journal, RecordsEachKindOfActionWithItsTurnRackAndScore)
{
    TSelfPlayView view;
    TGame game(&view);
    game.NewGame(Settings(3, false), 77);
    EXPECT_EQ(game.Journal().Deal, 77u);
    EXPECT_FALSE(game.Journal().bHighScoring);
    EXPECT_EQ(game.Journal().iTimeChoice, 3);

    // A swap in the low-scoring game adds its charge.
    ASSERT_EQ(game.DoubleClickRackCard(2), TOutcome::Moved);
    // Read after the double-click and before OK: the entry must hold the rack as it stood when the
    // swap was confirmed, not the one the swap left.
    const int marked = game.RackTag(2);
    ASSERT_EQ(game.OkClick(), TOutcome::Swapped);
    // Then the clock runs out.
    TOutcome outcome = TOutcome::None;
    // The limit of 40 ticks makes a clock that never runs out fail at the check below instead of
    // hanging the test.
    for (int i = 0; i < 40 && outcome != TOutcome::TimeOut; ++i)
        outcome = game.Tick();
    ASSERT_EQ(outcome, TOutcome::TimeOut);
    game.EndGameNow();

    const std::vector<TJournalEntry>& entries = game.Journal().Entries;
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].Action, TJournalAction::Swap);
    EXPECT_EQ(entries[0].iTurn, 1);
    // An entry's rack counts from zero and RackTag from one, so slot 2 is Rack[1].
    EXPECT_EQ(entries[0].Rack[1], marked);
    EXPECT_EQ(entries[0].iScore, StartScore + 10);
    EXPECT_EQ(entries[1].Action, TJournalAction::TimeOut);
    EXPECT_EQ(entries[1].iTurn, 2);
    // An entry holds the running score and not the turn's own points: 10 for the swap and 10 more
    // for the time-out make 20.
    EXPECT_EQ(entries[1].iScore, StartScore + 20);
    EXPECT_EQ(entries[2].Action, TJournalAction::End);
    // The end is numbered with the turn that was due. Two turns were finished, so it carries 3.
    EXPECT_EQ(entries[2].iTurn, 3);
}

TEST(Journal, AGameWithoutADealNumberOrWithASetUpPositionIsNotReplayable)
{
    TGame unseeded;
    unseeded.NewGame(Settings());
    EXPECT_FALSE(unseeded.JournalReplayable());

    TGame setUp;
    setUp.NewGame(Settings(), 5);
    EXPECT_TRUE(setUp.JournalReplayable());
    // Once a position is set by hand, the deal number no longer leads to the state of the game, so
    // the journal stops being replayable even though the game was dealt with a number.
    TPositionEditor(setUp).SetupScore(200);
    EXPECT_FALSE(setUp.JournalReplayable());
    setUp.NewGame(Settings(), 6);
    EXPECT_TRUE(setUp.JournalReplayable()) << "a new deal starts a new journal";
}

// ---------------------------------------------------------------- the reader

std::string SmallJournal()
{
    // A journal written by the game itself, as opposed to the hand-written text in the reader
    // test. Deal and seed are fixed, so its text is meant to be the same on every run.
    TSelfPlayView view;
    TGame game(&view);
    game.NewGame(Settings(2, true), 4242);
    SelfPlay(game, view, 9, 6);
    return JournalText(game.Journal());
}

// Changes the first occurrence only; later ones stay. The text to change must be present, or a
// case would quietly test the unspoiled journal.
std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    // EXPECT and not ASSERT, because GoogleTest's ASSERT macros return without a value and cannot
    // be used in a function that returns a string. The test goes on, hence the separate guard
    // before replace, which would throw on npos.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// Puts commas between the items and none at the ends, as a JSON list needs: "1" three times gives
// "1,1,1", and zero times gives an empty text.
std::string Repeated(const std::string& item, int times)
{
    std::string list;
    for (int i = 0; i < times; ++i)
        list += (i ? "," : "") + item;
    return list;
}

TEST(JournalReader, RefusesEverythingItDidNotWrite)
{
    const std::string good = SmallJournal();
    // Stops inside the open list of actions, so each text built on it has to add "]}" to be
    // complete.
    const std::string head = R"({"version":1,"deal":"7","scoring":"high","time":0,"actions":[)";
    // A placed card is written as column, row, card code and Joker flag; the out-of-range cases
    // below spoil these four in turn.
    const std::string move =
        R"({"turn":1,"action":"move","rack":[1,2,3,-99,-99,5,6],"cards":[[6,6,4,0],[7,6,0,0]],"score":170})";
    TGameJournal journal;
    std::string error;
    // The unspoiled texts have to be accepted first. Only then does a refusal below show that the
    // one change made in that case caused it.
    ASSERT_TRUE(ReadJournal(good, journal, error)) << error;
    ASSERT_TRUE(ReadJournal(head + move + "]}", journal, error)) << error;
    ASSERT_TRUE(ReadJournal(" \n" + head + move + "]}\n", journal, error)) << "blanks around the journal";

    // Several cases sit just past a limit. 18446744073709551616 is 2^64, one more than 64 bits
    // hold. "six cards" puts five cards in place of the first of two, leaving 5 + 1 = 6. A list of
    // 4001 actions still gets past the general limit on list length and is refused as too many
    // actions, while 4002 items meet the list limit itself.
    const struct {
        const char* name;
        std::string text;
        const char* says; // the reason, after "This is no journal: "
    } cases[] = {
        {"empty", "", "it ends too early"},
        {"not JSON", "new 42", "it holds something a journal never holds"},
        {"a list", "[1,2]", "it is not one JSON object"},
        {"no version", Replaced(good, R"("version":1,)", ""), "it has no \"version\""},
        {"version 2", Replaced(good, R"("version":1)", R"("version":2)"), "of a version this game cannot read"},
        {"version as text", Replaced(good, R"("version":1)", R"("version":"1")"), "of a version this game cannot read"},
        {"deal as a number", Replaced(head, R"("deal":"7")", R"("deal":7)") + "]}",
         "\"deal\" of the journal is not of the kind a journal writes"},
        {"deal beyond 64 bits", Replaced(head, R"("deal":"7")", R"("deal":"18446744073709551616")") + "]}",
         "its \"deal\" is no deal number"},
        {"scoring unknown", Replaced(head, "high", "middle") + "]}", "neither \"high\" nor \"low\""},
        {"time 4", Replaced(head, R"("time":0)", R"("time":4)") + "]}", "\"time\" of the journal is out of range"},
        {"a member of another program", Replaced(head, R"("time":0,)", R"("time":0,"player":"Ann",)") + "]}",
         "holds \"player\", which no journal holds"},
        {"a name twice", Replaced(head, R"("time":0,)", R"("time":0,"time":0,)") + "]}", "it names \"time\" twice"},
        {"text after it", head + "]}x", "there is text after the journal"},
        {"two journals", head + "]}" + head + "]}", "there is text after the journal"},
        {"a fraction", Replaced(head + move + "]}", "170", "170.5"), "not a whole number"},
        {"an exponent", Replaced(head + move + "]}", "170", "17e1"), "not a whole number"},
        {"a leading zero", Replaced(head + move + "]}", "170", "0170"), "starts with a zero"},
        {"an escape", Replaced(head, "high", "hi\\u0067h") + "]}",
         "a text in it holds a character a journal never writes"},
        {"true for a number", Replaced(head + move + "]}", "[6,6,4,0]", "[6,6,4,true]"),
         "it holds something a journal never holds"},
        {"column 12", Replaced(head + move + "]}", "[6,6,4,0]", "[12,6,4,0]"), "action 1 holds a number out of range"},
        {"row 0", Replaced(head + move + "]}", "[6,6,4,0]", "[6,0,4,0]"), "action 1 holds a number out of range"},
        {"card 52", Replaced(head + move + "]}", "[6,6,4,0]", "[6,6,52,0]"), "action 1 holds a number out of range"},
        {"joker flag 2", Replaced(head + move + "]}", "[6,6,4,0]", "[6,6,4,2]"),
         "action 1 holds a number out of range"},
        {"six cards", Replaced(head + move + "]}", "[[6,6,4,0]", "[[1,1,1,0],[2,2,2,0],[3,3,3,0],[4,4,4,0],[6,6,4,0]"),
         "places 6 cards"},
        {"no cards", Replaced(head + move + "]}", R"([[6,6,4,0],[7,6,0,0]])", "[]"), "places 0 cards"},
        {"a rack of six", Replaced(head + move + "]}", "[1,2,3,-99,-99,5,6]", "[1,2,3,-99,-99,5]"),
         "does not hold 7 places"},
        {"a rack tag 54", Replaced(head + move + "]}", "[1,2,3,", "[54,2,3,"), "holds something no rack holds"},
        {"a rack tag -98", Replaced(head + move + "]}", "[1,2,3,", "[-98,2,3,"), "holds something no rack holds"},
        {"a huge number", Replaced(head + move + "]}", "170", "99999999999999999999999"), "not a whole number"},
        {"turn 2 first", Replaced(head + move + "]}", R"("turn":1)", R"("turn":2)"),
         "numbered turn 2 where turn 1 is due"},
        {"unknown action", Replaced(head + move + "]}", R"("move")", R"("resign")"),
         "\"resign\", which is no action of a journal"},
        {"a pass with cards", head + R"({"turn":1,"action":"pass","rack":[1,2,3,4,5,6,7],"cards":[],"score":150}]})",
         "holds \"cards\", which no journal holds"},
        {"a recovery without its card", head + R"({"turn":1,"action":"recover"}]})",
         "holds a card that is not written as a journal writes one"},
        {"an action after the end", head + R"({"turn":1,"action":"end"},{"turn":1,"action":"end"}]})",
         "action 2 comes after the game was ended"},
        {"nested too deep", head + "[[[[[[1]]]]]]]}", "nested deeper than a journal"},
        {"a list not closed", head + move + " " + move + "]}", "a list in it is not closed where it should be"},
        {"a name without its value", Replaced(head, R"("time":0)", R"("time" 0)") + "]}", "a name in it has no value"},
        {"an object not closed", Replaced(head, R"("time":0,)", R"("time":0 )") + "]}",
         "an object in it is not closed where it should be"},
        {"a name not quoted", Replaced(head, R"("time":0)", "time:0") + "]}", "a name in it is not a quoted text"},
        {"a letter beyond ASCII", Replaced(head, "high", "hi\xc3\xa9") + "]}",
         "a text in it holds a character a journal never writes"},
        {"a byte order mark", "\xef\xbb\xbf" + head + "]}", "it holds something a journal never holds"},
        {"minus zero", Replaced(head + move + "]}", "170", "-0"), "starts with a zero"},
        {"a null", Replaced(head + move + "]}", "170", "null"), "it holds something a journal never holds"},
        {"a number cut short", Replaced(head + move + "]}", "170", "170."), "not a whole number"},
        {"4001 actions", head + Repeated("{}", 4001) + "]}", "it holds more than 4000 actions"},
        {"a list longer than a journal's", head + Repeated("1", 4002) + "]}",
         "a list in it is longer than a journal's"},
        {"an unclosed text", head.substr(0, 20), "it ends too early"},
    };
    for (const auto& c : cases) {
        TGameJournal untouched;
        // A marker that none of the texts contains (they use deals 7 and 4242), so a reader that
        // filled in part of the record before refusing would be noticed.
        untouched.Deal = 99;
        // Cleared so that the reason left by the case before cannot satisfy the checks for this
        // one.
        error.clear();
        EXPECT_FALSE(ReadJournal(c.text, untouched, error)) << c.name;
        EXPECT_EQ(untouched.Deal, 99u) << c.name << ": a refused journal leaves the record as it was";
        // rfind with position 0 can match only at the very start, so this tests how the sentence
        // begins.
        EXPECT_EQ(error.rfind("This is no journal: ", 0), 0u) << c.name << ": " << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.name << ": " << error;
        EXPECT_EQ(error.back(), '.') << c.name << ": " << error;
    }
    // Cut anywhere, a journal is refused.
    for (std::size_t length = 0; length < good.size(); ++length)
        EXPECT_FALSE(ReadJournal(good.substr(0, length), journal, error)) << "cut at " << length;
}

// ---------------------------------------------------------------- replay refusals

TJournalEntry Entry(TJournalAction action, const TGame& dealt)
{
    TJournalEntry entry;
    entry.Action = action;
    // The rack is that of the fresh deal, so the entry fits only in front of the first turn,
    // before a card has been played or swapped.
    std::copy(dealt.playerCardImages().begin(), dealt.playerCardImages().end(), entry.Rack.begin());
    return entry;
}

// Each case is a well-formed record with one thing in it that the rules or the deal contradict.
// The reader is not involved; the refusal has to come from playing the entries.
TEST(JournalReplay, StopsWithASentenceAndLeavesTheGameIdleWhenTheRulesRefuseAnAction)
{
    TSelfPlayView view;
    TGame played(&view);
    played.NewGame(Settings(1, true), 31337);
    SelfPlay(played, view, 3, 12);
    const TGameJournal good = played.Journal();
    TGame dealt;
    // Same deal and settings as the played game, so its rack is the one that game began with.
    dealt.NewGame(Settings(1, true), 31337);
    ASSERT_GE(good.Turns(), 5);
    // Looks for the first Move because a game may open with another action, which has no placed
    // cards to spoil.
    std::size_t firstMove = 0;
    while (good.Entries[firstMove].Action != TJournalAction::Move)
        ++firstMove;

    struct TCase {
        const char* name;
        TGameJournal journal;
        const char* says;
    };
    std::vector<TCase> cases;
    {
        TGameJournal j = good;
        j.Entries[firstMove].Cards.front().Col = 1; // off the first move's line
        j.Entries[firstMove].Cards.front().Row = 1;
        cases.push_back({"a card where the rules refuse it", j, "the board does not take its cards"});
    }
    {
        TGameJournal j = good;
        // The remainder keeps the code within 0 to 51 (51 becomes 0), so it is still a real card
        // and is refused for not fitting the rack, not for its range.
        j.Entries[firstMove].Cards.front().Code = (j.Entries[firstMove].Cards.front().Code + 1) % 52;
        cases.push_back({"a card the rack does not hold", j, "cannot be replayed"});
    }
    {
        TGameJournal j = good;
        // The score is a result and not an instruction: the replay makes the move, then compares
        // the score it reached with the recorded one.
        j.Entries[firstMove].iScore += 10;
        cases.push_back({"a score the move did not make", j, "leaves the score at"});
    }
    {
        TGameJournal j = good;
        j.Deal += 1;
        cases.push_back({"another deal", j, "cannot be replayed"});
    }
    {
        TGameJournal j = good;
        j.iTimeChoice = 0;
        j.Entries.insert(j.Entries.begin(), Entry(TJournalAction::TimeOut, dealt));
        // Every later entry moves on by one turn to make room for the one put in front.
        for (std::size_t i = 1; i < j.Entries.size(); ++i)
            ++j.Entries[i].iTurn;
        cases.push_back({"a time-out without a time limit", j, "has no time-out"});
    }
    {
        TGameJournal j = good;
        j.Entries.insert(j.Entries.begin(), Entry(TJournalAction::Pass, dealt));
        cases.push_back({"a pass with a full deck", j, "PASS is refused"});
    }
    {
        TGameJournal j = good;
        // The end itself is allowed at this point; what is refused is the original first entry,
        // which now follows it.
        j.Entries.insert(j.Entries.begin(), Entry(TJournalAction::End, dealt));
        cases.push_back({"an action after the end", j, "the game is over"});
    }
    for (TCase& c : cases) {
        TSelfPlayView other;
        TGame game(&other);
        // The game gets a view and a deal of its own first, so the checks below show what a
        // refused replay does to a game already in use.
        game.NewGame(Settings(), 5);
        std::string error;
        EXPECT_FALSE(ReplayJournal(game, c.journal, error)) << c.name;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.name << ": " << error;
        // A refused replay names the turn, where a refused text begins with "This is no journal:
        // ".
        EXPECT_EQ(error.rfind("Turn ", 0), 0u) << c.name << ": " << error;
        EXPECT_EQ(game.GameState(), gsIdle) << c.name;
        EXPECT_EQ(game.CurrentView(), &other) << c.name << ": the game's view is given back";
    }
    std::string error;
    TGame game;
    // The unspoiled journal replays to the end, so the refusals above come from the changes made
    // to it.
    EXPECT_TRUE(ReplayJournal(game, good, error)) << error;
    EXPECT_EQ(game.Journal(), good);
    // Source and target are the same game here: starting the replay deals anew and begins a new
    // journal, and that must not lose the entries still to be played.
    EXPECT_TRUE(ReplayJournal(game, game.Journal(), error)) << "a game replays its own journal: " << error;
    EXPECT_EQ(game.Journal(), good);
}

} // namespace
} // namespace tarnwick::test
