/*
 * Turns the board state held here into pixels, sounds and accessibility events. The setters for
 * board, images, turn and ghost store a value and schedule a repaint. The paint event then
 * rebuilds the off-screen image, reports changed square names and copies the image to the screen
 * with the focus frame on top. Mouse events bypass this path and leave as signals.
 */
#include "tabletop/BoardWidget.h"

#include "Sound.h"
#include "accessibility/Accessibility.h"
#include "accessibility/AccessibleNames.h"
#include "board/Board.h"
#include "tabletop/BoardGeometry.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace tarnwick {

namespace {

// Rounds down rather than toward zero: x = -0.5 becomes -1, which SquareAt rejects, where a plain
// cast would give 0 and so column 1.
QPoint BoardPoint(const QMouseEvent* event)
{
    const QPointF p = event->position();
    return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}

} // namespace

TBoardWidget::TBoardWidget(QWidget* parent) : QWidget(parent)
{
    // Every paint covers the whole widget, so there is no background to erase.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, Qt sends move events only while a button is held.
    setMouseTracking(true);
    setFixedSize(TBoardGeometry::Size());
}

void TBoardWidget::SetBoard(const TBoard* board)
{
    board_ = board;
    update();
}

void TBoardWidget::SetImageLists(const TBoardImageLists& lists)
{
    lists_ = lists;
    update();
}

void TBoardWidget::SetLocalTurn(bool bLocalTurn)
{
    bLocalTurn_ = bLocalTurn;
    update();
}

void TBoardWidget::SetGhostMove(const TGhostMove& ghost)
{
    ghost_ = ghost;
    update();
}

void TBoardWidget::ClearGhostMove()
{
    if (ghost_.Cards.empty() && ghost_.Label.isEmpty())
        return;
    ghost_ = {};
    update();
}

void TBoardWidget::SetFocusSquare(int col, int row, TFocusLook look)
{
    if (col == focusCol_ && row == focusRow_ && look == focusLook_)
        return;
    // FocusRect reads the fields set below, so this call must come first to erase the old frame;
    // the second update covers the new one.
    update(FocusRect());
    focusCol_ = col;
    focusRow_ = row;
    focusLook_ = look;
    update(FocusRect());
    // The child index counts from zero, row by row: column 3, row 2 gives 1 * 11 + 3 - 1 = 13.
    // NotifySquareNames uses the same numbering.
    if (look == TFocusLook::Active && OnBoard(col, row))
        TAccessibility::Notify(this, QAccessible::Focus, (row - 1) * BoardSize + col - 1);
}

QRect TBoardWidget::FocusRect() const
{
    if (focusLook_ == TFocusLook::None || !board_ || !OnBoard(focusCol_, focusRow_))
        return {};
    // The square's picture with the two-pixel gaps around it.
    return {TBoardGeometry::SquareOrigin(focusCol_, focusRow_),
            QSize(TBoardGeometry::SlotWidth + 2, TBoardGeometry::SlotHeight + 2)};
}

QSize TBoardWidget::sizeHint() const
{
    return TBoardGeometry::Size();
}

TBoardSounds TBoardWidget::PaintBitmap()
{
    const qreal dpr = devicePixelRatioF();
    if (bitmap_.isNull() || bitmap_.devicePixelRatio() != dpr || bitmap_.deviceIndependentSize() != QSizeF(size()))
        bitmap_ = MakeBoardBitmap(dpr, width(), height());
    if (!board_) {
        bitmap_.fill(Qt::black);
        return {};
    }
    const TBoardSounds sounds = PaintBoard(*board_, lists_, bLocalTurn_, bitmap_, &ghost_);
    if (sound_) {
        if (sounds.bFiveCards)
            sound_->Play(QStringLiteral("5cards.wav"));
        if (sounds.bScore)
            sound_->Play(QStringLiteral("score.wav"));
    }
    return sounds;
}

void TBoardWidget::paintEvent(QPaintEvent* event)
{
    PaintBitmap();
    NotifySquareNames();
    QPainter painter(this);
    // The clip limits only the copy to the screen; the image has already been repainted whole.
    painter.setClipRegion(event->region());
    painter.drawImage(QPoint(0, 0), bitmap_);
    DrawFocusFrame(painter, FocusRect(), focusLook_);
}

void TBoardWidget::NotifySquareNames()
{
    if (!board_ || !QAccessible::isActive()) {
        squareNames_.clear();
        return;
    }
    // The first pass after a reader starts listening only records the names; otherwise it would
    // announce all 121 squares as changed.
    const bool told = !squareNames_.isEmpty();
    squareNames_.resize(BoardSize * BoardSize);
    for (int row = 1; row <= BoardSize; ++row)
        for (int col = 1; col <= BoardSize; ++col) {
            const int index = (row - 1) * BoardSize + col - 1;
            QString name = TAccessibleNames::SquareName(*board_, col, row);
            if (name == squareNames_[index])
                continue;
            squareNames_[index] = std::move(name);
            if (told)
                TAccessibility::Notify(this, QAccessible::NameChanged, index);
        }
}

void TBoardWidget::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = BoardPoint(event);
    emit BoardMouseDown(event->button(), event->modifiers(), p.x(), p.y());
}

void TBoardWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = BoardPoint(event);
    emit BoardMouseMove(event->buttons(), event->modifiers(), p.x(), p.y());
}

void TBoardWidget::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = BoardPoint(event);
    emit BoardMouseUp(event->button(), event->modifiers(), p.x(), p.y());
}

void TBoardWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint p = BoardPoint(event);
    // Qt sends this in place of the second press, so a double-click emits down, up, double-click,
    // up.
    emit BoardDoubleClick(event->button(), event->modifiers(), p.x(), p.y());
}

} // namespace tarnwick
