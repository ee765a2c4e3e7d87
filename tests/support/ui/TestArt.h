#pragma once
// The card art and the three lists of the standard board, drawn once per test
// program and pixel ratio: drawing them takes longer than most tests.

#include "art/CardArt.h"
#include "art/ImageList.h"
#include "tabletop/BoardPainter.h"

namespace tarnwick::test {

struct TTestArt {
    explicit TTestArt(qreal dpr);
    TBoardImageLists Lists(bool withStars = true) const { return {&Squares, &Cards, withStars ? &Stars : nullptr}; }

    TCardArt Art;
    TImageList Cards;
    TImageList Squares;
    TImageList Stars;
};

const TTestArt& TestArt(qreal dpr = 1.0);

} // namespace tarnwick::test
