/*
 * Paints the pictures for cards, board squares and move stars into image lists. The constructor
 * prepares the backgrounds, the small face pictures and a default deck back once, at one pixel
 * ratio. The Build methods then compose them with labels and suit signs and add the results in a
 * fixed order, which decides the index a picture is fetched by. A new deck back has to be set
 * before BuildCardFaceImages to appear in its list. BuildBoardSquareImages reads the height of the
 * card list, so that list is normally built first.
 */
#include "art/CardArt.h"

#include "art/ArtCanvas.h"
#include "art/CardLabels.h"
#include "art/CardTextures.h"
#include "art/FacePictures.h"
#include "art/PremiumPalette.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>

#include <algorithm>
#include <cmath>

namespace tarnwick {

using namespace artwork;

namespace {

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

// Moves the right and top edges alone. DrawLabel centres between left and right, so a dRight of 2
// shifts the text by 1 pixel, and the values 2 and 1 together put it one pixel right and one down.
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
    // addText places the glyphs on a baseline at 0, so their boxes start above it; taking off left
    // and top brings each letter to the origin before the S is offset by shares of the T's size.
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
    // The highlight's centre lies up and left of the star's own, opposite to the shadow, which was
    // drawn first so that the star covers it.
    QRadialGradient shine(centre - QPointF(outer * 0.3, outer * 0.35), outer * 1.1);
    shine.setColorAt(0.0, light);
    shine.setColorAt(0.45, mid);
    shine.setColorAt(1.0, dark);
    p.setPen(QPen(dark.darker(160), 0.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(shine);
    p.drawPath(star);
}

} // namespace

// One eleventh of the board less 2 pixels: 495 x 528 gives 45 - 2 = 43 by 48 - 2 = 46. The lower
// bound keeps a tiny board from asking for an empty picture, the upper one keeps the size within
// the work bitmap the pictures are painted on.
QSize CardImageSize(int boardWidth, int boardHeight)
{
    return {std::clamp(boardWidth / 11 - 2, 1, WorkWidth), std::clamp(boardHeight / 11 - 2, 1, WorkHeight)};
}

// A ratio that is NaN, infinite, zero or negative becomes 1.0 and others are held between 0.25 and
// 8; the pictures made in the body rely on that.
TCardArt::TCardArt(qreal devicePixelRatio)
    : dpr_((std::isfinite(devicePixelRatio) && devicePixelRatio > 0.0) ? std::clamp(devicePixelRatio, 0.25, 8.0) : 1.0)
{
    whiteCard_ = MakeWhiteCard(dpr_);
    yellowCard_ = MakeWoven(dpr_, QColor(255, 250, 200), QColor(250, 228, 120), QColor(222, 186, 64));
    greenCard_ = MakeFelt(dpr_);
    purpleCard_ = MakeWoven(dpr_, QColor(150, 176, 236), QColor(82, 114, 196), QColor(34, 54, 124));
    // The order fixes the numbers used below: 0 for the jester, 1 for the start square, 2 for no
    // entry.
    faces_.SetImageSize(FaceWidth, FaceHeight, dpr_);
    faces_.Add(MakeJester(dpr_));
    faces_.Add(MakeStartHere(dpr_));
    faces_.Add(MakeNoEntry(dpr_));
    deckImage_ = DefaultDeckImage(dpr_);
}

void TCardArt::SetCardDeckImage(const QImage& picture)
{
    // A null picture leaves the former deck back in place.
    if (!picture.isNull())
        deckImage_ = picture;
}

QImage TCardArt::NewWorkImage() const
{
    return NewImage(WorkWidth, WorkHeight, dpr_);
}

// Adds 113 pictures. In a list that starts empty the plain faces are 0 to 55, the deck back 56 and
// the highlighted faces 57 to 112, so a highlighted face lies 57 after its plain one. TRackSlot
// uses a card's tag directly as the index, which breaks if the order changes.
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
    // For a height of 46 this is 23 - 4 = 19. The rectangle below runs past the picture's foot,
    // but with top alignment its upper edge is what places the sign.
    const int suitTop = h / 2 - h / 10;
    const QRect suitRect(QPoint(0, suitTop), QPoint(w - 1, suitTop + h - 1));

    auto face = [&](int code, bool highlighted) {
        const TCardInfo& info = CardInfos[static_cast<std::size_t>(code)];
        // Codes 52 to 55 are drawn as Jokers, with yellow ground and no suit sign, so their plain
        // and highlighted pictures look alike.
        const bool joker = code >= 52;
        QImage work = NewWorkImage();
        QPainter p(&work);
        Antialias(p);
        p.drawImage(QPointF(0, 0), highlighted || joker ? yellowCard_ : whiteCard_);
        DrawSilverEdge(p, w, h);
        if (joker)
            faces_.Draw(p, 0, 0, 0);
        // The condition groups as Joker or black suit, so a Joker's text is black whatever its
        // table entry says.
        const QRgb color = joker || info.Color == Black ? Black : Maroon;
        const QString text = QString::fromLatin1(info.Text);
        const QFont& font = joker ? jokerFont : valueFont;
        // The grey copy goes first, one pixel right and down, and becomes the shadow of the
        // coloured text.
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

// Adds 19 squares: 0 plain felt, 1 the start square, 2 the purple one and 3 to 18 the premium
// squares, so premium label k lands at index k + 2 of a list that starts empty.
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
    // A height of 46 gives 23 - 7 = 16, below the label's top at 4.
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
            DrawLabel(p, labelRect, text, labelFont, TPremiumPalette::LabelColour(true).rgba());
            DrawLabel(p, Shifted(suitRect, 1, 1), sign, suitFont, Black);
            // The suits repeat in fours: k = 1 and k = 5 both take colour 0.
            DrawLabel(p, suitRect, sign, suitFont, TPremiumPalette::SuitColour((k - 1) % 4, true).rgba());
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

void TCardArt::BuildStarImages(TImageList& StarImageList) const
{
    StarImageList.SetImageSize(StarWidth, StarHeight, dpr_);
    // The card lies 11 pixels in from each side of the overlay.
    const qreal left = 11.0;
    const qreal top = 11.0;
    const qreal right = left + ArtWidth;
    const qreal bottom = top + ArtHeight;
    // An image is added for each index, even one without a case, which stays transparent; skipping
    // one would shift the later stars.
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
    // The same limits as in the constructor, since the ratio is an argument here and need not come
    // from dpr_.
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
    // A slanted line moves sideways by one picture height on its way, so starting at minus that
    // height is what covers the left corners.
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
    // The smaller ratio keeps the letters' proportions and fits both ways: the room is 2 * 16 - 7
    // = 25 wide and 2 * 18.5 - 9 = 28 high.
    const qreal scale = std::min((rx * 2 - 7) / mb.width(), (ry * 2 - 9) / mb.height());
    QTransform fit;
    // The steps act on a point in reverse order: the mark's middle goes to the origin, is scaled
    // there and then moved to the centre.
    fit.translate(centre.x(), centre.y());
    fit.scale(scale, scale);
    fit.translate(-mb.center().x(), -mb.center().y());
    // Mapping the path instead of the painter keeps the outline 0.5 wide at whatever scale.
    mark = fit.map(mark);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 12, 0, 170));
    p.drawPath(mark.translated(0.6, 0.8));
    // The gradient spans the oval's height, not the mark's, so the letters show its middle part.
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
