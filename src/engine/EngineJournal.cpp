#include "Engine.h"

#include "CommandArgs.h"
#include "ReplyJson.h"
#include "game/GameReview.h"
#include "game/JournalFormat.h"
#include "game/JournalReplay.h"

namespace tarnwick {

using namespace commandline;

// ---------------------------------------------------------------- the journal

namespace {

TGameJournal JournalOf(std::string_view text)
{
    TGameJournal journal;
    std::string error;
    if (!ReadJournal(text, journal, error))
        Fail(error);
    return journal;
}

} // namespace

TEngine::TJson TEngine::Journal(const TArgs& /*args*/)
{
    if (!game_.JournalReplayable())
        Fail(game_.GameState() == gsIdle && game_.Journal().Entries.empty() && !game_.IsOver()
                 ? "No game has a journal: none was dealt from a deal number, or its position was set up by hand."
                 : "This game has no journal that replays it: its position was set up by hand.");
    TJson reply;
    reply["journal"] = TJson::parse(JournalText(game_.Journal()));
    return reply;
}

TEngine::TJson TEngine::Replay(std::string_view text)
{
    const TGameJournal journal = JournalOf(text);
    // Tried on a game of its own first, so a journal the rules refuse leaves this one as it was.
    std::string error;
    {
        TGame trial;
        if (!ReplayJournal(trial, journal, error))
            Fail(error);
    }
    // As `new` does, the deal number also seeds the deals `newgame` starts after it.
    game_.DealNumbers().Seed(journal.Deal);
    if (!ReplayJournal(game_, journal, error))
        Fail(error); // cannot happen: the trial took the same journal
    view_.Clear();
    return StateReply();
}

TEngine::TJson TEngine::Review(std::string_view text)
{
    TGameJournal journal;
    if (!text.empty()) {
        journal = JournalOf(text);
    } else {
        if (!game_.JournalReplayable())
            Fail("There is no game to review: give a journal, or play a game dealt with new.");
        journal = game_.Journal();
    }
    const TReviewResult result = ReviewJournal(journal, {}, {}, {}, game_.SearchStepCap());
    if (result.Status != TReviewStatus::Done)
        Fail(result.Error.empty() ? "The review did not finish." : result.Error);
    TJson reply;
    reply["review"] = ReviewJson(result.Review);
    return reply;
}

} // namespace tarnwick
