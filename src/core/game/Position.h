#pragma once
// A position as the set-up commands build it, and the check that a game could
// hold it: each of the 52 cards in at most one place, at most four Jokers in
// all, the deck's cards distinct and out of play.

#include "GameGlobals.h"
#include "Rack.h"
#include "board/BoardTypes.h"

#include <array>
#include <string>
#include <vector>

namespace tarnwick {

constexpr int JokersInGame = 4;

struct TPosition {
    TGrid<TPlayingCard> Cards{}; // as TBoard::Cards
    TGrid<bool> JokerSlots{};    // as TBoard::JokerSlots
    TRack Rack;
    std::vector<int> DrawPile;
    std::vector<int> ReturnedCards;
};

// Empty when a game could hold the position, else one sentence naming the first
// thing no game can reach.
std::string PositionProblem(const TPosition& position);

// Jokers anywhere: printed on the board, played on the board, in the rack.
int CountJokers(const TPosition& position);

// Takes `code` out of the draw pile and the returned pile, wherever it lies there.
void TakeOutOfDeck(TPosition& position, int code);

// Empties the rack slots that hold `code`, marked or not.
void TakeOutOfRack(TPosition& position, int code);

// While the position holds more than four Jokers, printed Jokers leave the
// board, as a player takes them by covering their squares: (6, 11), (6, 1),
// (11, 6), (1, 6) in that order.
void TakePrintedJokers(TPosition& position);

} // namespace tarnwick
