#include "art/CardTextures.h"

#include "art/ArtCanvas.h"
#include "art/CardArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tarnwick::artwork {

namespace {

// A stable hash of a pixel position, 0 ... 1: textures come out the same on
// every run and every machine.
double Noise(int x, int y, std::uint32_t seed)
{
    std::uint32_t h = seed * 0x9E3779B9u ^ static_cast<std::uint32_t>(x) * 0x85EBCA6Bu ^
                      static_cast<std::uint32_t>(y) * 0xC2B2AE35u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return static_cast<double>(h & 0xFFFFFFu) / static_cast<double>(0xFFFFFFu);
}

// Smoothly interpolated noise on a grid of `cell` logical pixels.
double ValueNoise(double x, double y, double cell, std::uint32_t seed)
{
    const double gx = x / cell;
    const double gy = y / cell;
    const int x0 = static_cast<int>(std::floor(gx));
    const int y0 = static_cast<int>(std::floor(gy));
    const double fx = gx - x0;
    const double fy = gy - y0;
    const double sx = fx * fx * (3 - 2 * fx);
    const double sy = fy * fy * (3 - 2 * fy);
    const double top = Noise(x0, y0, seed) * (1 - sx) + Noise(x0 + 1, y0, seed) * sx;
    const double bottom = Noise(x0, y0 + 1, seed) * (1 - sx) + Noise(x0 + 1, y0 + 1, seed) * sx;
    return top * (1 - sy) + bottom * sy;
}

int Channel(double v)
{
    return std::clamp(static_cast<int>(std::lround(v)), 0, 255);
}

} // namespace

// White card stock with soft grey bands at the top and bottom edges.
QImage MakeWhiteCard(qreal dpr)
{
    QImage image = NewImage(WorkWidth, WorkHeight, dpr);
    QPainter p(&image);
    QLinearGradient shade(0, 0, 0, ArtHeight);
    const qreal band = 7.0 / ArtHeight;
    shade.setColorAt(0.0, QColor(206, 208, 212));
    shade.setColorAt(band * 0.45, QColor(236, 237, 239));
    shade.setColorAt(band, QColor(255, 255, 255));
    shade.setColorAt(0.5, QColor(255, 255, 253));
    shade.setColorAt(1.0 - band, QColor(252, 252, 250));
    shade.setColorAt(1.0 - band * 0.45, QColor(232, 233, 235));
    shade.setColorAt(1.0, QColor(196, 198, 202));
    p.fillRect(QRectF(0, 0, WorkWidth, WorkHeight), shade);
    // A faint darker rim on the right gives the card some body against the board.
    p.fillRect(QRectF(ArtWidth - 1, 0, 1, ArtHeight), QColor(0, 0, 0, 28));
    return image;
}

// A basket weave: squares of two strands, alternately running across and down,
// each strand rounded by a light-to-dark gradient and shaded where it dives
// under its neighbour.
QImage MakeWoven(qreal dpr, QColor light, QColor mid, QColor dark)
{
    QImage image = NewImage(WorkWidth, WorkHeight, dpr);
    QPainter p(&image);
    Antialias(p);
    p.fillRect(QRectF(0, 0, WorkWidth, WorkHeight), dark);
    const qreal cell = 6.0;
    const qreal strand = cell / 2.0;
    for (int j = 0; j * cell < WorkHeight; ++j) {
        for (int i = 0; i * cell < WorkWidth; ++i) {
            const qreal x = i * cell;
            const qreal y = j * cell;
            const bool across = (i + j) % 2 == 0;
            for (int k = 0; k < 2; ++k) {
                const QRectF r = across ? QRectF(x, y + k * strand, cell, strand)
                                        : QRectF(x + k * strand, y, strand, cell);
                QLinearGradient round = across ? QLinearGradient(r.left(), r.top(), r.left(), r.bottom())
                                               : QLinearGradient(r.left(), r.top(), r.right(), r.top());
                round.setColorAt(0.0, mid);
                round.setColorAt(0.4, light);
                round.setColorAt(1.0, dark);
                p.fillRect(r.adjusted(across ? 0.0 : 0.15, across ? 0.15 : 0.0, across ? 0.0 : -0.15,
                                      across ? -0.15 : 0.0),
                           round);
                // The strand's ends dip under the crossing strands.
                QLinearGradient dip = across ? QLinearGradient(r.left(), 0, r.right(), 0)
                                             : QLinearGradient(0, r.top(), 0, r.bottom());
                QColor shadow = dark.darker(130);
                shadow.setAlpha(120);
                QColor clear = shadow;
                clear.setAlpha(0);
                dip.setColorAt(0.0, shadow);
                dip.setColorAt(0.22, clear);
                dip.setColorAt(0.78, clear);
                dip.setColorAt(1.0, shadow);
                p.fillRect(r, dip);
            }
        }
    }
    return image;
}

// Billiard felt: a deep green with soft cloudy patches, a fine grain drawn per
// device pixel (so it stays fine at any density), and a slightly darker rim.
QImage MakeFelt(qreal dpr)
{
    QImage image = NewImage(WorkWidth, WorkHeight, dpr);
    const QColor base(20, 86, 44);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const double lx = x / dpr;
            const double ly = y / dpr;
            const double cloud = (ValueNoise(lx, ly, 7.0, 11) - 0.5) * 14.0 + (ValueNoise(lx, ly, 2.5, 23) - 0.5) * 8.0;
            const double grain = (Noise(x, y, 37) - 0.5) * 16.0;
            // Fibres lying mostly one way: a faint diagonal streak.
            const double fibre = (ValueNoise(lx * 0.35 + ly, ly * 0.35 - lx * 0.2, 1.2, 41) - 0.5) * 8.0;
            const double dx = (lx - ArtCentreX) / ArtWidth;
            const double dy = (ly - ArtHeight / 2.0) / ArtHeight;
            const double vignette = 1.0 - 0.5 * (dx * dx + dy * dy);
            const double lift = cloud + grain + fibre;
            line[x] = qRgb(Channel((base.red() + lift * 0.45) * vignette), Channel((base.green() + lift) * vignette),
                           Channel((base.blue() + lift * 0.6) * vignette));
        }
    }
    return image;
}

} // namespace tarnwick::artwork
