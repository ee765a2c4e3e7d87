#pragma once
// Finds every legal move of a position: the rack cards (and Jokers with the card
// each stands for) that can be dropped one by one through the ordinary drops and
// then accepted by OK. Works on a copy; the position is not changed.

#include "Rack.h"
#include "StopToken.h"
#include "board/Board.h"

#include <array>
#include <cstddef>
#include <vector>

namespace tarnwick {

struct TMoveCard {
    int Slot = 0; // rack slot 1 ... 7
    int Col = 0;
    int Row = 0;
    int Pick = -1; // for a Joker: the code of the card it stands for; -1 otherwise
};

struct TFoundMove {
    std::vector<TMoveCard> Cards; // in the order they can be dropped
    int Points = 0;               // the score change at OK: hands times factors plus the five-card bonus
};

struct TMoveAnalysis {
    int Count = 0; // distinct legal moves (same cards on the same squares count once); -1 when not counted
    std::vector<TFoundMove> Moves; // the best first, at most the limit asked for
    // A stop ended the search before it was through: Moves and Count are what
    // it had found by then, each move still legal with its points.
    bool bStopped = false;
};

// `board` must hold no card of a current move. `rack` holds the seven Tags
// [1 ... 7]; only ordinary cards and Jokers (52, 53) are used, marked cards are
// not. Best is the most points in the high-scoring game, the fewest otherwise;
// ties go to fewer cards, then to the squares and cards in board order.
// Without `count` the search skips what cannot reach the best `limit` moves and
// leaves Count at -1; the moves are the same.
// `stepCap` stops the search after that many cards tried on a square (0: no
// cap, as play has it), with the moves it found, each still a legal move with
// its points, and the count so far. For the fuzz targets, which need the
// search's paths walked, not its answers complete, and cannot spend seconds
// of every input in one search.
// `stop` is asked before the first step and then once every SearchStopBatch
// steps, where the cap counts them: a stop requested ends the search within one
// batch, with bStopped set.
inline constexpr std::size_t SearchStopBatch = 16;
TMoveAnalysis SearchMoves(const TBoard& board, const TRack& rack, bool highScoringGame, int limit, bool count = true,
                          std::size_t stepCap = 0, const TStopToken& stop = {});

} // namespace tarnwick
