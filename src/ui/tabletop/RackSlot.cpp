#include "tabletop/RackSlot.h"

#include "accessibility/Accessibility.h"
#include "art/CardArt.h"
#include "art/ImageList.h"
#include "cards/PlayingCard.h"
#include "game/GameGlobals.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace tarnwick {

TRackSlot::TRackSlot(int slot, QWidget* parent) : QFrame(parent), slot_(slot), tag_(RackEmptyTag)
{
    setObjectName(QStringLiteral("Panel%1").arg(slot + 1));
    setGeometry(FirstPanelLeft + (slot - 1) * PanelStep, PanelTop, PanelWidth, PanelHeight);

    image_ = new QLabel(this);
    image_->setObjectName(QStringLiteral("CardImage%1").arg(slot));
    image_->setGeometry(PictureInset, PictureInset, PanelWidth - 2 * PictureInset, PanelHeight - 2 * PictureInset);
    image_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The panel takes the mouse for its picture, so a press anywhere on the
    // card starts the same drag and the button stays held on one widget.
    image_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The frame lies over the picture, which would hide anything the slot drew itself.
    focusFrame_ = new QWidget(this);
    focusFrame_->setObjectName(QStringLiteral("FocusFrame%1").arg(slot));
    focusFrame_->setGeometry(rect());
    focusFrame_->setAttribute(Qt::WA_TransparentForMouseEvents);
    focusFrame_->installEventFilter(this);
    focusFrame_->hide();
    ApplyLook();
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
    const bool renamed = tag != tag_;
    tag_ = tag;
    if (renamed)
        TAccessibility::Notify(this, QAccessible::NameChanged);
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

void TRackSlot::SetLifted(bool lifted)
{
    if (bLifted_ == lifted)
        return;
    bLifted_ = lifted;
    ApplyLook();
}

bool TRackSlot::LooksOccupied() const
{
    return isVisible() && !bLifted_ && picture_ >= 0 && image_->isVisible();
}

void TRackSlot::SetFocusLook(TFocusLook look, int visibleWidth)
{
    if (look == focusLook_ && visibleWidth == focusWidth_)
        return;
    const bool gotKeyboard = look == TFocusLook::Active && focusLook_ != TFocusLook::Active;
    focusLook_ = look;
    focusWidth_ = visibleWidth;
    if (gotKeyboard)
        TAccessibility::Notify(this, QAccessible::Focus);
    focusFrame_->setVisible(look != TFocusLook::None);
    focusFrame_->raise();
    focusFrame_->update();
}

QRect TRackSlot::FocusRect() const
{
    if (focusLook_ == TFocusLook::None)
        return {};
    return {0, 0, std::clamp(focusWidth_, 0, PanelWidth), PanelHeight};
}

bool TRackSlot::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == focusFrame_ && event->type() == QEvent::Paint) {
        QPainter painter(focusFrame_);
        DrawFocusFrame(painter, FocusRect(), focusLook_);
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

void TRackSlot::ApplyLook()
{
    // Lifted, the slot paints nothing at all: the rack panel and the
    // neighbouring card show through as if the panel were hidden.
    setFrameStyle(bLifted_ ? QFrame::NoFrame : QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setAutoFillBackground(!bLifted_);
    image_->setVisible(!bLifted_);
    update();
}

void TRackSlot::mousePressEvent(QMouseEvent* event)
{
    const QPoint picturePos = event->position().toPoint() - QPoint(PictureInset, PictureInset);
    emit MouseDown(slot_, event->button(), picturePos, event->globalPosition().toPoint());
    event->accept();
}

void TRackSlot::mouseMoveEvent(QMouseEvent* event)
{
    emit MouseMove(slot_, event->globalPosition().toPoint());
    event->accept();
}

void TRackSlot::mouseReleaseEvent(QMouseEvent* event)
{
    emit MouseUp(slot_, event->button(), event->globalPosition().toPoint());
    event->accept();
}

void TRackSlot::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Takes the place of the second press: a double-click marks, it does not drag.
    emit DoubleClick(slot_, event->button());
    event->accept();
}

} // namespace tarnwick
