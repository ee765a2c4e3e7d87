#pragma once
// Recognises a run of cards, in board order, as one of the nine hands.

#include "cards/PlayingCard.h"

namespace tarnwick {

// The THandCategory of the run, or -1 when it is no hand. Hands are read from
// the pattern along the run, not from the values in any order: Eight, King,
// Eight, King is no hand.
int ClassifyHand(const TPlayingCard* cards, int length);

// How five cards in board order, some of them not known yet, can still read as
// a straight: values one apart, up or down, the Ace low or high. Royal when one
// such reading runs from the Ace down to the Ten.
struct TStraightFit {
    bool Straight = false;
    bool Royal = false;
};

constexpr TStraightFit FitStraight(const TPlayingCard* cards, const bool* known)
{
    constexpr int Length = 5;
    constexpr int AceHigh = ValueJoker; // the Ace read below the Two
    TStraightFit fit;
    int first = 0;
    while (first < Length && !known[first])
        ++first;
    if (first == Length)
        return TStraightFit{true, true};
    // The first known card fixes where each of the four readings starts.
    // Plain counted loops, so that the readings unroll where the bound calls
    // this in the search's innermost loop.
    for (int aceHigh = 0; aceHigh <= 1; ++aceHigh) {
        for (int step = -1; step <= 1; step += 2) {
            auto read = [&](int k) { return cards[k].Value == ValueAce && aceHigh ? AceHigh : int{cards[k].Value}; };
            const int start = read(first) - step * first;
            bool fits = true;
            for (int k = first + 1; k < Length && fits; ++k)
                fits = !known[k] || read(k) == start + step * k;
            const int lo = start < start + step * (Length - 1) ? start : start + step * (Length - 1);
            if (fits && lo >= 0 && lo + Length - 1 <= (aceHigh ? AceHigh : ValueTwo)) {
                fit.Straight = true;
                fit.Royal = fit.Royal || (!aceHigh && lo == ValueAce);
            }
        }
    }
    return fit;
}

} // namespace tarnwick
