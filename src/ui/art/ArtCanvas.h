#pragma once
// What every piece of the card art paints with: the layout of the 43 x 46
// picture, the label fonts, a transparent image at a pixel ratio, smooth
// painting and the star outline. Art files only; no widget draws with these.

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QString>

#include <cmath>

namespace tarnwick::artwork {

// The artwork is laid out for the 43 x 46 picture that the fixed board gives;
// the work bitmap around it only pads.
constexpr qreal ArtWidth = 43.0;
constexpr qreal ArtHeight = 46.0;
constexpr qreal ArtCentreX = ArtWidth / 2.0;

inline QFont SansFont(int pixels)
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    font.setPixelSize(pixels);
    return font;
}

inline QFont SuitFont(int pixels)
{
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    return font;
}

inline QImage NewImage(qreal width, qreal height, qreal dpr)
{
    QImage image(qRound(width * dpr), qRound(height * dpr), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(dpr);
    return image;
}

inline void Antialias(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

// A five-pointed star around `centre`, its first point straight up.
inline QPainterPath StarPath(QPointF centre, qreal outer, qreal inner)
{
    QPainterPath path;
    for (int k = 0; k < 10; ++k) {
        const qreal r = k % 2 == 0 ? outer : inner;
        const qreal a = -M_PI / 2 + k * M_PI / 5;
        const QPointF pt(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        if (k == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

} // namespace tarnwick::artwork
