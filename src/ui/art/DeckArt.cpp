/*
 * Keeps one set of art for one pixel ratio and draws the image lists from it. Art replaces that
 * set when the ratio differs, carrying over the deck back and contrast held here.
 */
#include "art/DeckArt.h"

namespace tarnwick {

bool TDeckArt::IsStale(qreal dpr) const
{
    return !art_ || art_->DevicePixelRatio() != dpr;
}

TCardArt& TDeckArt::Art(qreal dpr)
{
    if (IsStale(dpr)) {
        // Taken before the assignment below destroys the old art that holds it.
        const QImage deck = art_ ? art_->CardDeckImage() : QImage();
        art_ = std::make_unique<TCardArt>(dpr);
        // A deck pattern chosen earlier survives a change of screen, drawn anew for its density.
        if (TDeckPatterns::IsPattern(iDeckImage_))
            art_->SetCardDeckImage(TDeckPatterns::Picture(iDeckImage_, *art_));
        else if (!deck.isNull())
            art_->SetCardDeckImage(deck);
        art_->SetHighContrast(bHighContrast_);
    }
    return *art_;
}

// The squares read the finished card list, so the cards come first; the board size is kept for
// SetHighContrast.
void TDeckArt::Build(qreal dpr, QSize board)
{
    TCardArt& art = Art(dpr);
    board_ = board;
    art.BuildCardFaceImages(cards_, board.width(), board.height());
    art.BuildBoardSquareImages(boardCards_, cards_, board.width(), board.height());
    art.BuildStarImages(stars_);
}

void TDeckArt::ApplyDeckImage(int n, qreal dpr)
{
    // Set before Art is called, so art created there already starts with the new pattern.
    iDeckImage_ = TDeckPatterns::IsPattern(n) ? n : TDeckPatterns::Default;
    TCardArt& art = Art(dpr);
    const QImage picture = TDeckPatterns::Picture(iDeckImage_, art);
    // Kept by the art as well, so the next drawing of the lists keeps it.
    art.SetCardDeckImage(picture);
    cards_.Replace(DeckBackIndex, picture);
}

void TDeckArt::SetHighContrast(bool on)
{
    bHighContrast_ = on;
    // Without art the setting is only remembered; Art passes it on later.
    if (!art_)
        return;
    art_->SetHighContrast(on);
    // With no cards drawn there are no squares to refresh, and Build will use the new setting.
    if (cards_.Count() > 0)
        art_->BuildBoardSquareImages(boardCards_, cards_, board_.width(), board_.height());
}

std::array<QImage, TDeckPatterns::Count> TDeckArt::Patterns(qreal dpr)
{
    TCardArt& art = Art(dpr);
    std::array<QImage, TDeckPatterns::Count> pictures;
    for (int n = 1; n <= TDeckPatterns::Count; ++n)
        pictures[static_cast<std::size_t>(n - 1)] = TDeckPatterns::Picture(n, art);
    return pictures;
}

QImage TDeckArt::DeckPicture() const
{
    return art_ ? art_->CardDeckImage() : QImage();
}

} // namespace tarnwick
