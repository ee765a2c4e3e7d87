#pragma once
// The mouse on the rack, the board and the deck, turned into the game's drag
// and drop operations: a rack card onto the board, the deck or another rack
// slot; a card of the current move from the board onto a square or back into
// the rack; the deck back onto a rack card; the double-click that marks.
//
// It holds only the drag in progress (what is dragged, where it was grabbed)
// and shows it: the card's picture follows the pointer over the whole window,
// the pointer and the drop point stay inside the area where a drop can make
// sense, the source slot looks empty. What a drop does is decided by TGame;
// this class only finds out what lies under the dropped picture.

#include "game/GameGlobals.h"
#include "input/GameCall.h"

#include <QObject>
#include <QPoint>
#include <QRect>

#include <array>
#include <functional>

class QWidget;

namespace tarnwick {

class TBoardWidget;
class TCursorConfinement;
class TDragOverlay;
class TGame;
class TImageList;
class TRackSlot;

class TDragController : public QObject {
    Q_OBJECT

public:
    // The controls a drag starts on, passes over and lands on. None is owned.
    struct TControls {
        QWidget* Window = nullptr;                   // Form1: a board drag's area; the drag image covers it
        TBoardWidget* Board = nullptr;               // Board1
        std::array<TRackSlot*, RackSize + 1> Rack{}; // playerCardImages [1 ... 7]
        QWidget* CardPanel = nullptr;                // the rack
        QWidget* ChangeCardPanel = nullptr;          // rack, deck and buttons
        QWidget* CardDeckImage = nullptr;            // the deck picture, a drop target for swapping
        const TImageList* CardImages = nullptr;      // CardImageList
    };

    // Runs one call into the game. The window counts these, so that its timers
    // keep out of a dialog the game opens from inside a drop.

    enum class TDrag {
        None,       // idle
        RackCard,   // a rack card is held
        BoardPress, // the button went down on the board without lifting a card
        BoardCard,  // a card of the move is held
        Deck,       // the deck back is held
    };

    TDragController(TGame& game, const TControls& controls, QObject* parent = nullptr);
    ~TDragController() override;
    TDragController(const TDragController&) = delete;
    TDragController& operator=(const TDragController&) = delete;

    void SetGameCall(TGameCall call) { gameCall_ = std::move(call); }
    // A refusal the mouse itself decides (a button other than the left one, a
    // deck drag the game does not allow): "whoops.wav" through the window.
    void SetRefusalSound(std::function<void()> whoops) { whoops_ = std::move(whoops); }
    // UpdateFormState: the controls follow the game after every drop.
    void SetStateChanged(std::function<void()> changed) { changed_ = std::move(changed); }

    TDrag Current() const { return drag_; }
    int SourceSlot() const { return sourceSlot_; }
    TDragOverlay* Overlay() const { return overlay_; }
    TCursorConfinement* Confinement() const { return confinement_; }

    // Where the pointer grabbed the dragged picture, from its top-left corner.
    QPoint DragHotSpot;
    // The pointer on the board when a board card was picked up.
    QPoint DragStartPoint;

    // Ends a drag whose button release will never come (the window lost the
    // mouse): the card goes back as from a drop where nothing takes it.
    void Cancel();

    // Screen rectangle of a widget.
    static QRect ScreenRect(const QWidget* widget);

    // ------------------------------------------------ handlers
    void CardImage1MouseDown(int slot, Qt::MouseButton button, QPoint picturePos, QPoint globalPos);
    void CardImage1MouseMove(int slot, QPoint globalPos);
    void CardImage1MouseUp(int slot, Qt::MouseButton button, QPoint globalPos);
    void CardImage1DblClick(int slot, Qt::MouseButton button);
    void Board1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void Board1MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y);
    void Board1MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void CardDeckImageMouseDown(Qt::MouseButton button, QPoint picturePos, QPoint globalPos);
    void CardDeckImageMouseMove(QPoint globalPos);
    void CardDeckImageMouseUp(Qt::MouseButton button, QPoint globalPos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Call(const TGameAction& call);
    void Refuse();
    void Finish();
    // The screen area a rack card may be dragged in, as the game stands.
    QRect RackDragArea(int slot) const;
    void BeginImage(int picture, QPoint hotSpot, const QRect& pointerRect, QPoint globalPos);
    // The dragged picture's top-left corner when it is let go at `globalPos`,
    // clamped like the picture; the drag image is gone afterwards.
    QPoint EndImage(QPoint globalPos);
    bool BoardSquareAt(QPoint pictureTopLeft, int& col, int& row) const;
    bool OverDeck(QPoint pictureTopLeft) const;
    int RackPictureAt(QPoint screenPoint, int except) const;
    int RackPanelAt(QPoint screenPoint) const;
    QPoint PictureCentre(QPoint pictureTopLeft) const;
    void DropRackCard(int slot, QPoint pictureTopLeft);
    void DropBoardCard(QPoint pictureTopLeft);

    TGame& game_;
    TControls controls_;
    TDragOverlay* overlay_;
    TCursorConfinement* confinement_;
    TGameCall gameCall_;
    std::function<void()> whoops_;
    std::function<void()> changed_;
    TDrag drag_ = TDrag::None;
    int sourceSlot_ = 0;
};

} // namespace tarnwick
