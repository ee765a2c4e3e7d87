#pragma once
// The unfinished game kept between runs: its journal up to the last committed
// turn and what the resume question shows, in one small text file written
// whole or not at all. A file this program did not write is set aside under a
// new name, never deleted. Plain C++, tested without Qt.

#include "FileResult.h"
#include "game/Journal.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarnwick {

// What the resume question shows; everything but Name and LeftAt also follows from the journal.
struct TResumeOffer {
    std::string Name;
    bool bHighScoring = true;
    int iTimeChoice = 0;
    std::uint64_t Deal = 0;
    int iScore = 0;
    int iTurns = 0;
    std::string LeftAt; // UTC, as 2026-12-16T18:04:05Z

    bool operator==(const TResumeOffer&) const = default;
};

struct TSavedGame {
    TResumeOffer Offer;
    TGameJournal Journal;

    bool operator==(const TSavedGame&) const = default;
};

// The offer a journal gives, with the player's name and the time it was left.
TResumeOffer OfferFor(const TGameJournal& journal, const std::string& name, const std::string& leftAt);

// The file's text, and back; Parse refuses anything Text would not write, with the reason.
std::string SavedGameText(const TSavedGame& game);
std::optional<TSavedGame> ParseSavedGame(std::string_view text, std::string* problem = nullptr);

// What one reading found.
struct TSavedGameRead {
    enum TKind {
        None,    // no file: nothing to offer
        Read,    // Game holds it
        SetAside // it could not be used; Message says so (and where the bytes went, if they were moved)
    };
    TKind Kind = None;
    TSavedGame Game;
    std::string Message;      // for the player
    std::string SetAsidePath; // empty when it could not be moved
};

class TSavedGameFile {
public:
    static constexpr const char* FileName = "saved-game";
    // A longer file is not one of ours: a journal of the longest game is far smaller.
    static constexpr std::size_t MaxFileSize = std::size_t{4} << 20;

    // $XDG_STATE_HOME/tarnwick when that is an absolute path, else ~/.local/state/tarnwick.
    static std::string DefaultFolder();
    // The time now as the file writes it.
    static std::string UtcNow();

    explicit TSavedGameFile(std::string folder);
    const std::string& Path() const { return path_; }

    TSavedGameRead Read() const;
    // Replaces the file atomically, its folder made private to the user when new.
    TFileResult Write(const TSavedGame& game) const;
    // After a finished or abandoned game; no file is no failure.
    TFileResult Remove() const;
    // Puts a file that turned out unusable out of the way (a journal that does not replay).
    TSavedGameRead SetAside(const std::string& problem) const;

private:
    std::string path_;
};

} // namespace tarnwick
