#include "art/DeckPatterns.h"

#include "art/CardArt.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tarnwick {

namespace {

constexpr qreal W = DeckImageWidth;
constexpr qreal H = DeckImageHeight;
// Half-way between the middle of the whole picture and of the 43 x 46 part the
// card list keeps, as the monogram backs have it, so every picture looks
// centred both on the deck and on a card marked for swapping.
const QPointF Centre((43.0 / 2.0 + W / 2.0) / 2.0, (46.0 / 2.0 + H / 2.0) / 2.0);
constexpr qreal OvalRx = 16.0;
constexpr qreal OvalRy = 18.5;

QImage NewPicture(qreal dpr)
{
    QImage image(qRound(W * dpr), qRound(H * dpr), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    return image;
}

void Smooth(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

QImage Monogram(std::initializer_list<QGradientStop> stops, qreal dpr)
{
    QLinearGradient g(0, 0, W, H);
    g.setStops(QGradientStops(stops));
    return TCardArt::MonogramDeckImage(g, dpr);
}

QImage RadialMonogram(std::initializer_list<QGradientStop> stops, qreal radius, QGradient::Spread spread, qreal dpr)
{
    QRadialGradient g(Centre, radius);
    g.setStops(QGradientStops(stops));
    g.setSpread(spread);
    return TCardArt::MonogramDeckImage(g, dpr);
}

// A stable hash of a pixel, 0 ... 1, for the photograph's grain: the same
// picture on every run.
double Grain(int x, int y)
{
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8DA6B343u ^ static_cast<std::uint32_t>(y) * 0xD8163841u;
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    h ^= h >> 15;
    return static_cast<double>(h & 0xFFFFu) / 65535.0;
}

// Brown-black shadows through warm mid-tones to cream highlights.
QRgb SepiaTone(double level)
{
    struct TStop {
        double At;
        double R, G, B;
    };
    static const TStop tones[] = {{0.0, 34, 22, 12}, {0.35, 104, 72, 42}, {0.65, 178, 138, 92}, {1.0, 250, 236, 206}};
    level = std::clamp(level, 0.0, 1.0);
    for (std::size_t i = 1; i < std::size(tones); ++i) {
        if (level <= tones[i].At) {
            const TStop& a = tones[i - 1];
            const TStop& b = tones[i];
            const double t = (level - a.At) / (b.At - a.At);
            return qRgb(qRound(a.R + (b.R - a.R) * t), qRound(a.G + (b.G - a.G) * t), qRound(a.B + (b.B - a.B) * t));
        }
    }
    return qRgb(250, 236, 206);
}

QColor Grey(int level)
{
    return QColor(level, level, level);
}

// A dark mount with a gold-lined oval window, the setting both the portrait
// and the jester sit in.
void DrawMount(QPainter& p, QColor light, QColor dark)
{
    QLinearGradient mount(0, 0, W, H);
    mount.setColorAt(0.0, light);
    mount.setColorAt(1.0, dark);
    p.fillRect(QRectF(0, 0, W, H), mount);
    p.setPen(QPen(QColor(232, 190, 96, 120), 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1.5, 1.5, W - 3, H - 3));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 100));
    p.drawEllipse(Centre + QPointF(0.7, 1.0), OvalRx, OvalRy);
}

void DrawOvalFrame(QPainter& p)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(232, 190, 96), 1.1));
    p.drawEllipse(Centre, OvalRx, OvalRy);
    p.setPen(QPen(QColor(120, 80, 20, 160), 0.5));
    p.drawEllipse(Centre, OvalRx - 1.0, OvalRy - 1.0);
}

