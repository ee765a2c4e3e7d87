#pragma once
// The player's hands on the game: the mouse (cards dragged between rack, board
// and deck, and the card picker a Joker opens) and the keyboard. Each call it
// makes into the game goes through the window's game call, which keeps the
// window's timers out of a dialog the game opens from inside a drop.

#include "input/DragController.h"
#include "input/GameCall.h"

#include <QObject>

#include <functional>

namespace tarnwick {

class TDeckArt;
class TGame;
class TKeyboardPlay;
class TPickCardForm;

class TPlayerInput : public QObject {
    Q_OBJECT

public:
    struct THooks {
        TGameCall GameCall;
        std::function<void()> RefusalSound;            // a drop the game refused
        std::function<void()> StateChanged;            // the controls follow the game
        std::function<void(TPickCardForm&)> RunPicker; // opens the picker, set and placed, until a card is picked
    };

    // `controls` are the window's widgets the player plays on; their Window is
    // the drag area and the picker's neighbour, and the input is its child.
    // The card pictures come from `art`.
    TPlayerInput(TGame& game, TDragController::TControls controls, const TDeckArt& art, THooks hooks);

    // A card held with the mouse goes back where it came from (the window lost
    // the mouse, or a game starts).
    void CancelDrag();
    // A game starts: no card held, and the pointer free again.
    void Reset();
    // The keyboard's frames follow the game.
    void Refresh();
    // The card picker beside the window, for a Joker dropped on (col, row).
    int PickJokerCard(int col, int row);

signals:
    // A key did something in the game.
    void PlayerActed();

private:
    QWidget& window_;
    std::function<void(TPickCardForm&)> runPicker_;
    TPickCardForm* pickForm_ = nullptr;
    TDragController* drag_ = nullptr;
    TKeyboardPlay* keys_ = nullptr;
};

} // namespace tarnwick
