// Pressing OK: accepted moves, the bonus, swaps, rejected moves, the refill.
#include "game/GameTestSupport.h"

#include <gtest/gtest.h>

namespace tarnwick::test {
namespace {

class Commit : public ::testing::Test {
protected:
    TRecordingView view;
    TGame game{&view, 99};

    void SetUp() override { game.NewGame(Settings()); }

    void Start(bool high)
    {
        game.NewGame(Settings(0, high));
        view.Take();
    }

    void Drop(int slot, int col, int row)
    {
        ASSERT_EQ(view.Answer(game, game.DropRackCardOnBoard(slot, col, row)), TOutcome::Placed) << slot;
    }

    std::vector<std::string> Messages() const { return view.Only("message"); }
};

struct BonusCase {
    const char* name;
    bool high;
    int score;
    const char* message;
};

class FiveCardBonus : public Commit, public ::testing::WithParamInterface<BonusCase> {};

TEST_P(FiveCardBonus, AStraightOfFiveEarnsTheBonusOfItsKind)
{
    const BonusCase& c = GetParam();
    Start(c.high);
    SetPosition(game, Rows({}), "4C 5S 6H 7D 8C KS KH", "2C 2D 2H 2S 3C 3D 3H");
    view.Take();
    const int snapshots = game.History().iBoardHistoryCount;
    // The first card must cover the middle square; the straight grows from it.
    Drop(3, 6, 6);
    Drop(4, 7, 6);
    Drop(5, 8, 6);
    Drop(2, 5, 6);
    Drop(1, 4, 6);
    const TMoveView shown = game.PaintValidation();
    ASSERT_TRUE(shown.bLegal);
    ASSERT_EQ(shown.Hands.size(), 1u);
    EXPECT_EQ(shown.Hands[0].Name, "Straight");
    EXPECT_EQ(shown.Hands[0].Points, 50);

    view.Take();
    ASSERT_EQ(view.Answer(game, game.OkClick()), TOutcome::Accepted);
    EXPECT_EQ(game.FormState().iScoreLabel, c.score);
    EXPECT_EQ(Messages(), std::vector<std::string>{std::string("message ") + c.message});
    // Five new cards from the top of the deck, the rest of the rack as it was.
    EXPECT_EQ(RackText(game), "2C 2D 2H 2S 3C KS KH");
    EXPECT_EQ(game.FormState().iDeckLabel, 2);
    EXPECT_EQ(game.FormState().iCardsLeftLabel, 7) << "the deck can still fill the rack: 2 + 7 is not below 7";
    EXPECT_FALSE(game.Board().FirstMove());
    EXPECT_EQ(game.Board().LastMoveCardCount(), 5);
    EXPECT_EQ(game.History().iBoardHistoryCount, snapshots + 5 + 1) << "five drops and the accepted move";
    EXPECT_EQ(view.Only("sound").back(), "sound yourmove.wav");
}

INSTANTIATE_TEST_SUITE_P(
    ScoringKinds, FiveCardBonus,
    ::testing::Values(
        BonusCase{"HighScoring", true, 250, "You have been awarded a 50 point bonus for placing 5 cards at one time"},
        BonusCase{"LowScoring", false, 150, "You have been awarded a -50 point bonus for placing 5 cards at one time"}),
    [](const ::testing::TestParamInfo<BonusCase>& p) { return std::string(p.param.name); });

struct SwapCase {
    const char* name;
    bool high;
    std::vector<int> marked;
    int score;
    const char* message;
};

class SwapPrice : public Commit, public ::testing::WithParamInterface<SwapCase> {};

TEST_P(SwapPrice, MarkedCardsGoBackAndNewOnesComeAtAPrice)
{
    const SwapCase& c = GetParam();
    Start(c.high);
    SetPosition(game, Rows({}), "4C 5S 6H 7D 8C KS KH", "2C 2D 2H 2S 3C 3D 3H");
    view.Take();
    for (int slot : c.marked)
        ASSERT_EQ(game.DropRackCardOnDeck(slot), TOutcome::Moved);
    EXPECT_TRUE(game.FormState().bOkEnabled);
    EXPECT_TRUE(game.FormState().bUndoEnabled);
    EXPECT_FALSE(game.FormState().bPassEnabled);

    ASSERT_EQ(view.Answer(game, game.OkClick()), TOutcome::Swapped);
    EXPECT_EQ(game.FormState().iScoreLabel, c.score);
    EXPECT_EQ(Messages(), std::vector<std::string>{std::string("message ") + c.message});
    EXPECT_EQ(game.FormState().iDeckLabel, 7) << "as many cards went back as came out";
    EXPECT_EQ(game.Deck().Count(), 7);
    EXPECT_EQ(game.CountSwapMarks(), 0);
    // The marked cards are in the deck now and the new ones came from its top.
    std::string rack = RackText(game);
    for (int slot : c.marked) {
        const std::string old = CardText(CodeToCard(RackTags("4C 5S 6H 7D 8C KS KH")[static_cast<std::size_t>(slot)]));
        EXPECT_EQ(rack.find(old), std::string::npos) << old;
    }
    EXPECT_NE(rack.find("2C"), std::string::npos);
    EXPECT_TRUE(game.Board().FirstMove()) << "a swap places no card";
}

INSTANTIATE_TEST_SUITE_P(
    ScoringKinds, SwapPrice,
    ::testing::Values(SwapCase{"OneCardHigh", true, {2}, 140, "You have swapped 1 card"},
                      SwapCase{"TwoCardsHigh", true, {2, 6}, 130, "You have swapped 2 cards"},
                      SwapCase{"OneCardLow", false, {7}, 160, "You have swapped 1 card"},
                      SwapCase{"ThreeCardsLow", false, {1, 4, 7}, 180, "You have swapped 3 cards"}),
    [](const ::testing::TestParamInfo<SwapCase>& p) { return std::string(p.param.name); });

struct RejectCase {
    const char* name;
    std::vector<TPlaced> earlier;
    std::vector<TPlaced> move; // card, square; the rack holds these cards in slots 1 ...
    std::vector<std::string> shown;
};

class RejectedMove : public Commit, public ::testing::WithParamInterface<RejectCase> {};

TEST_P(RejectedMove, ExplainsItAndLeavesTheTurnOpen)
{
    const RejectCase& c = GetParam();
    std::vector<std::string> rows = Rows({});
    std::string rack;
    for (std::size_t i = 0; i < 7; ++i)
        rack += (i ? " " : "") + std::string(i < c.move.size() ? c.move[i].card : "--");
    game.NewGame(Settings(3));
    // Rows() takes an initializer list; build the earlier cards square by square.
    SetPosition(game, rows, rack, "2C 2D 2H");
    for (const TPlaced& p : c.earlier)
        TPositionEditor(game).SetupBoardCard(p.col, p.row, Card(p.card), false);
    for (std::size_t i = 0; i < c.move.size(); ++i)
        ASSERT_EQ(view.Answer(game, game.DropRackCardOnBoard(static_cast<int>(i) + 1, c.move[i].col, c.move[i].row)),
                  TOutcome::Placed)
            << c.move[i].card;
    view.Answer(game, game.Tick());
    view.Take();
    const std::string rackBefore = RackText(game);
    const int historyBefore = game.History().iBoardHistoryCount;

    EXPECT_EQ(view.Answer(game, game.OkClick()), TOutcome::Rejected);
    EXPECT_EQ(view.Take(), c.shown);
    EXPECT_EQ(game.Board().PlayerMovesMade(), static_cast<int>(c.move.size())) << "the cards stay where they are";
    EXPECT_EQ(RackText(game), rackBefore);
    EXPECT_EQ(game.FormState().iScoreLabel, 150);
    EXPECT_EQ(game.FormState().iDeckLabel, 3);
    EXPECT_EQ(game.History().iBoardHistoryCount, historyBefore);
    EXPECT_TRUE(game.Messages().empty());
    view.Answer(game, game.Tick());
    EXPECT_EQ(game.FormState().TimePanelText, "Time Left: 28 seconds") << "the count-down keeps running";
    EXPECT_EQ(game.UndoClick(), TOutcome::Undone);
    EXPECT_EQ(game.Board().PlayerMovesMade(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    DialogTable, RejectedMove,
    ::testing::Values(RejectCase{"ConnectsButFormsNoHand",
                                 {{"8C", 6, 6}},
                                 {{"9D", 7, 6}},
                                 {"dialog TNoValidHandsForm \"No valid hands were placed\""}},
                      RejectCase{"PairAwayFromEveryCard",
                                 {{"8C", 6, 6}},
                                 {{"9D", 6, 8}, {"9H", 6, 9}},
                                 {"dialog THandMustConnectForm \"The card hand you placed does not connect\""}},
                      RejectCase{"OneLineAHandTheOtherNot",
                                 {{"8C", 6, 6}, {"5H", 7, 5}},
                                 {{"8D", 7, 6}},
                                 {"dialog TInvalidHandForm \"Invalid 'Tarnwick' Hand\""}}),
    [](const ::testing::TestParamInfo<RejectCase>& p) { return std::string(p.param.name); });

TEST_F(Commit, AFirstMoveOffTheMiddleSquareGetsTheMessageAndTheNoHandsDialog)
{
    SetPosition(game, Rows({}), "8C 8D 4C 5C 6C 7C 9C", "2C 2D");
    view.Take();
    Drop(1, 6, 6);
    Drop(2, 7, 6);
    // Take the middle card back: the pair left lies off the middle square.
    ASSERT_EQ(game.LiftMoveCard(6, 6, 1), TOutcome::Moved);
    view.Take();
    EXPECT_EQ(view.Answer(game, game.OkClick()), TOutcome::Rejected);
    EXPECT_EQ(view.Take(), (std::vector<std::string>{"info One Card of the Hand MUST be Placed in the Middle Square",
                                                     "dialog TNoValidHandsForm \"No valid hands were placed\""}));
}

// With one player a pass ends the game at once, so a move after a pass happens
// only when the flag comes from elsewhere; the turn change still tests the
// flags before the move clears them.
TEST_F(Commit, AMoveAfterAPassSaysSoAndClearsThePassedFlags)
{
    SetPosition(game, Rows({{"8C", 6, 6}}), "8D 4C 5C 6C 7C 9C TC", "2C 2D");
    TPositionEditor(game).SetupPassed(true);
    view.Take();
    Drop(1, 7, 6);
    ASSERT_EQ(view.Answer(game, game.OkClick()), TOutcome::Accepted);
    EXPECT_EQ(Messages(), std::vector<std::string>{"message You have made a move"});
    EXPECT_FALSE(game.GameGlobals().aPlayerPassed[1]);
    EXPECT_EQ(game.GameState(), gsGameOver) << "every player had passed when the turn changed";
    EXPECT_EQ(game.FormState().iScoreLabel, 160);
}

TEST_F(Commit, TheRefillFillsTheFreedSlotsInOrder)
{
    SetPosition(game, Rows({{"8C", 6, 6}}), "4C 5C 8D 6C 7C 8H TC", "KS KH QS");
    Drop(3, 7, 6);
    Drop(6, 8, 6);
    ASSERT_EQ(view.Answer(game, game.OkClick()), TOutcome::Accepted);
    EXPECT_EQ(RackText(game), "4C 5C KS 6C 7C KH TC");
    EXPECT_EQ(game.FormState().iScoreLabel, 150 + 30);
}

struct RefillCase {
    const char* name;
    const char* deck;
    int deckLabel;
    int cardsLeftLabel;
};

class RefillAtTheEnd : public Commit, public ::testing::WithParamInterface<RefillCase> {};

TEST_P(RefillAtTheEnd, TheCardsLeftLabelDropsOnlyOnceTheDeckCannotFillTheRack)
{
    const RefillCase& c = GetParam();
    SetPosition(game, Rows({{"8C", 6, 6}}), "4C 5C 8D 6C 7C 8H TC", c.deck);
    Drop(3, 7, 6);
    Drop(6, 8, 6);
    ASSERT_EQ(view.Answer(game, game.OkClick()), TOutcome::Accepted);
    EXPECT_EQ(game.FormState().iDeckLabel, c.deckLabel);
    EXPECT_EQ(game.FormState().iCardsLeftLabel, c.cardsLeftLabel);
    EXPECT_EQ(game.GameGlobals().aPlayerCardsLeft[1], c.cardsLeftLabel);
}

INSTANTIATE_TEST_SUITE_P(DeckEnd, RefillAtTheEnd,
                         ::testing::Values(RefillCase{"TwoLeftFillsTheRack", "KS KH", 0, 7},
                                           RefillCase{"OneLeftLeavesAGap", "KS", 0, 6},
                                           RefillCase{"NoneLeft", "", 0, 5}),
                         [](const ::testing::TestParamInfo<RefillCase>& p) { return std::string(p.param.name); });

TEST_F(Commit, HandsAddTheirPointsInTheLowScoringGameToo)
{
    Start(false);
    SetPosition(game, Rows({{"8C", 6, 6}}), "8D 4C 5C 6C 7C 9C TC", "2C 2D");
    Drop(1, 7, 6);
    ASSERT_EQ(view.Answer(game, game.OkClick()), TOutcome::Accepted);
    EXPECT_EQ(game.FormState().iScoreLabel, 160);
}

TEST_F(Commit, OkWithNothingPlacedOrMarkedIsNotAvailable)
{
    view.Take();
    EXPECT_EQ(view.Answer(game, game.OkClick()), TOutcome::NotAvailable);
    EXPECT_EQ(game.UndoClick(), TOutcome::NotAvailable);
    EXPECT_TRUE(view.Take().empty());
}

} // namespace
} // namespace tarnwick::test
