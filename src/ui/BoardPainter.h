#pragma once
// Paints a board, with its move marks and the points of the move's hands, into
// an off-screen image. The board widget, the results screenshot and the tests
// all draw through PaintBoard. Painting plays nothing: it reports which sounds
// are due and the caller plays them.

#include "ImageList.h"

#include <QImage>

namespace tarnwick {

class TBoard;

// The lists every picture comes from, by index. A missing list or index leaves
// the black ground showing.
struct TBoardImageLists {
    const TImageList* BoardImageList = nullptr; // the squares (BoardCardImageList)
    const TImageList* CardImageList = nullptr;
    const TImageList* StarImageList = nullptr;
};

// Sounds due after a paint, in the order they fell due.
struct TBoardSounds {
    bool bFiveCards = false; // "5cards.wav": five cards of the local player's move lie on the board
    bool bScore = false;     // "score.wav": a legal move lies on the board during the local player's turn
};

constexpr int ScoreFontPixels = 24;

// An opaque board image of the given logical size at the given pixel density.
QImage MakeBoardBitmap(qreal devicePixelRatio, int width = 496, int height = 529);

// Paints the whole board into BoardBitmap (made with MakeBoardBitmap when it is
// null). Validates the move without messages, which updates the board's
// HandList. bLocalTurn: the player at this computer is to move.
TBoardSounds PaintBoard(TBoard& board, const TBoardImageLists& lists, bool bLocalTurn, QImage& BoardBitmap);

} // namespace tarnwick
