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

// The most gain any move on the candidate's squares can still bring with the
// cards of its first `assigned` squares, every open square free to take any
// card; -InfiniteGain when the main run can make no hand.
int Bound(const TCandidate& candidate, const TCrossingLines& crossing, std::size_t assigned);

} // namespace tarnwick::search
