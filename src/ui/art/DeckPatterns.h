#pragma once
// The ten pictures the player can choose as the back of the deck, 46 x 51,
// all drawn here: 1 ... 8 the product's monogram on gradients, 9 a sepia
// portrait photograph, 10 the jester of the Joker face.

#include <QImage>

namespace tarnwick {

class TCardArt;

class TDeckPatterns {
public:
    static constexpr int Count = 10;
    // The picture shown when none was chosen yet.
    static constexpr int Default = 1;

    static bool IsPattern(int n) { return n >= 1 && n <= Count; }
    // Picture n at the art's pixel density; a number outside 1 ... 10 gives
    // the default picture. The jester comes from the art's face pictures.
    static QImage Picture(int n, const TCardArt& art);
};

} // namespace tarnwick
