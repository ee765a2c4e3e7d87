#pragma once
// The fonts of the window and of every dialog of ours, in one place: one bold
// sans-serif face (Liberation Sans keeps Arial's metrics where Arial is
// missing), the serif of the deck count, sized in pixels so the layouts hold at
// any dpi. The application font is the same face, so message boxes, menus and
// the small boxes look like the rest of the game.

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

// The same face, not bold: the tables and the text of the statistics and the review.
inline QFont ArialPlain(int pixels)
{
    QFont font = ArialBold(pixels);
    font.setBold(false);
    return font;
}

inline QFont TimesBold(int pixels)
{
    QFont font;
    font.setFamilies(
        {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

// For QApplication::setFont: what every widget without a font of its own gets.
inline QFont ApplicationFont()
{
    return ArialBold(12);
}

} // namespace tarnwick
