#pragma once
// The three pictures drawn on faces and squares, 45 x 46 on a transparent
// ground at a device pixel ratio: the jester of the Joker, the START HERE disc
// of the middle square and the no-entry sign of a stop end.

#include <QImage>

namespace tarnwick::artwork {

QImage MakeJester(qreal dpr);
QImage MakeStartHere(qreal dpr);
QImage MakeNoEntry(qreal dpr);

} // namespace tarnwick::artwork
