#pragma once
// The game's artwork, all drawn in code: the source pictures (card stocks, felt,
// woven textures, the three face pictures, the deck back) and the image lists
// built from them. Everything is painted at a device pixel ratio; every size and
// position is logical. Text needs fonts, so a QGuiApplication must exist.

#include "art/CardLabels.h"
#include "art/ImageList.h"

#include <QColor>
#include <QImage>
#include <QSize>

#include <array>

class QGradient;

namespace tarnwick {

// CardImageList: faces by card code, then the deck back, then highlighted faces.
constexpr int DeckBackIndex = 56;
constexpr int HighlightOffset = 57;
constexpr int CardImageCount = 113;
// BoardCardImageList: 0 plain, 1 middle square, 2 stop end, 3 ... 18 premium squares.
constexpr int BoardImageCount = 19;
// StarImageList: 65 x 68 overlays placed 9 pixels up and left of a slot's corner.
constexpr int StarPremium = 0;
constexpr int StarMove = 1;
constexpr int StarFiveCards = 3;
constexpr int StarLastMove = 5;
constexpr int StarImageCount = 6;
constexpr int StarWidth = 65;
constexpr int StarHeight = 68;

// Every image is composed on a work bitmap of this size, then cropped.
constexpr int WorkWidth = 45;
constexpr int WorkHeight = 50;
constexpr int FaceWidth = 45;
constexpr int FaceHeight = 46;
constexpr int DeckImageWidth = 46;
constexpr int DeckImageHeight = 51;

// A point size turned into pixels at 96 dots per inch, rounded (14 pt is 19 px),
// so text has the same size on every screen.
constexpr int PointsToPixels(int points)
{
    return (points * 96 + 36) / 72;
}

// The picture size for a board of the given size: (width div 11 - 2) x
// (height div 11 - 2), kept between 1 x 1 and the work bitmap (43 x 46 for the
// 496 x 529 board).
QSize CardImageSize(int boardWidth, int boardHeight);

class TCardArt {
public:
    explicit TCardArt(qreal devicePixelRatio = 1.0);

    qreal DevicePixelRatio() const { return dpr_; }

    // Backgrounds, 45 x 50.
    const QImage& WhiteCardImage() const { return whiteCard_; }
    const QImage& YellowCardImage() const { return yellowCard_; }
    const QImage& GreenCardImage() const { return greenCard_; }
    const QImage& PurpleCardImage() const { return purpleCard_; }
    // 45 x 46 on a transparent ground: 0 the jester, 1 START HERE, 2 the no-entry sign.
    const TImageList& FaceImageList() const { return faces_; }

    // The deck back that BuildCardFaceImages puts at DeckBackIndex, 46 x 51. A
    // chosen deck pattern is set here so that a rebuild keeps it.
    const QImage& CardDeckImage() const { return deckImage_; }
    void SetCardDeckImage(const QImage& picture);

    // The 113 card images at the board's picture size.
    void BuildCardFaceImages(TImageList& CardImageList, int boardWidth, int boardHeight) const;
    // The 19 square images. The suit signs are placed by the card list's height
    // (the squares' own while the card list is empty), so build the cards first.
    void BuildBoardSquareImages(TImageList& BoardCardImageList, const TImageList& CardImageList, int boardWidth,
                                int boardHeight) const;
    // High contrast: the premium squares' labels and suit signs drawn in the
    // colours of TPremiumPalette instead of the printed green. Takes effect at
    // the next BuildBoardSquareImages.
    void SetHighContrast(bool on) { bHighContrast_ = on; }
    bool HighContrast() const { return bHighContrast_; }

    // The move marks at StarPremium, StarMove, StarFiveCards and StarLastMove;
    // the other indexes hold empty overlays.
    void BuildStarImages(TImageList& StarImageList) const;

    // A deck back of the product's monogram on `background`, a gradient in the
    // 46 x 51 picture's logical coordinates.
    static QImage MonogramDeckImage(const QGradient& background, qreal devicePixelRatio);
    // The standard back: the monogram on a brown gradient.
    static QImage DefaultDeckImage(qreal devicePixelRatio);

private:
    QImage NewWorkImage() const;

    qreal dpr_;
    bool bHighContrast_ = false;
    QImage whiteCard_;
    QImage yellowCard_;
    QImage greenCard_;
    QImage purpleCard_;
    TImageList faces_;
    QImage deckImage_;
};

} // namespace tarnwick
