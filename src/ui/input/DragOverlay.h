#pragma once
// The drag image: a card picture that follows the mouse pointer over the whole
// main window while a card is dragged. The pointer holds the picture at the
// point where it was grabbed (the hot spot); positions are clamped to the
// rectangle the pointer is confined to, so the picture never shows where a drop
// cannot happen. The overlay is a transparent child that covers its window and
// never takes mouse input. Positions are in screen coordinates, as mouse events
// report them from whichever control is pressed.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>

namespace tarnwick {

class TCursorConfinement;

class TDragOverlay : public QWidget {
    Q_OBJECT

public:
    // Covers `window` (normally the main window) and follows its size.
    explicit TDragOverlay(QWidget* window);

    // Optional, not owned: when set, Begin confines the real pointer to the same
    // rectangle and End releases it.
    void SetConfinement(TCursorConfinement* confinement) { confinement_ = confinement; }
    TCursorConfinement* Confinement() const { return confinement_; }

    // Shows `picture` (at its own device pixel ratio) grabbed at `hotSpot`, its
    // position relative to the picture's top-left corner, with the pointer at
    // `screenPos`. `pointerRect` is where the pointer may go, in screen
    // coordinates; an empty one leaves it free.
    void Begin(const QImage& picture, QPoint hotSpot, const QRect& pointerRect, QPoint screenPos);
    // The pointer moved; ignored unless a drag is active.
    void MoveTo(QPoint screenPos);
    // Hides the picture and ends the confinement.
    void End();

    bool IsActive() const { return bActive_; }
    QPoint HotSpot() const { return hotSpot_; }
    QRect PointerRect() const { return pointerRect_; }
    QSize PictureSize() const;
    const QImage& Picture() const { return picture_; }
    // The pointer position the drag acts on: the last one given, clamped.
    QPoint PointerPos() const { return pointer_; }
    // The dragged picture's top-left corner, where a drop is judged (screen).
    QPoint PictureTopLeft() const { return pointer_ - hotSpot_; }
    // The same in the overlay's (that is, the window's) coordinates.
    QRect PictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdatePicture(const QRect& before);

    TCursorConfinement* confinement_ = nullptr;
    bool bActive_ = false;
    QImage picture_;
    QPoint hotSpot_;
    QRect pointerRect_;
    QPoint pointer_;
};

} // namespace tarnwick
