/*
 * Checks the squares where a line can grow no further, and the points of a hand with its premium
 * squares. Stop ends are read after a board is loaded and again while a move grows and shrinks.
 * For scoring, SetPosition writes the move, ValidateMove fills the hand list and HandScore works
 * from it.
 */
#include "board/BoardFixture.h"

#include <gtest/gtest.h>

namespace tarnwick::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct StopEndCase {
    const char* name;
    std::vector<std::string> row3; // tokens of row 3, columns 1 ... 11
    // Compared as a whole list, so the squares must stand in StopEndList's order, row by row.
    std::vector<std::string> expected;
};

std::vector<std::string> Row3Board(const std::vector<std::string>& row3)
{
    std::vector<std::string> rows(11, "-- -- -- -- -- -- -- -- -- -- --");
    rows[0] = "-- -- -- -- -- JK -- -- -- -- --";
    rows[5] = "JK -- -- -- -- -- -- -- -- -- JK";
    rows[10] = rows[0];
    std::string line;
    for (const std::string& t : row3)
        line += t + " ";
    // Index 2 is row 3, as the board counts rows from 1. The space left at the end of the line is
    // skipped when LoadBoard reads the tokens.
    rows[2] = line;
    return rows;
}

class StopEnds : public ::testing::TestWithParam<StopEndCase> {};

TEST_P(StopEnds, AreWhereALineCanGrowNoFurther)
{
    TBoard board;
    LoadBoard(board, Row3Board(GetParam().row3));
    EXPECT_EQ(StopEndList(board), GetParam().expected);
}

// A square is closed when a card there could be part of no hand. In the gap case, two cards, the
// gap and three more would make a run of six, above the limit of five. Four of a kind closes its
// sides because no fifth card makes a hand with it.
const StopEndCase kStopEnds[] = {
    {"five in a row closes both ends",
     {"--", "--", "2C", "3C", "4C", "5C", "6C", "--", "--", "--", "--"},
     {"2,3", "8,3"}},
    {"a gap that would join six cards", {"--", "2C", "3C", "--", "5C", "6C", "7C", "--", "--", "--", "--"}, {"4,3"}},
    {"a lone card near the edge", {"--", "--", "--", "--", "--", "--", "--", "--", "--", "9H", "--"}, {}},
    {"four of a kind closes both sides",
     {"--", "9C", "9D", "9H", "9S", "--", "--", "--", "--", "--", "--"},
     {"1,3", "6,3"}},
    {"four of a kind against the edge", {"--", "--", "--", "--", "--", "--", "--", "9C", "9D", "9H", "9S"}, {"7,3"}},
};

INSTANTIATE_TEST_SUITE_P(Board, StopEnds, ::testing::ValuesIn(kStopEnds), ByName{});

TEST(StopEnds, FollowTheCardsWhileAMoveIsBuilt)
{
    TBoard board;
    Play(board, {{"2C", 6, 6}, {"3C", 7, 6}, {"4C", 8, 6}, {"5C", 9, 6}});
    EXPECT_THAT(StopEndList(board), IsEmpty());
    Play(board, {{"6C", 10, 6}});
    EXPECT_THAT(StopEndList(board), ElementsAre("5,6", "11,6"));
    // With four cards left the straight can grow again, so both ends must open.
    board.LiftCard(10, 6);
    EXPECT_THAT(StopEndList(board), IsEmpty());
}

struct ScoreCase {
    const char* name;
    std::vector<TPlaced> earlier;
    std::vector<TPlaced> move;
    bool high;
    int points; // of the first hand
};

class Scoring : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(Scoring, HandPointsTimesPremiumFactors)
{
    const ScoreCase& c = GetParam();
    TBoard board;
    // Set before SetPosition, whose reset keeps the scoring kind.
    board.SetHighScoringGame(c.high);
    SetPosition(board, c.earlier, c.move);
    // The result is left unchecked, as some of these first moves miss the middle square. With true
    // such a move would give no hands to score.
    board.ValidateMove(false);
    ASSERT_GE(board.HandList().Count, 1);
    EXPECT_EQ(board.HandScore(1), c.points);
}

// A pair is worth 10, and AD laid on its own square (2, 2) triples it to 30. The low game turns
// that into -30, but a hand without a premium stays at 10. Another ace there, or an AD from an
// earlier move, earns nothing extra.
const ScoreCase kScores[] = {
    {"printed card on its square, high", {{"AC", 3, 2}}, {{"AD", 2, 2}}, true, 30},
    {"printed card on its square, low", {{"AC", 3, 2}}, {{"AD", 2, 2}}, false, -30},
    {"two premium squares multiply", {}, {{"JC", 5, 5}, {"JD", 6, 5}, {"JH", 7, 5}}, true, 120},
    {"two premium squares multiply, low", {}, {{"JC", 5, 5}, {"JD", 6, 5}, {"JH", 7, 5}}, false, -120},
    {"another card on a premium square", {{"AC", 3, 2}}, {{"AH", 2, 2}}, true, 10},
    {"premium covered in an earlier move", {{"AD", 2, 2}}, {{"AC", 3, 2}}, true, 10},
    {"no premium in the low game stays positive", {{"8C", 6, 6}}, {{"8D", 7, 6}}, false, 10},
};

INSTANTIATE_TEST_SUITE_P(Board, Scoring, ::testing::ValuesIn(kScores), ByName{});

TEST(Scoring, AJokerStandingForThePrintedCardCounts)
{
    TBoard board;
    LoadCards(board, {{"QH", 4, 4}});
    board.JokerSlots[4][4] = true;
    // The card is not part of a move, yet its factor counts here: SquareFactor looks at the square
    // alone, and HandScore leaves out earlier cards.
    EXPECT_EQ(board.SquareFactor(4, 4), 2);
    EXPECT_EQ(board.SquareFactor(5, 5), 1); // empty
}

} // namespace
} // namespace tarnwick::test
