// libFuzzer target: the journal reader on any bytes. Whatever it accepts must
// write and read back the same, and replaying it must end in a game or a
// sentence, never a crash. No search runs here, so every input is quick.

#include "game/Game.h"
#include "game/JournalFormat.h"
#include "game/JournalReplay.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    tarnwick::TGameJournal journal;
    std::string error;
    if (!tarnwick::ReadJournal(text, journal, error)) {
        if (error.empty()) {
            std::fprintf(stderr, "a refused journal gave no reason\n");
            std::abort();
        }
        return 0;
    }
    tarnwick::TGameJournal again;
    if (!tarnwick::ReadJournal(tarnwick::JournalText(journal), again, error) || !(again == journal)) {
        std::fprintf(stderr, "the journal written from what was read does not read back the same: %s\n", error.c_str());
        std::abort();
    }
    tarnwick::TGame game;
    error.clear();
    if (tarnwick::ReplayJournal(game, journal, error)) {
        if (!(game.Journal() == journal)) {
            std::fprintf(stderr, "a replay that succeeded wrote another journal\n");
            std::abort();
        }
    } else if (error.empty() || game.GameState() != tarnwick::gsIdle) {
        std::fprintf(stderr, "a refused replay gave no reason or left a game in play\n");
        std::abort();
    }
    return 0;
}
