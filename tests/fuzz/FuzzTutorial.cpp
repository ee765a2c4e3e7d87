// libFuzzer target: the tutorial's recorded game loaded from a file, then
// played through. Byte 0 picks how the file is made:
//   even  the rest of the input is the file, as it is;
//   odd   the shipped game, changed by the rest of the input in 4-byte steps
//         (a card or a Joker flag set, a board dropped, doubled or the game
//         cut short, a byte of the written text replaced or the text cut)
//         and written out in the move export layout, so the changes reach
//         past the reader's first line.
// A file that loads gives 74 boards opening with the empty board, and the
// playback then shows them in order, wrapping after the last, each exactly as
// read; a file that does not gives no boards, the loader's message, and a
// playback that keeps the empty board.

#include "RecordedGame.h"
#include "game/TutorialPlayback.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

using namespace tarnwick;

namespace {

void Require(bool condition, const char* what)
{
    if (condition)
        return;
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

// The file the loader reads: in memory, so a run writes nothing to disk.
class TMemoryFile {
public:
    TMemoryFile() : fd_(memfd_create("tutorial-fuzz", 0)) { Require(fd_ >= 0, "no memory file"); }
    QString Write(const std::string& bytes)
    {
        Require(ftruncate(fd_, 0) == 0 &&
                    pwrite(fd_, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size()),
                "memory file not written");
        return QStringLiteral("/proc/self/fd/%1").arg(fd_);
    }

private:
    int fd_;
};

const std::vector<TExportedBoard>& ShippedGame()
{
    static const std::vector<TExportedBoard> frames = [] {
        TRecordedGame game = LoadRecordedGame();
        Require(game.Problem.isEmpty() && game.Frames.size() == TutorialFrameCount, "the shipped game does not load");
        return game.Frames;
    }();
    return frames;
}

std::string ChangedShippedGame(const std::uint8_t* data, std::size_t size)
{
    std::vector<TExportedBoard> frames = ShippedGame();
    struct TTextEdit {
        std::size_t At;
        int Byte; // -1 cuts the text there
    };
    std::vector<TTextEdit> edits;
    for (std::size_t i = 0; i + 4 <= size && i < 4 * 64; i += 4) {
        const int kind = data[i] % 8;
        const std::size_t frame = frames.empty() ? 0 : data[i + 1] % frames.size();
        const int col = data[i + 2] % BoardSize + 1;
        const int row = data[i + 2] / BoardSize % BoardSize + 1;
        const int value = data[i + 3];
        if (frames.empty() && kind < 5)
            continue;
        switch (kind) {
        case 0:
            frames[frame].Cards[col][row] = MakeCard(value % 14, value / 14 % 5);
            break;
        case 1:
            frames[frame].Jokers[col][row] = !frames[frame].Jokers[col][row];
            break;
        case 2:
            frames.erase(frames.begin() + static_cast<std::ptrdiff_t>(frame));
            break;
        case 3:
            frames.insert(frames.begin() + static_cast<std::ptrdiff_t>(frame), frames[frame]);
            break;
        case 4:
            frames.resize(std::min<std::size_t>(frames.size(), static_cast<std::size_t>(value)));
            break;
        case 5:
        case 6:
            edits.push_back(
                {static_cast<std::size_t>(data[i + 1]) << 16 | std::size_t{data[i + 2]} << 8 | std::size_t{data[i + 3]},
                 kind == 5 ? -1 : static_cast<int>(data[i + 3] ^ data[i + 1])});
            break;
        default:
            break;
        }
    }
    if (frames.empty())
        return {};
    std::string text = MoveExportText(frames);
    for (const TTextEdit& edit : edits) {
        if (text.empty())
            break;
        const std::size_t at = edit.At % text.size();
        if (edit.Byte < 0)
            text.resize(at);
        else
            text[at] = static_cast<char>(edit.Byte);
    }
    return text;
}

void PlayThrough(const TRecordedGame& game)
{
    TTutorialPlayback playback;
    playback.SetFrames(game.Frames);
    if (game.Frames.empty()) {
        for (int i = 0; i < 3; ++i) {
            playback.Tick();
            Require(playback.ShownFrame() == 0, "a playback without boards shows a state");
        }
        for (int col = 1; col <= BoardSize; ++col)
            for (int row = 1; row <= BoardSize; ++row)
                Require(!playback.Board().Occupied(col, row), "a playback without boards shows a card");
        return;
    }
    for (int step = 0; step < 2 * TutorialFrameCount + 3; ++step) {
        const int frame = step % TutorialFrameCount + 1;
        Require(playback.ShownFrame() == frame, "the playback shows the states out of order");
        const TExportedBoard& state = game.Frames[static_cast<std::size_t>(frame - 1)];
        for (int col = 1; col <= BoardSize; ++col)
            for (int row = 1; row <= BoardSize; ++row)
                Require(CardToCode(playback.Board().Cards[col][row]) == CardToCode(state.Cards[col][row]) &&
                            playback.Board().Cards[col][row].Suite == state.Cards[col][row].Suite &&
                            playback.Board().JokerSlots[col][row] == state.Jokers[col][row],
                        "the board shown is not the state read");
        playback.Tick();
    }
    playback.Restart();
    Require(playback.ShownFrame() == 1, "after a restart the playback is not at its first state");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static TMemoryFile file;
    if (size == 0)
        return 0;
    const std::string text = data[0] % 2 == 0 ? std::string(reinterpret_cast<const char*>(data) + 1, size - 1)
                                              : ChangedShippedGame(data + 1, size - 1);
    const TRecordedGame game = LoadRecordedGame(file.Write(text));
    if (game.Problem.isEmpty()) {
        Require(game.Frames.size() == TutorialFrameCount, "a loaded game is not 74 boards");
        for (int col = 1; col <= BoardSize; ++col)
            for (int row = 1; row <= BoardSize; ++row)
                Require(game.Frames.front().Cards[col][row].IsEmpty(), "a loaded game opens with a card");
    } else {
        Require(game.Frames.empty(), "a game that did not load left boards");
        Require(game.Problem.startsWith(QStringLiteral("The recorded game could not be loaded: ")),
                "the message does not say the recorded game could not be loaded");
    }
    PlayThrough(game);
    return 0;
}
