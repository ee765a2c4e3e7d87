#include "art/CardArt.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tarnwick {

namespace {

constexpr char16_t Club = u'\u2663';
constexpr char16_t Diamond = u'\u2666';
constexpr char16_t Heart = u'\u2665';
constexpr char16_t Spade = u'\u2660';
constexpr QRgb Black = 0xFF000000;
constexpr QRgb Red = 0xFFFF0000;

constexpr QRgb Maroon = 0xFF800000;
constexpr QRgb Grey = 0xFF808080;
constexpr QRgb Silver = 0xFFC0C0C0;
constexpr QRgb Green = 0xFF008000;

// The artwork is laid out for the 43 x 46 picture that the fixed board gives;
// the work bitmap around it only pads.
constexpr qreal ArtWidth = 43.0;
constexpr qreal ArtHeight = 46.0;
constexpr qreal ArtCentreX = ArtWidth / 2.0;

const QColor Outline(52, 32, 18);

QFont SansFont(int pixels)
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    font.setPixelSize(pixels);
    return font;
}

QFont SuitFont(int pixels)
{
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    return font;
}

QImage NewImage(qreal width, qreal height, qreal dpr)
{
    QImage image(qRound(width * dpr), qRound(height * dpr), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(dpr);
    return image;
}

void Antialias(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

// A stable hash of a pixel position, 0 ... 1: textures come out the same on
// every run and every machine.
double Noise(int x, int y, std::uint32_t seed)
{
    std::uint32_t h = seed * 0x9E3779B9u ^ static_cast<std::uint32_t>(x) * 0x85EBCA6Bu ^
                      static_cast<std::uint32_t>(y) * 0xC2B2AE35u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return static_cast<double>(h & 0xFFFFFFu) / static_cast<double>(0xFFFFFFu);
}

// Smoothly interpolated noise on a grid of `cell` logical pixels.
double ValueNoise(double x, double y, double cell, std::uint32_t seed)
{
    const double gx = x / cell;
    const double gy = y / cell;
    const int x0 = static_cast<int>(std::floor(gx));
    const int y0 = static_cast<int>(std::floor(gy));
    const double fx = gx - x0;
    const double fy = gy - y0;
    const double sx = fx * fx * (3 - 2 * fx);
    const double sy = fy * fy * (3 - 2 * fy);
    const double top = Noise(x0, y0, seed) * (1 - sx) + Noise(x0 + 1, y0, seed) * sx;
    const double bottom = Noise(x0, y0 + 1, seed) * (1 - sx) + Noise(x0 + 1, y0 + 1, seed) * sx;
    return top * (1 - sy) + bottom * sy;
}

int Channel(double v)
{
    return std::clamp(static_cast<int>(std::lround(v)), 0, 255);
}

// ---------------------------------------------------------------- backgrounds

// White card stock with soft grey bands at the top and bottom edges.
QImage MakeWhiteCard(qreal dpr)
{
    QImage image = NewImage(WorkWidth, WorkHeight, dpr);
    QPainter p(&image);
    QLinearGradient shade(0, 0, 0, ArtHeight);
    const qreal band = 7.0 / ArtHeight;
    shade.setColorAt(0.0, QColor(206, 208, 212));
    shade.setColorAt(band * 0.45, QColor(236, 237, 239));
    shade.setColorAt(band, QColor(255, 255, 255));
    shade.setColorAt(0.5, QColor(255, 255, 253));
    shade.setColorAt(1.0 - band, QColor(252, 252, 250));
    shade.setColorAt(1.0 - band * 0.45, QColor(232, 233, 235));
    shade.setColorAt(1.0, QColor(196, 198, 202));
    p.fillRect(QRectF(0, 0, WorkWidth, WorkHeight), shade);
    // A faint darker rim on the right gives the card some body against the board.
    p.fillRect(QRectF(ArtWidth - 1, 0, 1, ArtHeight), QColor(0, 0, 0, 28));
    return image;
}

// A basket weave: squares of two strands, alternately running across and down,
// each strand rounded by a light-to-dark gradient and shaded where it dives
// under its neighbour.
QImage MakeWoven(qreal dpr, QColor light, QColor mid, QColor dark)
{
    QImage image = NewImage(WorkWidth, WorkHeight, dpr);
    QPainter p(&image);
    Antialias(p);
    p.fillRect(QRectF(0, 0, WorkWidth, WorkHeight), dark);
    const qreal cell = 6.0;
    const qreal strand = cell / 2.0;
    for (int j = 0; j * cell < WorkHeight; ++j) {
        for (int i = 0; i * cell < WorkWidth; ++i) {
            const qreal x = i * cell;
            const qreal y = j * cell;
            const bool across = (i + j) % 2 == 0;
            for (int k = 0; k < 2; ++k) {
                const QRectF r = across ? QRectF(x, y + k * strand, cell, strand)
                                        : QRectF(x + k * strand, y, strand, cell);
                QLinearGradient round = across ? QLinearGradient(r.left(), r.top(), r.left(), r.bottom())
                                               : QLinearGradient(r.left(), r.top(), r.right(), r.top());
                round.setColorAt(0.0, mid);
                round.setColorAt(0.4, light);
                round.setColorAt(1.0, dark);
                p.fillRect(r.adjusted(across ? 0.0 : 0.15, across ? 0.15 : 0.0, across ? 0.0 : -0.15,
                                      across ? -0.15 : 0.0),
                           round);
                // The strand's ends dip under the crossing strands.
                QLinearGradient dip = across ? QLinearGradient(r.left(), 0, r.right(), 0)
                                             : QLinearGradient(0, r.top(), 0, r.bottom());
                QColor shadow = dark.darker(130);
                shadow.setAlpha(120);
                QColor clear = shadow;
                clear.setAlpha(0);
                dip.setColorAt(0.0, shadow);
                dip.setColorAt(0.22, clear);
                dip.setColorAt(0.78, clear);
                dip.setColorAt(1.0, shadow);
                p.fillRect(r, dip);
            }
        }
    }
    return image;
}

// Billiard felt: a deep green with soft cloudy patches, a fine grain drawn per
// device pixel (so it stays fine at any density), and a slightly darker rim.
QImage MakeFelt(qreal dpr)
{
    QImage image = NewImage(WorkWidth, WorkHeight, dpr);
    const QColor base(20, 86, 44);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const double lx = x / dpr;
            const double ly = y / dpr;
            const double cloud = (ValueNoise(lx, ly, 7.0, 11) - 0.5) * 14.0 + (ValueNoise(lx, ly, 2.5, 23) - 0.5) * 8.0;
            const double grain = (Noise(x, y, 37) - 0.5) * 16.0;
            // Fibres lying mostly one way: a faint diagonal streak.
            const double fibre = (ValueNoise(lx * 0.35 + ly, ly * 0.35 - lx * 0.2, 1.2, 41) - 0.5) * 8.0;
            const double dx = (lx - ArtCentreX) / ArtWidth;
            const double dy = (ly - ArtHeight / 2.0) / ArtHeight;
            const double vignette = 1.0 - 0.5 * (dx * dx + dy * dy);
            const double lift = cloud + grain + fibre;
            line[x] = qRgb(Channel((base.red() + lift * 0.45) * vignette), Channel((base.green() + lift) * vignette),
                           Channel((base.blue() + lift * 0.6) * vignette));
        }
    }
    return image;
}

