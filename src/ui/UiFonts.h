#pragma once
// The one bold sans-serif face of the window and its dialogs, sized in pixels
// so the layouts hold at any dpi; Liberation Sans keeps Arial's metrics where
// Arial is missing.

#include <QFont>
#include <QStringList>

namespace tarnwick {

inline QFont ArialBold(int pixels)
{
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

} // namespace tarnwick
