#pragma once
// The keyboard's focus frame, drawn by the board widget around a square and by
// a rack slot around its card. The frame of the area the arrow keys move now
// is solid; the other area's is dashed, so the player sees both ends of the
// next drop: which card, and where it goes.

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRect>

namespace tarnwick {

enum class TFocusLook : unsigned char {
    None,
    Active,  // the arrow keys move this frame
    Waiting, // the other end of the next drop
};

// Fills the band between `outer` and `outer` shrunk by `width` on every side.
inline void FillFocusRing(QPainter& painter, const QRect& outer, int width, const QColor& colour)
{
    QPainterPath ring;
    ring.setFillRule(Qt::OddEvenFill);
    ring.addRect(QRectF(outer));
    ring.addRect(QRectF(outer.adjusted(width, width, -width, -width)));
    painter.fillPath(ring, colour);
}

inline void DrawFocusFrame(QPainter& painter, const QRect& area, TFocusLook look)
{
    if (look == TFocusLook::None || area.width() < 6 || area.height() < 6)
        return;
    painter.save();
    painter.setBrush(Qt::NoBrush);
    // Black edges around the yellow, so the frame shows on light cards and dark squares alike.
    const QColor yellow(255, 214, 0);
    if (look == TFocusLook::Active) {
        FillFocusRing(painter, area, 5, Qt::black);
        FillFocusRing(painter, area.adjusted(1, 1, -1, -1), 3, yellow);
        painter.restore();
        return;
    }
    // Yellow dashes on a black line.
    const QRectF line = QRectF(area).adjusted(1, 1, -1, -1);
    painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawRect(line);
    painter.setPen(QPen(yellow, 2, Qt::DashLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawRect(line);
    painter.restore();
}

} // namespace tarnwick
