#pragma once
// The menus' entries that leave the game on the table as it is: the Game
// menu's deck pattern, statistics and its two switches (sound, high contrast),
// the Help menu's table of hands, keys and web page. Starting, leaving, the
// hint and the tutorial start or change a game and stay with the window. A
// refused write of the settings file is told here, once per cause in a run.

#include "SettingsFile.h"

#include <QObject>

#include <functional>

class QWidget;

namespace tarnwick {

class TDeckArt;
class TGame;
class TGameStatistics;
class THighContrastSwitch;
class TMainWindowLayout;
class TProfileWriteError;
class TSoundSwitch;
class TWindowDialogs;

class TMenuActions : public QObject {
    Q_OBJECT

public:
    // Connects the entries of `ui`; `window` is the parent and gives the pixel
    // ratio. `rebuildArt` draws the card pictures anew at the window's ratio.
    TMenuActions(const TGame& game, TMainWindowLayout& ui, TDeckArt& art, const TGameStatistics& statistics,
                 TWindowDialogs& dialogs, QWidget& window, std::function<void()> rebuildArt);

    // The window's sound player behind the Game menu's switch.
    TSoundSwitch& Sound() { return *sound_; }
    // A refused write of the settings file, shown in an error box; the game goes on.
    void ShowWriteError(const TProfileWriteError& error);

    // "Change Deck Pattern...": the chooser; a picture chosen is applied and stored.
    void ChangeDeckPattern1Click();
    // Deck picture n (1 ... 10, anything else the default) becomes the deck
    // back: the deck image, image 56 and every rack card marked for swapping.
    void ApplyDeckImage(int n);
    // The deck shows the deck back as it is drawn now.
    void ShowDeckPicture();
    // "Statistics...": the statistics dialog; its Reset clears the file.
    void Statistics1Click();
    // "Sound": on, the game's sounds and beeps are heard; the choice is stored in the settings file.
    void Sound1Click(bool on);
    // "High Contrast Board": the premium squares' labels and suits in light,
    // distinct colours; the choice is stored in the settings file.
    void HighContrast1Click(bool on);
    // "Keyboard...": the keys of keyboard play in a small box.
    void Keyboard1Click();
    // "View Our Web Page" and the double-clicked labels: the browser, or the address to copy.
    void OpenWebPage();

private:
    const TGame& game_;
    TMainWindowLayout& ui_;
    TDeckArt& art_;
    const TGameStatistics& statistics_;
    TWindowDialogs& dialogs_;
    QWidget& window_;
    std::function<void()> rebuildArt_;
    TSettingsWriteNotice writeNotice_;
    TSoundSwitch* sound_;
    THighContrastSwitch* highContrast_;
};

} // namespace tarnwick
