/*
 * Paints three small pictures straight from numbers, with no image files: a jester's head, a
 * lettered disc and a prohibition sign. Each Make function asks NewImage for a canvas at the given
 * density, opens a painter on it and lays shapes from back to front in logical units, so the same
 * coordinates serve at every density. Order matters throughout, because later shapes hide the
 * rough edges of earlier ones. The pen and brush stay set from one step to the next, so a step
 * that needs others must set them itself.
 */
#include "art/FacePictures.h"

#include "art/ArtCanvas.h"
#include "art/CardArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace tarnwick::artwork {

namespace {

const QColor Outline(52, 32, 18);

// The highlight sits up and to the left of the middle, as if lit from there. With radius 2 the
// gradient starts 0.7 left and 0.8 up and ends 2.6 away, while the far rim is about 3.1 away, so
// the lower right edge keeps the darkest gold.
void DrawBell(QPainter& p, QPointF centre, qreal radius)
{
    QRadialGradient gold(centre - QPointF(radius * 0.35, radius * 0.4), radius * 1.3);
    gold.setColorAt(0.0, QColor(255, 246, 190));
    gold.setColorAt(0.45, QColor(245, 196, 48));
    gold.setColorAt(1.0, QColor(168, 112, 10));
    p.setPen(QPen(Outline, 0.6));
    p.setBrush(gold);
    p.drawEllipse(centre, radius, radius);
}

// One lobe of the jester's cap, from the headband out to a belled tip.
void DrawCapLobe(QPainter& p, const QPainterPath& lobe, QColor light, QColor dark, QPointF from, QPointF to)
{
    // The gradient runs between two points in picture coordinates, not along the path, so the
    // caller must pass points that match the lobe: the light colour falls at the first, the dark
    // one at the second.
    QLinearGradient cloth(from, to);
    cloth.setColorAt(0.0, light);
    cloth.setColorAt(1.0, dark);
    p.setPen(QPen(Outline, 0.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(cloth);
    p.drawPath(lobe);
}

} // namespace

// A jester's head: three-pointed belled cap, smiling face, pointed collar. It
// stays below the top 14 pixels, where the face's "Joker" label goes.
QImage MakeJester(qreal dpr)
{
    QImage image = NewImage(FaceWidth, FaceHeight, dpr);
    QPainter p(&image);
    Antialias(p);
    const qreal cx = ArtCentreX;

    // Cap lobes: left and right in crimson, the middle in royal purple.
    QPainterPath left;
    left.moveTo(cx - 8.5, 26.0);
    left.cubicTo(cx - 12.5, 24.5, cx - 15.5, 22.0, cx - 17.0, 17.0);
    left.cubicTo(cx - 12.0, 18.0, cx - 7.5, 19.5, cx - 3.0, 24.5);
    left.closeSubpath();
    QPainterPath right;
    right.moveTo(cx + 8.5, 26.0);
    right.cubicTo(cx + 12.5, 24.5, cx + 15.5, 22.0, cx + 17.0, 17.0);
    right.cubicTo(cx + 12.0, 18.0, cx + 7.5, 19.5, cx + 3.0, 24.5);
    right.closeSubpath();
    QPainterPath middle;
    middle.moveTo(cx - 5.5, 25.0);
    middle.cubicTo(cx - 4.5, 21.0, cx - 2.0, 18.0, cx, 16.2);
    middle.cubicTo(cx + 2.0, 18.0, cx + 4.5, 21.0, cx + 5.5, 25.0);
    middle.closeSubpath();
    // The middle lobe goes last so that it covers the inner ends of the side lobes, which reach to
    // 3 from the centre while its own base starts at 5.5. The bells follow, to sit on top of the
    // tips.
    DrawCapLobe(p, left, QColor(238, 64, 60), QColor(150, 16, 24), {cx - 4, 24}, {cx - 17, 17});
    DrawCapLobe(p, right, QColor(238, 64, 60), QColor(150, 16, 24), {cx + 4, 24}, {cx + 17, 17});
    DrawCapLobe(p, middle, QColor(150, 92, 210), QColor(72, 26, 120), {cx, 25}, {cx, 16});
    DrawBell(p, {cx - 17.0, 17.0}, 2.0);
    DrawBell(p, {cx + 17.0, 17.0}, 2.0);
    DrawBell(p, {cx, 15.6}, 1.9);

    // Collar: a ring of points in the cap's colours, under the chin.
    const int points = 7;
    // Seven teeth share a width of 24 centred on cx, about 3.43 each. The collar is painted before
    // the face, whose ellipse reaches down to 41.1 and so covers the middle of the teeth's
    // straight top edge at 40.
    const qreal collarLeft = cx - 12.0;
    const qreal step = 24.0 / points;
    for (int k = 0; k < points; ++k) {
        QPainterPath tooth;
        const qreal x0 = collarLeft + k * step;
        // Each tooth is widened by 0.6 on both sides, so neighbours overlap by 1.2 at the top and
        // no gap shows between them.
        tooth.moveTo(x0 - 0.6, 40.0);
        tooth.lineTo(x0 + step + 0.6, 40.0);
        tooth.lineTo(x0 + step / 2, 45.6);
        tooth.closeSubpath();
        QLinearGradient cloth(0, 40, 0, 45.6);
        // With an odd number of teeth, the alternation starts and ends in crimson, which keeps the
        // collar symmetrical.
        const bool crimson = k % 2 == 0;
        cloth.setColorAt(0.0, crimson ? QColor(238, 64, 60) : QColor(150, 92, 210));
        cloth.setColorAt(1.0, crimson ? QColor(150, 16, 24) : QColor(72, 26, 120));
        p.setPen(QPen(Outline, 0.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(cloth);
        p.drawPath(tooth);
    }

    // Face.
    const QPointF faceCentre(cx, 33.2);
    QRadialGradient skin(faceCentre - QPointF(2.0, 2.5), 9.5);
    skin.setColorAt(0.0, QColor(255, 236, 214));
    skin.setColorAt(0.7, QColor(246, 204, 166));
    skin.setColorAt(1.0, QColor(222, 166, 122));
    p.setPen(QPen(Outline, 0.7));
    p.setBrush(skin);
    p.drawEllipse(faceCentre, 7.4, 7.9);

    // Rosy cheeks.
    QRadialGradient blush(QPointF(0, 0), 2.2);
    blush.setColorAt(0.0, QColor(236, 96, 110, 170));
    blush.setColorAt(1.0, QColor(236, 96, 110, 0));
    // The blush gradient is built around the origin, so the painter is moved to each cheek instead
    // of building two gradients. Without save and restore the second move would add to the first
    // and put the right cheek in the wrong place.
    for (qreal side : {-1.0, 1.0}) {
        p.save();
        p.translate(cx + side * 4.4, 35.6);
        p.setPen(Qt::NoPen);
        p.setBrush(blush);
        p.drawEllipse(QPointF(0, 0), 2.2, 2.2);
        p.restore();
    }

    // Merry eyes: closed arcs with a lash of a wink.
    p.setBrush(Qt::NoBrush);
    // The brush was switched off just before because drawPath also fills an open curve, as if its
    // ends were joined; the eyes and brows must stay bare lines.
    p.setPen(QPen(QColor(40, 24, 16), 0.9, Qt::SolidLine, Qt::RoundCap));
    for (qreal side : {-1.0, 1.0}) {
        QPainterPath eye;
        const qreal ex = cx + side * 2.9;
        eye.moveTo(ex - 1.5, 31.9);
        // A quadratic curve rises only halfway to its control point: from 31.9 towards 30.2 the
        // lid peaks at 31.05.
        eye.quadTo(ex, 30.2, ex + 1.5, 31.9);
        p.drawPath(eye);
    }
    // Eyebrows raised in mischief.
    p.setPen(QPen(QColor(90, 52, 30), 0.7, Qt::SolidLine, Qt::RoundCap));
    for (qreal side : {-1.0, 1.0}) {
        QPainterPath brow;
        const qreal bx = cx + side * 3.0;
        // Multiplying the offsets by side mirrors the brows. Both start 1.4 from the centre line
        // and end 4.8 from it, with the outer end slightly higher.
        brow.moveTo(bx - side * 1.6, 29.2);
        brow.quadTo(bx, 27.9, bx + side * 1.8, 28.9);
        p.drawPath(brow);
    }

    // Nose, a round red button.
    QRadialGradient nose(QPointF(cx - 0.4, 33.6), 1.6);
    nose.setColorAt(0.0, QColor(255, 150, 140));
    nose.setColorAt(1.0, QColor(196, 30, 40));
    p.setPen(QPen(QColor(120, 20, 24), 0.4));
    p.setBrush(nose);
    p.drawEllipse(QPointF(cx, 34.1), 1.35, 1.35);

    // A wide grin.
    QPainterPath grin;
    grin.moveTo(cx - 4.3, 36.6);
    // Two curves between the same corners make a crescent: the lower one sags to 38.75 in the
    // middle, the returning one only to 37.6, and the mouth narrows to a point at each side.
    grin.quadTo(cx, 40.9, cx + 4.3, 36.6);
    grin.quadTo(cx, 38.6, cx - 4.3, 36.6);
    p.setPen(QPen(QColor(110, 22, 26), 0.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(150, 30, 36));
    p.drawPath(grin);

    // Headband across the brow, over the top of the face.
    const QRectF band(cx - 9.2, 24.0, 18.4, 3.6);
    QLinearGradient gold(0, band.top(), 0, band.bottom());
    gold.setColorAt(0.0, QColor(255, 234, 140));
    gold.setColorAt(0.5, QColor(236, 182, 40));
    gold.setColorAt(1.0, QColor(160, 106, 14));
    p.setPen(QPen(Outline, 0.6));
    p.setBrush(gold);
    p.drawRoundedRect(band, 1.6, 1.6);
    p.setPen(Qt::NoPen);
    for (int k = -2; k <= 2; ++k) {
        QPainterPath gem;
        const QPointF c(cx + k * 3.6, band.center().y());
        gem.moveTo(c + QPointF(0, -1.1));
        gem.lineTo(c + QPointF(0.9, 0));
        gem.lineTo(c + QPointF(0, 1.1));
        gem.lineTo(c + QPointF(-0.9, 0));
        gem.closeSubpath();
        // The test compares with 0 because k goes negative and -1 % 2 is -1 in C++, not 1. Red
        // gems fall at -2, 0 and 2, purple ones at -1 and 1.
        p.setBrush(k % 2 == 0 ? QColor(180, 20, 36) : QColor(96, 40, 150));
        p.drawPath(gem);
    }
    return image;
}

// START HERE in yellow capitals on a glossy dark red disc.
QImage MakeStartHere(qreal dpr)
{
    QImage image = NewImage(FaceWidth, FaceHeight, dpr);
    QPainter p(&image);
    Antialias(p);
    const QPointF centre(ArtCentreX, ArtHeight / 2.0);
    const qreal radius = 19.6;

    // Drop shadow on the felt.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawEllipse(centre + QPointF(0.8, 1.1), radius, radius);

    QRadialGradient disc(centre - QPointF(3.0, 5.0), radius * 1.35);
    disc.setColorAt(0.0, QColor(214, 48, 40));
    disc.setColorAt(0.55, QColor(140, 14, 18));
    disc.setColorAt(1.0, QColor(58, 0, 4));
    p.setBrush(disc);
    p.setPen(QPen(QColor(40, 0, 0), 0.8));
    p.drawEllipse(centre, radius, radius);
    // A thin gold ring inside the rim.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(236, 190, 70, 220), 0.8));
    p.drawEllipse(centre, radius - 2.2, radius - 2.2);

    QFont font = SansFont(10);
    font.setLetterSpacing(QFont::AbsoluteSpacing, -0.2);
    p.setFont(font);
    // The metrics copy the font as it is now, so the letter spacing has to be set before this line
    // for the centring to count it.
    const QFontMetricsF metrics(font);
    // Draws one word as a path, first as a dark offset shadow and then in yellow. The gradient is
    // tied to the baseline, so both words get the same shading at their different heights.
    auto line = [&](const QString& text, qreal baseline) {
        const qreal x = centre.x() - metrics.horizontalAdvance(text) / 2.0 + 0.15;
        QPainterPath path;
        path.addText(QPointF(x, baseline), font, text);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 0, 0, 200));
        p.drawPath(path.translated(0.6, 0.8));
        QLinearGradient yellow(0, baseline - 8, 0, baseline);
        yellow.setColorAt(0.0, QColor(255, 248, 150));
        yellow.setColorAt(1.0, QColor(255, 204, 0));
        p.setBrush(yellow);
        p.drawPath(path);
    };
    line(QStringLiteral("START"), centre.y() - 1.2);
    line(QStringLiteral("HERE"), centre.y() + 9.6);

    // A small star over the words.
    const QPainterPath star = StarPath(centre - QPointF(0, 12.2), 3.2, 1.35);
    p.setPen(QPen(QColor(120, 70, 0), 0.4));
    p.setBrush(QColor(255, 214, 40));
    p.drawPath(star);

    // Gloss on the upper half.
    QLinearGradient gloss(0, centre.y() - radius, 0, centre.y());
    gloss.setColorAt(0.0, QColor(255, 255, 255, 70));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    p.drawEllipse(QRectF(centre.x() - radius * 0.78, centre.y() - radius + 1.2, radius * 1.56, radius * 0.95));
    return image;
}

// A red prohibition sign: ring and diagonal bar over a pale disc.
QImage MakeNoEntry(qreal dpr)
{
    QImage image = NewImage(FaceWidth, FaceHeight, dpr);
    QPainter p(&image);
    Antialias(p);
    const QPointF centre(ArtCentreX, ArtHeight / 2.0);
    const qreal outer = 15.5;
    const qreal ringWidth = 3.8;

    QPainterPath ring;
    ring.addEllipse(centre, outer, outer);
    QPainterPath hole;
    hole.addEllipse(centre, outer - ringWidth, outer - ringWidth);
    QPainterPath bar;
    {
        // The bar is made longer than the hole on purpose: it reaches 13.6 from the centre, the
        // hole only 11.7. Cutting it with the hole then gives it curved ends that meet the ring.
        const qreal half = outer - ringWidth / 2;
        const qreal w = ringWidth * 0.95;
        QPainterPath rect;
        rect.addRect(QRectF(-half, -w / 2, 2 * half, w));
        QTransform turn;
        // Qt applies the call made last to the points first, so the bar turns about the origin and
        // is then moved to the centre. Swapping the two calls would swing it away from the sign.
        turn.translate(centre.x(), centre.y());
        turn.rotate(45);
        bar = turn.map(rect).intersected(hole);
    }
    const QPainterPath sign = ring.subtracted(hole).united(bar);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawEllipse(centre + QPointF(0.9, 1.2), outer, outer);

    QRadialGradient pale(centre - QPointF(3, 4), outer * 1.2);
    pale.setColorAt(0.0, QColor(255, 255, 255, 245));
    pale.setColorAt(1.0, QColor(222, 226, 236, 235));
    p.setBrush(pale);
    // The pale disc ends at 13.6, midway under the ring that covers 11.7 to 15.5, so its own edge
    // is hidden once the sign is drawn.
    p.drawEllipse(centre, outer - ringWidth / 2, outer - ringWidth / 2);

    QRadialGradient red(centre - QPointF(4, 6), outer * 1.6);
    red.setColorAt(0.0, QColor(255, 84, 70));
    red.setColorAt(0.6, QColor(214, 16, 20));
    red.setColorAt(1.0, QColor(140, 0, 8));
    p.setPen(QPen(QColor(96, 0, 4), 0.6));
    p.setBrush(red);
    p.drawPath(sign);
    return image;
}

} // namespace tarnwick::artwork
