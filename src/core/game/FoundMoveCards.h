#pragma once
// A found move's cards as they would lie on the board: a rack card as itself,
// a Joker as the card it stands for. The hint's ghost cards and the review's
// best move show them alike.

#include "Journal.h"
#include "MoveSearch.h"
#include "Rack.h"

#include <vector>

namespace tarnwick {

// In the move's order, from the rack the move was found for. A card from no
// slot of the rack, or one that is no real card there, is left out.
std::vector<TJournalCard> FoundMoveCards(const TFoundMove& move, const TRack& rack);

} // namespace tarnwick
