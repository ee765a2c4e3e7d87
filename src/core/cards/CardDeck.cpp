/*
 * Keeps card codes in two piles and moves them between the two: Draw() takes from the front of
 * DrawPile, ReturnCard() appends to ReturnedCards, and Shuffle() merges the second pile into the
 * first before mixing. All randomness comes from the shared generator, so the sequence of calls,
 * not only the seed, decides which cards come.
 */
#include "CardDeck.h"

namespace tarnwick {

TCardDeck::TCardDeck(TRandom& random) : random_(random)
{
    Reset();
    Shuffle();
}

void TCardDeck::Reset()
{
    DrawPile.clear();
    for (int code = 0; code < 52; ++code)
        DrawPile.push_back(code);
}

void TCardDeck::Shuffle()
{
    DrawPile.insert(DrawPile.end(), ReturnedCards.begin(), ReturnedCards.end());
    ReturnedCards.clear();
    // Drawing by index from the shrinking pile, rather than an in-place
    // Fisher-Yates, keeps the order of recorded seeds: changing it renumbers games.
    std::vector<int> shuffled;
    shuffled.reserve(DrawPile.size());
    while (!DrawPile.empty()) {
        // UniformIndex() takes nothing from the generator for a single card, so shuffling 52 cards
        // uses 51 random indexes.
        const int i = random_.UniformIndex(static_cast<int>(DrawPile.size()));
        shuffled.push_back(DrawPile[static_cast<std::size_t>(i)]);
        DrawPile.erase(DrawPile.begin() + i);
    }
    DrawPile = std::move(shuffled);
}

TPlayingCard TCardDeck::Draw()
{
    if (DrawPile.empty())
        return NoCard;
    const int code = DrawPile.front();
    DrawPile.erase(DrawPile.begin());
    return CodeToCard(code);
}

int TCardDeck::Deal(int n, TDealtCards& dealt)
{
    dealt.Count = 0;
    if (n > 7)
        n = 7;
    for (int i = 0; i < n; ++i) {
        const TPlayingCard card = Draw();
        if (card.Suite != SuiteNone)
            dealt.Codes[static_cast<std::size_t>(++dealt.Count)] = CardToCode(card);
    }
    for (int i = 0; i < 6; ++i)
        Shuffle();
    return Count();
}

void TCardDeck::ReturnCard(TPlayingCard card)
{
    ReturnedCards.push_back(CardToCode(card));
}

} // namespace tarnwick
