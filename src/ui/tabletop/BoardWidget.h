#pragma once
// The board on screen: paints a TBoard through PaintBoard and shows the image.
// It only reads the board, and shows the points of the board's own validation
// of its move (TBoard::MoveValidation). It handles no mouse input itself;
// presses, moves, releases and double-clicks come out as signals in board
// pixels (TBoardGeometry turns them into squares) for the window to act on.

#include "tabletop/BoardPainter.h"
#include "tabletop/FocusFrame.h"

#include <QImage>
#include <QStringList>
#include <QWidget>

namespace tarnwick {

class TBoard;
class TSound;

class TBoardWidget : public QWidget {
    Q_OBJECT
public:
    explicit TBoardWidget(QWidget* parent = nullptr);

    // Neither is owned; both must outlive the widget or be replaced first. A
    // null board paints black.
    void SetBoard(const TBoard* board);
    const TBoard* Board() const { return board_; }
    void SetImageLists(const TBoardImageLists& lists);
    const TBoardImageLists& ImageLists() const { return lists_; }
    // The sounds a paint finds due are played here; null plays nothing.
    void SetSound(TSound* sound) { sound_ = sound; }
    void SetLocalTurn(bool bLocalTurn);
    bool IsLocalTurn() const { return bLocalTurn_; }

    // A suggested move drawn over the board until it is cleared; it changes nothing on the board.
    void SetGhostMove(const TGhostMove& ghost);
    void ClearGhostMove();
    const TGhostMove& GhostMove() const { return ghost_; }

    // The keyboard's focus frame around square (col, row), drawn over the board
    // on the screen only: the board's picture (BoardBitmap) never holds it.
    void SetFocusSquare(int col, int row, TFocusLook look);
    TFocusLook FocusLook() const { return focusLook_; }
    int FocusCol() const { return focusCol_; }
    int FocusRow() const { return focusRow_; }
    // The frame's rectangle in the widget, empty while none shows.
    QRect FocusRect() const;

    // Paints the board into BoardBitmap now, without the screen, and plays the
    // sounds that fall due. Every paint event does the same first.
    TBoardSounds PaintBitmap();
    // The board as last painted.
    const QImage& BoardBitmap() const { return bitmap_; }

    QSize sizeHint() const override;

signals:
    void BoardMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void BoardMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y);
    void BoardMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void BoardDoubleClick(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // Every change of the board repaints it: the squares whose names changed are told to a reader.
    void NotifySquareNames();

    const TBoard* board_ = nullptr;
    TBoardImageLists lists_;
    TSound* sound_ = nullptr;
    bool bLocalTurn_ = true;
    TGhostMove ghost_;
    QImage bitmap_;
    // The squares' names a reader was last told, filled only while one listens.
    QStringList squareNames_;
    TFocusLook focusLook_ = TFocusLook::None;
    int focusCol_ = 6;
    int focusRow_ = 6;
};

} // namespace tarnwick
