// The notation every fixture is written in: a typo must stop the test that
// made it, never become a card nobody meant.
#include "board/BoardFixture.h"
#include "game/GameGlobals.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tarnwick::test {
namespace {

TEST(CardNotation, ReadsEveryCardAndWritesItBack)
{
    // Goes through CardText and back, so the two directions must agree on all 52 codes.
    for (int code = 0; code < 52; ++code) {
        const std::string text = CardText(CodeToCard(code));
        EXPECT_EQ(Code(text), code) << text;
    }
    EXPECT_EQ(Code("JK"), JokerCode);
    EXPECT_EQ(RackTag("--"), RackEmptyTag);
    EXPECT_EQ(RackTag("jk"), ProvisionalJokerCode);
    EXPECT_EQ(RackTag("x8C"), Code("8C") - SwapMarkOffset);
}

TEST(CardNotation, ATypoThrows)
{
    // The last three are good rack tags, but Card must refuse them: they are not cards.
    for (const char* typo : {"", "8", "8c", "1C", "10C", "8CC", "CK", "jk", "J K", "--", "x8C"})
        EXPECT_THROW(Card(typo), std::invalid_argument) << '"' << typo << '"';
    for (const char* typo : {"", "x", "xJ", "xJKK", "8X", "JJ"})
        EXPECT_THROW(RackTag(typo), std::invalid_argument) << '"' << typo << '"';
}

TEST(PlacedSquares, MakeTheRowsOfTheFullBoard)
{
    // Columns and rows count from 1 and the column comes first, so "..@6,1" is the sixth entry of
    // rows[0]. The same squares are then given as one spaced string and as triples, which must
    // produce equal rows.
    const std::vector<std::string> rows = Rows({"8C@6,6", "7H*@7,6", "..@6,1", "AS@11,11"});
    ASSERT_EQ(rows.size(), 11U);
    EXPECT_EQ(rows[0], "-- -- -- -- -- .. -- -- -- -- --");
    EXPECT_EQ(rows[5], "-- -- -- -- -- 8C 7H* -- -- -- --");
    EXPECT_EQ(rows[10], "-- -- -- -- -- -- -- -- -- -- AS");
    EXPECT_EQ(Rows(Squares("8C@6,6 7H*@7,6 ..@6,1 AS@11,11")), rows);
    EXPECT_EQ(Rows({{"8C", 6, 6}, {"7H*", 7, 6}, {"..", 6, 1}, {"AS", 11, 11}}), rows);
}

TEST(PlacedSquares, ATypoThrows)
{
    // Covers missing parts, numbers outside 1 to 11, stray characters and bad cards.
    for (const char* typo :
         {"8C", "8C@", "8C@6", "8C@6,", "8C@0,6", "8C@6,12", "8C@6,6x", "8C@ 6,6", "8X@6,6", "8C**@6,6", "JK*@6,6x"})
        EXPECT_THROW(Rows({typo}), std::invalid_argument) << typo;
    // Each square is well formed alone; only Rows, which sees both, can find the clash.
    EXPECT_THROW(Rows({"8C@6,6", "9C@6,6"}), std::invalid_argument);
}

} // namespace
} // namespace tarnwick::test
