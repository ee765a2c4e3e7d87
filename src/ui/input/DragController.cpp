/*
 * Keeps at most one drag going, with its kind in drag_. A press on a card asks the game whether it
 * may be lifted and then shows its picture through the overlay; moves only shift that picture. The
 * release of a held card takes the picture away, clears drag_, finds out what lies under the drop
 * and makes one matching game call. Deck events come in through the event filter, while the rack
 * and board handlers are called directly. Lifts and drops run through Call(), so that the window
 * can wrap them, and drops, cancels and double-clicks end in Finish().
 */
#include "input/DragController.h"

#include "CursorConfinement.h"
#include "art/CardArt.h"
#include "art/ImageList.h"
#include "game/Game.h"
#include "input/DragOverlay.h"
#include "tabletop/BoardGeometry.h"
#include "tabletop/BoardWidget.h"
#include "tabletop/RackSlot.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QWidget>

#include <cstdlib>

namespace tarnwick {

// The overlay is a child of the window and the confinement a child of this controller, so Qt
// deletes both and the destructor deletes neither.
TDragController::TDragController(TGame& game, const TControls& controls, QObject* parent)
    : QObject(parent), game_(game), controls_(controls), overlay_(new TDragOverlay(controls.Window)),
      confinement_(new TCursorConfinement(this))
{
    setObjectName(QStringLiteral("DragController"));
    overlay_->SetConfinement(confinement_);
    if (controls_.CardDeckImage)
        controls_.CardDeckImage->installEventFilter(this);
}

TDragController::~TDragController()
{
    // A confinement left behind would hold the pointer after the window is gone.
    confinement_->Release();
}

// For a top-level window the rectangle includes the title bar and frame; for a child it is the
// widget's own area moved to screen coordinates. No widget gives an empty rectangle.
QRect TDragController::ScreenRect(const QWidget* widget)
{
    if (!widget)
        return {};
    if (widget->isWindow())
        return widget->frameGeometry();
    return {widget->mapToGlobal(QPoint(0, 0)), widget->size()};
}

// The action's answer is dropped here. Callers that need a result capture a local by reference and
// read it right after Call(), so a wrapper must run the action before it returns.
void TDragController::Call(const TGameAction& call)
{
    if (gameCall_)
        gameCall_(call);
    else
        call();
}

void TDragController::Refuse()
{
    if (whoops_)
        whoops_();
}

void TDragController::Finish()
{
    // The flag is cleared before the callback, so the controls are refreshed from a game that is
    // no longer dragging.
    game_.SetCardDragging(false);
    if (changed_)
        changed_();
}

// ---------------------------------------------------------------- the drag image

void TDragController::BeginImage(int picture, QPoint hotSpot, const QRect& pointerRect, QPoint globalPos)
{
    // Without an image list the picture is null: nothing is drawn, yet the pointer is still
    // tracked and the drop still judged.
    const QImage image = controls_.CardImages ? controls_.CardImages->Image(picture) : QImage();
    overlay_->Begin(image, hotSpot, pointerRect, globalPos);
}

QPoint TDragController::EndImage(QPoint globalPos)
{
    // The release may come from a point the last move did not report; it is
    // held to the same rectangle as every move.
    overlay_->MoveTo(globalPos);
    // MoveTo() has to come before End(), since an inactive overlay ignores moves. With the pointer
    // held at (500, 300) and a hot spot of (20, 30), the result is (480, 270).
    const QPoint topLeft = overlay_->PictureTopLeft();
    overlay_->End();
    return topLeft;
}

// Reads DragHotSpot, so the caller must set that before asking for the area.
QRect TDragController::RackDragArea(int slot) const
{
    const QSize picture = controls_.CardImages ? controls_.CardImages->ImageSize() : QSize();
    const QWidget* area = controls_.CardPanel;
    switch (game_.RackCardReach(slot)) {
    case TRackReach::Anywhere:
        area = controls_.Window;
        break;
    case TRackReach::RackAndDeck:
        area = controls_.ChangeCardPanel;
        break;
    case TRackReach::RackOnly:
        break;
    }
    return ShrinkForPicture(ScreenRect(area), DragHotSpot, picture);
}

// ---------------------------------------------------------------- what lies under a dropped picture

bool TDragController::BoardSquareAt(QPoint pictureTopLeft, int& col, int& row) const
{
    if (!controls_.Board)
        return false;
    // The square is found from the picture's top-left corner, not from the pointer.
    return TBoardGeometry::DropSquareAt(controls_.Board->mapFromGlobal(pictureTopLeft), col, row);
}

bool TDragController::OverDeck(QPoint pictureTopLeft) const
{
    const QWidget* deck = controls_.CardDeckImage;
    if (!deck)
        return false;
    // The dragged picture overlaps the deck picture.
    const QPoint p = deck->mapFromGlobal(pictureTopLeft);
    // The offset may be negative: with a deck picture 70 wide, corners from 70 left of its left
    // edge to 70 right of it count. This matches an overlap as long as the dragged picture has the
    // deck picture's size; touching edges count too.
    return std::abs(p.x()) <= deck->width() && std::abs(p.y()) <= deck->height();
}

QPoint TDragController::PictureCentre(QPoint pictureTopLeft) const
{
    const QSize picture = controls_.CardImages ? controls_.CardImages->ImageSize() : QSize();
    // A 71 by 96 picture moves the point by (35, 48), as halves are cut off. Without an image list
    // QSize() is -1 by -1, whose halves are 0, so the corner itself is used.
    return pictureTopLeft + QPoint(picture.width() / 2, picture.height() / 2);
}

// Returns 0 for no hit, which no slot uses because they count from 1; for the same reason an
// `except` of 0 leaves no slot out.
int TDragController::RackPictureAt(QPoint screenPoint, int except) const
{
    // Where neighbouring pictures overlap, the lower-numbered slot wins. An
    // empty slot keeps its place and counts as well.
    for (int slot = 1; slot <= RackSize; ++slot) {
        const TRackSlot* rack = controls_.Rack[static_cast<std::size_t>(slot)];
        if (slot == except || !rack)
            continue;
        const QWidget* picture = rack->CardImage();
        if (picture->rect().contains(picture->mapFromGlobal(screenPoint)))
            return slot;
    }
    return 0;
}

int TDragController::RackPanelAt(QPoint screenPoint) const
{
    // The deck back is let go over the rack: here the higher-numbered slot,
    // the one drawn on top, wins.
    for (int slot = RackSize; slot >= 1; --slot) {
        const TRackSlot* rack = controls_.Rack[static_cast<std::size_t>(slot)];
        // The whole slot widget counts here, where RackPictureAt() tests only the card picture
        // inside it.
        if (rack && rack->rect().contains(rack->mapFromGlobal(screenPoint)))
            return slot;
    }
    return 0;
}

// ---------------------------------------------------------------- rack cards

void TDragController::CardImage1MouseDown(int slot, Qt::MouseButton button, QPoint picturePos, QPoint globalPos)
{
    if (button != Qt::LeftButton) {
        Refuse();
        return;
    }
    if (drag_ != TDrag::None)
        return;
    bool bPressed = false;
    Call([&] {
        bPressed = game_.PressRackCard(slot);
        return TAnswer();
    });
    // A refused press leaves drag_ at None, so the moves and the release that follow drop nothing.
    if (!bPressed)
        return;

    game_.SetCardDragging(true);
    drag_ = TDrag::RackCard;
    sourceSlot_ = slot;
    DragHotSpot = picturePos;
    TRackSlot* rack = controls_.Rack[static_cast<std::size_t>(slot)];
    rack->SetLifted(true);
    // The slot must look empty before the picture leaves it.
    if (controls_.CardPanel)
        controls_.CardPanel->repaint();
    BeginImage(TRackSlot::PictureIndex(game_.RackTag(slot)), DragHotSpot, RackDragArea(slot), globalPos);
}

void TDragController::CardImage1MouseMove(int slot, QPoint globalPos)
{
    if (drag_ == TDrag::RackCard && slot == sourceSlot_)
        overlay_->MoveTo(globalPos);
}

void TDragController::CardImage1MouseUp(int slot, Qt::MouseButton button, QPoint globalPos)
{
    if (drag_ != TDrag::RackCard || slot != sourceSlot_) {
        // Only the button that went down without a drag: nothing to drop.
        if (drag_ == TDrag::None && button == Qt::LeftButton)
            game_.SetCardDragging(false);
        return;
    }
    // Another button let go while the card is held does not drop it.
    if (button != Qt::LeftButton)
        return;
    const QPoint topLeft = EndImage(globalPos);
    // Cleared before the game is called: a drop can open a dialog, and a Cancel() arriving
    // meanwhile must find no drag to end a second time.
    drag_ = TDrag::None;
    DropRackCard(slot, topLeft);
}

void TDragController::DropRackCard(int slot, QPoint pictureTopLeft)
{
    int col = 0;
    int row = 0;
    // Board, deck and the rack's centre test cannot overlap: a picture near
    // enough to a square to land on it is far from the deck and the rack.
    if (BoardSquareAt(pictureTopLeft, col, row)) {
        Call([&] { return game_.DropRackCardOnBoard(slot, col, row); });
    } else if (OverDeck(pictureTopLeft)) {
        Call([&] { return game_.DropRackCardOnDeck(slot); });
    } else if (const int target = RackPictureAt(PictureCentre(pictureTopLeft), slot); target != 0) {
        // The card's own slot is left out of the search, so letting go over the place it came from
        // ends in DropRackCardNowhere().
        Call([&] { return game_.DropRackCardOnRack(slot, target); });
    } else {
        Call([&] { return game_.DropRackCardNowhere(slot); });
    }
    // The slot goes on looking empty until the game has settled the drop.
    controls_.Rack[static_cast<std::size_t>(slot)]->SetLifted(false);
    sourceSlot_ = 0;
    Finish();
}

void TDragController::CardImage1DblClick(int slot, Qt::MouseButton button)
{
    if (button != Qt::LeftButton || drag_ != TDrag::None)
        return;
    Call([&] { return game_.DoubleClickRackCard(slot); });
    Finish();
}

// ---------------------------------------------------------------- board cards

void TDragController::Board1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y)
{
    const TDPGlobals& globals = game_.GameGlobals();
    // The right button never starts a board drag; a press in another player's turn is ignored
    // without the refusal sound.
    if (drag_ != TDrag::None || button == Qt::RightButton || globals.iCurrentPlayer != globals.iLocalPlayer)
        return;
    game_.SetCardDragging(true);
    // BoardPress holds until a card is really lifted. A press beside the squares, or on a card the
    // game will not lift, is thus still ended by its release, which clears the dragging flag.
    drag_ = TDrag::BoardPress;
    DragStartPoint = {x, y};

    int col = 0;
    int row = 0;
    if (!TBoardGeometry::SquareAt(QPoint(x, y), col, row))
        return;
    bool bLifted = false;
    Call([&] {
        bLifted = game_.BeginBoardDrag(col, row);
        return TAnswer();
    });
    if (!bLifted)
        return;

    drag_ = TDrag::BoardCard;
    // A press at (215, 130) on a picture with its origin at (200, 100) gives a hot spot of (15,
    // 30), so the picture starts out exactly over the card.
    DragHotSpot = QPoint(x, y) - TBoardGeometry::PictureOrigin(col, row);
    // A board card may go anywhere in the window: back to a square or into the rack.
    BeginImage(CardToCode(game_.LiftedCard()), DragHotSpot, ScreenRect(controls_.Window),
               controls_.Board->mapToGlobal(QPoint(x, y)));
}

