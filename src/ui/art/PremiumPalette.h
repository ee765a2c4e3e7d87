#pragma once
// The inks of the premium squares' labels and suit signs: the printed green,
// or in high contrast light colours that stand 4.5:1 against the felt, each
// suit in its own colour.

#include <QColor>

namespace tarnwick {

class TPremiumPalette {
public:
    // The colour of a premium square's label ("Qx2").
    static QColor LabelColour(bool highContrast);
    // The colour of its suit sign, suite 0 Clubs ... 3 Spades.
    static QColor SuitColour(int suite, bool highContrast);
};

} // namespace tarnwick
