#pragma once
// How much a candidate can still bring while some of its cards are open: the
// hands its runs may still make, read from the cards already chosen.
// A Joker's card is chosen after every rack card lies, so the chosen cards are
// not always the first squares of the move: `known` holds bit i for each
// square i of the move whose card is chosen.

#include "Candidate.h"
#include "CrossingLines.h"

#include <cstddef>

namespace tarnwick::search {

using TKnown = unsigned;

constexpr TKnown KnownBit(std::size_t i)
{
    return TKnown{1} << i;
}

// The hands a run of `length` cards, known only where `known` says so, can
// still make: the fewest and the most points of any. False when none.
bool HandRange(const TPlayingCard* cards, const bool* known, int length, int& least, int& most);

// Whether the main run can still make a hand with the `known` cards.
bool MainMayBeHand(const TCandidate& candidate, TKnown known);

// The fewest and most points of a hand the main run (of two cards or more)
// can still make with the `known` cards; false if none.
bool MainRange(const TCandidate& candidate, TKnown known, int& least, int& most);

// The part of the bound the crossing lines and the five-card bonus bring.
int CrossGain(const TCandidate& candidate, const TCrossingLines& crossing, TKnown known);

// The part of the bound the main run brings, given its MainRange.
int MainGain(const TCandidate& candidate, TKnown known, int least, int most);

// The most gain any move on the candidate's squares can still bring with its
// `known` cards, every open square free to take any card; -InfiniteGain when
// the main run can make no hand.
inline int Bound(const TCandidate& candidate, const TCrossingLines& crossing, TKnown known)
{
    const int gain = CrossGain(candidate, crossing, known);
    if (candidate.Main().Length < 2)
        return gain;
    int least = 0;
    int most = 0;
    if (!MainRange(candidate, known, least, most))
        return -InfiniteGain;
    return gain + MainGain(candidate, known, least, most);
}

} // namespace tarnwick::search
