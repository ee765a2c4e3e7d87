#pragma once
// The window's card pictures: the card art at the screen's pixel ratio, the
// three lists the board, the rack and the dialogs draw from, and the deck
// back the player chose, and the high-contrast look of the premium squares. A
// change of pixel ratio draws everything anew.

#include "art/BoardImageLists.h"
#include "art/CardArt.h"
#include "art/DeckPatterns.h"
#include "art/ImageList.h"

#include <QImage>
#include <QSize>

#include <array>
#include <memory>

namespace tarnwick {

class TDeckArt {
public:
    // Whether the pictures are missing or drawn for another pixel ratio.
    bool IsStale(qreal dpr) const;
    // Draws the three lists for a board of `board` pixels at `dpr`.
    void Build(qreal dpr, QSize board);
    // Deck picture n (1 ... 10, anything else the default) becomes the deck
    // back of the card list; the lists keep their pixel ratio.
    void ApplyDeckImage(int n, qreal dpr);
    // The premium squares in the high-contrast colours, or the board's printed
    // ones; squares drawn already are drawn again at once.
    void SetHighContrast(bool on);
    // The chooser's ten pictures at `dpr`.
    std::array<QImage, TDeckPatterns::Count> Patterns(qreal dpr);

    // The deck picture applied, 0 while the standard back shows.
    int DeckImage() const { return iDeckImage_; }
    // The deck back as the deck shows it; null before the first drawing.
    QImage DeckPicture() const;
    const TImageList& Cards() const { return cards_; }
    const TImageList& BoardCards() const { return boardCards_; }
    TBoardImageLists Lists() const { return {&boardCards_, &cards_, &stars_}; }

private:
    // The art at `dpr`; art drawn anew keeps the deck back chosen.
    TCardArt& Art(qreal dpr);

    std::unique_ptr<TCardArt> art_;
    TImageList cards_;
    TImageList boardCards_;
    TImageList stars_;
    int iDeckImage_ = 0;
    bool bHighContrast_ = false;
    QSize board_;
};

} // namespace tarnwick
