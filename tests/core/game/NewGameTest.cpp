// A new game and the turn cycle, as the player sees them.
#include "game/GameTestSupport.h"

#include <gtest/gtest.h>

namespace tarnwick::test {
namespace {

// One time choice as given to Settings, with the panel text expected before the first tick;
// countDown also selects which text is expected after two ticks.
struct TimeCase {
    const char* name;
    int choice;
    const char* panel;
    bool countDown;
};

class NewGameTime : public ::testing::TestWithParam<TimeCase> {};

TEST_P(NewGameTime, ShowsTheStartOfAGame)
{
    const TimeCase& c = GetParam();
    TRecordingView view;
    TGame game(&view, 7);
    game.NewGame(Settings(c.choice, true, "Ann"));

    // A copy of the state at the start of the game. The ticks further down don't change it, so the
    // time checks there ask the game for a new one.
    const TFormState form = game.FormState();
    EXPECT_EQ(game.GameState(), gsPlaying);
    EXPECT_EQ(form.iScoreLabel, 150);
    EXPECT_EQ(form.iCardsLeftLabel, 7);
    // With the seven cards in the rack this makes 52.
    EXPECT_EQ(form.iDeckLabel, 45);
    EXPECT_EQ(form.PlayerBoxCaption, "One Player");
    EXPECT_EQ(form.PlayerName, "Ann");
    EXPECT_EQ(form.TimePanelText, c.panel);
    EXPECT_EQ(game.bCountDownEnabled(), c.countDown);
    EXPECT_EQ(game.CountRackCards(), 7);
    EXPECT_EQ(game.Board().CardCount(), 0);
    EXPECT_TRUE(game.Board().FirstMove());
    EXPECT_EQ(game.History().iBoardHistoryCount, 2) << "the deal takes the first snapshot";
    // The whole list is compared, so a missing, different or additional sound fails here.
    EXPECT_EQ(view.Only("sound"), std::vector<std::string>{"sound yourmove.wav"});
    EXPECT_EQ(AccountingFault(game), "");
    // Nothing placed, nothing marked: PASS only.
    EXPECT_FALSE(form.bOkEnabled);
    EXPECT_FALSE(form.bUndoEnabled);
    EXPECT_TRUE(form.bPassEnabled);

    // Untimed games never count down; timed ones show the seconds left.
    view.Answer(game, game.Tick());
    view.Answer(game, game.Tick());
    // Two ticks have passed, so choice 1 must have gone from 120 to 118 seconds.
    if (c.countDown)
        EXPECT_EQ(game.FormState().TimePanelText,
                  "Time Left: " + std::to_string(SecondsForTimeChoice(c.choice) - 2) + " seconds");
    else
        EXPECT_EQ(game.FormState().TimePanelText, "UNLIMITED TIME");
}

// The names become part of the test names, so each must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(TimeChoices, NewGameTime,
                         ::testing::Values(TimeCase{"Unlimited", 0, "UNLIMITED TIME", false},
                                           TimeCase{"TwoMinutes", 1, "Time Left: 120 seconds", true},
                                           TimeCase{"OneMinute", 2, "Time Left: 60 seconds", true},
                                           TimeCase{"ThirtySeconds", 3, "Time Left: 30 seconds", true},
                                           TimeCase{"UnknownChoiceIsUnlimited", 9, "UNLIMITED TIME", false}),
                         [](const ::testing::TestParamInfo<TimeCase>& p) { return std::string(p.param.name); });

TEST(NewGame, SameSeedDealsTheSameRack)
{
    TGame a(nullptr, 12345);
    TGame b(nullptr, 12345);
    TGame c(nullptr, 54321);
    a.NewGame(Settings());
    b.NewGame(Settings());
    c.NewGame(Settings());
    EXPECT_EQ(RackText(a), RackText(b));
    // The racks show just the seven dealt cards; comparing the draw piles also covers the order of
    // the cards still to come.
    EXPECT_EQ(a.Deck().DrawPile, b.Deck().DrawPile);
    EXPECT_NE(a.Deck().DrawPile, c.Deck().DrawPile);
}

TEST(NewGame, AbandonedGameLeavesIdleAndTheNextDealFollows)
{
    TRecordingView view;
    TGame game(&view, 3);
    // Choice 2 is a timed game of 60 seconds, which gives the later check that the countdown is
    // off something to prove.
    game.NewGame(Settings(2));
    const std::string firstRack = RackText(game);
    view.Answer(game, game.PassClick()); // the knocking rules: the deck still holds cards
    ASSERT_EQ(game.GameState(), gsPlaying);

    game.AbandonGame();
    EXPECT_EQ(game.GameState(), gsIdle);
    EXPECT_TRUE(game.bStartPending());
    EXPECT_FALSE(game.bCountDownEnabled());
    EXPECT_TRUE(game.Messages().empty());
    // Idle: the buttons' actions are not available, and time stands still.
    EXPECT_EQ(view.Answer(game, game.OkClick()), TOutcome::NotAvailable);
    EXPECT_EQ(view.Answer(game, game.DropRackCardOnBoard(1, 6, 6)), TOutcome::NotAvailable);
    // A tick while idle gives None, whereas the player's actions give NotAvailable.
    EXPECT_EQ(view.Answer(game, game.Tick()), TOutcome::None);

    // The same game object deals again, so its generator carries on from the first deal. A new
    // TGame built with seed 3 would repeat the first rack.
    game.NewGame(game.Settings());
    EXPECT_EQ(game.GameState(), gsPlaying);
    EXPECT_FALSE(game.bStartPending());
    EXPECT_NE(RackText(game), firstRack) << "the next deal of the same generator";
    // The first deal brings the count to 2 and the second to 3; neither the pass nor abandoning
    // the game adds a snapshot.
    EXPECT_EQ(game.History().iBoardHistoryCount, 3) << "snapshots run on across the games of a run";
    EXPECT_EQ(AccountingFault(game), "");
}

TEST(TurnCycle, ASwapKeepsThePassedFlagsSoTheGameCanEnd)
{
    TRecordingView view;
    TGame game(&view, 1);
    game.NewGame(Settings());
    SetPosition(game, Rows({"8C@6,6"}), "8D 2C 3C 4C 5C 7D 9S", "KS KH KD KC QS QH QD");
    // A flag left from an earlier pass (several players' games leave them; here we set it by hand).
    TPositionEditor(game).SetupPassed(true);

    // This marks the 2C in slot 2. With no card dropped on the board, OK then swaps the marked
    // card instead of judging a move.
    ASSERT_EQ(game.DoubleClickRackCard(2), TOutcome::Moved);
    ASSERT_EQ(view.Answer(game, game.OkClick()), TOutcome::Swapped);
    // The flag set by hand must survive the swap. With a single player it alone decides whether
    // everyone has passed, so clearing it would keep the game going.
    EXPECT_TRUE(game.GameGlobals().aPlayerPassed[1]) << "a swap places no card";
    EXPECT_EQ(game.GameState(), gsGameOver) << "every player passed";
}

TEST(TurnCycle, AMoveThatEmptiesTheRackWithAnEmptyDeckEndsTheGame)
{
    TRecordingView view;
    TGame game(&view, 1);
    game.NewGame(Settings());
    // The 8D in slot 3 is the only card, so one drop beside the 8C on 6,6 makes a pair and empties
    // the rack.
    SetPosition(game, Rows({"8C@6,6"}), "-- -- 8D -- -- -- --", "");
    ASSERT_EQ(view.Answer(game, game.DropRackCardOnBoard(3, 7, 6)), TOutcome::Placed);
    ASSERT_EQ(view.Answer(game, game.OkClick()), TOutcome::Accepted);
    EXPECT_EQ(game.GameState(), gsGameOver);
    EXPECT_EQ(game.FormState().iCardsLeftLabel, 0);
    // This is 10 more than the 150 shown at the start of a game.
    EXPECT_EQ(game.FormState().iScoreLabel, 160);

    view.Take();
    // The state is already gsGameOver after OK, but the end is still reported through a tick. A
    // caller that stopped ticking as soon as the state changed would miss this outcome.
    EXPECT_EQ(view.Answer(game, game.Tick()), TOutcome::GameOver) << "the end shows within a second";
    EXPECT_EQ(view.endOfGame, 1);
    EXPECT_EQ(view.Answer(game, game.Tick()), TOutcome::None) << "and only once";
    EXPECT_EQ(view.endOfGame, 1);
}

} // namespace
} // namespace tarnwick::test
