/*
 * Turns move export text into the tutorial's frames and steps a board of its own through them.
 * ParseTutorialFrames checks and cuts the recorded boards, SetFrames takes them and restarts, and
 * each Tick shows one frame and advances. TutorialFrame names the frame the next Tick will show,
 * while iShown_ names the one on the board now, so the two differ after a Tick over several
 * frames.
 */
#include "TutorialPlayback.h"

#include <utility>

namespace tarnwick {

namespace {

bool IsEmptyBoardWithJokers(const TExportedBoard& board)
{
    for (int col = 1; col <= BoardSize; ++col)
        for (int row = 1; row <= BoardSize; ++row)
            if (board.Cards[col][row].Suite != SuiteNone || board.Jokers[col][row] != IsJokerSquare(col, row))
                return false;
    return true;
}

} // namespace

bool ParseTutorialFrames(const std::string& text, std::vector<TExportedBoard>& frames, std::string& error)
{
    // Cleared before parsing, so every failing return leaves the caller without boards. Parsing
    // goes into a local vector that reaches `frames` only after the checks.
    frames.clear();
    std::vector<TExportedBoard> boards;
    if (!ParseMoveExport(text, boards, error))
        return false;
    if (boards.size() < static_cast<std::size_t>(TutorialFrameCount)) {
        error = "it holds " + std::to_string(boards.size()) + " boards, " + std::to_string(TutorialFrameCount) +
                " are needed";
        return false;
    }
    if (!IsEmptyBoardWithJokers(boards.front())) {
        error = "its first board is not the empty board";
        return false;
    }
    // The board after the last one played (the export's zero board) is never shown.
    boards.resize(static_cast<std::size_t>(TutorialFrameCount));
    frames = std::move(boards);
    return true;
}

TTutorialPlayback::TTutorialPlayback()
{
    board_.ClearAllowedSlots();
}

void TTutorialPlayback::SetFrames(std::vector<TExportedBoard> frames)
{
    if (frames.size() > static_cast<std::size_t>(TutorialFrameCount))
        frames.resize(static_cast<std::size_t>(TutorialFrameCount));
    frames_ = std::move(frames);
    Restart();
}

void TTutorialPlayback::Restart()
{
    // The board is emptied first because Tick returns at once without frames, and then the empty
    // board and a shown frame of 0 must stand.
    board_.ResetBoard();
    board_.ClearAllowedSlots();
    iShown_ = 0;
    TutorialFrame = 1;
    Tick();
}

void TTutorialPlayback::Tick()
{
    if (frames_.empty())
        return;
    Show(TutorialFrame);
    // After frame 73 comes 74, after 74 comes 1. A shorter list wraps at its own end.
    TutorialFrame = TutorialFrame >= static_cast<int>(frames_.size()) ? 1 : TutorialFrame + 1;
}

void TTutorialPlayback::Show(int frame)
{
    // Frames count from 1 and the vector from 0, so `frame` must lie between 1 and the number of
    // frames.
    const TExportedBoard& state = frames_[static_cast<std::size_t>(frame - 1)];
    board_.SetLayout(state.Cards, state.Jokers);
    board_.UpdateStopEnds();
    iShown_ = frame;
}

} // namespace tarnwick
