#pragma once
// The sets of squares a move can fill: every stretch of a row or column whose
// ends are free, filled by the free squares inside it.

#include "Candidate.h"

#include <functional>
#include <vector>

namespace tarnwick::search {

struct TSquareSet {
    std::vector<TSlotPos> Squares;
    bool Horizontal = true;
    int Bound = 0; // the most gain a move on them can bring, where asked for
};

// The sets of at most `most` squares, rows first, a single square once (as a
// row). `accept` gets each set and gives its bound, or false when no move can
// lie there.
std::vector<TSquareSet> SquareSets(const TCandidate& candidate, int most,
                                   const std::function<bool(const std::vector<TSlotPos>&, bool, int&)>& accept);

} // namespace tarnwick::search
