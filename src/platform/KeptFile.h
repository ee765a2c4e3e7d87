#pragma once
// What the small files the game keeps for the player (statistics, the
// unfinished game) share besides their reading and writing: where the home
// folder is, and the form of the times they write.

#include <string>
#include <string_view>

namespace tarnwick {

// "2026-12-16T20:00:00Z": the UTC time the kept files write, and the only form they read.
bool IsUtcTime(std::string_view text);

// $HOME when it is an absolute path, else the password database's, else ".".
std::string HomeFolder();

} // namespace tarnwick
