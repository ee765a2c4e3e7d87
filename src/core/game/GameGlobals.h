#pragma once
// The game state of one run: the phase, the per-player record and the rack
// markers. The edition is single-player, but the record keeps the layout for
// four seats; player 1 is always both the current and the local player.

#include <array>
#include <string>

namespace tarnwick {

constexpr int MaxPlayers = 4;
constexpr int RackSize = 7;
constexpr int StartScore = 150;

// Rack slot Tags besides card codes 0 ... 51, 52 (provisional Joker) and 53 (Joker).
constexpr int RackEmptyTag = -99;
constexpr int SwapMarkOffset = 999; // a marked card's Tag is its code - 999
constexpr int SwapMarkLimit = -899; // any Tag below this is a marked card
constexpr int CountDownStopped = -999;

constexpr bool IsMarkedTag(int tag)
{
    return tag < SwapMarkLimit;
}
constexpr bool IsCardTag(int tag)
{
    return tag >= 0 && tag <= 51;
}
constexpr bool IsJokerTag(int tag)
{
    return tag == 52 || tag == 53;
}

enum TGameState { gsIdle = 0, gsStarting = 1, gsPlaying = 2, gsGameOver = 3 };

// Indexed by player 1 ... 4; entry 0 is unused.
template <class T>
using TPerPlayer = std::array<T, MaxPlayers + 1>;

struct TDPGlobals {
    int iGameTimeChoice = 0; // 0 unlimited, 1 two minutes, 2 one minute, 3 thirty seconds per move
    int iSecondsPerMove = 0; // 120, 60, 30; left as it was by choice 0
    int iCurrentPlayer = 1;
    int iLocalPlayer = 1;
    int iNumberOfPlayers = 1;
    TPerPlayer<int> aPlayerScore{};
    TPerPlayer<int> aPlayerCardsLeft{};
    TPerPlayer<bool> aPlayerPassed{};
    TPerPlayer<int> aPlayerJokers{};
};

// What the setup dialog hands to a new game.
struct TGameSettings {
    std::string PlayerName = "Player";
    int iGameTimeChoice = 0;
    bool bHighScoringGame = true;
};

// The seconds per move of a time choice, 0 for unlimited (and for any bad choice).
constexpr int SecondsForTimeChoice(int choice)
{
    return choice == 1 ? 120 : choice == 2 ? 60 : choice == 3 ? 30 : 0;
}

} // namespace tarnwick
