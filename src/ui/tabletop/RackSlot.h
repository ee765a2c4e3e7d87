#pragma once
// One slot of the rack: a lowered 46 x 48 panel ("Panel2" ... "Panel8") holding
// the card picture ("CardImage1" ... "CardImage7") that fills it. The slot shows
// what its Tag says and hides its panel while it is empty. It holds no rule:
// the mouse on it comes out as signals for the drag and drop to act on.

#include "tabletop/FocusFrame.h"

#include <QFrame>
#include <QPoint>

class QLabel;

namespace tarnwick {

class TImageList;

class TRackSlot : public QFrame {
    Q_OBJECT

public:
    static constexpr int PanelWidth = 46;
    static constexpr int PanelHeight = 48;
    static constexpr int PanelTop = 5;
    static constexpr int FirstPanelLeft = 15;
    // Neighbours overlap by 14 pixels: only the last card shows whole.
    static constexpr int PanelStep = 32;
    // The picture fills the panel inside its one-pixel bevel.
    static constexpr int PictureInset = 1;

    // slot is 1 ... 7.
    TRackSlot(int slot, QWidget* parent);

    int Slot() const { return slot_; }
    QLabel* CardImage() const { return image_; }

    // The picture a Tag shows: the deck back for a marked card, the Joker for
    // 52 and 53, the card's own face for 0 ... 51, none (-1) when empty.
    static int PictureIndex(int tag);

    // Shows the slot's Tag with pictures from `cardImages`.
    void ShowTag(int tag, const TImageList& cardImages);
    int ShownTag() const { return tag_; }
    int ShownPicture() const { return picture_; }

    // While its card is being dragged the slot looks empty, whatever its Tag;
    // the panel itself stays, so the mouse button held on it keeps reporting here.
    void SetLifted(bool lifted);
    bool IsLifted() const { return bLifted_; }
    // Whether the slot shows a card now (shown, not lifted, a picture set).
    bool LooksOccupied() const;

    // The keyboard's focus frame around the card's first `visibleWidth` pixels:
    // the part its right-hand neighbour leaves uncovered.
    void SetFocusLook(TFocusLook look, int visibleWidth = PanelWidth);
    TFocusLook FocusLook() const { return focusLook_; }
    // The frame's rectangle in the slot, empty while none shows.
    QRect FocusRect() const;

signals:
    // `picturePos` is the pointer in the card picture's coordinates; all other
    // positions are on the screen.
    void MouseDown(int slot, Qt::MouseButton button, QPoint picturePos, QPoint globalPos);
    void MouseMove(int slot, QPoint globalPos);
    void MouseUp(int slot, Qt::MouseButton button, QPoint globalPos);
    void DoubleClick(int slot, Qt::MouseButton button);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ApplyLook();

    int slot_;
    QLabel* image_;
    int tag_;
    int picture_ = -1;
    bool bLifted_ = false;
    QWidget* focusFrame_; // over the picture, drawn by eventFilter
    TFocusLook focusLook_ = TFocusLook::None;
    int focusWidth_ = PanelWidth;
};

} // namespace tarnwick
