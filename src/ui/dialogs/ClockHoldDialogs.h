#pragma once
// The window's dialogs with the game's clock held while one is up: every call
// goes on to the dialogs given (the real ones or a test's), and while it runs
// Holding() is true, so the window drops the seconds that fall. Holds nest (the
// table of hands opened from the tutorial); the last one to end tells the
// owner, which lets the clock go on from where it stood.
//
// A call added to TWindowDialogs needs its forwarding here, or the window
// would answer it with the default instead of the dialog.

#include "dialogs/WindowDialogs.h"

#include <functional>

namespace tarnwick {

class TClockHoldDialogs : public TWindowDialogs {
public:
    // `dialogs` opens the dialogs; not owned, it must outlive this object or the next SetDialogs.
    explicit TClockHoldDialogs(TWindowDialogs& dialogs) : dialogs_(&dialogs) {}

    void SetDialogs(TWindowDialogs& dialogs) { dialogs_ = &dialogs; }
    // Called when the last dialog up has closed.
    void SetReleased(std::function<void()> released) { released_ = std::move(released); }
    bool Holding() const { return iDepth_ > 0; }

    TSetupChoice AskSettings(const TSetupFields& fields) override;
    std::optional<std::uint64_t> AskDealNumber(std::optional<std::uint64_t> offered) override;
    int AskDeckPattern(const TPatternPictures& pictures) override;
    TStatisticsForm::TChoice ShowStatistics(const TStatistics& statistics, bool highFirst) override;
    void ShowResults(TResultsHost& host) override;
    void ShowReview(const TGameJournal& journal) override;
    bool AskAbandonGame() override;
    bool AskResumeGame(const TResumeOffer& offer) override;
    void ShowMessage(TMessageKind kind, const QString& text) override;
    void ShowWebAddress(const QString& address) override;
    void ShowRuleDialog(TRuleDialog dialog, const QString& caption) override;
    bool ShowTutorial(bool showAtStart) override;
    void ShowKeyboardHelp() override;
    void RunCardPicker(TPickCardForm& picker) override;
    void CardPicturesChanged(const TBoardImageLists& lists) override;

private:
    class THold;

    TWindowDialogs* dialogs_;
    std::function<void()> released_;
    int iDepth_ = 0;
};

} // namespace tarnwick
