#pragma once
// The tutorial's recorded game and its playback. The game is a board history in
// the move export layout; its first 74 boards are played one after another on a
// board of the playback's own, state 1 being the empty board with the four
// Joker squares flagged. No rule is applied and nothing is scored.

#include "MoveExport.h"
#include "board/Board.h"

#include <string>
#include <vector>

namespace tarnwick {

constexpr int TutorialFrameCount = 74;

// Reads a recorded game from move export text and keeps its 74 played boards.
// False, with no boards and a one-line reason, when the text does not follow
// the layout, holds fewer boards, or does not open with the empty board.
bool ParseTutorialFrames(const std::string& text, std::vector<TExportedBoard>& frames, std::string& error);

class TTutorialPlayback {
public:
    TTutorialPlayback();

    // Boards 1 ... 74 in order; none (a file that could not be read) leaves
    // the empty board standing for the whole playback.
    void SetFrames(std::vector<TExportedBoard> frames);
    bool HasFrames() const { return !frames_.empty(); }

    // The window became active: the board is emptied and shows state 1 again,
    // and the next tick shows state 2.
    void Restart();
    // One second: shows state TutorialFrame and moves on; after 74 back to 1.
    void Tick();

    // The state the next tick shows, 1 ... 74.
    int TutorialFrame = 1;
    // The state on the board now, 0 before the first one (or without frames).
    int ShownFrame() const { return iShown_; }

    TBoard& Board() { return board_; }
    const TBoard& Board() const { return board_; }

private:
    void Show(int frame);

    TBoard board_;
    std::vector<TExportedBoard> frames_;
    int iShown_ = 0;
};

} // namespace tarnwick
