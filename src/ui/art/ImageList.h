#pragma once
// A list of pictures of one logical size, drawn by index. Pictures are kept at
// size x device pixel ratio so they stay sharp on high-density screens; every
// position and size a caller sees is logical. An index outside the list draws
// nothing and returns a null image.

#include <QImage>
#include <QPixmap>
#include <QSize>

#include <vector>

class QPainter;

namespace tarnwick {

class TImageList {
public:
    TImageList() = default;

    // Empties the list and sets the size and pixel density of the pictures it takes.
    void SetImageSize(int width, int height, qreal devicePixelRatio = 1.0);
    void Clear();

    int Count() const { return static_cast<int>(images_.size()); }
    int Width() const { return width_; }
    int Height() const { return height_; }
    QSize ImageSize() const { return {width_, height_}; }
    qreal DevicePixelRatio() const { return dpr_; }

    // Appends the top-left Width x Height logical part of `picture`; a smaller
    // picture leaves the rest transparent. Returns the new image's index.
    int Add(const QImage& picture);
    // Replaces image `index` the same way; false (and no change) outside the list.
    bool Replace(int index, const QImage& picture);

    QImage Image(int index) const;
    QPixmap Pixmap(int index) const;
    // Draws image `index` with its top-left corner at the logical point (x, y).
    void Draw(QPainter& painter, int x, int y, int index) const;

private:
    QImage Fit(const QImage& picture) const;

    std::vector<QImage> images_;
    int width_ = 0;
    int height_ = 0;
    qreal dpr_ = 1.0;
};

} // namespace tarnwick
