#pragma once
// Whether cards that repeat nothing and make no four of a kind can be dropped
// on a set of squares, and in what order: what the board allows then depends
// on where the cards lie, not on which they are, so it is worked out once per
// set of squares.

#include "Candidate.h"

#include <bitset>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace tarnwick::search {

class TShapes {
public:
    // The candidate has new squares.
    void NewSquares() { state_ = TState::Unknown; }
    // A placing order of the candidate's squares (indices into the move), or
    // null when the drops cannot place generic cards there.
    const std::vector<int>* PlacingOrder(const TCandidate& candidate);

private:
    using TAllowed = std::bitset<SquareCount>;
    bool FindOrder(const TCandidate& candidate, std::vector<int>& order);
    const TAllowed& AllowedAfter(const TCandidate& candidate, const std::vector<int>& order);

    enum class TState { Unknown, Placeable, Refused };
    TState state_ = TState::Unknown;
    std::vector<int> order_;
    std::unordered_map<std::uint64_t, TAllowed> allowed_; // by the first square and the set
};

} // namespace tarnwick::search
