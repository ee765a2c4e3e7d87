#pragma once
// The game's settings file "Tarnwick.ini" and the keys it keeps between runs.
// Each call is one opening of the file; the writes throw TProfileWriteError
// ("Unable to write to <path>: <reason>") when the file cannot be replaced.

#include "FailureNotice.h"

#include <optional>
#include <string>

namespace tarnwick {

// What the setup dialog starts from, with the defaults of a first run.
struct TSetupKeys {
    std::string Name;      // "Player Info" / "Name"
    int iLastGameType = 0; // "Player Info" / "Last Game Type": the time choice 0 ... 3
    int iDeckImage = 1;    // "Game Options" / "Deck Image": the deck back picture, 1 ... 10
    int iGameType = 1;     // "Game Options" / "Game Type": 1 high-scoring, anything else low-scoring
};

class TSettingsFile {
public:
    // The name on every opening; an existing "TARNWICK.INI" is the same file.
    static constexpr const char* FileName = "Tarnwick.ini";

    static TSetupKeys ReadSetupKeys();
    // The name and the time choice, stored whenever the setup dialog closes.
    static void WritePlayerInfo(const std::string& name, int lastGameType);
    // START: the scoring kind with the name and the time choice, in one replacement of the file.
    static void WriteStartChoice(const std::string& name, int lastGameType, int gameType);

    static int ReadDeckImage();
    static void WriteDeckImage(int deckImage);
};

class TProfileWriteError;

// What the player is told when a write of the settings fails: once per cause
// (file and reason) in a run, so every toggle of a switch does not bring the
// same box back.
class TSettingsWriteNotice {
public:
    // The message, or nothing when this cause has been told already.
    std::optional<std::string> Text(const TProfileWriteError& error);

private:
    TFailureNotice told_;
};

} // namespace tarnwick
