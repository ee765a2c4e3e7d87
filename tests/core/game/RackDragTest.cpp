// What every drag does to rack and board: marks for swapping, rearranging,
// refused drops.
#include "game/GameTestSupport.h"

#include <gtest/gtest.h>

namespace tarnwick::test {
namespace {

class RackDrag : public ::testing::Test {
protected:
    TRecordingView view;
    TGame game{&view, 21};

    void SetUp() override
    {
        game.NewGame(Settings());
        SetPosition(game, Rows({{"8C", 6, 6}}), "8D 4C 5C JK 6C 7C 9C", "KS KH");
        view.Take();
    }
};

TEST_F(RackDrag, NoMoreCardsCanBeMarkedThanTheDeckCanReplace)
{
    ASSERT_EQ(game.DropRackCardOnDeck(2), TOutcome::Moved);
    ASSERT_EQ(game.DoubleClickRackCard(3), TOutcome::Moved);
    EXPECT_EQ(RackText(game), "8D x4C x5C JK 6C 7C 9C");
    view.Take();

    // A third card: not by the deck, not by a double-click, not by the deck dragged onto it.
    EXPECT_EQ(game.DropRackCardOnDeck(5), TOutcome::Refused);
    EXPECT_EQ(view.Take(), std::vector<std::string>{"sound whoops.wav"});
    EXPECT_EQ(game.DoubleClickRackCard(5), TOutcome::None);
    EXPECT_EQ(game.DragDeckToRack(5), TOutcome::None);
    EXPECT_TRUE(view.Take().empty());
    EXPECT_EQ(RackText(game), "8D x4C x5C JK 6C 7C 9C");

    // A marked one can still be unmarked, each way.
    EXPECT_EQ(game.DragDeckToRack(2), TOutcome::Moved);
    EXPECT_EQ(game.DoubleClickRackCard(3), TOutcome::Moved);
    EXPECT_EQ(RackText(game), "8D 4C 5C JK 6C 7C 9C");
}

TEST_F(RackDrag, JokersAreNeverMarked)
{
    EXPECT_EQ(game.DoubleClickRackCard(4), TOutcome::None);
    EXPECT_EQ(game.DropRackCardOnDeck(4), TOutcome::Refused);
    EXPECT_EQ(game.DragDeckToRack(4), TOutcome::None);
    EXPECT_EQ(game.CountSwapMarks(), 0);
}

TEST_F(RackDrag, WithCardsOfTheMoveOnTheBoardNothingCanBeMarked)
{
    ASSERT_EQ(view.Answer(game, game.DropRackCardOnBoard(1, 7, 6)), TOutcome::Placed);
    view.Take();
    EXPECT_EQ(game.DoubleClickRackCard(2), TOutcome::None);
    EXPECT_TRUE(view.Take().empty()) << "a double-click then does nothing at all";
    EXPECT_EQ(game.DropRackCardOnDeck(2), TOutcome::Refused);
    EXPECT_FALSE(game.CanDragDeck());
    EXPECT_EQ(game.DragDeckToRack(2), TOutcome::Refused);
    EXPECT_EQ(game.CountSwapMarks(), 0);
}

TEST_F(RackDrag, WithACardMarkedNoCardReachesTheBoard)
{
    ASSERT_EQ(game.DoubleClickRackCard(2), TOutcome::Moved);
    view.Take();
    EXPECT_EQ(view.Answer(game, game.DropRackCardOnBoard(1, 7, 6)), TOutcome::Refused);
    EXPECT_EQ(view.Answer(game, game.DropRackCardOnBoard(2, 7, 6)), TOutcome::Refused);
    EXPECT_EQ(game.Board().PlayerMovesMade(), 0);
    // But it can be rearranged; picking the marked card up beeps.
    EXPECT_TRUE(game.PressRackCard(2));
    EXPECT_EQ(game.DropRackCardOnRack(2, 7), TOutcome::Moved);
    EXPECT_EQ(RackText(game), "8D 9C 5C JK 6C 7C x4C");
    EXPECT_EQ(view.Take(), (std::vector<std::string>{"sound whoops.wav", "sound whoops.wav", "beep"}));
}

TEST_F(RackDrag, RackMovesExchangeOrFillAndNeverTouchTheirOwnSlot)
{
    EXPECT_EQ(game.DropRackCardOnRack(1, 3), TOutcome::Moved);
    EXPECT_EQ(RackText(game), "5C 4C 8D JK 6C 7C 9C");
    EXPECT_EQ(game.DropRackCardOnRack(3, 3), TOutcome::Refused);
    EXPECT_EQ(view.Only("sound"), std::vector<std::string>{"sound whoops.wav"});
    ASSERT_EQ(view.Answer(game, game.DropRackCardOnBoard(3, 7, 6)), TOutcome::Placed);
    EXPECT_EQ(game.DropRackCardOnRack(7, 3), TOutcome::Moved) << "onto an empty slot";
    EXPECT_EQ(RackText(game), "5C 4C 9C JK 6C 7C --");
    EXPECT_EQ(game.DropRackCardOnRack(7, 1), TOutcome::Refused) << "an empty slot cannot be picked up";
    EXPECT_FALSE(game.PressRackCard(7));
}

TEST_F(RackDrag, ARefusedBoardDropPutsTheCardBackWithAWhoops)
{
    EXPECT_EQ(view.Answer(game, game.DropRackCardOnBoard(1, 10, 10)), TOutcome::Refused);
    EXPECT_EQ(view.Answer(game, game.DropRackCardOnBoard(1, 0, 6)), TOutcome::Refused) << "beside the board";
    EXPECT_EQ(game.DropRackCardNowhere(1), TOutcome::Refused);
    EXPECT_EQ(view.Take(), (std::vector<std::string>{"sound whoops.wav", "sound whoops.wav", "sound whoops.wav"}));
    EXPECT_EQ(RackText(game), "8D 4C 5C JK 6C 7C 9C");
    EXPECT_EQ(view.Answer(game, game.DropRackCardOnBoard(0, 7, 6)), TOutcome::NotAvailable);
    EXPECT_EQ(view.Answer(game, game.DropRackCardOnBoard(8, 7, 6)), TOutcome::NotAvailable);
}

TEST_F(RackDrag, ACardTwiceInALineShowsItsDialogAndGoesBack)
{
    TPositionEditor(game).SetupRack(
        RackTags("8C 4C 5C JK 6C 7C 9C")); // a second Eight of Clubs, as a test can make one
    view.Take();
    EXPECT_EQ(view.Answer(game, game.DropRackCardOnBoard(1, 7, 6)), TOutcome::Refused);
    EXPECT_EQ(view.Take(),
              (std::vector<std::string>{"sound whoops.wav", "dialog TCardTwiceForm \"Invalid 'Tarnwick' Hand\""}));
}

TEST_F(RackDrag, ABoardCardGoesBackToTheRackOrToItsSquare)
{
    ASSERT_EQ(view.Answer(game, game.DropRackCardOnBoard(1, 7, 6)), TOutcome::Placed);
    ASSERT_EQ(view.Answer(game, game.DropRackCardOnBoard(2, 6, 7)), TOutcome::Refused) << "not in line with the pair";
    const int snapshots = game.History().iBoardHistoryCount;
    // Onto a taken slot: the lowest empty one instead.
    EXPECT_EQ(game.LiftMoveCard(7, 6, 5), TOutcome::Moved);
    EXPECT_EQ(RackText(game), "8D 4C 5C JK 6C 7C 9C");
    EXPECT_EQ(game.History().iBoardHistoryCount, snapshots) << "no snapshot for a card taken back";
    EXPECT_EQ(game.LiftMoveCard(7, 6, 5), TOutcome::NotAvailable) << "nothing to lift";
    EXPECT_EQ(view.Answer(game, game.ShiftMoveCard(6, 6, 7, 6)), TOutcome::NotAvailable)
        << "a card of an earlier move stays";

    // Let go beside the rack: back onto its square.
    ASSERT_EQ(view.Answer(game, game.DropRackCardOnBoard(1, 7, 6)), TOutcome::Placed);
    view.Take();
    EXPECT_EQ(game.LiftMoveCard(7, 6, 0), TOutcome::Refused);
    EXPECT_EQ(view.Take(), std::vector<std::string>{"sound whoops.wav"});
    EXPECT_EQ(BoardRow(game, 6), "JK -- -- -- -- 8C 8D -- -- -- JK");
    EXPECT_EQ(game.Board().PlayerMovesMade(), 1);
}

} // namespace
} // namespace tarnwick::test
