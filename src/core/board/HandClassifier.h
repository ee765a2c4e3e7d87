#pragma once
// Recognises a run of cards, in board order, as one of the nine hands.

#include "cards/PlayingCard.h"

namespace tarnwick {

// The THandCategory of the run, or -1 when it is no hand. Hands are read from
// the pattern along the run, not from the values in any order: Eight, King,
// Eight, King is no hand.
int ClassifyHand(const TPlayingCard* cards, int length);

} // namespace tarnwick
