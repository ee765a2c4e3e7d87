#pragma once
// The record of one finished game, as the statistics keep it, and the rule
// that ranks two games of the same scoring kind.

#include "Journal.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tarnwick {

struct TGameRecord {
    std::string Date; // UTC, "2026-12-15T23:40:12Z"; the core reads no clock, so the window writes it
    std::string Name; // the player's name, UTF-8
    bool bHighScoring = true;
    int iTimeChoice = 0; // 0 unlimited, 1 two minutes, 2 one minute, 3 thirty seconds per move
    int iScore = 0;      // final, after the Joker penalty and the count-down
    int iCardsLeft = 0;  // counted down by the results dialog
    int iJokersLeft = 0; // charged by the results dialog
    int iMovesMade = 0;
    std::uint64_t Deal = 0;
    // What decided the game, kept so it can be reviewed later; none for a game
    // whose journal does not replay it, and for records older than journals.
    std::optional<TGameJournal> Journal;

    bool operator==(const TGameRecord&) const = default;
};

// Whether `a` is the better game: the higher score in the high-scoring game,
// the lower in the low-scoring one. Equal scores rank neither first, so a
// stable sort keeps the earlier game in front.
constexpr bool RanksBefore(const TGameRecord& a, const TGameRecord& b)
{
    return a.bHighScoring ? a.iScore > b.iScore : a.iScore < b.iScore;
}

} // namespace tarnwick
