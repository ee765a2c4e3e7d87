#pragma once
// The `state` of a reply and the moves of `hint` and `moves`, read from the
// game object as the window would show them.

#include "game/Game.h"

#include <nlohmann/json.hpp>

namespace tarnwick {

nlohmann::ordered_json StateJson(const TGame& game);

// {"cards": [{"slot", "col", "row", "pick"}, ...], "points"}
nlohmann::ordered_json MoveJson(const TFoundMove& move);

} // namespace tarnwick
