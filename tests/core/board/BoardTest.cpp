#include "board/BoardFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarnwick::test {
namespace {

using ::testing::ElementsAre;

class BoardTest : public ::testing::Test {
protected:
    TFakeBoardHost host;
    TBoard board;
};

TEST_F(BoardTest, ANewBoardHasPrintedJokersAndAllowsOnlyTheMiddle)
{
    EXPECT_THAT(AllowedList(board), ElementsAre("6,6"));
    EXPECT_TRUE(board.FirstMove());
    EXPECT_EQ(board.CardCount(), 0);
    const struct {
        int col, row, suite;
    } jokers[] = {{1, 6, 0}, {6, 1, 1}, {6, 11, 2}, {11, 6, 3}};
    for (const auto& j : jokers) {
        EXPECT_EQ(board.SlotKind(j.col, j.row), TSquareKind::PrintedJoker);
        EXPECT_EQ(board.JokerFaces[j.col][j.row], MakeCard(ValueJoker, j.suite));
    }
    EXPECT_EQ(board.DropCard(Card("8C"), 5, 6, &host), TDrop::Refused);
    EXPECT_EQ(board.DropCard(Card("8C"), 6, 6, &host), TDrop::Placed);
}

TEST_F(BoardTest, ADropOffTheBoardIsRefused)
{
    for (const auto& [col, row] : {std::pair{0, 6}, {12, 6}, {6, 0}, {6, 12}})
        EXPECT_EQ(board.DropCard(Card("8C"), col, row, &host), TDrop::Refused) << col << "," << row;
    EXPECT_EQ(board.CardCount(), 0);
}

TEST_F(BoardTest, LiftingTheMiddleCardOfAMoveKeepsTheOthersInOrder)
{
    Play(board, {{"8C", 6, 6}, {"8D", 7, 6}, {"8H", 8, 6}});
    EXPECT_EQ(board.LiftCard(7, 6, &host), Card("8D"));
    ASSERT_EQ(board.PlayerMovesMade(), 2);
    EXPECT_EQ(board.MoveSlot(1), (TSlotPos{.Row = 6, .Col = 6}));
    EXPECT_EQ(board.MoveSlot(2), (TSlotPos{.Row = 6, .Col = 8}));
    EXPECT_FALSE(board.Occupied(7, 6));
    EXPECT_TRUE(board.AllowedSlots[7][6]);
    // A square that is not part of the move cannot be lifted.
    EXPECT_EQ(board.LiftCard(3, 3, &host), NoCard);
    EXPECT_EQ(board.PlayerMovesMade(), 2);
}

TEST_F(BoardTest, AFinishedTurnWithoutCardsKeepsTheStarsOfTheMoveBefore)
{
    Play(board, {{"8C", 6, 6}, {"8D", 7, 6}});
    board.FinishMove();
    EXPECT_EQ(board.LastMoveCardCount(), 2);
    board.SetFirstMove(false);
    board.UpdateAllSlots(&host);
    board.FinishMove();
    EXPECT_EQ(board.LastMoveCardCount(), 2);
    EXPECT_EQ(board.LastMoveSlot(2), (TSlotPos{.Row = 6, .Col = 7}));
}

TEST_F(BoardTest, ASixthCardIsRefused)
{
    Play(board, {{"2C", 6, 6}, {"3C", 7, 6}, {"4C", 8, 6}, {"5C", 9, 6}, {"6C", 10, 6}});
    EXPECT_THAT(AllowedList(board), ::testing::IsEmpty());
    EXPECT_FALSE(board.PutCard(Card("7C"), 5, 6, &host));
    EXPECT_EQ(board.PlayerMovesMade(), 5);
}

TEST_F(BoardTest, TheDuplicateTestComesBeforeTheAllowedTest)
{
    LoadCards(board, {{"7C", 5, 6}, {"8C", 6, 6}});
    // (4, 6) is allowed; (3, 3) is not, but a card there repeats nothing.
    EXPECT_EQ(board.DropCard(Card("7C"), 4, 6, &host), TDrop::Refused);
    EXPECT_EQ(host.cardTwiceShown, 1);
    EXPECT_EQ(board.DropCard(Card("9C"), 3, 3, &host), TDrop::Refused);
    EXPECT_EQ(host.cardTwiceShown, 1);
    // Off the line of the move, so not allowed, and a repeat: the dialog still shows.
    LoadCards(board, {{"7C", 3, 3}, {"8C", 6, 6}});
    Play(board, {{"8D", 7, 6}});
    ASSERT_FALSE(board.AllowedSlots[3][4]);
    EXPECT_EQ(board.DropCard(Card("7C"), 3, 4, &host), TDrop::Refused);
    EXPECT_EQ(host.cardTwiceShown, 2);
}

TEST_F(BoardTest, TheRealCardRecoversAnEarlierJokerStandingForIt)
{
    LoadCards(board, {{"7H", 6, 6}, {"7C", 7, 6}});
    board.JokerSlots[6][6] = true;
    board.UpdateAllSlots(&host);
    EXPECT_EQ(board.DropCard(Card("7H"), 6, 6, &host), TDrop::Recovered);
    EXPECT_THAT(host.recovered, ElementsAre(TSlotPos{.Row = 6, .Col = 6}));
    EXPECT_FALSE(board.JokerSlots[6][6]);
    EXPECT_EQ(board.Cards[6][6], Card("7H"));
    EXPECT_EQ(board.PlayerMovesMade(), 0);
    EXPECT_EQ(host.cardTwiceShown, 0);
}

TEST_F(BoardTest, ACardOnAnAllowedJokerSquareTakesThePrintedJoker)
{
    LoadCards(board, {{"9S", 2, 6}});
    ASSERT_TRUE(board.AllowedSlots[1][6]);
    EXPECT_EQ(board.DropCard(Card("9D"), 1, 6, &host), TDrop::Placed);
    EXPECT_THAT(host.covered, ElementsAre(TSlotPos{.Row = 6, .Col = 1}));
    EXPECT_EQ(board.SlotKind(1, 6), TSquareKind::Card);
    // Lifting it leaves an empty square; restoring the printed Joker is the game's part.
    EXPECT_EQ(board.LiftCard(1, 6, &host), Card("9D"));
    EXPECT_EQ(board.SlotKind(1, 6), TSquareKind::Empty);
}

TEST_F(BoardTest, AJokerWaitsOnItsSquareUntilItsCardIsPicked)
{
    LoadCards(board, {{"9S", 5, 5}});
    ASSERT_TRUE(board.OpensPicker(Card("JK"), 6, 5));
    EXPECT_EQ(board.DropCard(Card("JK"), 6, 5, &host), TDrop::PickNeeded);
    EXPECT_EQ(board.PendingPick(), (TSlotPos{.Row = 5, .Col = 6}));
    EXPECT_TRUE(board.Cards[6][5].IsJoker()) << "the Joker shows while the player picks";
    EXPECT_EQ(board.PlayerMovesMade(), 1);
    EXPECT_EQ(board.DropCard(Card("8C"), 6, 6, &host), TDrop::Refused) << "nothing else until the pick is settled";

    EXPECT_TRUE(board.PickJokerCard(CardToCode(Card("9H")), &host));
    EXPECT_FALSE(board.PendingPick());
    EXPECT_EQ(board.Cards[6][5], Card("9H"));
    EXPECT_TRUE(board.JokerSlots[6][5]);
    EXPECT_EQ(board.SlotKind(6, 5), TSquareKind::JokerCard);
    EXPECT_THAT(host.changed, ElementsAre(Card("9H")));
    EXPECT_EQ(board.PlayerMovesMade(), 1);
}

TEST_F(BoardTest, AJokerWhosePickIsRefusedOrCancelledLeavesTheSquareAsItWas)
{
    // A Joker standing for 9H in the row and the real 9H in the column: the
    // lines through (6, 5) repeat a card already, so no Joker waits there.
    LoadCards(board, {{"9H", 5, 5}, {"9H", 6, 6}});
    board.JokerSlots[5][5] = true;
    board.UpdateAllSlots(&host);
    ASSERT_TRUE(board.AllowedSlots[6][5]);
    EXPECT_FALSE(board.OpensPicker(Card("JK"), 6, 5));
    EXPECT_EQ(board.DropCard(Card("JK"), 6, 5, &host), TDrop::Refused);
    EXPECT_EQ(host.cardTwiceShown, 1);

    // A picked card already in the Joker's lines, and a code the picker could
    // never give, are refused with the square as it was.
    board.ResetBoard();
    LoadCards(board, {{"9S", 5, 5}});
    ASSERT_EQ(board.DropCard(Card("JK"), 6, 5, &host), TDrop::PickNeeded);
    EXPECT_FALSE(board.PickJokerCard(CardToCode(Card("9S")), &host));
    EXPECT_EQ(host.cardTwiceShown, 2);
    ASSERT_EQ(board.DropCard(Card("JK"), 6, 5, &host), TDrop::PickNeeded);
    EXPECT_FALSE(board.PickJokerCard(53, &host));
    EXPECT_FALSE(board.Occupied(6, 5));
    EXPECT_FALSE(board.JokerSlots[6][5]);
    EXPECT_EQ(board.PlayerMovesMade(), 0);
    EXPECT_TRUE(host.changed.empty());

    // A cancelled pick puts a printed Joker back on its square.
    board.ResetBoard();
    ASSERT_EQ(board.DropCard(Card("JK"), 6, 6, &host), TDrop::PickNeeded);
    board.CancelPick(&host);
    EXPECT_FALSE(board.PendingPick());
    EXPECT_EQ(board.CardCount(), 0);
    EXPECT_FALSE(board.PickJokerCard(0, &host)) << "no Joker waits";
    EXPECT_EQ(board.CardCount(), 0);
}

TEST_F(BoardTest, SlotKinds)
{
    LoadBoard(board, {
                         // clang-format off
                         "-- -- -- -- -- JK -- -- -- -- --",
                         "-- -- -- -- -- -- -- -- -- -- --",
                         "-- -- -- -- -- -- -- -- -- -- --",
                         "-- -- -- -- -- -- -- -- -- -- --",
                         "-- -- -- -- -- -- -- -- -- -- --",
                         "JK 9C 9D 9H 9S -- -- -- -- -- JK",
                         "-- 4D* -- -- -- -- -- -- -- -- --",
                         "-- -- -- -- -- -- -- -- -- -- --",
                         "-- -- -- -- -- -- -- -- -- -- --",
                         "-- -- -- -- -- -- -- -- -- -- --",
                         "-- -- -- -- -- JK -- -- -- -- --",
                         // clang-format on
                     });
    EXPECT_EQ(board.SlotKind(1, 6), TSquareKind::StopEnd); // stop end beats the printed Joker
    EXPECT_EQ(board.SlotKind(11, 6), TSquareKind::PrintedJoker);
    EXPECT_EQ(board.SlotKind(2, 6), TSquareKind::Card);
    EXPECT_EQ(board.SlotKind(2, 7), TSquareKind::JokerCard);
    EXPECT_EQ(board.SlotKind(3, 3), TSquareKind::Empty);
    EXPECT_EQ(board.CardCount(), 5);
}

TEST_F(BoardTest, CardInLinesLooksFourSlotsEachWayUpToAGap)
{
    LoadCards(board,
              {{"7C", 4, 6}, {"8C", 5, 6}, {"KD", 8, 6}, {"2S", 6, 2}, {"3S", 6, 3}, {"4S", 6, 4}, {"5S", 6, 5}});
    EXPECT_TRUE(board.CardInLines(Card("7C"), 6, 6));
    EXPECT_TRUE(board.CardInLines(Card("8C"), 6, 6));
    EXPECT_FALSE(board.CardInLines(Card("KD"), 6, 6)); // beyond an empty slot
    EXPECT_TRUE(board.CardInLines(Card("2S"), 6, 6));  // four slots up
    EXPECT_FALSE(board.CardTwiceInLine(Card("9C"), 6, 6));
    EXPECT_TRUE(board.CardTwiceInLine(Card("5S"), 6, 6));
    // An edge slot's outward run is the slot itself.
    LoadCards(board, {{"QH", 1, 3}});
    EXPECT_TRUE(board.CardInLines(Card("QH"), 1, 3));
}

// A copy is a value of its own: it outlives the board it came from and tells
// only the owner it is given of its drops, repaints included.
TEST(BoardValue, ACopyOutlivesItsSourceAndHearsOnlyItsOwnHost)
{
    auto source = std::make_unique<TBoard>();
    source->SetHighScoringGame(false);
    LoadCards(*source, {{"9S", 5, 5}});
    TBoard copy = *source;
    source.reset();

    TFakeBoardHost host;
    ASSERT_EQ(copy.DropCard(Card("JK"), 6, 5, &host), TDrop::PickNeeded);
    EXPECT_TRUE(copy.PickJokerCard(CardToCode(Card("9H")), &host));
    EXPECT_GT(host.repaints, 0);
    EXPECT_EQ(copy.Cards[6][5], Card("9H"));
    EXPECT_FALSE(copy.HighScoringGame());

    // Without an owner nobody hears, and a Joker still waits for its card:
    // no card is taken for it.
    TBoard silent = copy;
    const int repaints = host.repaints;
    EXPECT_EQ(silent.DropCard(Card("JK"), 7, 5, nullptr), TDrop::PickNeeded);
    silent.CancelPick();
    EXPECT_FALSE(silent.Occupied(7, 5));
    EXPECT_EQ(host.repaints, repaints);
}

TEST(BoardValue, AResetKeepsTheScoringKind)
{
    TBoard board;
    board.SetHighScoringGame(false);
    board.ResetBoard();
    EXPECT_FALSE(board.HighScoringGame());
}

} // namespace
} // namespace tarnwick::test
