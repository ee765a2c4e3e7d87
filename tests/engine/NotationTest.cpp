/*
 * Pins down the text forms used for cards, rack slots, board squares, seeds and bounded numbers.
 * Printing and parsing are checked against each other and at the edges of their ranges. Parsers
 * return an empty optional for bad input, so a rejected text never passes for a value.
 */
#include "Notation.h"

#include "game/GameGlobals.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

TEST(EngineNotation, CardsPrintRankThenSuitInUpperCase)
{
    EXPECT_EQ(CardText(0), "AC");
    EXPECT_EQ(CardText(CardToCode(MakeCard(ValueTen, SuiteDiamonds))), "TD");
    EXPECT_EQ(CardText(51), "2S");
    EXPECT_EQ(CardText(52), "JK");
    // Codes 52 and 53 share one text, so "JK" cannot be turned back into a single code: ParseCard
    // rejects it, while ParseRackTag maps it to JokerCode.
    EXPECT_EQ(CardText(53), "JK");
    EXPECT_EQ(CardText(RackEmptyTag), "--");
}

TEST(EngineNotation, CardInputIgnoresCase)
{
    EXPECT_EQ(ParseCard("td"), CardToCode(MakeCard(ValueTen, SuiteDiamonds)));
    EXPECT_EQ(ParseCard("Td"), ParseCard("TD"));
    EXPECT_EQ(ParseCard("2s"), 51);
    EXPECT_EQ(ParseCard("ac"), 0);
    // Printing and parsing must be exact inverses for all 52 ordinary cards.
    for (int code = 0; code < 52; ++code)
        EXPECT_EQ(ParseCard(CardText(code)), code) << CardText(code);
}

TEST(EngineNotation, CardInputRejectsAnythingElse)
{
    for (const char* text : {"", "T", "10D", "TDX", "1D", "TX", "JK", "--", " TD", "T D", "\xff\xfe"})
        EXPECT_FALSE(ParseCard(text)) << text;
}

TEST(EngineNotation, RackSlotsTakeJokerAndEmpty)
{
    EXPECT_EQ(ParseRackTag("jk"), JokerCode);
    EXPECT_EQ(ParseRackTag("--"), RackEmptyTag);
    EXPECT_EQ(ParseRackTag("7h"), CardToCode(MakeCard(7, SuiteHearts)));
    EXPECT_FALSE(ParseRackTag("-"));
}

TEST(EngineNotation, SquaresShowJokersAndEmptyPlaces)
{
    EXPECT_EQ(SquareText(NoCard, false), "--");
    EXPECT_EQ(SquareText(NoCard, true), "JK");
    const TPlayingCard sevenOfHearts = CodeToCard(*ParseCard("7H"));
    EXPECT_EQ(SquareText(sevenOfHearts, false), "7H");
    EXPECT_EQ(SquareText(sevenOfHearts, true), "7H*");
}

TEST(EngineNotation, SeedsAreUnsigned64BitDecimals)
{
    EXPECT_EQ(ParseUnsigned64("0"), 0u);
    EXPECT_EQ(ParseUnsigned64("18446744073709551615"), UINT64_MAX);
    EXPECT_EQ(ParseUnsigned64("0007"), 7u);
    // The second text is one more than UINT64_MAX, so it must be refused rather than wrap round to
    // 0.
    for (const char* text :
         {"", "18446744073709551616", "99999999999999999999999", "-1", "+1", "1e5", "0x10", " 1", "1 "})
        EXPECT_FALSE(ParseUnsigned64(text)) << text;
}

TEST(EngineNotation, BoundedNumbersStayInTheirRange)
{
    EXPECT_EQ(ParseBoundedInt("7", 1, 7), 7);
    EXPECT_EQ(ParseBoundedInt("-20", -100, 100), -20);
    EXPECT_FALSE(ParseBoundedInt("8", 1, 7));
    EXPECT_FALSE(ParseBoundedInt("0", 1, 7));
    EXPECT_FALSE(ParseBoundedInt("-0x1", -5, 5));
    EXPECT_FALSE(ParseBoundedInt("-", -5, 5));
    // One above INT32_MAX: the number must not wrap to a negative value that would lie inside the
    // range.
    EXPECT_FALSE(ParseBoundedInt("2147483648", INT32_MIN, INT32_MAX));
    EXPECT_FALSE(ParseBoundedInt("99999999999999999999", 1, 7));
}

TEST(EngineNotation, EchoedInputIsPrintableAndShort)
{
    EXPECT_EQ(Printable("abc"), "abc");
    // Each unprintable byte becomes one question mark, the zero byte included, hence the explicit
    // length.
    EXPECT_EQ(Printable(std::string_view("a\0\xff", 3)), "a??");
    EXPECT_EQ(Printable(std::string(100, 'x')).size(), 43u);
}

} // namespace
} // namespace tarnwick
