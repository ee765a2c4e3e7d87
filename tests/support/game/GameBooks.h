#pragma once
// The game's books as the soak test and the action fuzzer check them after
// every action. Each returns an empty string when all is well, else what is wrong.

#include "game/Game.h"

#include <optional>
#include <string>

namespace tarnwick {

// Each of the 52 cards in exactly one place (deck, returned pile, rack marked or
// not, a board square not flagged as a Joker, the card held with the mouse); Jokers held, standing on the
// board and printed add up to four; rack Tags are all known kinds.
std::string CheckCardBooks(const TGame& game);

// The move, the buttons, the labels, stop ends, allowed squares and the
// provisional Jokers agree with the grids.
std::string CheckGrids(const TGame& game);

// CheckGrids for a caller that checks after every action. Working the stop
// ends and the allowed squares out again is most of a check's cost, and most
// actions (a tick, a refused drop, a rack move) leave the board as it was:
// while the cards, the move and the first-move state stay as last checked,
// the two grids must stay as they were then, which is compared instead.
class TGridBooks {
public:
    std::string Check(const TGame& game);
    // Checks so far that worked the two grids out again.
    int Recomputed() const { return recomputed_; }

private:
    bool SameLayout(const TBoard& board, bool playing) const;

    std::optional<TBoard> checked_;
    bool checkedPlaying_ = false;
    int recomputed_ = 0;
};

// After a turn ended: no move left over, cards left and Jokers held up to date,
// an empty rack has ended the game.
std::string CheckTurnStart(const TGame& game);

} // namespace tarnwick
