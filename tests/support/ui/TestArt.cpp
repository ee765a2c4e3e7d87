/*
 * Draws the card, square and star lists in one constructor and keeps each set in a map keyed by
 * pixel ratio.
 */
#include "TestArt.h"

#include "tabletop/BoardGeometry.h"

#include <map>

namespace tarnwick::test {

TTestArt::TTestArt(qreal dpr) : Art(dpr)
{
    Art.BuildCardFaceImages(Cards, TBoardGeometry::Width, TBoardGeometry::Height);
    // Takes Cards as filled by the call above, so the order matters.
    Art.BuildBoardSquareImages(Squares, Cards, TBoardGeometry::Width, TBoardGeometry::Height);
    Art.BuildStarImages(Stars);
}

const TTestArt& TestArt(qreal dpr)
{
    static std::map<qreal, TTestArt> drawn;
    // Draws only for a ratio not yet in the map; map nodes never move, so references returned
    // earlier stay valid.
    return drawn.try_emplace(dpr, dpr).first->second;
}

} // namespace tarnwick::test
