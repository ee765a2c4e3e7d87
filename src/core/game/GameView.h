#pragma once
// Everything the game flow needs from the screen. The main window implements
// it, the tests fake it, the engine records it. Every call is made on the one
// thread that drives TGame, and modal calls return only once the player is done.

#include "game/RuleDialog.h"

#include <string>

namespace tarnwick {

class TGameView {
public:
    virtual ~TGameView() = default;

    // Modal rule dialog with the caption it shows.
    virtual void ShowRuleDialog(TRuleDialog /*dialog*/, const std::string& /*caption*/) {}
    // Modal information box with an OK button.
    virtual void ShowInformation(const std::string& /*text*/) {}
    // Plays a wave file by its bare file name, without waiting for it.
    virtual void PlaySound(const std::string& /*fileName*/) {}
    // The system's default beep (a swap-marked card was picked up).
    virtual void Beep() {}
    // A line was appended to the message box; `line` already carries its leading blank.
    virtual void MessageAdded(int /*player*/, const std::string& /*line*/) {}
    // The message box was emptied.
    virtual void MessagesCleared() {}
    // Modal card picker for a Joker dropped on (col, row); returns the code picked, 0 ... 51
    // (anything else, or a card greyed out by TGame::PickerExcludes, refuses the drop).
    virtual int PickJokerCard(int /*col*/, int /*row*/) { return -1; }
    // The board's grids or move changed: repaint the board now.
    virtual void BoardChanged() {}
    // Rack, labels, buttons or time panel changed: bring the controls in line with TGame::FormState().
    virtual void StateChanged() {}
    // The game is over and its results are due. The results dialog drives
    // TGame::OpenResults, CountDownCard and CloseResults; it may do so before
    // returning (modal) or later (the engine's `results`).
    virtual void EndOfGame() {}
};

} // namespace tarnwick
