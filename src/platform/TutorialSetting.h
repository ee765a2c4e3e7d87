#pragma once
// The tutorial window's "Show this tutorial at start" box, kept in our own
// section of the settings file ("Tarnwick" / "TutorialAtStart", 1 on, 0 off).
// A missing or unreadable value is on: the tutorial opens at every start.

namespace tarnwick {

class TTutorialSetting {
public:
    static constexpr const char* Section = "Tarnwick";
    static constexpr const char* Key = "TutorialAtStart";

    static bool Read();
    // Throws TProfileWriteError when the file cannot be replaced.
    static void Write(bool on);
};

} // namespace tarnwick
