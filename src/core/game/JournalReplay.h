#pragma once
// A journal played into a game, one action at a time, through the player's own
// operations, so that the rules check every action as they checked the first time.

#include "Journal.h"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace tarnwick {

class TGame;
class TGameView;

// Plays a journal into a game, one action at a time. The game is started from
// the journal's deal and settings (any game in it is abandoned), under
// `playerName` when one is given (a journal keeps no name). While the
// replay lives, the game's view is one of its own that answers the card picker
// and shows nothing; the game's view is given back when it ends.
class TJournalReplay {
public:
    TJournalReplay(TGame& game, const TGameJournal& journal, const std::optional<std::string>& playerName = {});
    ~TJournalReplay();
    TJournalReplay(const TJournalReplay&) = delete;
    TJournalReplay& operator=(const TJournalReplay&) = delete;

    bool AtEnd() const { return next_ >= journal_.Entries.size(); }
    // The action Step plays next; AtEnd() must be false.
    const TJournalEntry& Next() const { return journal_.Entries[next_]; }
    // Plays the next action through the player's own operations; false with a
    // sentence when the game does not take it, which leaves the game where the
    // refusal found it.
    bool Step(std::string& error);

private:
    class TReplayView;
    bool Arrange(const std::array<int, RackSize>& target);
    bool PlayMove(const TJournalEntry& entry, std::string& error);

    TGame& game_;
    // A copy: the journal handed in may be the game's own, which the replay rewrites.
    const TGameJournal journal_;
    TGameView* savedView_;
    std::unique_ptr<TReplayView> view_;
    std::size_t next_ = 0;
};

// The whole journal into `game`. On a refusal the sentence names the action;
// the game is then left idle, never half way through someone else's game.
bool ReplayJournal(TGame& game, const TGameJournal& journal, std::string& error,
                   const std::optional<std::string>& playerName = {});

} // namespace tarnwick