void TDragController::Board1MouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, int x, int y)
{
    if (drag_ == TDrag::BoardCard)
        overlay_->MoveTo(controls_.Board->mapToGlobal(QPoint(x, y)));
}

void TDragController::Board1MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y)
{
    if (button == Qt::RightButton || (drag_ != TDrag::BoardCard && drag_ != TDrag::BoardPress))
        return;
    // No card was lifted and no picture shown, so there is nothing to drop.
    if (drag_ == TDrag::BoardPress) {
        drag_ = TDrag::None;
        Finish();
        return;
    }
    const QPoint topLeft = EndImage(controls_.Board->mapToGlobal(QPoint(x, y)));
    drag_ = TDrag::None;
    DropBoardCard(topLeft);
}

void TDragController::DropBoardCard(QPoint pictureTopLeft)
{
    int col = 0;
    int row = 0;
    if (BoardSquareAt(pictureTopLeft, col, row)) {
        // Refused, the card goes back onto the square it came from.
        Call([&] { return game_.DropLiftedCard(col, row); });
    } else if (const int slot = RackPictureAt(PictureCentre(pictureTopLeft), 0); slot != 0) {
        Call([&] { return game_.DropLiftedCardOnRack(slot); });
    } else {
        // Let go where nothing takes it: the drop is replayed at DragStartPoint,
        // which puts the card back exactly as it lay.
        Call([&] { return game_.CancelBoardDrag(); });
    }
    Finish();
}

