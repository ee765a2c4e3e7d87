/*
 * Checks how a finished move is judged: whether it is legal, which hands it makes and which
 * explanation a rejection gets. Table cases are written onto the board by SetPosition, so even
 * moves that PutCard would refuse reach ValidateMove. Judge then turns its result and the hand
 * list into one outcome. The later tests look at the order of the hands, the painting call and the
 * empty move.
 */
#include "board/BoardFixture.h"

#include <gtest/gtest.h>

namespace tarnwick::test {
namespace {

// Which explanation the player gets for a rejected move.
enum class Outcome { Legal, NotConnected, Invalid, NoValidHands };

Outcome Judge(const TBoard& board, bool legal)
{
    if (legal)
        return Outcome::Legal;
    // Asked before the hand count, since a move that is not connected can also have no hands and
    // would otherwise count as NoValidHands.
    if (board.HandList().bNotConnected)
        return Outcome::NotConnected;
    // Some hands with an illegal move mean that another part of it spoils them.
    return board.HandList().Count > 0 ? Outcome::Invalid : Outcome::NoValidHands;
}

struct MoveCase {
    const char* name;
    std::vector<TPlaced> earlier; // none: the first move of the game
    std::vector<TPlaced> move;    // written straight into the move, in placing order
    Outcome outcome;
    int hands;
    int middleMessages;
};

class Validation : public ::testing::TestWithParam<MoveCase> {};

TEST_P(Validation, JudgesTheMoveOnOK)
{
    const MoveCase& c = GetParam();
    TFakeBoardHost host;
    TBoard board;
    SetPosition(board, c.earlier, c.move);
    const bool legal = board.ValidateMove(true, &host);
    EXPECT_EQ(Judge(board, legal), c.outcome);
    EXPECT_EQ(board.HandList().Count, c.hands);
    EXPECT_EQ(host.middleSquareShown, c.middleMessages);
}

// One bad line spoils the move, but the good hands stay in the list. With 5D 5H 5S under 5C 6C 7C,
// the row and column 4 are hands, while columns 5 and 6 are not: two hands, Invalid. With 5D 6D 7D
// there, the three columns are pairs but the row is no hand: three hands, still Invalid. A single
// card touching nothing is reported as NoValidHands, a pair away from the board as NotConnected.
const MoveCase kMoves[] = {
    {"first pair on the middle", {}, {{"8C", 6, 6}, {"8D", 7, 6}}, Outcome::Legal, 1, 0},
    {"first pair off the middle", {}, {{"8C", 7, 6}, {"8D", 8, 6}}, Outcome::NoValidHands, 0, 1},
    {"single card makes a pair", {{"8C", 6, 6}}, {{"8D", 7, 6}}, Outcome::Legal, 1, 0},
    {"single card beside another value", {{"8C", 6, 6}}, {{"9D", 7, 6}}, Outcome::NoValidHands, 0, 0},
    {"single card touching nothing", {{"8C", 6, 6}}, {{"9D", 9, 9}}, Outcome::NoValidHands, 0, 0},
    {"pair away from the board", {{"8C", 6, 6}}, {{"9D", 8, 8}, {"9H", 9, 8}}, Outcome::NotConnected, 0, 0},
    {"gap inside the move", {{"8C", 6, 6}, {"8S", 7, 9}}, {{"8D", 6, 7}, {"8H", 6, 9}}, Outcome::Invalid, 1, 0},
    {"gap with a card touching nothing", {{"8C", 6, 6}}, {{"8D", 6, 7}, {"8H", 6, 9}}, Outcome::NotConnected, 0, 0},
    {"third card off the row", {{"8C", 5, 6}}, {{"8D", 6, 6}, {"8H", 7, 6}, {"8S", 8, 7}}, Outcome::NotConnected, 0, 0},
    {"three of a kind with two crossing lines that are no hand",
     {{"5C", 4, 5}, {"6C", 5, 5}, {"7C", 6, 5}},
     {{"5D", 4, 6}, {"5H", 5, 6}, {"5S", 6, 6}},
     Outcome::Invalid,
     2,
     0},
    {"row that is no hand over three pairs",
     {{"5C", 4, 5}, {"6C", 5, 5}, {"7C", 6, 5}},
     {{"5D", 4, 6}, {"6D", 5, 6}, {"7D", 6, 6}},
     Outcome::Invalid,
     3,
     0},
    {"straight with one crossing line that is no hand",
     {{"QH", 6, 5}},
     {{"2C", 3, 6}, {"3D", 4, 6}, {"4H", 5, 6}, {"5S", 6, 6}, {"6C", 7, 6}},
     Outcome::Invalid,
     1,
     0},
};

INSTANTIATE_TEST_SUITE_P(Board, Validation, ::testing::ValuesIn(kMoves), ByName{});

TEST(Validation, RowHandFirstThenTheCrossingColumnsInPlacingOrder)
{
    TBoard board;
    LoadCards(board, {{"5C", 4, 5}, {"6C", 5, 5}, {"7C", 6, 5}});
    for (const char* square : {"5D@4,6", "6D@5,6", "7D@6,6", "8D@7,6", "9D@8,6"}) {
        const TPlaced p(square);
        board.PlaceMoveCard(Card(p.card), p.col, p.row);
    }
    // The cards were placed without PutCard, so the stop ends are brought up to date here, as
    // SetPosition does.
    board.UpdateStopEnds();
    // 5D..9D is a straight flush; columns 4, 5, 6 make three pairs, 7 and 8 single cards.
    EXPECT_TRUE(board.ValidateMove(true));
    // The row and three pairs make four. The single cards in columns 7 and 8 are no lines to
    // judge, so they neither count nor spoil the move.
    ASSERT_EQ(board.HandList().Count, 4);
    EXPECT_EQ(board.HandList().Hands[1].Category, hcStraightFlush);
    EXPECT_TRUE(board.HandList().Hands[1].Horizontal);
    for (int i = 2; i <= 4; ++i) {
        EXPECT_EQ(board.HandList().Hands[i].Category, hcTwoOfAKind);
        // Hand 2 is column 4 and hand 4 is column 6, following the order in which the cards were
        // placed.
        EXPECT_EQ(board.HandList().Hands[i].Col, i + 2);
        // Row 5 is that of the older card, where the pair starts, not row 6 of the card just
        // placed.
        EXPECT_EQ(board.HandList().Hands[i].Row, 5);
        EXPECT_FALSE(board.HandList().Hands[i].Horizontal);
    }
}

TEST(Validation, PaintingSeesTheSameHandsAsOKWithoutTheMessage)
{
    TFakeBoardHost host;
    TBoard board;
    Play(board, {{"8C", 6, 6}, {"8D", 7, 6}});
    ASSERT_TRUE(board.ValidateMove(false, &host));
    // A copy, because the next ValidateMove fills the board's own list anew and a reference would
    // compare that list with itself.
    const THandList painted = board.HandList();
    ASSERT_TRUE(board.ValidateMove(true, &host));
    EXPECT_EQ(board.HandList().Count, painted.Count);
    EXPECT_EQ(board.HandList().Hands[1].Category, painted.Hands[1].Category);
    // The call with true is silent too, as this first move covers the middle square.
    EXPECT_EQ(host.middleSquareShown, 0);
}

TEST(Validation, NoCardsNoMove)
{
    TBoard board;
    // An empty move is refused even on a new board, and no host is needed to judge it.
    EXPECT_FALSE(board.ValidateMove(true));
    EXPECT_EQ(board.HandList().Count, 0);
}

} // namespace
} // namespace tarnwick::test
