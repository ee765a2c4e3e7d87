// PASS, UNDO, the move timer and the end of a game.
#include "game/GameTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace tarnwick::test {
namespace {

class Turn : public ::testing::Test {
protected:
    TRecordingView view;
    TGame game{&view, 11};

    void Start(int timeChoice, bool high = true)
    {
        game.NewGame(Settings(timeChoice, high));
        view.Take();
    }

    void Drop(int slot, int col, int row)
    {
        ASSERT_EQ(view.Answer(game, game.DropRackCardOnBoard(slot, col, row)), TOutcome::Placed) << slot;
    }
};

TEST_F(Turn, PassWithCardsInTheDeckShowsTheKnockingRules)
{
    Start(0);
    EXPECT_EQ(view.Answer(game, game.PassClick()), TOutcome::PassRefused);
    EXPECT_EQ(view.Take(), std::vector<std::string>{"dialog TKnockingRulesForm \"Tarnwick Knocking rules\""});
    EXPECT_EQ(game.GameState(), gsPlaying);
    EXPECT_FALSE(game.GameGlobals().aPlayerPassed[1]);
    EXPECT_TRUE(game.Messages().empty());
}

TEST_F(Turn, PassWithAnEmptyDeckEndsTheGameWithinASecond)
{
    Start(2);
    SetPosition(game, Rows({{"8C", 6, 6}}), "4C 5C 6C -- -- -- --", "");
    view.Take();
    ASSERT_TRUE(game.FormState().bPassEnabled);
    EXPECT_EQ(view.Answer(game, game.PassClick()), TOutcome::Passed);
    EXPECT_EQ(view.Only("message"), std::vector<std::string>{"message You have passed"});
    EXPECT_TRUE(game.GameGlobals().aPlayerPassed[1]);
    EXPECT_EQ(game.GameState(), gsGameOver);
    EXPECT_EQ(game.FormState().TimePanelText, "");
    EXPECT_EQ(view.Answer(game, game.Tick()), TOutcome::GameOver);
    EXPECT_EQ(view.endOfGame, 1);
    EXPECT_FALSE(game.bCountDownEnabled());
    EXPECT_EQ(view.Answer(game, game.PassClick()), TOutcome::NotAvailable);
}

TEST_F(Turn, UndoWithTwoMarkedCardsUnmarksBoth)
{
    Start(0);
    const std::string rack = RackText(game);
    ASSERT_EQ(game.DoubleClickRackCard(2), TOutcome::Moved);
    ASSERT_EQ(game.DragDeckToRack(5), TOutcome::Moved);
    EXPECT_EQ(game.CountSwapMarks(), 2);
    EXPECT_EQ(game.UndoClick(), TOutcome::Undone);
    EXPECT_EQ(RackText(game), rack);
    EXPECT_TRUE(game.FormState().bPassEnabled);
    EXPECT_FALSE(game.FormState().bOkEnabled);
}

TEST_F(Turn, ThirtySecondsCountDownThenARandomCardIsSwapped)
{
    Start(3);
    SetPosition(game, Rows({{"8C", 6, 6}}), "JK 4C 5C JK 6C 7C 9C", "KS KH KD");
    view.Take();
    for (int left = 29; left >= 0; --left) {
        ASSERT_EQ(view.Answer(game, game.Tick()), TOutcome::None);
        ASSERT_EQ(game.FormState().TimePanelText, "Time Left: " + std::to_string(left) + " seconds");
    }
    EXPECT_EQ(view.Answer(game, game.Tick()), TOutcome::TimeOut);
    EXPECT_EQ(view.Only("message"),
              std::vector<std::string>{
                  "message You did not complete a move within the time limit and have swapped a card"});
    EXPECT_EQ(game.FormState().iScoreLabel, 140);
    EXPECT_EQ(game.FormState().iDeckLabel, 3);
    EXPECT_EQ(game.GameState(), gsPlaying);
    // Exactly one ordinary card changed; the Jokers stayed.
    const std::string rack = RackText(game);
    EXPECT_EQ(rack.substr(0, 2), "JK");
    EXPECT_EQ(rack.substr(9, 2), "JK");
    int kept = 0;
    for (const char* card : {"4C", "5C", "6C", "7C", "9C"})
        kept += rack.find(card) != std::string::npos ? 1 : 0;
    EXPECT_EQ(kept, 4);
    // The next turn has its thirty seconds again.
    EXPECT_EQ(game.FormState().TimePanelText, "");
    view.Answer(game, game.Tick());
    EXPECT_EQ(game.FormState().TimePanelText, "Time Left: 29 seconds");
}

TEST_F(Turn, ATimeOutTakesTheMoveBackBeforeItSwaps)
{
    Start(3, false);
    SetPosition(game, Rows({{"8C", 6, 6}}), "8D 4C 5C 6C 7C 9C TC", "KS KH KD");
    Drop(1, 7, 6);
    for (int i = 0; i < 31; ++i)
        view.Answer(game, game.Tick());
    EXPECT_EQ(game.Board().PlayerMovesMade(), 0);
    EXPECT_EQ(BoardRow(game, 6), "JK -- -- -- -- 8C -- -- -- -- JK");
    EXPECT_EQ(game.CountRackCards(), 7);
    EXPECT_EQ(game.FormState().iScoreLabel, 160) << "the low-scoring game adds the price";
}

TEST_F(Turn, TheTimeOutSwapChoosesAmongTheOrdinaryCardsOnly)
{
    std::set<int> chosen;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        TGame g(nullptr, seed);
        g.NewGame(Settings(3));
        SetPosition(g, Rows({{"8C", 6, 6}}), "JK 4C JK 5C 6C -- JK", "KS KH KD");
        for (int i = 0; i < 31; ++i)
            g.Tick();
        for (int slot = 1; slot <= RackSize; ++slot)
            if (g.RackTag(slot) == Code("KS") || g.RackTag(slot) == Code("KH") || g.RackTag(slot) == Code("KD"))
                chosen.insert(slot);
        ASSERT_EQ(g.CountRackJokers(), 3);
    }
    EXPECT_EQ(chosen, (std::set<int>{2, 4, 5}));
}

