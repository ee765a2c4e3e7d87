/*
 * Draws a bar that works as a sort button for one direction, fixed at construction. A left press
 * sets the pressed state, which swaps the bar's two colours and turns its bevel inward; the
 * release clears it and sends Clicked if the pointer is still over the bar. The painting code
 * reads the same pressed flag, so SetPressed is where a change of state reaches the screen.
 */
#include "SortBar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

#include <algorithm>

namespace tarnwick {

TSortBar::TSortBar(TDirection direction, QWidget* parent) : QWidget(parent), direction_(direction)
{
    const bool bHighToLow = direction_ == TDirection::HighToLow;
    setObjectName(bHighToLow ? QStringLiteral("Panel12") : QStringLiteral("Panel13"));
    setFixedSize(bHighToLow ? Panel12Width : Panel13Width, BarHeight);
}

QString TSortBar::Hint() const
{
    return QString::fromLatin1(direction_ == TDirection::HighToLow ? Panel12Hint : Panel13Hint);
}

QColor TSortBar::BarColour() const
{
    return palette().color(QPalette::Active, bPressed_ ? QPalette::HighlightedText : QPalette::Highlight);
}

QColor TSortBar::GlyphColour() const
{
    return palette().color(QPalette::Active, bPressed_ ? QPalette::Highlight : QPalette::HighlightedText);
}

void TSortBar::SetPressed(bool pressed)
{
    // An unchanged state needs no second synchronous paint.
    if (bPressed_ == pressed)
        return;
    bPressed_ = pressed;
    // Repaint at once: the flash lasts only as long as the button is held.
    repaint();
}

void TSortBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = rect();
    painter.fillRect(area, BarColour());

    // A one-pixel bevel, raised at rest and sunk while pressed.
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Dark);
    painter.setPen(bPressed_ ? dark : light);
    painter.drawLine(area.topLeft(), area.topRight());
    painter.drawLine(area.topLeft(), area.bottomLeft());
    painter.setPen(bPressed_ ? light : dark);
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.drawLine(area.topRight(), area.bottomRight());

    // A ramp like a little bar chart: tall where the high cards go, falling
    // towards the low ones.
    const int glyphWidth = std::max(1, area.width() - 6);
    // Four pixels stay free above and below up to a bar height of 29, where the 21-pixel cap
    // starts to hold: 29 - 8 = 21.
    const int glyphHeight = std::min(21, area.height() - 8);
    const int left = area.left() + (area.width() - glyphWidth) / 2;
    const int top = area.top() + (area.height() - glyphHeight) / 2;
    const int right = left + glyphWidth - 1;
    const int bottom = top + glyphHeight - 1;
    QPolygon ramp;
    if (direction_ == TDirection::HighToLow)
        ramp << QPoint(left, top) << QPoint(left, bottom) << QPoint(right, bottom);
    else
        ramp << QPoint(right, top) << QPoint(right, bottom) << QPoint(left, bottom);
    painter.setPen(Qt::NoPen);
    painter.setBrush(GlyphColour());
    painter.drawPolygon(ramp);
}

void TSortBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    SetPressed(true);
    event->accept();
}

void TSortBar::mouseReleaseEvent(QMouseEvent* event)
{
    // A release without a left press on this bar first is passed on and sends nothing.
    if (event->button() != Qt::LeftButton || !bPressed_) {
        event->ignore();
        return;
    }
    SetPressed(false);
    event->accept();
    // Dragging off the bar before letting go cancels the click. The signal goes out last, when the
    // pressed state is already cleared.
    if (rect().contains(event->position().toPoint()))
        emit Clicked(direction_);
}

} // namespace tarnwick
