/*
 * Checks which runs of cards make a hand and what the board records of them. The table's texts go
 * through Parse into ClassifyHand, while the later tests classify rows and columns of a loaded
 * board and read its hand list. The last test pins the names and points that belong to the
 * categories.
 */
#include "board/BoardFixture.h"
#include "board/HandClassifier.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tarnwick::test {
namespace {

struct HandCase {
    const char* name;
    const char* cards; // in board order
    int category;      // -1: no hand
};

std::vector<TPlayingCard> Parse(const char* text)
{
    std::vector<TPlayingCard> cards;
    std::istringstream in(text);
    std::string token;
    // Card throws on a bad token, so a typing mistake in the table fails its test rather than
    // shortening the run.
    while (in >> token)
        cards.push_back(Card(token));
    return cards;
}

// Equal values must stand side by side in two pair and house, and a straight must rise or fall one
// step at a time, while a flush takes its cards in any order. An ace ends a straight below the 2
// or above the king, but cannot link the two: Q K A 2 3 is no hand.
const HandCase kHands[] = {
    {"pair", "8C 8D", hcTwoOfAKind},
    {"two different cards", "8C 9C", -1},
    {"three of a kind", "5C 5D 5S", hcThreeOfAKind},
    {"three with one odd card", "5C 5D 6S", -1},
    {"two pair side by side", "8C 8D KS KH", hcTwoPair},
    {"two pair interleaved is no hand", "8C KS 8D KH", -1},
    {"two pair nested is no hand", "8C KS KH 8D", -1},
    {"four of a kind", "9C 9D 9H 9S", hcFourOfAKind},
    {"straight rising", "2C 3D 4H 5S 6C", hcStraight},
    {"straight falling", "6C 5D 4H 3S 2C", hcStraight},
    {"ace low straight", "AC 2D 3H 4S 5C", hcStraight},
    {"ace low straight falling", "5C 4D 3H 2S AC", hcStraight},
    {"ace high straight", "TC JD QH KS AC", hcStraight},
    {"wrap-around is no straight", "QC KD AH 2S 3C", -1},
    {"straight out of order is no hand", "2C 4D 3H 5S 6C", -1},
    {"royal flush rising", "TD JD QD KD AD", hcRoyalFlush},
    {"royal flush falling", "AD KD QD JD TD", hcRoyalFlush},
    {"straight flush", "9D TD JD QD KD", hcStraightFlush},
    {"ace low straight flush is not royal", "AH 2H 3H 4H 5H", hcStraightFlush},
    {"flush in any order", "7C KC 2C 6C JC", hcFlush},
    {"house pair first", "8C 8D 8H KS KH", hcHouse},
    {"house triple last", "KS KH 8C 8D 8H", hcHouse},
    {"house interleaved is no hand", "8C KS 8D KH 8H", -1},
    {"four of a kind and one more is no hand", "9C 9D 9H 9S AC", -1},
    {"single card is no hand", "9C", -1},
    {"six cards are no hand", "2C 3C 4C 5C 6C 7C", -1},
};

class HandRecognition : public ::testing::TestWithParam<HandCase> {};

TEST_P(HandRecognition, ClassifiesTheRunInBoardOrder)
{
    const HandCase& c = GetParam();
    const std::vector<TPlayingCard> cards = Parse(c.cards);
    EXPECT_EQ(ClassifyHand(cards.data(), static_cast<int>(cards.size())), c.category) << c.cards;
}

// The prefix names this suite Hands/HandRecognition, which keeps it apart from the plain tests
// below that share the name but not the fixture class.
INSTANTIATE_TEST_SUITE_P(Hands, HandRecognition, ::testing::ValuesIn(kHands), ByName{});

TEST(HandRecognition, RowAndColumnRecordTheHandFromItsFirstSlot)
{
    TBoard board;
    LoadCards(board, {{"8C", 3, 4}, {"8D", 4, 4}, {"5H", 9, 2}, {"5S", 9, 3}, {"5D", 9, 4}});
    // The arguments are column, row and length: this run covers (3, 4) and (4, 4).
    EXPECT_TRUE(board.ClassifyRow(3, 4, 2));
    EXPECT_TRUE(board.ClassifyColumn(9, 2, 3));
    EXPECT_FALSE(board.ClassifyRow(4, 4, 2)); // 8D and an empty slot
    // The failed run added nothing, so only the two hands found before it are counted. Hands are
    // numbered from 1.
    ASSERT_EQ(board.HandList().Count, 2);
    const THandInfo& pair = board.HandList().Hands[1];
    EXPECT_EQ(pair.Category, hcTwoOfAKind);
    EXPECT_EQ(pair.Col, 3);
    EXPECT_EQ(pair.Row, 4);
    EXPECT_EQ(pair.Length, 2);
    EXPECT_TRUE(pair.Horizontal);
    const THandInfo& three = board.HandList().Hands[2];
    EXPECT_EQ(three.Category, hcThreeOfAKind);
    EXPECT_EQ(three.Col, 9);
    // The run covers rows 2 to 4 and is recorded at its top card.
    EXPECT_EQ(three.Row, 2);
    EXPECT_FALSE(three.Horizontal);
}

TEST(HandRecognition, AJokerCountsAsTheCardItStandsFor)
{
    TBoard board;
    // The star marks a Joker standing for 5H. The grid holds the 5H itself, so it pairs with 5C
    // like a real card.
    LoadBoard(board, Rows({"5H*@5,6", "5C@6,6"}));
    EXPECT_TRUE(board.ClassifyRow(5, 6, 2));
    EXPECT_EQ(board.SlotKind(5, 6), TSquareKind::JokerCard);
}

TEST(HandTables, NamesAndPoints)
{
    EXPECT_STREQ(HandNames[hcHouse], "House");
    EXPECT_STREQ(HandNames[hcTwoOfAKind], "Two of a Kind");
    // Written out by category number, so that a category moved without its points shows up here.
    const int points[] = {10, 30, 20, 200, 80, 60, 50, 300, 1000};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(HandPoints[i], points[i]) << HandNames[i];
}

} // namespace
} // namespace tarnwick::test
