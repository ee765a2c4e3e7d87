#pragma once
// Writes pictures as baseline JPEG files through libjpeg. A file is written
// whole or not at all: the data goes to a temporary file beside the target,
// which replaces it only once complete, so a failed write leaves nothing behind.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace tarnwick {

class TJpegWriter {
public:
    static constexpr int DefaultQuality = 70;

    // Compresses 8-bit RGB rows, top row first; a row takes bytesPerLine bytes
    // (at least 3 x width, padding allowed). False with `error` set on failure.
    static bool Encode(const uchar* rgb, int width, int height, qsizetype bytesPerLine, int quality, QByteArray& jpeg,
                       QString& error);
    // The image's pixels at their stored size (a device pixel ratio is ignored).
    static bool Encode(const QImage& image, int quality, QByteArray& jpeg, QString& error);
    // Compresses and saves; `error` names the file and the reason on failure.
    static bool Write(const QImage& image, const QString& path, int quality, QString& error);
};

} // namespace tarnwick
