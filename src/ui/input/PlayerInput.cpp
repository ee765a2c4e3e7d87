/*
 * Creates the card picker, the drag controller and the keyboard play, and joins them to the
 * window's widgets and hooks. Mouse signals of the rack and the board run straight to the drag
 * controller, while keys arrive through the keyboard play's own event filter. Both get the same
 * game call and state hook.
 */
#include "input/PlayerInput.h"

#include "CursorConfinement.h"
#include "art/DeckArt.h"
#include "dialogs/PickCardForm.h"
#include "game/Game.h"
#include "input/DragController.h"
#include "input/KeyboardPlay.h"
#include "tabletop/BoardWidget.h"
#include "tabletop/RackSlot.h"

#include <QLabel>

namespace tarnwick {

TPlayerInput::TPlayerInput(TGame& game, TDragController::TControls controls, const TDeckArt& art, THooks hooks)
    : QObject(controls.Window), window_(*controls.Window), runPicker_(std::move(hooks.RunPicker))
{
    pickForm_ = new TPickCardForm(&window_);
    pickForm_->SetCardImageList(&art.Cards());
    // The filter holds the game by reference, so the game must live as long as the form may ask
    // it.
    pickForm_->SetExcludes([&game](int col, int row, int code) { return game.PickerExcludes(col, row, code); });

    // `controls` is this constructor's own copy; the pictures must be in it before it is handed
    // on.
    controls.CardImages = &art.Cards();
    drag_ = new TDragController(game, controls, this);
    drag_->SetGameCall(hooks.GameCall);
    drag_->SetRefusalSound(hooks.RefusalSound);
    drag_->SetStateChanged(hooks.StateChanged);

    keys_ = new TKeyboardPlay(game, &window_, controls.Board, controls.Rack, this);
    keys_->SetGameCall(hooks.GameCall);
    keys_->SetStateChanged(hooks.StateChanged);
    // The keyboard play emits this for mouse presses on the window too, and before it handles the
    // key.
    connect(keys_, &TKeyboardPlay::PlayerActed, this, &TPlayerInput::PlayerActed);

    // Slots count from 1; element 0 of the array is not wired.
    for (int slot = 1; slot <= RackSize; ++slot) {
        TRackSlot* rack = controls.Rack[static_cast<std::size_t>(slot)];
        connect(rack, &TRackSlot::MouseDown, drag_, &TDragController::CardImage1MouseDown);
        connect(rack, &TRackSlot::MouseMove, drag_, &TDragController::CardImage1MouseMove);
        connect(rack, &TRackSlot::MouseUp, drag_, &TDragController::CardImage1MouseUp);
        connect(rack, &TRackSlot::DoubleClick, drag_, &TDragController::CardImage1DblClick);
    }
    connect(controls.Board, &TBoardWidget::BoardMouseDown, drag_, &TDragController::Board1MouseDown);
    connect(controls.Board, &TBoardWidget::BoardMouseMove, drag_, &TDragController::Board1MouseMove);
    connect(controls.Board, &TBoardWidget::BoardMouseUp, drag_, &TDragController::Board1MouseUp);
}

void TPlayerInput::CancelDrag()
{
    drag_->Cancel();
}

void TPlayerInput::Reset()
{
    drag_->Cancel();
    drag_->Confinement()->Release();
}

void TPlayerInput::Refresh()
{
    keys_->Refresh();
}

int TPlayerInput::PickJokerCard(int col, int row)
{
    pickForm_->PlaceBeside(window_);
    pickForm_->ForSquare(col, row);
    // The pick is read right after the hook returns, so the hook must block until the choice is
    // made. With no hook, the result is what the form holds after ForSquare.
    if (runPicker_)
        runPicker_(*pickForm_);
    return pickForm_->Picked();
}

} // namespace tarnwick
