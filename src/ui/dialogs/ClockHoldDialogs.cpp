/*
 * Wraps another set of dialogs and counts how many calls are running, so that the owner can hold
 * the clock meanwhile. Each dialog method creates a THold on its stack and then forwards the call;
 * the hold raises iDepth_ at the start and lowers it when the method returns. CardPicturesChanged
 * is forwarded without a hold.
 */
#include "dialogs/ClockHoldDialogs.h"

namespace tarnwick {

// Ties one count in iDepth_ to a scope, so early returns and exceptions lower it too.
class TClockHoldDialogs::THold {
public:
    explicit THold(TClockHoldDialogs& owner) : owner_(owner) { ++owner_.iDepth_; }
    ~THold()
    {
        // A dialog opened from another takes the depth from 1 to 2; closing it gives 1 and no
        // call, closing the first gives 0 and calls released_. The count is lowered first, so
        // Holding() is already false inside the callback.
        if (--owner_.iDepth_ == 0 && owner_.released_)
            owner_.released_();
    }
    // A copy would lower the count a second time for a single raise.
    THold(const THold&) = delete;
    THold& operator=(const THold&) = delete;

private:
    TClockHoldDialogs& owner_;
};

TSetupChoice TClockHoldDialogs::AskSettings(const TSetupFields& fields)
{
    THold hold(*this);
    // The answer is taken before the hold ends, so released_ runs after the dialog has returned
    // and before the caller gets the answer.
    return dialogs_->AskSettings(fields);
}

std::optional<std::uint64_t> TClockHoldDialogs::AskDealNumber(std::optional<std::uint64_t> offered)
{
    THold hold(*this);
    return dialogs_->AskDealNumber(offered);
}

int TClockHoldDialogs::AskDeckPattern(const TPatternPictures& pictures)
{
    THold hold(*this);
    return dialogs_->AskDeckPattern(pictures);
}

TStatisticsForm::TChoice TClockHoldDialogs::ShowStatistics(const TStatistics& statistics, bool highFirst)
{
    THold hold(*this);
    return dialogs_->ShowStatistics(statistics, highFirst);
}

void TClockHoldDialogs::ShowResults(TResultsHost& host)
{
    THold hold(*this);
    dialogs_->ShowResults(host);
}

void TClockHoldDialogs::ShowReview(const TGameJournal& journal)
{
    THold hold(*this);
    dialogs_->ShowReview(journal);
}

bool TClockHoldDialogs::AskAbandonGame()
{
    THold hold(*this);
    return dialogs_->AskAbandonGame();
}

bool TClockHoldDialogs::AskResumeGame(const TResumeOffer& offer)
{
    THold hold(*this);
    return dialogs_->AskResumeGame(offer);
}

void TClockHoldDialogs::ShowMessage(TMessageKind kind, const QString& text)
{
    THold hold(*this);
    dialogs_->ShowMessage(kind, text);
}

void TClockHoldDialogs::ShowWebAddress(const QString& address)
{
    THold hold(*this);
    dialogs_->ShowWebAddress(address);
}

void TClockHoldDialogs::ShowRuleDialog(TRuleDialog dialog, const QString& caption)
{
    THold hold(*this);
    dialogs_->ShowRuleDialog(dialog, caption);
}

bool TClockHoldDialogs::ShowTutorial(bool showAtStart)
{
    THold hold(*this);
    return dialogs_->ShowTutorial(showAtStart);
}

void TClockHoldDialogs::ShowKeyboardHelp()
{
    THold hold(*this);
    dialogs_->ShowKeyboardHelp();
}

void TClockHoldDialogs::RunCardPicker(TPickCardForm& picker)
{
    THold hold(*this);
    dialogs_->RunCardPicker(picker);
}

void TClockHoldDialogs::CardPicturesChanged(const TBoardImageLists& lists)
{
    // Not a dialog: nothing covers the game.
    dialogs_->CardPicturesChanged(lists);
}

} // namespace tarnwick