// A gentleman of the old studio photographs, head and shoulders, in grey:
// parted hair, moustache, wing collar and bow tie, dark coat.
QImage PortraitInGrey(qreal dpr)
{
    QImage image = NewPicture(dpr);
    QPainter p(&image);
    Smooth(p);
    const qreal cx = Centre.x();
    const qreal cy = Centre.y();

    // Studio backdrop, lit from the upper left.
    QRadialGradient backdrop(QPointF(cx - 5, cy - 8), OvalRy * 1.5);
    backdrop.setColorAt(0.0, Grey(226));
    backdrop.setColorAt(0.6, Grey(168));
    backdrop.setColorAt(1.0, Grey(96));
    p.fillRect(QRectF(0, 0, W, H), backdrop);

    // Coat over the shoulders.
    QPainterPath coat;
    coat.moveTo(cx - 17, cy + OvalRy + 2);
    coat.cubicTo(cx - 16, cy + 8, cx - 10, cy + 5.5, cx - 4.5, cy + 4.5);
    coat.lineTo(cx + 4.5, cy + 4.5);
    coat.cubicTo(cx + 10, cy + 5.5, cx + 16, cy + 8, cx + 17, cy + OvalRy + 2);
    coat.closeSubpath();
    QLinearGradient cloth(cx - 14, 0, cx + 14, 0);
    cloth.setColorAt(0.0, Grey(70));
    cloth.setColorAt(0.45, Grey(46));
    cloth.setColorAt(1.0, Grey(24));
    p.setPen(Qt::NoPen);
    p.setBrush(cloth);
    p.drawPath(coat);

    // Shirt front between the lapels.
    QPainterPath shirt;
    shirt.moveTo(cx - 4.2, cy + 4.6);
    shirt.lineTo(cx + 4.2, cy + 4.6);
    shirt.lineTo(cx + 1.2, cy + OvalRy + 1);
    shirt.lineTo(cx - 1.2, cy + OvalRy + 1);
    shirt.closeSubpath();
    p.setBrush(Grey(236));
    p.drawPath(shirt);
    // Lapels.
    p.setBrush(Grey(34));
    for (qreal side : {-1.0, 1.0}) {
        QPainterPath lapel;
        lapel.moveTo(cx + side * 4.4, cy + 4.4);
        lapel.lineTo(cx + side * 7.5, cy + 7.5);
        lapel.lineTo(cx + side * 1.6, cy + OvalRy);
        lapel.closeSubpath();
        p.drawPath(lapel);
    }
    // Neck with its shadow under the jaw.
    QLinearGradient neck(0, cy + 1, 0, cy + 5);
    neck.setColorAt(0.0, Grey(120));
    neck.setColorAt(1.0, Grey(170));
    p.setBrush(neck);
    p.drawRect(QRectF(cx - 2.8, cy + 0.5, 5.6, 4.6));
    // Wing collar and bow tie.
    p.setBrush(Grey(244));
    p.drawRect(QRectF(cx - 3.2, cy + 3.6, 6.4, 1.8));
    p.setBrush(Grey(20));
    QPainterPath bow;
    bow.moveTo(cx, cy + 5.6);
    bow.lineTo(cx - 2.8, cy + 4.4);
    bow.lineTo(cx - 2.8, cy + 7.0);
    bow.closeSubpath();
    bow.moveTo(cx, cy + 5.6);
    bow.lineTo(cx + 2.8, cy + 4.4);
    bow.lineTo(cx + 2.8, cy + 7.0);
    bow.closeSubpath();
    p.drawPath(bow);

    // Face, lit from the left.
    const QPointF face(cx, cy - 5.0);
    QRadialGradient skin(face - QPointF(2.2, 2.0), 8.5);
    skin.setColorAt(0.0, Grey(214));
    skin.setColorAt(0.7, Grey(176));
    skin.setColorAt(1.0, Grey(120));
    p.setBrush(skin);
    p.drawEllipse(face, 5.6, 7.0);
    // Ears.
    p.setBrush(Grey(150));
    p.drawEllipse(QPointF(cx - 5.6, cy - 4.6), 1.1, 1.8);
    p.drawEllipse(QPointF(cx + 5.6, cy - 4.6), 1.1, 1.8);

    // Hair parted on the left, dark and oiled.
    QPainterPath hair;
    hair.moveTo(cx - 5.9, cy - 5.0);
    hair.cubicTo(cx - 6.6, cy - 11.5, cx - 2.0, cy - 13.4, cx + 1.0, cy - 12.9);
    hair.cubicTo(cx + 5.2, cy - 12.5, cx + 6.8, cy - 9.5, cx + 5.9, cy - 5.0);
    hair.cubicTo(cx + 5.2, cy - 8.4, cx + 2.5, cy - 10.0, cx - 1.6, cy - 10.2);
    hair.cubicTo(cx - 4.0, cy - 10.0, cx - 5.2, cy - 8.0, cx - 5.9, cy - 5.0);
    hair.closeSubpath();
    QLinearGradient sheen(cx - 5, cy - 13, cx + 5, cy - 7);
    sheen.setColorAt(0.0, Grey(84));
    sheen.setColorAt(0.4, Grey(40));
    sheen.setColorAt(1.0, Grey(18));
    p.setBrush(sheen);
    p.drawPath(hair);

    // Eyes under heavy brows, nose shadow, moustache.
    p.setPen(QPen(Grey(40), 0.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(cx - 3.6, cy - 7.2), QPointF(cx - 1.2, cy - 7.0));
    p.drawLine(QPointF(cx + 1.2, cy - 7.0), QPointF(cx + 3.6, cy - 7.2));
    p.setPen(Qt::NoPen);
    p.setBrush(Grey(36));
    p.drawEllipse(QPointF(cx - 2.3, cy - 5.9), 0.8, 0.6);
    p.drawEllipse(QPointF(cx + 2.3, cy - 5.9), 0.8, 0.6);
    p.setPen(QPen(Grey(118), 0.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(cx + 0.4, cy - 5.6), QPointF(cx + 0.9, cy - 3.2));
    p.setPen(Qt::NoPen);
    QPainterPath moustache;
    moustache.moveTo(cx, cy - 2.6);
    moustache.cubicTo(cx - 1.5, cy - 3.2, cx - 3.6, cy - 2.6, cx - 4.4, cy - 1.2);
    moustache.cubicTo(cx - 3.0, cy - 1.9, cx - 1.4, cy - 1.7, cx, cy - 1.6);
    moustache.cubicTo(cx + 1.4, cy - 1.7, cx + 3.0, cy - 1.9, cx + 4.4, cy - 1.2);
    moustache.cubicTo(cx + 3.6, cy - 2.6, cx + 1.5, cy - 3.2, cx, cy - 2.6);
    p.setBrush(Grey(30));
    p.drawPath(moustache);
    p.end();
    return image;
}

QImage SepiaPortrait(qreal dpr)
{
    // Drawn in grey, then toned and grained pixel by pixel like an old print.
    QImage photo = PortraitInGrey(dpr);
    const double grainStrength = 0.07;
    for (int y = 0; y < photo.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x) {
            const QRgb px = line[x];
            // Pixel positions in logical units keep the grain the same size at any density.
            const double grain = (Grain(static_cast<int>(x / dpr), static_cast<int>(y / dpr)) - 0.5) * grainStrength;
            line[x] = SepiaTone(qGray(px) / 255.0 + grain);
        }
    }
    // The print fades towards the edge of the oval.
    {
        QPainter p(&photo);
        Smooth(p);
        QRadialGradient fade(Centre, OvalRy);
        fade.setColorAt(0.0, QColor(250, 236, 206, 0));
        fade.setColorAt(0.78, QColor(250, 236, 206, 0));
        fade.setColorAt(1.0, QColor(120, 86, 52, 150));
        p.setPen(Qt::NoPen);
        p.setBrush(fade);
        p.drawEllipse(Centre, OvalRx, OvalRy);
    }

    QImage image = NewPicture(dpr);
    QPainter p(&image);
    Smooth(p);
    DrawMount(p, QColor(92, 64, 40), QColor(36, 24, 14));
    QPainterPath oval;
    oval.addEllipse(Centre, OvalRx, OvalRy);
    p.setClipPath(oval);
    p.drawImage(QPointF(0, 0), photo);
    p.setClipping(false);
    DrawOvalFrame(p);
    p.end();
    return image;
}

QImage Jester(const TCardArt& art)
{
    const qreal dpr = art.DevicePixelRatio();
    QImage image = NewPicture(dpr);
    QPainter p(&image);
    Smooth(p);

    // Harlequin diamonds in the colours of his cap.
    p.fillRect(QRectF(0, 0, W, H), QColor(110, 36, 140));
    const qreal dw = 9.0;
    const qreal dh = 11.0;
    // Rows half a diamond apart, every other one shifted by half a diamond:
    // diamonds sharing an edge are always in neighbouring rows.
    for (int row = -1; row <= static_cast<int>(2 * H / dh) + 1; ++row) {
        const bool odd = row % 2 != 0;
        for (int col = -1; col <= static_cast<int>(W / dw) + 1; ++col) {
            const QPointF c(col * dw + (odd ? dw / 2 : 0), row * dh / 2);
            QPainterPath diamond;
            diamond.moveTo(c + QPointF(0, -dh / 2));
            diamond.lineTo(c + QPointF(dw / 2, 0));
            diamond.lineTo(c + QPointF(0, dh / 2));
            diamond.lineTo(c + QPointF(-dw / 2, 0));
            diamond.closeSubpath();
            p.setPen(QPen(QColor(240, 200, 90, 150), 0.5));
            p.setBrush(odd ? QColor(104, 38, 150) : QColor(196, 34, 44));
            p.drawPath(diamond);
        }
    }
    p.setPen(QPen(QColor(232, 190, 96, 140), 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1.5, 1.5, W - 3, H - 3));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawEllipse(Centre + QPointF(0.7, 1.0), OvalRx, OvalRy);

    // The yellow of the Joker face behind him.
    QRadialGradient glow(Centre - QPointF(3, 5), OvalRy * 1.2);
    glow.setColorAt(0.0, QColor(255, 250, 206));
    glow.setColorAt(0.6, QColor(250, 226, 120));
    glow.setColorAt(1.0, QColor(214, 170, 54));
    p.setBrush(glow);
    p.drawEllipse(Centre, OvalRx, OvalRy);

    // The jester of the Joker face, enlarged: his head spans x 3.5 ... 39.5 and
    // y 14 ... 46 of the face picture.
    const QImage face = art.FaceImageList().Image(0);
    if (!face.isNull()) {
        const QRectF source(3.0 * dpr, 14.0 * dpr, 37.0 * dpr, 32.0 * dpr);
        const qreal width = 30.0;
        const qreal height = width * 32.0 / 37.0;
        const QRectF target(Centre.x() - width / 2, Centre.y() - height / 2 + 1.0, width, height);
        QPainterPath oval;
        oval.addEllipse(Centre, OvalRx - 0.5, OvalRy - 0.5);
        p.setClipPath(oval);
        p.drawImage(target, face, source);
        p.setClipping(false);
    }
    DrawOvalFrame(p);
    p.end();
    return image;
}

} // namespace

