#pragma once
// The shuffled deck of 52 cards with its pile of cards handed back by swaps.
// Jokers never enter the deck.

#include "PlayingCard.h"
#include "Random.h"

#include <array>
#include <vector>

namespace tarnwick {

// Up to seven dealt codes in Codes[1 ... Count].
struct TDealtCards {
    int Count = 0;
    std::array<int, 8> Codes{};
};

class TCardDeck {
public:
    // Resets and shuffles with the given generator, which must outlive the deck.
    explicit TCardDeck(TRandom& random);

    std::vector<int> DrawPile;      // top of the deck first
    std::vector<int> ReturnedCards; // out of play until the next shuffle

    void Reset();
    void Shuffle();
    TPlayingCard Draw(); // NoCard when the draw pile is empty
    // Draws n (at most 7) cards, skipping draws from an empty pile, then shuffles
    // six times so returned cards join the pile only after the deal. Returns Count().
    int Deal(int n, TDealtCards& dealt);
    void ReturnCard(TPlayingCard card);
    int Count() const { return static_cast<int>(DrawPile.size() + ReturnedCards.size()); }

    TRandom& Random() { return random_; }

private:
    TRandom& random_;
};

} // namespace tarnwick
