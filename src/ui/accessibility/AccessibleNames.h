#pragma once
// What a screen reader says for the window's parts, built from the game's own
// state: a board square ("F6, Eight of Clubs"), a rack card ("Card 2: Seven of
// Hearts, marked for swapping"), the player box's figures. Squares are named
// by a column letter A ... K from the left and a row number 1 ... 11 from the
// top; the middle square is F6.

#include "cards/PlayingCard.h"

#include <QString>

namespace tarnwick {

class TBoard;

class TAccessibleNames {
public:
    static constexpr const char* BoardDescription =
        "11 columns, A to K from the left, and 11 rows, 1 to 11 from the top; the middle square is F6";
    static constexpr const char* RackDescription =
        "Left and Right choose a card, Space drops it on the board's framed square, D marks it for swapping";

    // "Seven of Hearts", "Joker"; an empty card is "empty".
    static QString CardName(TPlayingCard card);
    // "A1" top left ... "K11" bottom right.
    static QString SquareLabel(int col, int row);
    // The square, what lies on it or is printed on it, and whether the next card may go there.
    static QString SquareName(const TBoard& board, int col, int row);
    // Rack slot 1 ... 7 showing `tag`.
    static QString RackCardName(int slot, int tag);

    static QString ScoreName(int score);
    static QString CardsLeftName(int cardsLeft);
    static QString DeckName(int cards);
    // Whether the time panel's new text is worth saying aloud: a change of
    // kind, every whole minute, half a minute, and each of the last ten
    // seconds; not every second.
    static bool TimeWorthTelling(const QString& before, const QString& now);
};

} // namespace tarnwick