// ---------------------------------------------------------------- the deck

void TDragController::CardDeckImageMouseDown(Qt::MouseButton button, QPoint picturePos, QPoint globalPos)
{
    if (button != Qt::LeftButton) {
        Refuse();
        return;
    }
    if (drag_ != TDrag::None)
        return;
    if (!game_.CanDragDeck()) {
        Refuse();
        return;
    }
    game_.SetCardDragging(true);
    drag_ = TDrag::Deck;
    DragHotSpot = picturePos;
    const QSize picture = controls_.CardImages ? controls_.CardImages->ImageSize() : QSize();
    BeginImage(DeckBackIndex, DragHotSpot,
               ShrinkForPicture(ScreenRect(controls_.ChangeCardPanel), DragHotSpot, picture), globalPos);
}

void TDragController::CardDeckImageMouseMove(QPoint globalPos)
{
    if (drag_ == TDrag::Deck)
        overlay_->MoveTo(globalPos);
}

void TDragController::CardDeckImageMouseUp(Qt::MouseButton button, QPoint globalPos)
{
    if (drag_ != TDrag::Deck || button != Qt::LeftButton)
        return;
    overlay_->MoveTo(globalPos);
    // The deck is judged by the held pointer, not by the picture's corner or centre as cards are.
    // Over no slot RackPanelAt() gives 0, the same value Cancel() passes.
    const QPoint pointer = overlay_->PointerPos();
    overlay_->End();
    drag_ = TDrag::None;
    const int slot = RackPanelAt(pointer);
    Call([&] { return game_.DragDeckToRack(slot); });
    Finish();
}

