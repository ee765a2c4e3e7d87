#pragma once
// Play without a mouse. A focus frame stands on a rack card and another on a
// board square; the arrow keys move the frame of the area that has the
// keyboard, Tab hands the keyboard to the other area. Space drops the focused
// rack card on the focused square, Backspace takes the move's last card back,
// D marks or unmarks the focused card for swapping; OK, PASS and UNDO keep
// their accelerators. Every key is the game operation the mouse's drop would
// be, so every rule and sound applies; this class only keeps where the frames
// stand and shows them.

#include "game/GameGlobals.h"
#include "input/GameCall.h"

#include <QObject>

#include <array>
#include <functional>

class QWidget;

namespace tarnwick {

class TBoardWidget;
class TGame;
class TRackSlot;

class TKeyboardPlay : public QObject {
    Q_OBJECT

public:
    enum class TArea { Rack, Board };

    // The keys and what they do, for the Help menu's box and the README.
    static const char* HelpText();

    // Watches the keyboard of `window`; none of the controls is owned.
    TKeyboardPlay(TGame& game, QWidget* window, TBoardWidget* board, const std::array<TRackSlot*, RackSize + 1>& rack,
                  QObject* parent = nullptr);

    void SetGameCall(TGameCall call) { gameCall_ = std::move(call); }
    // UpdateFormState: the controls follow the game after every key that changed it.
    void SetStateChanged(std::function<void()> changed) { changed_ = std::move(changed); }

    // One key pressed on the main window; false for a key that is not ours,
    // which then goes on to the window as before.
    bool KeyPress(int key, Qt::KeyboardModifiers modifiers);

    TArea Area() const { return area_; }
    int RackFocus() const { return rackSlot_; }
    int FocusCol() const { return col_; }
    int FocusRow() const { return row_; }
    // The frames show from the first key of play until a mouse button goes down on the window.
    bool FramesShown() const { return bShown_; }

    // Brings the frames in line with the game: the rack's frame leaves an
    // emptied slot for the nearest card, both hide while no game is played.
    void Refresh();

signals:
    // A key or a mouse button went down on the main window: the player acted.
    void PlayerActed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Playing() const;
    void Call(const TGameAction& call);
    void Changed();
    // The next rack card from `slot` in `step`'s direction (slot itself with step 0), 0 if none.
    int RackCardFrom(int slot, int step) const;
    void MoveRack(int step);
    void MoveBoard(int dc, int dr);
    void DropFocusedCard();
    void TakeLastCardBack();
    void MarkFocusedCard();

    TGame& game_;
    QWidget* window_;
    TBoardWidget* board_;
    std::array<TRackSlot*, RackSize + 1> rack_;
    TGameCall gameCall_;
    std::function<void()> changed_;
    TArea area_ = TArea::Rack;
    int rackSlot_ = 1;
    int col_ = 6;
    int row_ = 6;
    bool bShown_ = false;
};

} // namespace tarnwick
