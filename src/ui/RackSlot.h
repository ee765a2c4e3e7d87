#pragma once
// One slot of the rack: a lowered 46 x 48 panel ("Panel2" ... "Panel8") holding
// the card picture ("CardImage1" ... "CardImage7") that fills it. The slot shows
// what its Tag says and hides its panel while it is empty.

#include <QFrame>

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

private:
    int slot_;
    QLabel* image_;
    int tag_;
    int picture_ = -1;
};

} // namespace tarnwick
