#include "art/ImageList.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tarnwick {

void TImageList::SetImageSize(int width, int height, qreal devicePixelRatio)
{
    images_.clear();
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    // A ratio that is not a sane positive number would give empty or huge images.
    dpr_ = (std::isfinite(devicePixelRatio) && devicePixelRatio > 0.0) ? std::clamp(devicePixelRatio, 0.25, 8.0) : 1.0;
}

void TImageList::Clear()
{
    images_.clear();
}

QImage TImageList::Fit(const QImage& picture) const
{
    QImage image(qRound(width_ * dpr_), qRound(height_ * dpr_), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(dpr_);
    if (!picture.isNull() && !image.isNull()) {
        // Crop in the picture's own pixels first: scaling the whole picture would
        // blend the cropped-off neighbours into the last row and column.
        const qreal from = picture.devicePixelRatio();
        QImage part = picture.copy(0, 0, std::min(picture.width(), static_cast<int>(std::ceil(width_ * from))),
                                   std::min(picture.height(), static_cast<int>(std::ceil(height_ * from))));
        part.setDevicePixelRatio(from);
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Both carry their pixel ratio, so a picture made at another density is
        // scaled to the same logical size; at equal density this is a plain copy.
        painter.drawImage(QPointF(0, 0), part);
    }
    return image;
}

int TImageList::Add(const QImage& picture)
{
    images_.push_back(Fit(picture));
    return Count() - 1;
}

bool TImageList::Replace(int index, const QImage& picture)
{
    if (index < 0 || index >= Count())
        return false;
    images_[static_cast<std::size_t>(index)] = Fit(picture);
    return true;
}

QImage TImageList::Image(int index) const
{
    if (index < 0 || index >= Count())
        return {};
    return images_[static_cast<std::size_t>(index)];
}

QPixmap TImageList::Pixmap(int index) const
{
    if (index < 0 || index >= Count())
        return {};
    return QPixmap::fromImage(images_[static_cast<std::size_t>(index)]);
}

void TImageList::Draw(QPainter& painter, int x, int y, int index) const
{
    if (index < 0 || index >= Count())
        return;
    painter.drawImage(QPoint(x, y), images_[static_cast<std::size_t>(index)]);
}

} // namespace tarnwick
