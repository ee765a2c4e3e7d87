/*
 * Draws one picture over the window at a pointer position held inside a given rectangle. Begin()
 * stores the picture, hot spot and rectangle, MoveTo() changes only the pointer, and End() hides
 * the widget. The picture's place is worked out from these values on demand, so Begin() and
 * MoveTo() take the old place before they change them and then repaint both.
 */
#include "input/DragOverlay.h"

#include "CursorConfinement.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

namespace tarnwick {

TDragOverlay::TDragOverlay(QWidget* window) : QWidget(window)
{
    setObjectName(QStringLiteral("DragOverlay"));
    // The controls below must keep getting the presses, moves and releases that
    // drive the drag.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    if (window) {
        setGeometry(window->rect());
        window->installEventFilter(this);
    }
    hide();
}

QSize TDragOverlay::PictureSize() const
{
    // Sizes are in widget units: an image of 142 by 192 pixels with a device pixel ratio of 2
    // measures 71 by 96.
    return picture_.isNull() ? QSize() : picture_.deviceIndependentSize().toSize();
}

QRect TDragOverlay::PictureRect() const
{
    if (picture_.isNull())
        return {};
    return {mapFromGlobal(PictureTopLeft()), PictureSize()};
}

void TDragOverlay::Begin(const QImage& picture, QPoint hotSpot, const QRect& pointerRect, QPoint screenPos)
{
    const QRect before = bActive_ ? PictureRect() : QRect();
    picture_ = picture;
    hotSpot_ = hotSpot;
    pointerRect_ = pointerRect;
    pointer_ = ClampToRect(screenPos, pointerRect_);
    bActive_ = true;
    if (confinement_ && !pointerRect_.isEmpty())
        confinement_->Confine(pointerRect_);
    if (QWidget* window = parentWidget())
        setGeometry(window->rect());
    // Controls the window adds later would otherwise cover the picture.
    raise();
    show();
    UpdatePicture(before);
}

void TDragOverlay::MoveTo(QPoint screenPos)
{
    if (!bActive_)
        return;
    const QPoint pos = ClampToRect(screenPos, pointerRect_);
    // A pointer moving outside the rectangle can clamp to the same point again, which needs no
    // repaint.
    if (pos == pointer_)
        return;
    const QRect before = PictureRect();
    pointer_ = pos;
    UpdatePicture(before);
}

void TDragOverlay::End()
{
    // Comes before the active check, so the pointer is released even when no drag is shown.
    if (confinement_)
        confinement_->Release();
    if (!bActive_)
        return;
    bActive_ = false;
    const QRect before = PictureRect();
    hide();
    update(before);
}

void TDragOverlay::UpdatePicture(const QRect& before)
{
    // Only the old and new places of the picture change; the board below need
    // not be repainted whole on every move.
    if (!before.isEmpty())
        update(before);
    update(PictureRect());
}

void TDragOverlay::paintEvent(QPaintEvent* event)
{
    if (!bActive_ || picture_.isNull())
        return;
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.drawImage(PictureRect().topLeft(), picture_);
}

bool TDragOverlay::eventFilter(QObject* watched, QEvent* event)
{
    // The resize is only watched, not consumed, so the window still handles it.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

} // namespace tarnwick
