#pragma once
// The `state` of a reply and the moves of `hint` and `moves`, read from the
// game object as the window would show them.

#include "game/Game.h"

#include <nlohmann/json.hpp>

namespace tarnwick {

// Not const: the hands come from the validation that painting runs, which
// rewrites the board's HandList as every repaint does.
nlohmann::ordered_json StateJson(TGame& game);

// {"cards": [{"slot", "col", "row", "pick"}, ...], "points"}
nlohmann::ordered_json MoveJson(const TFoundMove& move);

} // namespace tarnwick
