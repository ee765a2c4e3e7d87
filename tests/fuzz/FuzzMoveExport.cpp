// libFuzzer target: the move export reader on any text. Whatever it accepts
// must survive being written and read again unchanged.

#include "game/MoveExport.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The size check comes first because the loop indexes both vectors with one counter. Order counts
// too: the same boards in another sequence are unequal.
bool SameBoards(const std::vector<tarnwick::TExportedBoard>& a, const std::vector<tarnwick::TExportedBoard>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].Cards != b[i].Cards || a[i].Jokers != b[i].Jokers)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<tarnwick::TExportedBoard> boards;
    std::string error;
    if (!tarnwick::ParseMoveExport(text, boards, error)) {
        // A refusal has two duties: a reason in error, and no boards left behind from entries
        // parsed before the bad one.
        if (error.empty() || !boards.empty()) {
            std::fprintf(stderr, "a refused text left boards or gave no reason\n");
            std::abort();
        }
        return 0;
    }
    // The raw input is not compared with the written text, since a reader may accept several
    // spellings of one board; only the parsed boards must match.
    const std::string written = tarnwick::MoveExportText(boards);
    std::vector<tarnwick::TExportedBoard> again;
    if (!tarnwick::ParseMoveExport(written, again, error) || !SameBoards(boards, again)) {
        std::fprintf(stderr, "the export of what was read does not read back the same: %s\n", error.c_str());
        std::abort();
    }
    return 0;
}
