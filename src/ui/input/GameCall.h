#pragma once
// How the window's parts act on the game: the part hands the window one call
// into the game; the window runs it, then shows what the answer asks for (the
// card picker, a rule dialog, the results) and why a refused action was refused.

#include "game/Game.h"

#include <functional>

namespace tarnwick {

using TGameAction = std::function<TAnswer()>;
using TGameCall = std::function<void(const TGameAction&)>;

} // namespace tarnwick
