#pragma once
// Whole games played through the game object by a player who mostly takes
// the hint's move, and now and then plays a weaker one, takes a move back and
// lays it again, shifts and lifts cards, recovers Jokers, reorders and sorts
// the rack, marks and unmarks, swaps, lets the move timer run out and passes:
// a source of journals with every kind of action in them.

#include "game/Game.h"

#include <cstdint>
#include <functional>

namespace tarnwick::test {

struct TSelfPlayView : TGameView {};

struct TSelfPlayCounts {
    int Turns = 0;
    int Moves = 0;
    int Swaps = 0;
    int Passes = 0;
    int TimeOuts = 0;
    int Undos = 0;
    int JokersPlayed = 0;
    int Recoveries = 0;
};

// Plays the game (already started, with `view` as its view) until it is over
// or `maxTurns` turns have passed; `afterTurn` is called after each turn. The
// player's whims are drawn from `seed`, not from the game's own generator.
TSelfPlayCounts SelfPlay(TGame& game, TSelfPlayView& view, std::uint64_t seed, int maxTurns = 200,
                         const std::function<void(const TGame&)>& afterTurn = {});

} // namespace tarnwick::test
