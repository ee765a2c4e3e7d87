#pragma once
// What the small files the game keeps for the player (statistics, the
// unfinished game) share: where the home folder is, reading one whole without
// ever blocking on it, and setting a damaged one aside under a new name so its
// bytes stay for the player to look at.

#include <cstddef>
#include <string>
#include <string_view>

namespace tarnwick {

// "2026-12-16T20:00:00Z": the UTC time the kept files write, and the only form they read.
bool IsUtcTime(std::string_view text);

// $HOME when it is an absolute path, else the password database's, else ".".
std::string HomeFolder();

struct TKeptFileBytes {
    enum TStatus { Read, Missing, Unreadable };
    TStatus Status = Missing;
    std::string Bytes;
    std::string Reason; // Unreadable: why, for the caller's message
    int Errno = 0;      // Unreadable: errno, 0 for a reason of our own
};

// The whole file when it is a regular file of at most `maxSize` bytes;
// Missing when there is none (ENOENT); `tooLarge` is the reason for a larger one.
TKeptFileBytes ReadKeptFile(const std::string& path, std::size_t maxSize, const std::string& tooLarge);

// Renames `path` to `<path>.damaged-<UTC time>` (a number added while that
// name is taken). False with the reason when it cannot be moved; `newPath` is
// the name it was given or would have had.
bool SetAsideKeptFile(const std::string& path, std::string& newPath, std::string& reason);

} // namespace tarnwick
