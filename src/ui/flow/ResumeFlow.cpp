/*
 * Decides when the unfinished game is written, offered and removed. GameChanged() and SaveNow()
 * both pass through Keepable() to Write(), but only the first compares the journal with written_,
 * the mark of the last write. Freeze() stops offers and writes for good, while ForgetFinished()
 * still removes the file. SetFolder() has to come first, since without a file nothing is read or
 * written.
 */
#include "flow/ResumeFlow.h"

#include "dialogs/WindowDialogs.h"
#include "game/Game.h"
#include "game/JournalReplay.h"

namespace tarnwick {

void TResumeFlow::SetFolder(const std::string& folder)
{
    if (folder.empty())
        file_.reset();
    else
        file_.emplace(folder);
    // The mark belongs to the former folder; if it stayed, an unchanged game would not be written
    // to the new one.
    written_.reset();
}

bool TResumeFlow::Offer(TGame& game, TWindowDialogs& dialogs)
{
    if (!file_ || bOffered_ || bFrozen_)
        return false;
    // Set before reading, so the one offer is used up whatever follows: no file, a damaged one, or
    // a No.
    bOffered_ = true;
    const TSavedGameRead read = file_->Read();
    if (read.Kind == TSavedGameRead::None)
        return false;
    if (read.Kind == TSavedGameRead::SetAside) {
        dialogs.ShowMessage(TWindowDialogs::TMessageKind::Warning, QString::fromStdString(read.Message));
        return false;
    }
    const bool resume = dialogs.AskResumeGame(read.Game.Offer);
    // A signal that ends the program while the question is up answers nothing.
    if (bFrozen_)
        return false;
    if (!resume) {
        Forget(dialogs);
        return false;
    }
    std::string error;
    if (!ReplayJournal(game, read.Game.Journal, error, read.Game.Offer.Name)) {
        // The file reads but this version's game does not take it: kept aside like any damaged file.
        const TSavedGameRead aside = file_->SetAside("its moves do not play on this version (" + error + ")");
        dialogs.ShowMessage(TWindowDialogs::TMessageKind::Warning, QString::fromStdString(aside.Message));
        return false;
    }
    // The replayed game matches what is on file, so the next GameChanged() has nothing to write
    // until the journal grows.
    written_.emplace(game.Journal().Deal, game.Journal().Entries.size());
    return true;
}

bool TResumeFlow::Keepable(const TGame& game) const
{
    return file_ && !bFrozen_ && game.JournalReplayable() && game.bGameUnderWay();
}

void TResumeFlow::GameChanged(const TGame& game, TWindowDialogs& dialogs)
{
    if (!Keepable(game))
        return;
    // With deal 412 written at 5 entries, a change that leaves 5 entries compares equal and is
    // skipped; a sixth entry gives (412, 6) and is written. An empty written_ differs from any
    // pair, so the first call writes.
    const std::pair<std::uint64_t, std::size_t> now(game.Journal().Deal, game.Journal().Entries.size());
    if (written_ != now)
        Write(game, &dialogs);
}

void TResumeFlow::SaveNow(const TGame& game, TWindowDialogs* dialogs)
{
    if (Keepable(game))
        Write(game, dialogs);
}

void TResumeFlow::Forget(TWindowDialogs& dialogs)
{
    // Once frozen, only the mark goes; the file must survive for the next start.
    if (bFrozen_)
        written_.reset();
    else
        ForgetFinished(dialogs);
}

void TResumeFlow::ForgetFinished(TWindowDialogs& dialogs)
{
    written_.reset();
    if (!file_)
        return;
    if (const TFileResult removed = file_->Remove(); !removed)
        Tell(removed,
             "Unable to remove " + file_->Path() + ": " + removed.Reason() +
                 "\n\nThe game may be offered again at the next start.",
             &dialogs);
}

void TResumeFlow::Write(const TGame& game, TWindowDialogs* dialogs)
{
    const TGameJournal& journal = game.Journal();
    const TSavedGame saved{OfferFor(journal, game.Settings().PlayerName, TSavedGameFile::UtcNow()), journal};
    // Marked as written even when refused: the next turn tries again, and the
    // failure has been told once.
    written_.emplace(journal.Deal, journal.Entries.size());
    if (const TFileResult result = file_->Write(saved); !result)
        Tell(result,
             "Unable to write to " + file_->Path() + ": " + result.Reason() +
                 "\n\nThis game will not be kept for the next start; it goes on all the same.",
             dialogs);
}

void TResumeFlow::Tell(const TFileResult& failure, const std::string& text, TWindowDialogs* dialogs)
{
    // The null test comes first, so a failure without dialogs does not use up the single notice
    // for its cause.
    if (!dialogs || !told_.FirstTime(file_->Path(), failure))
        return;
    dialogs->ShowMessage(TWindowDialogs::TMessageKind::Warning, QString::fromStdString(text));
}

} // namespace tarnwick
