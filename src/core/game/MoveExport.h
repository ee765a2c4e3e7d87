#pragma once
// "MOVE.TWK": the board history written as the source text of two nested
// constant arrays (cards and Joker flags), the layout the tutorial's recorded
// game uses. Lines end with CR LF; a file of N boards has 290 * N + 9 lines.

#include "BoardHistory.h"

#include <string>
#include <vector>

namespace tarnwick {

constexpr const char* MoveExportFileName = "MOVE.TWK";

// One exported board, [column][row] 1 ... 11 as on the board.
struct TExportedBoard {
    TGrid<TPlayingCard> Cards{};
    TGrid<bool> Jokers{};
};

// The boards to write: every snapshot kept, then the all-zero board of the
// snapshot not yet taken, as the export has always ended with it.
std::vector<TExportedBoard> BoardsForExport(const TBoardHistory& history);

// The whole file text for these boards.
std::string MoveExportText(const std::vector<TExportedBoard>& boards);

// The whole file text for the history, for the platform to write.
std::string MoveExportText(const TBoardHistory& history);

// Reads text in this layout back (the tutorial's recorded game, tests).
// Returns false with a reason in `error` if the text does not follow the layout.
bool ParseMoveExport(const std::string& text, std::vector<TExportedBoard>& boards, std::string& error);

} // namespace tarnwick
