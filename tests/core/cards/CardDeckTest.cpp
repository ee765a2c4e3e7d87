#include "cards/CardDeck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace tarnwick {
namespace {

TEST(CardCodes, JokerOfAnySuitIsCode53AndReadsBackAsJokerOfHearts)
{
    for (int suite = 0; suite <= 4; ++suite)
        EXPECT_EQ(CardToCode(MakeCard(ValueJoker, suite)), 53);
    for (int code : {52, 53}) {
        EXPECT_EQ(CodeToCard(code), MakeCard(ValueJoker, SuiteHearts));
        EXPECT_EQ(CardToCode(CodeToCard(code)), 53);
    }
}

TEST(CardCodes, EveryOrdinaryCodeRoundTrips)
{
    EXPECT_EQ(CodeToCard(0), MakeCard(ValueAce, SuiteClubs));
    EXPECT_EQ(CodeToCard(51), MakeCard(ValueTwo, SuiteSpades));
    for (int code = 0; code < 52; ++code)
        EXPECT_EQ(CardToCode(CodeToCard(code)), code);
}

TEST(CardCodes, PackedCardIsValueLowByteSuiteHighByte)
{
    const TPlayingCard tenOfDiamonds = MakeCard(ValueTen, SuiteDiamonds);
    EXPECT_EQ(tenOfDiamonds.Word(), 1 * 256 + 4);
    EXPECT_EQ(NoCard.Word(), 4 * 256);
}

TEST(CardNames, NamesAndOutOfRangeLeavesStringAlone)
{
    EXPECT_EQ(CardValueName(0), "Ace");
    EXPECT_EQ(CardValueName(4), "Ten");
    EXPECT_EQ(CardValueName(12), "Two");
    EXPECT_EQ(CardValueName(13), "Joker");
    EXPECT_EQ(CardSuiteName(1), "Diamonds");
    EXPECT_EQ(CardSuiteName(4), "None");
    std::string name = "unchanged";
    CardValueName(14, name);
    CardSuiteName(5, name);
    EXPECT_EQ(name, "unchanged");
}

TEST(Random, UniformIndexStaysInRangeAndCoversIt)
{
    TRandom random(7);
    std::array<int, 7> hits{};
    for (int i = 0; i < 7000; ++i) {
        const int index = random.UniformIndex(7);
        ASSERT_GE(index, 0);
        ASSERT_LT(index, 7);
        ++hits[static_cast<std::size_t>(index)];
    }
    for (int h : hits)
        EXPECT_GT(h, 800);
    EXPECT_EQ(random.UniformIndex(1), 0);
}

// A seed must give the same deck on every machine and compiler: recorded games
// and the engine's seeds depend on it. Re-record only for an intended change.
TEST(CardDeck, SeedsGiveTheRecordedOrder)
{
    struct Golden {
        std::uint64_t seed;
        std::vector<int> firstTen;
    };
    const Golden golden[] = {
        {1, {45, 34, 41, 28, 9, 7, 30, 3, 0, 50}},
        {42, {9, 11, 8, 40, 37, 2, 15, 28, 26, 14}},
        {18446744073709551615ULL, {4, 10, 1, 51, 33, 3, 2, 16, 35, 48}},
    };
    for (const Golden& g : golden) {
        TRandom random(g.seed);
        TCardDeck deck(random);
        std::vector<int> firstTen(deck.DrawPile.begin(), deck.DrawPile.begin() + 10);
        EXPECT_EQ(firstTen, g.firstTen) << "seed " << g.seed;
    }
}

TEST(CardDeck, ShuffleKeepsEveryCardOnceAndMergesReturnedCards)
{
    TRandom random(3);
    TCardDeck deck(random);
    TDealtCards dealt;
    deck.Deal(7, dealt);
    ASSERT_EQ(dealt.Count, 7);
    deck.ReturnCard(CodeToCard(dealt.Codes[1]));
    deck.ReturnCard(CodeToCard(dealt.Codes[2]));
    EXPECT_EQ(deck.Count(), 47);
    deck.Shuffle();
    EXPECT_TRUE(deck.ReturnedCards.empty());
    EXPECT_EQ(deck.DrawPile.size(), 47u);

    deck.Reset();
    deck.Shuffle();
    std::vector<int> sorted = deck.DrawPile;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> all(52);
    std::iota(all.begin(), all.end(), 0);
    EXPECT_EQ(sorted, all);
}

TEST(CardDeck, DealFromAShortDeckDealsWhatIsLeft)
{
    TRandom random(11);
    TCardDeck deck(random);
    deck.DrawPile = {5, 9};
    TDealtCards dealt;
    EXPECT_EQ(deck.Deal(3, dealt), 0);
    EXPECT_EQ(dealt.Count, 2);
    EXPECT_EQ(dealt.Codes[1], 5);
    EXPECT_EQ(dealt.Codes[2], 9);
    EXPECT_EQ(deck.Draw(), NoCard);
}

TEST(CardDeck, CardsReturnedBeforeADealAreNotDealtAgainByIt)
{
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        TRandom random(seed);
        TCardDeck deck(random);
        TDealtCards hand;
        deck.Deal(7, hand);
        const int before = deck.Count();
        deck.ReturnCard(CodeToCard(hand.Codes[1]));
        deck.ReturnCard(CodeToCard(hand.Codes[2]));
        TDealtCards swapped;
        EXPECT_EQ(deck.Deal(2, swapped), before);
        ASSERT_EQ(swapped.Count, 2);
        for (int i = 1; i <= 2; ++i) {
            EXPECT_NE(swapped.Codes[i], hand.Codes[1]);
            EXPECT_NE(swapped.Codes[i], hand.Codes[2]);
        }
    }
}

} // namespace
} // namespace tarnwick