TEST_F(Turn, ATimeOutWithAnEmptyDeckPassesAndEndsTheGame)
{
    Start(3);
    SetPosition(game, Rows({{"8C", 6, 6}}), "4C 5C 6C -- -- -- --", "");
    view.Take();
    for (int i = 0; i < 30; ++i)
        view.Answer(game, game.Tick());
    EXPECT_EQ(view.Answer(game, game.Tick()), TOutcome::TimeOut);
    EXPECT_EQ(view.Only("message"),
              std::vector<std::string>{"message  You did not complete a move within the time limit and have passed"});
    EXPECT_EQ(game.GameState(), gsGameOver);
    EXPECT_EQ(game.FormState().iScoreLabel, 150);
    EXPECT_EQ(view.Answer(game, game.Tick()), TOutcome::GameOver);
}

TEST_F(Turn, ACardHeldPastTheLimitDelaysTheTimeOutUntilItIsLetGo)
{
    Start(3);
    SetPosition(game, Rows({{"8C", 6, 6}}), "8D 4C 5C 6C 7C 9C TC", "KS KH KD");
    Drop(1, 7, 6);
    ASSERT_TRUE(game.BeginBoardDrag(7, 6));
    for (int i = 0; i < 40; ++i)
        ASSERT_EQ(view.Answer(game, game.Tick()), TOutcome::None);
    EXPECT_EQ(game.FormState().TimePanelText, "Time Left: 0 seconds");
    ASSERT_EQ(view.Answer(game, game.DropLiftedCard(7, 6)), TOutcome::Placed);
    EXPECT_EQ(view.Answer(game, game.Tick()), TOutcome::TimeOut);

    // A rack card held with the mouse counts the same.
    game.SetCardDragging(true);
    for (int i = 0; i < 40; ++i)
        ASSERT_EQ(view.Answer(game, game.Tick()), TOutcome::None);
    game.SetCardDragging(false);
    EXPECT_EQ(view.Answer(game, game.Tick()), TOutcome::TimeOut);
}

