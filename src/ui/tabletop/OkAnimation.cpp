/*
 * Draws a tick mark as vector strokes and turns a running counter into the frame to show. Tick
 * picks the frame before it advances the counter, so the frame returned belongs to the count
 * before the call. FrameIcon goes through Icon and Glyph again only when the pixel ratio changes,
 * and hands out the stored icons otherwise.
 */
#include "tabletop/OkAnimation.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

namespace tarnwick {

int TOkAnimation::ChooseFrame(int animFrame, bool okEnabled, bool legalMoveOnBoard, int swapMarks)
{
    // The second modulo brings negative counters into range: -1 % 4 is -1, plus 4 gives 3.
    if ((okEnabled && legalMoveOnBoard) || swapMarks > 0)
        return ((animFrame % FrameCount) + FrameCount) % FrameCount;
    return 0;
}

int TOkAnimation::Tick(bool okEnabled, bool legalMoveOnBoard, int swapMarks)
{
    const int frame = ChooseFrame(AnimFrame_, okEnabled, legalMoveOnBoard, swapMarks);
    AnimFrame_ = NextFrame(AnimFrame_);
    return frame;
}

const QIcon& TOkAnimation::FrameIcon(int frame, qreal devicePixelRatio)
{
    // iconRatio_ starts at 0, so the first call with a real ratio fills all the frames. frame
    // indexes the array directly and must be 0 ... 3, as Tick returns it.
    if (iconRatio_ != devicePixelRatio) {
        for (int i = 0; i < FrameCount; ++i)
            icons_[static_cast<std::size_t>(i)] = Icon(i, devicePixelRatio);
        iconRatio_ = devicePixelRatio;
    }
    return icons_[static_cast<std::size_t>(frame)];
}

namespace {

// The tick's corners in the 16 x 16 glyph.
constexpr QPointF TickStart(2.5, 8.5);
constexpr QPointF TickBottom(6.0, 12.5);
constexpr QPointF TickEnd(13.5, 3.0);

QPainterPath TickPath(int frame)
{
    QPainterPath path;
    // An empty path strokes nothing, which leaves the glyph fully transparent.
    if (frame == 1)
        return path;
    path.moveTo(TickStart);
    path.lineTo(TickBottom);
    // Half the long stroke ends midway between its corners, at (9.75, 7.75).
    if (frame == 3)
        path.lineTo(QLineF(TickBottom, TickEnd).pointAt(0.5));
    else if (frame == 0)
        path.lineTo(TickEnd);
    return path;
}

void StrokeTick(QPainter& painter, const QPainterPath& path, const QColor& colour, QPointF offset)
{
    QPen pen(colour, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path.translated(offset));
}

} // namespace

QPixmap TOkAnimation::Glyph(int frame, bool enabled, qreal devicePixelRatio)
{
    const qreal dpr = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    QPixmap pixmap(qRound(GlyphSize * dpr), qRound(GlyphSize * dpr));
    // With the ratio set before painting starts, the painter works in 16 x 16 units whatever the
    // pixel count: at 1.25 the pixmap has 20 x 20 pixels.
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath path = TickPath(((frame % FrameCount) + FrameCount) % FrameCount);
    if (enabled) {
        // The offset shadow goes first, so that the tick itself covers it.
        StrokeTick(painter, path, QColor(0x80, 0x00, 0x00, 0x90), QPointF(0.8, 0.8));
        StrokeTick(painter, path, QColor(0xE0, 0x10, 0x10), QPointF(0, 0));
    } else {
        StrokeTick(painter, path, Qt::white, QPointF(1, 1));
        StrokeTick(painter, path, QColor(0x80, 0x80, 0x80), QPointF(0, 0));
    }
    return pixmap;
}

QIcon TOkAnimation::Icon(int frame, qreal devicePixelRatio)
{
    QIcon icon;
    icon.addPixmap(Glyph(frame, true, devicePixelRatio), QIcon::Normal);
    icon.addPixmap(Glyph(frame, false, devicePixelRatio), QIcon::Disabled);
    return icon;
}

} // namespace tarnwick
