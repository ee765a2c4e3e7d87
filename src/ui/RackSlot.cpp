/*
 * Places one slot of the rack and shows the picture its tag maps to: ShowTag gets the index from
 * PictureIndex, then shows the panel, or clears and hides it.
 */
#include "RackSlot.h"

#include "CardArt.h"
#include "ImageList.h"
#include "cards/PlayingCard.h"
#include "game/GameGlobals.h"

#include <QLabel>

namespace tarnwick {

TRackSlot::TRackSlot(int slot, QWidget* parent) : QFrame(parent), slot_(slot), tag_(RackEmptyTag)
{
    setObjectName(QStringLiteral("Panel%1").arg(slot + 1));
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    // Slot 1 starts at 15 and slot 7 at 15 + 6 * 32 = 207.
    setGeometry(FirstPanelLeft + (slot - 1) * PanelStep, PanelTop, PanelWidth, PanelHeight);
    setAutoFillBackground(true);

    image_ = new QLabel(this);
    image_->setObjectName(QStringLiteral("CardImage%1").arg(slot));
    image_->setGeometry(1, 1, PanelWidth - 2, PanelHeight - 2);
    image_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    hide();
}

int TRackSlot::PictureIndex(int tag)
{
    if (IsMarkedTag(tag))
        return DeckBackIndex;
    if (IsJokerTag(tag))
        return JokerCode;
    if (IsCardTag(tag))
        return tag;
    return -1;
}

void TRackSlot::ShowTag(int tag, const TImageList& cardImages)
{
    const int picture = PictureIndex(tag);
    tag_ = tag;
    // The tag is kept even when its index is past the list's end, so ShownTag can name a card
    // while ShownPicture gives -1.
    if (picture < 0 || picture >= cardImages.Count()) {
        picture_ = -1;
        image_->clear();
        hide();
        return;
    }
    // Always set: the lists are rebuilt at every game start and may have a new back.
    image_->setPixmap(cardImages.Pixmap(picture));
    picture_ = picture;
    show();
}

} // namespace tarnwick
