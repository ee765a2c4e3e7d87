#pragma once
// The notices of the game flow: sounds, message lines and repaints, which go
// out as they happen and ask nothing back. What the player must see or answer
// (a rule dialog, the card picker, the results) comes back from each action
// instead (TAnswer). The main window implements it, the tests fake it, the
// engine records it; every call is made on the one thread that drives TGame.

#include <string>

namespace tarnwick {

class TGameView {
public:
    virtual ~TGameView() = default;

    // Plays a wave file by its bare file name, without waiting for it.
    virtual void PlaySound(const std::string& /*fileName*/) {}
    // The system's default beep (a swap-marked card was picked up).
    virtual void Beep() {}
    // A line was appended to the message box; `line` already carries its leading blank.
    virtual void MessageAdded(int /*player*/, const std::string& /*line*/) {}
    // The message box was emptied.
    virtual void MessagesCleared() {}
    // The board's grids or move changed: repaint the board now.
    virtual void BoardChanged() {}
    // Rack, labels, buttons or time panel changed: bring the controls in line with TGame::FormState().
    virtual void StateChanged() {}
};

} // namespace tarnwick
