#pragma once
// Writes pictures as baseline JPEG files through libjpeg. A file is written
// whole or not at all (through ReplaceFile), so a failed write leaves nothing behind.

#include "FileResult.h"

#include <QImage>
#include <QString>

namespace tarnwick {

class TJpegWriter {
public:
    static constexpr int DefaultQuality = 70;

    // Compresses 8-bit RGB rows, top row first; a row takes bytesPerLine bytes
    // (at least 3 x width, padding allowed). The JPEG is in Bytes(); a failure
    // gives a sentence of its own ("The picture is empty.").
    static TFileResult Encode(const uchar* rgb, int width, int height, qsizetype bytesPerLine, int quality);
    // The image's pixels at their stored size (a device pixel ratio is ignored).
    static TFileResult Encode(const QImage& image, int quality);
    // Compresses in memory, then replaces the file at `path` whole; the folder must be there.
    static TFileResult Write(const QImage& image, const QString& path, int quality);
    // What the player is told of a failed Write: the file, then the reason.
    static QString FailureText(const QString& path, const TFileResult& failure);
};

} // namespace tarnwick
