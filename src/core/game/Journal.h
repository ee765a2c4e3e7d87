#pragma once
// The journal of one game: its deal number, its settings and, in order, every
// action that decided it. The deal number seeds the one generator of the game,
// so playing the actions again from it gives the same game card for card and
// score for score. Its text form is JournalFormat.h (docs/journal-format.md);
// JournalReplay.h plays it into a game.

#include "GameGlobals.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tarnwick {

enum class TJournalAction : std::uint8_t {
    Move,    // OK committed cards on the board
    Swap,    // OK swapped the marked cards
    Pass,    // PASS with the deck empty
    TimeOut, // the move timer ran out: a random swap, or a pass with the deck empty
    Recover, // a real card dropped on the earlier Joker standing for it (UNDO does not take it back)
    End,     // the "Cards Left" header ended the game
};

// Moves, swaps, passes and time-outs end a turn; a recovery or the end falls into the turn in progress.
constexpr bool EndsTurn(TJournalAction action)
{
    return action != TJournalAction::Recover && action != TJournalAction::End;
}

// A card on the board: for a Joker, Code is the card it stands for.
struct TJournalCard {
    int Col = 0;
    int Row = 0;
    int Code = 0;
    bool bJoker = false;

    bool operator==(const TJournalCard&) const = default;
};

struct TJournalEntry {
    TJournalAction Action = TJournalAction::Move;
    // The turn the action belongs to, from 1. A turn ends with a move, swap,
    // pass or time-out; a recovery or the end falls into the turn in progress.
    int iTurn = 1;
    // Move, Swap, Pass, TimeOut: the rack's Tags as the action found them, in
    // the player's order (a move's cards already out on the board, a swap's
    // cards marked). The order decides which cards a swap returns first and
    // which slot the time-out's draw hits.
    std::array<int, RackSize> Rack{};
    // Move: its cards in the order placed. Recover: the one card and its square.
    std::vector<TJournalCard> Cards;
    // Move, Swap, Pass, TimeOut: the score once the turn ended.
    int iScore = 0;

    bool operator==(const TJournalEntry&) const = default;
};

struct TGameJournal {
    std::uint64_t Deal = 0;
    bool bHighScoring = true;
    int iTimeChoice = 0; // 0 unlimited, 1 two minutes, 2 one minute, 3 thirty seconds per move
    std::vector<TJournalEntry> Entries;

    // Turns ended so far (moves, swaps, passes and time-outs).
    int Turns() const;

    bool operator==(const TGameJournal&) const = default;
};

// The reader refuses more actions than this; a game that long cannot be played
// without cutting it off.
constexpr std::size_t MaxJournalEntries = 4000;

} // namespace tarnwick