// ---------------------------------------------------------------- faces

QPainterPath StarPath(QPointF centre, qreal outer, qreal inner)
{
    QPainterPath path;
    for (int k = 0; k < 10; ++k) {
        const qreal r = k % 2 == 0 ? outer : inner;
        const qreal a = -M_PI / 2 + k * M_PI / 5;
        const QPointF pt(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        if (k == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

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
    QLinearGradient cloth(from, to);
    cloth.setColorAt(0.0, light);
    cloth.setColorAt(1.0, dark);
    p.setPen(QPen(Outline, 0.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(cloth);
    p.drawPath(lobe);
}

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
    DrawCapLobe(p, left, QColor(238, 64, 60), QColor(150, 16, 24), {cx - 4, 24}, {cx - 17, 17});
    DrawCapLobe(p, right, QColor(238, 64, 60), QColor(150, 16, 24), {cx + 4, 24}, {cx + 17, 17});
    DrawCapLobe(p, middle, QColor(150, 92, 210), QColor(72, 26, 120), {cx, 25}, {cx, 16});
    DrawBell(p, {cx - 17.0, 17.0}, 2.0);
    DrawBell(p, {cx + 17.0, 17.0}, 2.0);
    DrawBell(p, {cx, 15.6}, 1.9);

    // Collar: a ring of points in the cap's colours, under the chin.
    const int points = 7;
    const qreal collarLeft = cx - 12.0;
    const qreal step = 24.0 / points;
    for (int k = 0; k < points; ++k) {
        QPainterPath tooth;
        const qreal x0 = collarLeft + k * step;
        tooth.moveTo(x0 - 0.6, 40.0);
        tooth.lineTo(x0 + step + 0.6, 40.0);
        tooth.lineTo(x0 + step / 2, 45.6);
        tooth.closeSubpath();
        QLinearGradient cloth(0, 40, 0, 45.6);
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
    p.setPen(QPen(QColor(40, 24, 16), 0.9, Qt::SolidLine, Qt::RoundCap));
    for (qreal side : {-1.0, 1.0}) {
        QPainterPath eye;
        const qreal ex = cx + side * 2.9;
        eye.moveTo(ex - 1.5, 31.9);
        eye.quadTo(ex, 30.2, ex + 1.5, 31.9);
        p.drawPath(eye);
    }
    // Eyebrows raised in mischief.
    p.setPen(QPen(QColor(90, 52, 30), 0.7, Qt::SolidLine, Qt::RoundCap));
    for (qreal side : {-1.0, 1.0}) {
        QPainterPath brow;
        const qreal bx = cx + side * 3.0;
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
    const QFontMetricsF metrics(font);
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
        const qreal half = outer - ringWidth / 2;
        const qreal w = ringWidth * 0.95;
        QPainterPath rect;
        rect.addRect(QRectF(-half, -w / 2, 2 * half, w));
        QTransform turn;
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

// ---------------------------------------------------------------- labels

// Centred at the top of `rect`, one line, background untouched.
void DrawLabel(QPainter& p, const QRect& rect, const QString& text, const QFont& font, QRgb color)
{
    p.setFont(font);
    p.setPen(QColor::fromRgb(color));
    p.drawText(rect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, text);
}

void DrawSilverEdge(QPainter& p, int width, int height)
{
    p.fillRect(QRect(0, 0, 1, height), QColor::fromRgb(Silver));
    p.fillRect(QRect(0, 0, width, 1), QColor::fromRgb(Silver));
}

QRect Shifted(const QRect& r, int dRight, int dTop)
{
    return QRect(QPoint(r.left(), r.top() + dTop), QPoint(r.right() + dRight, r.bottom()));
}

// ---------------------------------------------------------------- deck back and stars

QPainterPath MonogramPath()
{
    QFont serif;
    serif.setFamilies({QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    serif.setStyleHint(QFont::Serif);
    serif.setBold(true);
    serif.setItalic(true);
    serif.setPixelSize(25);
    QPainterPath t;
    t.addText(0, 0, serif, QStringLiteral("T"));
    QPainterPath s;
    s.addText(0, 0, serif, QStringLiteral("S"));
    // The S tucked under the T's right arm, as one interlaced mark.
    const QRectF tb = t.boundingRect();
    const QRectF sb = s.boundingRect();
    QPainterPath mark = t.translated(-tb.left(), -tb.top());
    mark.addPath(s.translated(-sb.left() + tb.width() * 0.52, -sb.top() + tb.height() * 0.2));
    return mark;
}

void DrawMoveStar(QPainter& p, QPointF centre, qreal outer, QColor light, QColor mid, QColor dark)
{
    const QPainterPath star = StarPath(centre, outer, outer * 0.46);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawPath(star.translated(0.7, 0.9));
    QRadialGradient shine(centre - QPointF(outer * 0.3, outer * 0.35), outer * 1.1);
    shine.setColorAt(0.0, light);
    shine.setColorAt(0.45, mid);
    shine.setColorAt(1.0, dark);
    p.setPen(QPen(dark.darker(160), 0.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(shine);
    p.drawPath(star);
}

} // namespace

const std::array<TCardInfo, 56> CardInfos = [] {
    std::array<TCardInfo, 56> infos{};
    static const char* const texts[13] = {"A", "K", "Q", "J", "10", "9", "8", "7", "6", "5", "4", "3", "2"};
    static const char16_t symbols[4] = {Club, Diamond, Heart, Spade};
    static const QRgb colors[4] = {Black, Red, Red, Black};
    for (int code = 0; code < 52; ++code)
        infos[static_cast<std::size_t>(code)] = {texts[code / 4], symbols[code % 4], colors[code % 4]};
    for (int suite = 0; suite < 4; ++suite)
        infos[static_cast<std::size_t>(52 + suite)] = {"Joker", symbols[suite], colors[suite]};
    return infos;
}();

const std::array<TBoardCardInfo, 17> PremiumLabels = [] {
    std::array<TBoardCardInfo, 17> labels{};
    labels[0] = {"", u' ', Black, ""};
    static const char* const texts[4] = {"Ax3", "Kx2", "Qx2", "Jx2"};
    static const char16_t symbols[4] = {Club, Diamond, Heart, Spade};
    static const QRgb colors[4] = {Black, Red, Red, Black};
    for (int group = 0; group < 4; ++group)
        for (int suite = 0; suite < 4; ++suite)
            labels[static_cast<std::size_t>(1 + group * 4 + suite)] = {texts[group], symbols[suite], colors[suite],
                                                                       group == 0 ? "X3" : "X2"};
    return labels;
}();

QSize CardImageSize(int boardWidth, int boardHeight)
{
    return {std::clamp(boardWidth / 11 - 2, 1, WorkWidth), std::clamp(boardHeight / 11 - 2, 1, WorkHeight)};
}

TCardArt::TCardArt(qreal devicePixelRatio)
    : dpr_((std::isfinite(devicePixelRatio) && devicePixelRatio > 0.0) ? std::clamp(devicePixelRatio, 0.25, 8.0) : 1.0)
{
    whiteCard_ = MakeWhiteCard(dpr_);
    yellowCard_ = MakeWoven(dpr_, QColor(255, 250, 200), QColor(250, 228, 120), QColor(222, 186, 64));
    greenCard_ = MakeFelt(dpr_);
    purpleCard_ = MakeWoven(dpr_, QColor(150, 176, 236), QColor(82, 114, 196), QColor(34, 54, 124));
    faces_.SetImageSize(FaceWidth, FaceHeight, dpr_);
    faces_.Add(MakeJester(dpr_));
    faces_.Add(MakeStartHere(dpr_));
    faces_.Add(MakeNoEntry(dpr_));
    deckImage_ = DefaultDeckImage(dpr_);
}

void TCardArt::SetCardDeckImage(const QImage& picture)
{
    if (!picture.isNull())
        deckImage_ = picture;
}

QImage TCardArt::NewWorkImage() const
{
    return NewImage(WorkWidth, WorkHeight, dpr_);
}

void TCardArt::BuildCardFaceImages(TImageList& CardImageList, int boardWidth, int boardHeight) const
{
    const QSize size = CardImageSize(boardWidth, boardHeight);
    const int w = size.width();
    const int h = size.height();
    CardImageList.SetImageSize(w, h, dpr_);

    const QFont valueFont = SansFont(PointsToPixels(14));
    const QFont jokerFont = SansFont(PointsToPixels(10));
    const QFont suitFont = SuitFont(PointsToPixels(18));
    const QRect valueRect(QPoint(0, 1), QPoint(w - 1, 1 + h / 2 - 1));
    const int suitTop = h / 2 - h / 10;
    const QRect suitRect(QPoint(0, suitTop), QPoint(w - 1, suitTop + h - 1));

    auto face = [&](int code, bool highlighted) {
        const TCardInfo& info = CardInfos[static_cast<std::size_t>(code)];
        const bool joker = code >= 52;
        QImage work = NewWorkImage();
        QPainter p(&work);
        Antialias(p);
        p.drawImage(QPointF(0, 0), highlighted || joker ? yellowCard_ : whiteCard_);
        DrawSilverEdge(p, w, h);
        if (joker)
            faces_.Draw(p, 0, 0, 0);
        const QRgb color = joker || info.Color == Black ? Black : Maroon;
        const QString text = QString::fromLatin1(info.Text);
        const QFont& font = joker ? jokerFont : valueFont;
        DrawLabel(p, Shifted(valueRect, 2, 1), text, font, Grey);
        DrawLabel(p, valueRect, text, font, color);
        if (!joker) {
            const QString sign(QChar(info.Symbol));
            DrawLabel(p, Shifted(suitRect, 2, 1), sign, suitFont, Grey);
            DrawLabel(p, suitRect, sign, suitFont, color);
        }
        p.end();
        CardImageList.Add(work);
    };

    for (int code = 0; code < 56; ++code)
        face(code, false);
    CardImageList.Add(deckImage_);
    for (int code = 0; code < 56; ++code)
        face(code, true);
}

void TCardArt::BuildBoardSquareImages(TImageList& BoardCardImageList, const TImageList& CardImageList, int boardWidth,
                                      int boardHeight) const
{
    const QSize size = CardImageSize(boardWidth, boardHeight);
    const int w = size.width();
    const int h = size.height();
    BoardCardImageList.SetImageSize(w, h, dpr_);

    auto square = [&](const QImage& background, bool silverEdge, int face) {
        QImage work = NewWorkImage();
        QPainter p(&work);
        Antialias(p);
        p.drawImage(QPointF(0, 0), background);
        if (silverEdge)
            DrawSilverEdge(p, w, h);
        if (face >= 0)
            faces_.Draw(p, 0, 0, face);
        return work;
    };

    {
        QImage plain = square(greenCard_, true, -1);
        BoardCardImageList.Add(plain);
    }
    BoardCardImageList.Add(square(greenCard_, false, 1));
    BoardCardImageList.Add(square(purpleCard_, true, 2));

    const QFont labelFont = SansFont(PointsToPixels(12));
    const QFont suitFont = SuitFont(PointsToPixels(16));
    const QRect labelRect(QPoint(0, 4), QPoint(w - 1, 4 + h / 2 - 1));
    // The suit sign is placed by the card pictures' height. Built in the usual
    // order that equals the squares' own; a card list not built yet would put
    // the sign over the label, so the squares' height stands in for it.
    const int cardHeight = CardImageList.Count() > 0 ? CardImageList.Height() : h;
    const int suitTop = cardHeight / 2 - cardHeight / 6;
    const QRect suitRect(QPoint(0, suitTop), QPoint(w - 1, suitTop + h - 1));
    for (int k = 1; k <= 16; ++k) {
        const TBoardCardInfo& info = PremiumLabels[static_cast<std::size_t>(k)];
        QImage work = square(greenCard_, true, -1);
        QPainter p(&work);
        Antialias(p);
        const QString text = QString::fromLatin1(info.Text);
        if (bHighContrast_) {
            // Light ink with a black shadow: readable on the felt, and no two suits alike.
            const QString sign(QChar(info.Symbol));
            DrawLabel(p, Shifted(labelRect, 1, 1), text, labelFont, Black);
            DrawLabel(p, labelRect, text, labelFont, PremiumLabelColour(true).rgba());
            DrawLabel(p, Shifted(suitRect, 1, 1), sign, suitFont, Black);
            DrawLabel(p, suitRect, sign, suitFont, PremiumSuitColour((k - 1) % 4, true).rgba());
            p.end();
            BoardCardImageList.Add(work);
            continue;
        }
        // The label stands out of the felt (shadow below right, light above
        // left), the suit sign is pressed into it (the other way round).
        DrawLabel(p, Shifted(labelRect, 2, 1), text, labelFont, Grey);
        DrawLabel(p, Shifted(labelRect, -2, -1), text, labelFont, Silver);
        DrawLabel(p, labelRect, text, labelFont, Green);
        const QString sign(QChar(info.Symbol));
        DrawLabel(p, Shifted(suitRect, 2, 1), sign, suitFont, Silver);
        DrawLabel(p, Shifted(suitRect, -2, -1), sign, suitFont, Grey);
        DrawLabel(p, suitRect, sign, suitFont, Green);
        p.end();
        BoardCardImageList.Add(work);
    }
}

QColor TCardArt::PremiumLabelColour(bool highContrast)
{
    return highContrast ? QColor(255, 255, 255) : QColor::fromRgb(Green);
}

QColor TCardArt::PremiumSuitColour(int suite, bool highContrast)
{
    if (!highContrast)
        return QColor::fromRgb(Green);
    // Light enough for the felt's brightest patches, apart in hue: a pale
    // blue club, a gold diamond, a rose heart and a white spade.
    static const QColor colours[4] = {QColor(150, 225, 255), QColor(255, 214, 40), QColor(255, 196, 206),
                                      QColor(255, 255, 255)};
    return colours[std::clamp(suite, 0, 3)];
}

void TCardArt::BuildStarImages(TImageList& StarImageList) const
{
    StarImageList.SetImageSize(StarWidth, StarHeight, dpr_);
    // The card lies 11 pixels in from each side of the overlay.
    const qreal left = 11.0;
    const qreal top = 11.0;
    const qreal right = left + ArtWidth;
    const qreal bottom = top + ArtHeight;
    for (int index = 0; index < StarImageCount; ++index) {
        QImage overlay = NewImage(StarWidth, StarHeight, dpr_);
        QPainter p(&overlay);
        Antialias(p);
        switch (index) {
        case StarMove: // gold, on the top-left corner
            DrawMoveStar(p, {left + 1.0, top + 1.0}, 8.2, QColor(255, 252, 214), QColor(255, 200, 20),
                         QColor(196, 120, 0));
            break;
        case StarLastMove: // silver, in the same place: never on a card of the current move
            DrawMoveStar(p, {left + 1.0, top + 1.0}, 7.0, QColor(255, 255, 255), QColor(206, 214, 226),
                         QColor(116, 126, 146));
            break;
        case StarPremium: // a red heart to the gold star it is always drawn over
            DrawMoveStar(p, {left + 1.0, top + 1.0}, 4.6, QColor(255, 200, 190), QColor(236, 36, 36),
                         QColor(140, 0, 10));
            break;
        case StarFiveCards: // blue, on the bottom-right corner: no other card of a line has a star there
            DrawMoveStar(p, {right - 1.0, bottom - 1.0}, 7.4, QColor(222, 240, 255), QColor(60, 150, 255),
                         QColor(16, 64, 170));
            break;
        default:
            break;
        }
        p.end();
        StarImageList.Add(overlay);
    }
}

QImage TCardArt::MonogramDeckImage(const QGradient& background, qreal devicePixelRatio)
{
    const qreal dpr = (std::isfinite(devicePixelRatio) && devicePixelRatio > 0.0)
                          ? std::clamp(devicePixelRatio, 0.25, 8.0)
                          : 1.0;
    QImage image = NewImage(DeckImageWidth, DeckImageHeight, dpr);
    QPainter p(&image);
    Antialias(p);
    const QRectF all(0, 0, DeckImageWidth, DeckImageHeight);
    p.fillRect(all, QBrush(background));

    // A fine lattice over the whole back, so the picture reads the same however
    // much of its right and bottom edge a list crops away.
    p.setPen(QPen(QColor(255, 236, 200, 34), 0.6));
    for (qreal d = -DeckImageHeight; d < DeckImageWidth + DeckImageHeight; d += 4.0) {
        p.drawLine(QPointF(d, 0), QPointF(d + DeckImageHeight, DeckImageHeight));
        p.drawLine(QPointF(d, DeckImageHeight), QPointF(d + DeckImageHeight, 0));
    }

    // Half-way between the middle of the whole picture and of the 43 x 46 part
    // that the card list keeps, so it looks centred in both.
    const QPointF centre((ArtCentreX + DeckImageWidth / 2.0) / 2.0, (ArtHeight / 2.0 + DeckImageHeight / 2.0) / 2.0);
    const qreal rx = 16.0;
    const qreal ry = 18.5;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawEllipse(centre + QPointF(0.7, 1.0), rx, ry);
    QRadialGradient well(centre - QPointF(3, 4), ry * 1.2);
    well.setColorAt(0.0, QColor(0, 0, 0, 40));
    well.setColorAt(1.0, QColor(0, 0, 0, 120));
    p.setBrush(well);
    p.setPen(QPen(QColor(232, 190, 96), 1.1));
    p.drawEllipse(centre, rx, ry);
    p.setPen(QPen(QColor(232, 190, 96, 140), 0.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, rx - 1.8, ry - 1.8);

    QPainterPath mark = MonogramPath();
    const QRectF mb = mark.boundingRect();
    const qreal scale = std::min((rx * 2 - 7) / mb.width(), (ry * 2 - 9) / mb.height());
    QTransform fit;
    fit.translate(centre.x(), centre.y());
    fit.scale(scale, scale);
    fit.translate(-mb.center().x(), -mb.center().y());
    mark = fit.map(mark);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 12, 0, 170));
    p.drawPath(mark.translated(0.6, 0.8));
    QLinearGradient gold(0, centre.y() - ry, 0, centre.y() + ry);
    gold.setColorAt(0.0, QColor(255, 244, 196));
    gold.setColorAt(0.45, QColor(240, 196, 82));
    gold.setColorAt(1.0, QColor(170, 112, 26));
    p.setPen(QPen(QColor(92, 54, 8), 0.5));
    p.setBrush(gold);
    p.drawPath(mark);

    return image;
}

QImage TCardArt::DefaultDeckImage(qreal devicePixelRatio)
{
    QLinearGradient brown(0, 0, DeckImageWidth, DeckImageHeight);
    brown.setColorAt(0.0, QColor(176, 108, 56));
    brown.setColorAt(0.5, QColor(122, 66, 28));
    brown.setColorAt(1.0, QColor(70, 34, 12));
    return MonogramDeckImage(brown, devicePixelRatio);
}

} // namespace tarnwick
