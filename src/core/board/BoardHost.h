#pragma once
// What the board tells whoever owns it, passed to each operation that needs
// it: the two rules a drop or a validation can find broken, a repaint, and the
// Joker events that change the rack. Every method has a harmless default.

#include "cards/PlayingCard.h"

namespace tarnwick {

class TBoardHost {
public:
    virtual ~TBoardHost() = default;

    // The same-card-twice explanation.
    virtual void ShowCardTwice() {}
    // "One Card of the Hand MUST be Placed in the Middle Square".
    virtual void ShowMiddleSquareMessage() {}
    // The board's state changed: repaint now.
    virtual void BoardChanged() {}

    // A real card was dropped on the earlier Joker standing for it: the rack slot
    // the card came from now holds that Joker.
    virtual void JokerRecovered(int /*col*/, int /*row*/) {}
    // A card of the move covers the printed Joker of a Joker square: the rack slot
    // it came from gets a provisional Joker.
    virtual void PrintedJokerCovered(int /*col*/, int /*row*/, TPlayingCard /*coveringCard*/) {}
    // A Joker from the rack now stands on (col, row) for the picked card.
    virtual void JokerChanged(int /*col*/, int /*row*/, TPlayingCard /*picked*/) {}
};

} // namespace tarnwick
