#pragma once
// The grounds every card and square is painted on, 45 x 50 at a device pixel
// ratio: white card stock, a woven basket texture in given colours, and the
// billiard felt of the board. The textures come out the same on every run.

#include <QColor>
#include <QImage>

namespace tarnwick::artwork {

// White card stock with soft grey bands at the top and bottom edges.
QImage MakeWhiteCard(qreal dpr);
// A basket weave in three shades of one colour.
QImage MakeWoven(qreal dpr, QColor light, QColor mid, QColor dark);
// Billiard felt, deep green with cloudy patches and a darker rim.
QImage MakeFelt(qreal dpr);

} // namespace tarnwick::artwork
