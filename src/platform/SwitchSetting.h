#pragma once
// The on/off switches of our own, kept in the settings file under a section
// of our own ("Tarnwick"), beside the setup's keys and never among them, as 1
// on and 0 off. Only the number of the state that is not the default changes
// a switch: a missing, unreadable or hand-edited value reads as the default.

namespace tarnwick {

struct TSwitchSetting {
    const char* Section;
    const char* Key;
    bool bDefault;

    bool Read() const;
    // Throws TProfileWriteError when the file cannot be replaced.
    void Write(bool on) const;
};

// The Game menu's sound switch: on unless switched off.
inline constexpr TSwitchSetting SoundSetting{.Section = "Tarnwick", .Key = "Sound", .bDefault = true};
// The Game menu's "High Contrast Board" switch: off, the board's printed
// colours, unless switched on.
inline constexpr TSwitchSetting HighContrastSetting{.Section = "Tarnwick", .Key = "HighContrast", .bDefault = false};
// The tutorial window's "Show this tutorial at start" box: on, the tutorial
// at every start, unless switched off.
inline constexpr TSwitchSetting TutorialSetting{.Section = "Tarnwick", .Key = "TutorialAtStart", .bDefault = true};

} // namespace tarnwick
