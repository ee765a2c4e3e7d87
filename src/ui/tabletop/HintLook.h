#pragma once
// The look of a hint, on the rack's cards and on the board's ghost cards
// alike: magenta corner brackets edged in white, inside the card. The
// keyboard's frames are whole yellow rectangles with black edges at the card's
// rim, so the two never look alike, not even in grey, and the brackets leave
// the card's rank and suit in the middle free.

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRectF>

#include <algorithm>

namespace tarnwick {

inline const QColor HintColour(200, 0, 200);

// `card` is the face the hint marks; the brackets keep 3 pixels inside it, so
// a keyboard frame around the same card stays whole.
inline void DrawHintFrame(QPainter& painter, const QRectF& card)
{
    const QRectF box = card.adjusted(6.5, 6.5, -6.5, -6.5);
    const qreal arm = std::min(10.0, std::min(box.width(), box.height()) / 3.0);
    QPainterPath brackets;
    const auto corner = [&brackets](QPointF at, qreal dx, qreal dy, qreal length) {
        brackets.moveTo(at + QPointF(dx * length, 0));
        brackets.lineTo(at);
        brackets.lineTo(at + QPointF(0, dy * length));
    };
    corner(box.topLeft(), 1, 1, arm);
    corner(box.topRight(), -1, 1, arm);
    corner(box.bottomLeft(), 1, -1, arm);
    corner(box.bottomRight(), -1, -1, arm);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 6.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawPath(brackets);
    painter.setPen(QPen(HintColour, 3.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawPath(brackets);
    painter.restore();
}

} // namespace tarnwick
