#pragma once
// Keeps the mouse pointer inside a screen rectangle while a card is dragged or
// the card picker is open. Where the platform lets a program move the pointer
// (X11, the offscreen test screen, Windows, macOS) every mouse move that leaves
// the rectangle is undone by moving the pointer back to the nearest point inside.
// Elsewhere (Wayland) the pointer roams free and callers clamp the positions
// they act on with Clamp(). All rectangles and points are in screen coordinates.

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>

class QWindow;

namespace tarnwick {

// The point of `rect` nearest to `point`. An empty rectangle confines nothing:
// the point comes back unchanged.
QPoint ClampToRect(QPoint point, const QRect& rect);

// Where the pointer may go so that a picture of `picture` size, grabbed at
// `hotSpot`, stays wholly inside `area`. An area narrower or lower than the
// picture allows only the position that puts the picture at its left or top edge.
QRect ShrinkForPicture(const QRect& area, QPoint hotSpot, QSize picture);

class TCursorConfinement : public QObject {
    Q_OBJECT

public:
    enum class TMode {
        MovePointer, // the pointer is held inside the rectangle
        ClampOnly,   // the pointer cannot be moved; only Clamp() confines
    };

    // Chooses the mode from the running platform (PlatformMode()).
    explicit TCursorConfinement(QObject* parent = nullptr);
    TCursorConfinement(TMode mode, QObject* parent = nullptr);
    ~TCursorConfinement() override;
    TCursorConfinement(const TCursorConfinement&) = delete;
    TCursorConfinement& operator=(const TCursorConfinement&) = delete;

    // Starts (or moves) the confinement and brings the pointer inside at once.
    // `grabWindow`, if given, takes every mouse move while confined, so the
    // pointer is held even when no button is down (the card picker); during a
    // drag the pressed button already routes all moves to the application.
    void Confine(const QRect& screenRect, QWindow* grabWindow = nullptr);
    // Ends it; harmless when not confined.
    void Release();

    bool IsActive() const { return bActive_; }
    QRect Rect() const { return rect_; }
    TMode Mode() const { return mode_; }
    // `screenPos` clamped to the rectangle while confined, unchanged otherwise.
    QPoint Clamp(QPoint screenPos) const;

    static TMode PlatformMode();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TMode mode_;
    bool bActive_ = false;
    QRect rect_;
    QPointer<QWindow> grabWindow_;
    bool bFiltering_ = false;
};

} // namespace tarnwick
