/*
 * Paints the product's logo and its application icon, and supplies the icon the program shows. The
 * logo is composed in fixed logical coordinates and the image's pixel ratio enlarges it, while the
 * icon is drawn on a 64 x 64 grid scaled to the requested pixels. Both share the colours and font
 * helper below. The running icon does not pass through the painting code: it is loaded from
 * built-in pictures, so a change to the drawing shows there only after those are made again.
 */
#include "art/LogoArt.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>

namespace tarnwick {

namespace {

const QColor Gold(0xE8, 0xC1, 0x5A);
const QColor DeepGold(0x9A, 0x6E, 0x1C);
const QColor Maroon(0x80, 0x00, 0x00);
const QColor Cream(0xFB, 0xF6, 0xE9);

// The size is in pixels of the painter's coordinates, not points, so lettering keeps its
// proportion to the shapes whatever the screen's DPI. Where a family is not installed Qt
// substitutes another, so text widths can differ between machines.
QFont LogoFont(const char* family, int pixels, int weight)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// A small card face: rounded white card, value above the suit sign.
void DrawCard(QPainter& painter, const QRectF& card, const QString& value, const QString& suit, const QColor& ink)
{
    // Saving here keeps the card's pen, brush and font from leaking into the caller. The caller's
    // rotation still applies, so shadow, gradient and text all tilt with the card.
    painter.save();
    painter.setPen(QPen(QColor(0, 0, 0, 90), 1));
    painter.setBrush(QColor(0, 0, 0, 60));
    painter.drawRoundedRect(card.translated(2, 2), 4, 4);
    QLinearGradient face(card.topLeft(), card.bottomLeft());
    face.setColorAt(0, Qt::white);
    face.setColorAt(1, Cream);
    painter.setBrush(face);
    painter.setPen(QPen(QColor(0x70, 0x70, 0x70), 1));
    painter.drawRoundedRect(card, 4, 4);
    // The index in the top left corner stays visible when the cards are fanned.
    painter.setPen(ink);
    painter.setFont(LogoFont("Arial", 13, QFont::Bold));
    painter.drawText(QRectF(card.left() + 2, card.top() + 2, 14, 14), Qt::AlignHCenter | Qt::AlignTop, value);
    painter.setFont(LogoFont("DejaVu Sans", 11, QFont::Normal));
    painter.drawText(QRectF(card.left() + 2, card.top() + 15, 14, 12), Qt::AlignHCenter | Qt::AlignTop, suit);
    painter.setFont(LogoFont("DejaVu Sans", 24, QFont::Normal));
    painter.drawText(QRectF(card.left() + 8, card.top() + 16, card.width() - 8, card.height() - 18), Qt::AlignCenter,
                     suit);
    painter.restore();
}

void PaintLogo(QPainter& painter, const QColor& background)
{
    const QRectF whole(0, 0, TLogoArt::LogoWidth, TLogoArt::LogoHeight);
    painter.fillRect(whole, background);

    // Felt plate with a gilt rim.
    const QRectF plate = whole.adjusted(3, 3, -3, -3);
    // The plate is inset by 3 and its 3 wide rim is centred on that edge, so 1.5 of background
    // stays visible around it, and more at the rounded corners.
    QRadialGradient felt(plate.center() + QPointF(-30, -20), plate.width() * 0.75);
    felt.setColorAt(0, QColor(0x1F, 0x8A, 0x45));
    felt.setColorAt(1, QColor(0x06, 0x42, 0x1E));
    QLinearGradient rim(plate.topLeft(), plate.bottomRight());
    rim.setColorAt(0, Gold);
    rim.setColorAt(0.5, DeepGold);
    rim.setColorAt(1, Gold);
    painter.setPen(QPen(QBrush(rim), 3));
    painter.setBrush(felt);
    painter.drawRoundedRect(plate, 10, 10);
    painter.setPen(QPen(QColor(Gold.red(), Gold.green(), Gold.blue(), 110), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(plate.adjusted(5, 5, -5, -5), 7, 7);

    // A fan of three cards on the left.
    const QRectF card(30, 28, 34, 50);
    // These four arrays are read with one index and must stay in step. Cards are painted left to
    // right, each over the one before, which leaves the left strip with the index uncovered.
    const std::array<qreal, 3> angles{-14, 0, 14};
    const std::array<const char*, 3> values{"A", "K", "Q"};
    const std::array<char16_t, 3> suits{u'\u2660', u'\u2665', u'\u2666'};
    const std::array<QColor, 3> inks{Qt::black, Maroon, Maroon};
    for (std::size_t i = 0; i < angles.size(); ++i) {
        painter.save();
        // Moving to the pivot, rotating and moving back turns each card about the same point below
        // the fan, here (57, 90). The cards are also shifted by 0, 9 and 18, which spreads them
        // further.
        painter.translate(card.center().x() + 10, card.bottom() + 12);
        painter.rotate(angles[i]);
        painter.translate(-(card.center().x() + 10), -(card.bottom() + 12));
        DrawCard(painter, card.translated(static_cast<qreal>(i) * 9, 0), QString::fromLatin1(values[i]),
                 QString(QChar(suits[i])), inks[i]);
        painter.restore();
    }

    // The name, engraved in gold.
    const QRectF title(98, 14, 176, 48);
    QFont nameFont = LogoFont("Liberation Serif", 34, QFont::Bold);
    nameFont.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
    QPainterPath name;
    const QFontMetricsF metrics(nameFont);
    const QString text = QStringLiteral("TARNWICK");
    const qreal textWidth = metrics.horizontalAdvance(text);
    // The name is only ever shrunk, never stretched. A width of 220 would give a scale of 0.8 and
    // fill the 176 available; a width of 150 keeps scale 1 and is centred, starting at 111.
    const qreal scale = textWidth > title.width() ? title.width() / textWidth : 1.0;
    name.addText(0, 0, nameFont, text);
    QTransform fit;
    // The path starts at the origin on its baseline, so scaling first and moving second puts that
    // baseline just above the bottom of the title box, with room for the scaled descent.
    fit.translate(title.center().x() - textWidth * scale / 2, title.bottom() - metrics.descent() * scale - 4);
    fit.scale(scale, scale);
    // Mapping the path, not the painter, leaves the outline width and the shadow offset the same
    // whatever the scale.
    const QPainterPath placed = fit.map(name);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 120));
    painter.drawPath(placed.translated(1.5, 2));
    QLinearGradient shine(0, title.top() + 8, 0, title.bottom());
    shine.setColorAt(0, QColor(0xFF, 0xEE, 0xB0));
    shine.setColorAt(0.55, Gold);
    shine.setColorAt(1, DeepGold);
    painter.setBrush(shine);
    painter.setPen(QPen(QColor(0x5A, 0x3C, 0x08), 0.8));
    painter.drawPath(placed);

    // "SOLITAIRE" between two rules, then the four suits.
    QFont sub = LogoFont("Arial", 14, QFont::Bold);
    sub.setLetterSpacing(QFont::AbsoluteSpacing, 4);
    painter.setFont(sub);
    painter.setPen(Cream);
    const QRectF subRect(98, 62, 176, 18);
    painter.drawText(subRect, Qt::AlignCenter, QStringLiteral("SOLITAIRE"));
    painter.setPen(QPen(Gold, 1));
    // Both rules lie on the middle height of the text box, 62 + 9 = 71, and each ends 58 from its
    // centre at 186. Move them together with the box.
    painter.drawLine(QPointF(106, 71), QPointF(128, 71));
    painter.drawLine(QPointF(244, 71), QPointF(266, 71));

    painter.setFont(LogoFont("DejaVu Sans", 13, QFont::Normal));
    const std::array<char16_t, 4> row{u'\u2663', u'\u2666', u'\u2665', u'\u2660'};
    for (std::size_t i = 0; i < row.size(); ++i) {
        // Positions 1 and 2 are the diamond and the heart, so this test depends on the order of
        // the row above.
        const bool red = i == 1 || i == 2;
        painter.setPen(red ? QColor(0xFF, 0x8A, 0x80) : Cream);
        painter.drawText(QRectF(154 + static_cast<qreal>(i) * 16, 80, 16, 16), Qt::AlignCenter, QString(QChar(row[i])));
    }
}

} // namespace

QImage TLogoArt::Logo(const QColor& background, qreal devicePixelRatio)
{
    // Zero, negative and NaN ratios all fail this comparison and fall back to 1.
    const qreal dpr = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    QImage image(qRound(LogoWidth * dpr), qRound(LogoHeight * dpr), QImage::Format_ARGB32_Premultiplied);
    // The ratio has to be set before the painter opens, since that is when the painter takes it up
    // and starts working in logical units.
    image.setDevicePixelRatio(dpr);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    PaintLogo(painter, background);
    return image;
}

QImage TLogoArt::IconImage(int size)
{
    // A size of zero or less gives a single pixel, so the painter always has a valid image size to
    // work on.
    const int side = size > 0 ? size : 1;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the area outside the rounded tile is never painted,
    // so it must be cleared first.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Everything below uses the 64 unit grid. At size 16 the scale is 0.25 and the tile's 2 wide
    // border becomes half a pixel; the divisor is floating point because integer division would
    // give 0 below 64.
    painter.scale(side / 64.0, side / 64.0);

    // Green felt tile, and on it a card with a spade and a gold T.
    QRadialGradient felt(QPointF(24, 20), 56);
    felt.setColorAt(0, QColor(0x22, 0x93, 0x4B));
    felt.setColorAt(1, QColor(0x06, 0x42, 0x1E));
    painter.setPen(QPen(DeepGold, 2));
    painter.setBrush(felt);
    painter.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);

