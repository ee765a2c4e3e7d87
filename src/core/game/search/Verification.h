#pragma once
// What a candidate's cards do to its drops, and, where that is unsure, the
// drops themselves through the board, which then decides.

#include "Candidate.h"

#include <vector>

namespace tarnwick::search {

// Generic: nothing beyond where the cards lie, so every generic candidate on
// these squares is placed alike. FourAlike: unsure, and the lines may be cut
// short by new stop ends, so the runs' points may not be the board's.
enum class TCards { Generic, Refused, Unsure, FourAlike };

// Whether the move makes four cards of one value side by side: stop ends would
// then depend on its values, not only on where its cards lie.
bool MakesFourAlike(const TCandidate& candidate);

TCards Judge(const TCandidate& candidate);

// The candidate is a move only if the ordinary drops can place it, in some
// order, and OK then accepts it. Gives the first such order (indices into the
// move) and the points OK scores.
bool Verify(const TCandidate& candidate, std::vector<int>& order, int& points);

} // namespace tarnwick::search
