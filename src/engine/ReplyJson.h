#pragma once
// The JSON of the engine's replies: the `state`, the moves of `hint` and
// `moves`, the `review`, read from the game object as the window would show
// them, and the reply line itself.

#include "game/Game.h"

#include <nlohmann/json.hpp>

#include <string>

namespace tarnwick {

nlohmann::ordered_json StateJson(const TGame& game);

// {"cards": [{"slot", "col", "row", "pick"}, ...], "points"}
nlohmann::ordered_json MoveJson(const TFoundMove& move);

struct TGameReview;

// {"mode", "turns": [TURN, ...], "summary"} as docs/engine-protocol.md describes them.
nlohmann::ordered_json ReviewJson(const TGameReview& review);

// The word of the result event for what a player's action did, or nullptr
// where the reply reports no result.
const char* ResultWord(TOutcome outcome);

// The reply as one line of JSON.
std::string DumpReply(const nlohmann::ordered_json& reply);

} // namespace tarnwick
