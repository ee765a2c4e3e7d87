#pragma once
// How much a candidate can still bring while some of its cards are open: the
// hands its runs may still make, read from the cards already chosen.

#include "Candidate.h"
#include "CrossingLines.h"

#include <cstddef>

namespace tarnwick::search {

// The hands a run of `length` cards, known only where `known` says so, can
// still make: the fewest and the most points of any. False when none.
bool HandRange(const TPlayingCard* cards, const bool* known, int length, int& least, int& most);

// Whether the main run can still make a hand with the cards of the first `assigned` squares.
bool MainMayBeHand(const TCandidate& candidate, std::size_t assigned);

// The fewest and most points of a hand the main run (of two cards or more)
// can still make with the cards of the first `assigned` squares; false if none.
bool MainRange(const TCandidate& candidate, std::size_t assigned, int& least, int& most);

// The part of the bound the crossing lines and the five-card bonus bring.
int CrossGain(const TCandidate& candidate, const TCrossingLines& crossing, std::size_t assigned);

// The part of the bound the main run brings, given its MainRange.
int MainGain(const TCandidate& candidate, std::size_t assigned, int least, int most);

// The most gain any move on the candidate's squares can still bring with the
// cards of its first `assigned` squares, every open square free to take any
// card; -InfiniteGain when the main run can make no hand.
inline int Bound(const TCandidate& candidate, const TCrossingLines& crossing, std::size_t assigned)
{
    const int gain = CrossGain(candidate, crossing, assigned);
    if (candidate.Main().Length < 2)
        return gain;
    int least = 0;
    int most = 0;
    if (!MainRange(candidate, assigned, least, most))
        return -InfiniteGain;
    return gain + MainGain(candidate, assigned, least, most);
}

} // namespace tarnwick::search
