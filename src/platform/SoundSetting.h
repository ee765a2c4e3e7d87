#pragma once
// The Game menu's sound switch, kept in the settings file under a section and
// key of our own ("Tarnwick" / "Sound", 1 on, 0 off), beside the setup's keys
// and never among them. A missing or unreadable value is on.

namespace tarnwick {

class TSoundSetting {
public:
    static constexpr const char* Section = "Tarnwick";
    static constexpr const char* Key = "Sound";

    static bool Read();
    // Throws TProfileWriteError when the file cannot be replaced.
    static void Write(bool on);
};

} // namespace tarnwick
