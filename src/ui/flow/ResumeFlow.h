#pragma once
// The unfinished game kept between runs (TSavedGameFile): written after every
// committed turn and whenever the program is left, offered at the first start
// of the next run, and removed once the game is finished or abandoned. A game
// is kept only while it can be replayed from its journal and a turn of it has
// ended. Failures reach the player through the window's dialogs, each cause once.

#include "FailureNotice.h"
#include "SavedGameFile.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace tarnwick {

class TGame;
class TWindowDialogs;

class TResumeFlow {
public:
    // The folder of the file; empty (the default) keeps nothing, so tests that play leave no trace.
    void SetFolder(const std::string& folder);
    bool Enabled() const { return file_.has_value(); }

    // The first start of a run: a kept game is offered and, on Yes, replayed
    // into `game` as it stood after its last committed turn. True when the
    // game was resumed; otherwise the start goes on as without a kept game.
    bool Offer(TGame& game, TWindowDialogs& dialogs);
    // After any change of the game: writes it when a turn ended since the last write.
    void GameChanged(const TGame& game, TWindowDialogs& dialogs);
    // Writes it now, whatever was written before: the window closes, the session ends.
    void SaveNow(const TGame& game, TWindowDialogs* dialogs);
    // The game was finished or abandoned: nothing is kept.
    void Forget(TWindowDialogs& dialogs);
    // The game on file was played to its end and recorded: removed even after
    // Freeze, which only keeps a game still to be played from being lost.
    void ForgetFinished(TWindowDialogs& dialogs);
    // The program is ending: the file stays as it is now.
    void Freeze() { bFrozen_ = true; }

private:
    bool Keepable(const TGame& game) const;
    void Write(const TGame& game, TWindowDialogs* dialogs);
    // `text` once per cause of failure in a run.
    void Tell(const TFileResult& failure, const std::string& text, TWindowDialogs* dialogs);

    std::optional<TSavedGameFile> file_;
    bool bOffered_ = false;
    bool bFrozen_ = false;
    // The deal and the journal's length last written, so a change that ended no turn writes nothing.
    std::optional<std::pair<std::uint64_t, std::size_t>> written_;
    TFailureNotice told_;
};

} // namespace tarnwick
