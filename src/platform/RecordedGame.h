#pragma once
// The tutorial's recorded game: a move export file built into the program's
// resources (scripts/make-tutorial-game.py writes it). Loading never fails
// hard: a missing, unreadable or damaged file gives no boards and a message.

#include "game/MoveExport.h"

#include <QString>

#include <vector>

namespace tarnwick {

struct TRecordedGame {
    std::vector<TExportedBoard> Frames; // the 74 boards played, or none
    QString Problem;                    // empty when the boards were read
};

// Where the program keeps its recorded game.
QString RecordedGamePath();

// Reads and checks the recorded game at `path` (a resource path or a file).
TRecordedGame LoadRecordedGame(const QString& path = RecordedGamePath());

} // namespace tarnwick
