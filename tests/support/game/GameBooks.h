#pragma once
// The game's books as the soak test and the action fuzzer check them after
// every action. Each returns an empty string when all is well, else what is wrong.

#include "game/Game.h"

#include <string>

namespace tarnwick {

// Each of the 52 cards in exactly one place (deck, returned pile, rack marked or
// not, a board square not flagged as a Joker, the card held with the mouse); Jokers held, standing on the
// board and printed add up to four; rack Tags are all known kinds.
std::string CheckCardBooks(const TGame& game);

// The move, the buttons, the labels, stop ends, allowed squares and the
// provisional Jokers agree with the grids.
std::string CheckGrids(const TGame& game);

// After a turn ended: no move left over, cards left and Jokers held up to date,
// an empty rack has ended the game.
std::string CheckTurnStart(const TGame& game);

} // namespace tarnwick
