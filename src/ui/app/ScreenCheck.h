#pragma once
// The screen the game needs: at least 800 x 600 at 16 bits per pixel. On a
// smaller or shallower screen the player is warned and may carry on or stop.

#include <QString>

#include <functional>
#include <memory>

class QMessageBox;
class QScreen;
class QWidget;

namespace tarnwick {

class TScreenCheck {
public:
    static constexpr int MinWidth = 800;
    static constexpr int MinHeight = 600;
    static constexpr int MinDepth = 16;

    static bool NeedsWarning(int width, int height, int depth);
    static QString WarningText();
    // A screen exactly 600 pixels high leaves no room to centre the window:
    // it goes to the top left corner instead.
    static bool PlaceAtTopLeft(int screenHeight) { return screenHeight == MinHeight; }

    // The warning with Yes, the default, and No, built but not shown; parentless,
    // as no window of the game exists yet.
    static std::unique_ptr<QMessageBox> WarningBox();
    // Runs the warning box: true for Yes.
    static bool AskToGoOn();

    // Checks `screen` and, when it falls short, asks `ask` whether to go on.
    // True to go on; a missing screen counts as falling short.
    static bool Confirm(const QScreen* screen, const std::function<bool()>& ask = AskToGoOn);
};

} // namespace tarnwick
