#pragma once
// The lines that cross the move's main run, one square of the move in each:
// what such a line scores depends on that square's card alone, so it is worked
// out once per square and direction and kept for the whole search.

#include "Candidate.h"

#include <array>
#include <cstddef>
#include <vector>

namespace tarnwick::search {

struct TCross {
    bool Ready = false;
    std::array<bool, CardCount> Fits{};
    std::array<int, CardCount> Value{}; // the points as a gain
    int Best = 0;                       // the most Value of a card that fits
    std::vector<int> Picks;             // the cards that fit, best Value first
};

class TCrossingLines {
public:
    // `rackCards` are the rack's ordinary cards by code; with a Joker in the
    // rack any card can come to a square.
    TCrossingLines(const std::vector<int>& rackCards, bool withJokers);

    // Takes the crossing lines of the candidate's squares.
    void Prepare(const TCandidate& candidate);
    const TCross& At(std::size_t i) const { return *crosses_[i]; }

private:
    TCross& Of(const TCandidate& candidate, std::size_t i);

    std::vector<int> rackCards_;
    bool withJokers_ = false;
    std::vector<TCross> table_; // per square and direction of the main run
    std::array<const TCross*, MaxMoveCards> crosses_{};
};

} // namespace tarnwick::search
