#pragma once
// The product logo of the main window and the application icon, both drawn in
// code at a device pixel ratio. The icon ships as pictures of IconSizes drawn
// once by IconImage and built into the program.

#include <QIcon>
#include <QImage>
#include <QString>

#include <array>

namespace tarnwick {

class TLogoArt {
public:
    static constexpr int LogoWidth = 293;
    static constexpr int LogoHeight = 106;

    // The logo on `background`, LogoWidth x LogoHeight logical pixels.
    static QImage Logo(const QColor& background, qreal devicePixelRatio);
    static constexpr std::array<int, 7> IconSizes{16, 24, 32, 48, 64, 128, 256};

    // The icon picture at `size` x `size` pixels.
    static QImage IconImage(int size);
    // The shipped icon pictures, read when first shown.
    static QIcon AppIcon();
    // The built-in file of the shipped picture of one of IconSizes.
    static QString IconResource(int size);
};

} // namespace tarnwick