QImage TDeckPatterns::Picture(int n, const TCardArt& art)
{
    const qreal dpr = art.DevicePixelRatio();
    switch (IsPattern(n) ? n : Default) {
    case 1: // orange to purple
        return Monogram({{0.0, QColor(255, 164, 40)}, {0.5, QColor(204, 82, 92)}, {1.0, QColor(86, 28, 132)}}, dpr);
    case 2: // dark green to red
        return Monogram({{0.0, QColor(16, 76, 34)}, {0.5, QColor(96, 66, 30)}, {1.0, QColor(186, 24, 24)}}, dpr);
    case 3: // rainbow rings from the middle
        return RadialMonogram({{0.0, QColor(150, 40, 200)},
                               {0.2, QColor(40, 70, 220)},
                               {0.38, QColor(30, 170, 80)},
                               {0.56, QColor(250, 220, 40)},
                               {0.74, QColor(250, 130, 20)},
                               {1.0, QColor(220, 30, 30)}},
                              28.0, QGradient::PadSpread, dpr);
    case 4: // pale brown
        return Monogram({{0.0, QColor(226, 204, 170)}, {0.5, QColor(196, 164, 124)}, {1.0, QColor(150, 114, 78)}}, dpr);
    case 5: { // sky blue over sand
        QLinearGradient g(0, 0, 0, H);
        g.setColorAt(0.0, QColor(70, 140, 220));
        g.setColorAt(0.52, QColor(176, 216, 246));
        g.setColorAt(0.56, QColor(236, 212, 156));
        g.setColorAt(1.0, QColor(196, 156, 96));
        return TCardArt::MonogramDeckImage(g, dpr);
    }
    case 6: // purple to green
        return Monogram({{0.0, QColor(112, 44, 156)}, {0.5, QColor(70, 90, 130)}, {1.0, QColor(34, 150, 72)}}, dpr);
    case 7: // yellow to orange
        return Monogram({{0.0, QColor(255, 236, 80)}, {0.5, QColor(252, 184, 40)}, {1.0, QColor(236, 110, 16)}}, dpr);
    case 8: // red rings from the middle
        return RadialMonogram({{0.0, QColor(255, 120, 96)}, {0.5, QColor(196, 20, 24)}, {1.0, QColor(96, 0, 8)}}, 9.0,
                              QGradient::ReflectSpread, dpr);
    case 9:
        return SepiaPortrait(dpr);
    default:
        return Jester(art);
    }
}

} // namespace tarnwick
