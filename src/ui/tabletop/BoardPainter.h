#pragma once
// Paints a board, with its move marks and the points of the move's hands, into
// an off-screen image. The board widget, the results screenshot and the tests
// all draw through PaintBoard. Painting plays nothing: it reports which sounds
// are due and the caller plays them.

#include "art/BoardImageLists.h"
#include "art/ImageList.h"
#include "board/BoardTypes.h"

#include <QImage>
#include <QString>

#include <vector>

namespace tarnwick {

class TBoard;

// Sounds due after a paint, in the order they fell due.
struct TBoardSounds {
    bool bFiveCards = false; // "5cards.wav": five cards of the local player's move lie on the board
    bool bScore = false;     // "score.wav": a legal move lies on the board during the local player's turn
};

// A suggested move laid over the board: each card a translucent face on its
// square, a Joker's with a star in its corner, and a label beside the cards.
// Only drawn; nothing of it lies on the board.
struct TGhostCard {
    int Col = 0;
    int Row = 0;
    int Code = 0;        // the face shown, 0 ... 51
    bool bJoker = false; // a Joker standing for that card
};

struct TGhostMove {
    std::vector<TGhostCard> Cards;
    QString Label;
};

constexpr int ScoreFontPixels = 24;

// An opaque board image of the given logical size at the given pixel density.
QImage MakeBoardBitmap(qreal devicePixelRatio, int width = 496, int height = 529);

// Paints the whole board into BoardBitmap (made with MakeBoardBitmap when it is
// null). `move` is the validation of the board's current move (TBoard::MoveValidation,
// TGame::PaintValidation); a legal one shows its hands' points, none shows no
// points. bLocalTurn: the player at this computer is to move. A ghost move,
// when given, is drawn over the squares.
TBoardSounds PaintBoard(const TBoard& board, const TMoveView* move, const TBoardImageLists& lists, bool bLocalTurn,
                        QImage& BoardBitmap, const TGhostMove* ghost = nullptr);
// The same with the board's own validation of its move.
TBoardSounds PaintBoard(const TBoard& board, const TBoardImageLists& lists, bool bLocalTurn, QImage& BoardBitmap,
                        const TGhostMove* ghost = nullptr);

} // namespace tarnwick
