/*
 * Paints a narrow bar from two palette colours that trade places while it is pressed, and turns a
 * left press and release into one Clicked signal. The press sets bPressed_, which the colours and
 * the bevel read when painting; the release clears it and then decides whether it was a click. The
 * direction given at construction settles the name, width, hint and letters, and goes out with the
 * signal.
 */
#include "tabletop/SortBar.h"

#include "controls/UiFonts.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>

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
    // The Active group is named outright, so the bar keeps its colours when the window is
    // inactive.
    return palette().color(QPalette::Active, bPressed_ ? QPalette::HighlightedText : QPalette::Highlight);
}

QColor TSortBar::GlyphColour() const
{
    return palette().color(QPalette::Active, bPressed_ ? QPalette::Highlight : QPalette::HighlightedText);
}

void TSortBar::SetPressed(bool pressed)
{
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

    // What the bar does, read from top to bottom like the rack it leaves:
    // "A", an arrow, "2" for the highest card first; "2", an arrow, "A" for the lowest.
    const bool bHighFirst = direction_ == TDirection::HighToLow;
    const QColor glyph = GlyphColour();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(ArialBold(10));
    painter.setPen(glyph);
    // For an 11 x 49 bar this leaves x 1 ... 9 and y 2 ... 46.
    const QRect inner = area.adjusted(1, 2, -1, -2);
    const int letterHeight = 12;
    painter.drawText(QRect(inner.left(), inner.top(), inner.width(), letterHeight), Qt::AlignCenter,
                     bHighFirst ? QStringLiteral("A") : QStringLiteral("2"));
    // QRect::bottom() is the last row inside, hence the + 1: the lower letter takes rows 35 ...
    // 46.
    painter.drawText(QRect(inner.left(), inner.bottom() - letterHeight + 1, inner.width(), letterHeight),
                     Qt::AlignCenter, bHighFirst ? QStringLiteral("2") : QStringLiteral("A"));
    // Dividing by 2.0 keeps the half pixel: a width of 11 centres the arrow at 5.5.
    const qreal x = area.left() + area.width() / 2.0;
    const qreal top = inner.top() + letterHeight + 2.0;
    const qreal bottom = inner.bottom() - letterHeight - 1.0;
    painter.setPen(QPen(glyph, 1.5, Qt::SolidLine, Qt::FlatCap));
    // The shaft runs from y 16 to 30 and the head starts at 29, so the two overlap and no gap
    // shows.
    painter.drawLine(QPointF(x, top), QPointF(x, bottom - 3.0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glyph);
    painter.drawPolygon(
        QPolygonF{QPointF(x - 3.5, bottom - 4.0), QPointF(x + 3.5, bottom - 4.0), QPointF(x, bottom + 0.5)});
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
    // A release counts only after a left press on this bar.
    if (event->button() != Qt::LeftButton || !bPressed_) {
        event->ignore();
        return;
    }
    // The bar is back at rest before the signal goes out, so a slow receiver does not leave it
    // looking pressed.
    SetPressed(false);
    event->accept();
    // The mouse stays grabbed while the button is held, so a release outside still arrives here;
    // it ends the press without a click.
    if (rect().contains(event->position().toPoint()))
        emit Clicked(direction_);
}

} // namespace tarnwick
