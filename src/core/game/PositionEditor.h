#pragma once
// Position set-up for tests and analysis (the engine's `setup` commands): a
// game is put into a position no player action leads to directly. Each call
// takes a move in progress back first, then recomputes everything derived as
// at the start of a turn. A card placed on a Joker square removes its printed
// Joker; a Joker card given for a Joker square puts the printed Joker back;
// NoCard empties the square. False for a square off the board.
//
// With `problem`, the result must be a position a game could hold (see
// Position.h): a card set on the board leaves the deck and the rack, a card set
// in the rack leaves the deck, Jokers set beyond four come off the printed
// squares; anything else impossible returns false with the reason, changing
// nothing.

#include "Rack.h"
#include "cards/PlayingCard.h"

#include <string>
#include <vector>

namespace tarnwick {

class TGame;
struct TPosition;

class TPositionEditor {
public:
    explicit TPositionEditor(TGame& game) : game_(game) {}

    bool SetupBoardCard(int col, int row, TPlayingCard card, bool joker, std::string* problem = nullptr);
    // Tags for slots 1 ... 7: card codes, 53 (Joker), RackEmptyTag or a marked card (code - 999).
    bool SetupRack(const TRack& tags, std::string* problem = nullptr);
    // The draw pile, top card first (codes 0 ... 51); the returned pile is emptied.
    bool SetupDeck(const std::vector<int>& codes, std::string* problem = nullptr);
    void SetupScore(int score);
    // Whether the player passed on the last turn; nothing else changes.
    void SetupPassed(bool passed);

private:
    // The checked path: `edit` is made on the settled position, which is
    // applied only when it holds together; otherwise `problem` says why.
    template <class Edit>
    bool ApplyChecked(Edit edit, std::string& problem);

    TGame& game_;
};

} // namespace tarnwick
