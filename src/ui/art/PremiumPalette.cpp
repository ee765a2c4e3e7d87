#include "art/PremiumPalette.h"

#include "art/CardLabels.h"

#include <algorithm>

namespace tarnwick {

using namespace artwork;

QColor TPremiumPalette::LabelColour(bool highContrast)
{
    return highContrast ? QColor(255, 255, 255) : QColor::fromRgb(Green);
}

QColor TPremiumPalette::SuitColour(int suite, bool highContrast)
{
    if (!highContrast)
        return QColor::fromRgb(Green);
    // Light enough for the felt's brightest patches, apart in hue: a pale
    // blue club, a gold diamond, a rose heart and a white spade.
    static const QColor colours[4] = {QColor(150, 225, 255), QColor(255, 214, 40), QColor(255, 196, 206),
                                      QColor(255, 255, 255)};
    return colours[std::clamp(suite, 0, 3)];
}

} // namespace tarnwick
