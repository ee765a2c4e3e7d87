#pragma once
// The product logo of the main window and the application icon, both drawn in
// code at a device pixel ratio.

#include <QIcon>
#include <QImage>

namespace tarnwick {

class TLogoArt {
public:
    static constexpr int LogoWidth = 293;
    static constexpr int LogoHeight = 106;

    // The logo on `background`, LogoWidth x LogoHeight logical pixels.
    static QImage Logo(const QColor& background, qreal devicePixelRatio);
    // The icon picture at `size` x `size` pixels.
    static QImage IconImage(int size);
    static QIcon AppIcon();
};

} // namespace tarnwick
