#pragma once
// The statistics file "statistics.json" in the user's data folder: one record
// per finished game, and the summaries the statistics dialog shows. Plain C++
// (nlohmann-json), so the file handling is tested without Qt. The format is
// described in docs/statistics-file.md.

#include "game/GameRecord.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

// One scoring kind. Best is the highest score of the high-scoring game and the
// lowest of the low-scoring one; of equal scores the earlier game ranks first.
struct TScoreSummary {
    int iGames = 0;
    int iBest = 0;
    double Average = 0;
    int iLast = 0;
    std::vector<TGameRecord> Best; // at most BestCount, best first
};

struct TStatistics {
    static constexpr std::size_t BestCount = 10;
    TScoreSummary High;
    TScoreSummary Low;
};

// The games in the order they were played, oldest first.
TStatistics Summarize(const std::vector<TGameRecord>& games);

// The file's text for these games, and back. Parsing refuses anything that is
// not a statistics file of this format and version, with the reason.
std::string StatisticsText(const std::vector<TGameRecord>& games);
std::optional<std::vector<TGameRecord>> ParseStatistics(std::string_view text, std::string* problem = nullptr);

// What became of one use of the file.
struct TStatisticsOutcome {
    // False when the file could not be read or written; Error says why, for the player.
    bool bOk = true;
    std::string Error;
    // A damaged or foreign file was renamed to this path (and not deleted); a
    // new file begins in its place. Problem says what was wrong with it.
    std::string SetAsidePath;
    std::string Problem;
    // The new file has been written (only a write after the setting aside makes one).
    bool bNewFileWritten = false;
};

// What the player is told about a file set aside; empty when none was.
std::string SetAsideNotice(const TStatisticsOutcome& outcome);

class TStatisticsFile {
public:
    static constexpr const char* FileName = "statistics.json";
    // A larger file is not read, and so never replaced.
    static constexpr std::size_t MaxFileSize = std::size_t{64} << 20;

    // $XDG_DATA_HOME/tarnwick when that is an absolute path, else ~/.local/share/tarnwick.
    static std::string DefaultFolder();

    explicit TStatisticsFile(std::string folder);
    const std::string& Path() const { return path_; }

    // The recorded games, oldest first; none for a missing file. A damaged or
    // foreign file is set aside first.
    TStatisticsOutcome Read(std::vector<TGameRecord>& games) const;
    // Adds one game and replaces the file atomically; members of the file that
    // this version does not know are kept. Nothing is written over a file that
    // could not be read.
    TStatisticsOutcome Append(const TGameRecord& game) const;
    // Replaces the file with one that holds no games.
    TStatisticsOutcome Clear() const;

private:
    std::string path_;
};

} // namespace tarnwick
