#pragma once
// The Game menu's "High Contrast Board" switch, kept beside the sound switch in
// our own section of the settings file ("Tarnwick" / "HighContrast", 1 on,
// 0 off). A missing or unreadable value is off: the board's printed colours.

namespace tarnwick {

class THighContrastSetting {
public:
    static constexpr const char* Section = "Tarnwick";
    static constexpr const char* Key = "HighContrast";

    static bool Read();
    // Throws TProfileWriteError when the file cannot be replaced.
    static void Write(bool on);
};

} // namespace tarnwick