    painter.save();
    painter.translate(32, 34);
    painter.rotate(-10);
    // The rectangle is centred on the origin, so the card tilts about its own middle.
    const QRectF card(-15, -21, 30, 42);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 80));
    painter.drawRoundedRect(card.translated(2, 2), 4, 4);
    painter.setBrush(Cream);
    painter.setPen(QPen(QColor(0x60, 0x60, 0x60), 0.8));
    painter.drawRoundedRect(card, 4, 4);
    painter.setPen(Qt::black);
    painter.setFont(LogoFont("DejaVu Sans", 26, QFont::Normal));
    painter.drawText(card.adjusted(0, 2, 0, 0), Qt::AlignCenter, QString(QChar(u'\u2660')));
    painter.restore();

    QFont t = LogoFont("Liberation Serif", 22, QFont::Bold);
    QPainterPath letter;
    // Drawn after the restore, so the letter stands upright in front of the tilted card. As a path
    // it can take both a gold fill and a dark outline.
    letter.addText(40, 22, t, QStringLiteral("T"));
    painter.setPen(QPen(QColor(0x5A, 0x3C, 0x08), 1));
    painter.setBrush(Gold);
    painter.drawPath(letter);
    return image;
}

QIcon TLogoArt::AppIcon()
{
    // The pictures IconImage made once (scripts/make-icons.sh), built into the
    // program: painting seven sizes at every start held the window back.
    QIcon icon;
    // Each entry in IconSizes needs a picture built in at the matching path; addFile reports no
    // failure if one is absent.
    for (int size : IconSizes)
        icon.addFile(IconResource(size), QSize(size, size));
    return icon;
}

QString TLogoArt::IconResource(int size)
{
    // A single arg call fills both places marked %1, so 48 gives :/icons/48x48/apps/tarnwick.png.
    return QStringLiteral(":/icons/%1x%1/apps/tarnwick.png").arg(size);
}

} // namespace tarnwick