TEST_F(Turn, TheCardsLeftHeaderEndsTheGameAtTheNextTick)
{
    Start(0);
    game.EndGameNow();
    EXPECT_EQ(game.GameState(), gsGameOver);
    EXPECT_EQ(view.endOfGame, 0);
    EXPECT_EQ(view.Answer(game, game.Tick()), TOutcome::GameOver);
    EXPECT_EQ(view.endOfGame, 1);
}

// What starting over would throw away: nothing until a turn has ended, then
// the game until it is over.
TEST_F(Turn, AGameIsUnderWayOnceATurnHasEndedUntilItIsOver)
{
    Start(3);
    SetPosition(game, Rows({{"8C", 6, 6}}), "8D 4C 5C 6C 7C 9C TC", "KS KH KD 2C 2D");
    EXPECT_FALSE(game.bGameUnderWay()) << "just dealt";
    Drop(1, 7, 6);
    EXPECT_FALSE(game.bGameUnderWay()) << "a card laid out but not committed";
    ASSERT_EQ(game.UndoClick(), TOutcome::Undone);
    ASSERT_EQ(view.Answer(game, game.PassClick()), TOutcome::PassRefused);
    Drop(3, 6, 7);
    Drop(4, 6, 8);
    ASSERT_EQ(view.Answer(game, game.OkClick()), TOutcome::Rejected);
    ASSERT_EQ(game.UndoClick(), TOutcome::Undone);
    EXPECT_FALSE(game.bGameUnderWay()) << "a refused pass and a rejected move end no turn";

    const struct {
        const char* name;
        std::function<void(TGame&)> endTurn;
    } ways[] = {
        {"a move",
         [](TGame& g) {
             ASSERT_EQ(g.DropRackCardOnBoard(1, 7, 6), TOutcome::Placed);
             ASSERT_EQ(g.OkClick(), TOutcome::Accepted);
         }},
        {"a swap",
         [](TGame& g) {
             ASSERT_EQ(g.DoubleClickRackCard(2), TOutcome::Moved);
             ASSERT_EQ(g.OkClick(), TOutcome::Swapped);
         }},
        {"a time-out",
         [](TGame& g) {
             for (int i = 0; i < 30; ++i)
                 ASSERT_EQ(g.Tick(), TOutcome::None);
             ASSERT_EQ(g.Tick(), TOutcome::TimeOut);
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        game.NewGame(Settings(3));
        SetPosition(game, Rows({{"8C", 6, 6}}), "8D 4C 5C 6C 7C 9C TC", "KS KH KD 2C 2D");
        ASSERT_FALSE(game.bGameUnderWay());
        way.endTurn(game);
        EXPECT_TRUE(game.bGameUnderWay());
        game.EndGameNow();
        EXPECT_FALSE(game.bGameUnderWay()) << "over: the results are due";
    }

    game.NewGame(Settings(3));
    SetPosition(game, Rows({{"8C", 6, 6}}), "8D 4C 5C 6C 7C 9C TC", "KS KH KD 2C 2D");
    ASSERT_EQ(view.Answer(game, game.DropRackCardOnBoard(1, 7, 6)), TOutcome::Placed);
    ASSERT_EQ(view.Answer(game, game.OkClick()), TOutcome::Accepted);
    game.AbandonGame();
    EXPECT_FALSE(game.bGameUnderWay()) << "abandoned";
    game.NewGame(Settings(3));
    EXPECT_FALSE(game.bGameUnderWay()) << "the next game starts afresh";
}

struct ResultsCase {
    const char* name;
    bool high;
    const char* rack;
    int cardsLeft;
    int scoreAfterPenalty;
    int finalScore;
    const char* penaltyMessage; // empty: none
};

class Results : public Turn, public ::testing::WithParamInterface<ResultsCase> {};

TEST_P(Results, ChargeJokersThenCountTheCardsDown)
{
    const ResultsCase& c = GetParam();
    Start(0, c.high);
    SetPosition(game, Rows({{"..", 6, 1}, {"..", 1, 6}, {"8C", 6, 6}}), c.rack, "", 500);
    ASSERT_EQ(view.Answer(game, game.PassClick()), TOutcome::Passed);
    ASSERT_EQ(view.Answer(game, game.Tick()), TOutcome::GameOver);
    view.Take();
    EXPECT_EQ(game.FormState().iCardsLeftLabel, c.cardsLeft);

    const TJokerPenalty penalty = game.OpenResults();
    EXPECT_EQ(game.FormState().iScoreLabel, c.scoreAfterPenalty);
    std::vector<std::string> expected;
    if (*c.penaltyMessage)
        expected.push_back(std::string("message ") + c.penaltyMessage);
    EXPECT_EQ(view.Take(), expected);
    EXPECT_EQ(game.OpenResults().Points, penalty.Points) << "a second activation charges nothing more";
    EXPECT_EQ(game.FormState().iScoreLabel, c.scoreAfterPenalty);

    int counted = 0;
    while (game.CountDownCard())
        ++counted;
    EXPECT_EQ(counted, c.cardsLeft);
    EXPECT_EQ(view.Only("sound").size(), static_cast<std::size_t>(c.cardsLeft));
    EXPECT_EQ(game.FormState().iCardsLeftLabel, 0);
    EXPECT_EQ(game.FormState().iScoreLabel, c.finalScore);
    EXPECT_EQ(game.GameGlobals().aPlayerScore[1], c.finalScore);

    game.CloseResults();
    EXPECT_EQ(game.GameState(), gsIdle);
    EXPECT_TRUE(game.bStartPending());
    EXPECT_TRUE(game.Messages().empty());
    EXPECT_FALSE(game.GameGlobals().aPlayerPassed[1]);
    EXPECT_EQ(view.Answer(game, game.Tick()), TOutcome::None);
}

INSTANTIATE_TEST_SUITE_P(
    EndOfGame, Results,
    ::testing::Values(
        ResultsCase{"NothingHeld", true, "-- -- -- -- -- -- --", 0, 500, 500, ""},
        ResultsCase{"OneCardHigh", true, "4C -- -- -- -- -- --", 1, 500, 490, ""},
        ResultsCase{"OneJokerHigh", true, "JK 4C -- -- -- -- --", 2, 450, 430,
                    "You have received a penalty of 50 points for having a Joker at the end of the game"},
        ResultsCase{"TwoJokersHigh", true, "JK JK 4C -- -- -- --", 3, 400, 370,
                    "You have received a penalty of 100 points for having 2 Jokers at the end of the game"},
        ResultsCase{"TwoJokersLow", false, "JK JK 4C -- -- -- --", 3, 600, 630,
                    "You have received a penalty of 100 points for having 2 Jokers at the end of the game"}),
    [](const ::testing::TestParamInfo<ResultsCase>& p) { return std::string(p.param.name); });

TEST_F(Turn, ResultsAreOnlyForAFinishedGame)
{
    Start(0);
    EXPECT_FALSE(game.RunResults());
    EXPECT_FALSE(game.CountDownCard());
    EXPECT_EQ(game.GameState(), gsPlaying);
    game.EndGameNow();
    EXPECT_TRUE(game.RunResults()) << "the results run without waiting for the tick";
    EXPECT_EQ(game.GameState(), gsIdle);
}

} // namespace
} // namespace tarnwick::test