// Returning true keeps the deck picture from handling its mouse events itself. Qt sends moves and
// the release to the widget that took the press, so a release elsewhere still arrives here.
bool TDragController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == controls_.CardDeckImage) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            // A quick second press on the deck is a press like the first.
            const auto* mouse = static_cast<QMouseEvent*>(event);
            CardDeckImageMouseDown(mouse->button(), mouse->position().toPoint(), mouse->globalPosition().toPoint());
            return true;
        }
        case QEvent::MouseMove:
            CardDeckImageMouseMove(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            return true;
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            CardDeckImageMouseUp(mouse->button(), mouse->globalPosition().toPoint());
            return true;
        }
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

// ---------------------------------------------------------------- cancel

void TDragController::Cancel()
{
    const TDrag drag = drag_;
    if (drag == TDrag::None)
        return;
    overlay_->End();
    // Cleared before the game calls below, as in a normal drop, which is why the switch reads the
    // local copy.
    drag_ = TDrag::None;
    switch (drag) {
    case TDrag::RackCard: {
        const int slot = sourceSlot_;
        Call([&] { return game_.DropRackCardNowhere(slot); });
        controls_.Rack[static_cast<std::size_t>(slot)]->SetLifted(false);
        sourceSlot_ = 0;
        break;
    }
    case TDrag::BoardCard:
        Call([&] { return game_.CancelBoardDrag(); });
        break;
    case TDrag::Deck:
        Call([&] { return game_.DragDeckToRack(0); });
        break;
    // Nothing was lifted, so the game has nothing to put back; Finish() still clears the dragging
    // flag.
    case TDrag::BoardPress:
    case TDrag::None:
        break;
    }
    Finish();
}

} // namespace tarnwick
