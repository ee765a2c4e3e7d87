#pragma once
// Every dialog the main window opens, the way TGameView holds what the game
// needs from the screen. TQtWindowDialogs opens the real dialogs; tests answer
// through a fake. Every call is modal: it returns once the player is done. The
// defaults answer at once, as a player who closes each dialog unchanged would.

#include "SavedGameFile.h"
#include "dialogs/ChangePatternForm.h"
#include "dialogs/DirectPlayForm.h"
#include "dialogs/ResultsHost.h"
#include "dialogs/StatisticsForm.h"
#include "game/Journal.h"
#include "game/RuleDialog.h"
#include "tabletop/BoardPainter.h"

#include <QImage>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace tarnwick {

class TPickCardForm;

class TWindowDialogs {
public:
    enum class TMessageKind { Information, Warning, Critical };
    using TPatternPictures = std::array<QImage, TChangePatternForm::PictureCount>;

    virtual ~TWindowDialogs() = default;

    // The setup dialog filled with `fields`; the default starts a game with them.
    virtual TSetupChoice AskSettings(const TSetupFields& fields)
    {
        return {true, fields.Name, fields.iGameTimeChoice, fields.bHighScoringGame};
    }
    // "Play a Numbered Deal..." offering `offered`; no value for Cancel.
    virtual std::optional<std::uint64_t> AskDealNumber(std::optional<std::uint64_t> /*offered*/) { return {}; }
    // The deck pattern chooser: the picture chosen, 1 ... 10, or 0 for Cancel.
    virtual int AskDeckPattern(const TPatternPictures& /*pictures*/) { return 0; }
    // The statistics; Reset only once the player confirmed it.
    virtual TStatisticsForm::TChoice ShowStatistics(const TStatistics& /*statistics*/, bool /*highFirst*/)
    {
        return TStatisticsForm::TChoice::Close;
    }
    // The results dialog, driving `host` until the player closes it: the Jokers
    // charged, then every card left counted down.
    virtual void ShowResults(TResultsHost& host)
    {
        host.OpenResults();
        while (host.CountDownCard()) {
        }
    }
    // The review of a finished game, opened over whatever dialog is up (the
    // results, the statistics); returns when the player closes it.
    virtual void ShowReview(const TGameJournal& /*journal*/) {}
    // "Abandon the game in progress?" with Yes and No; true for Yes. No is the
    // default, the answer of a player who closes the box.
    virtual bool AskAbandonGame() { return false; }
    // "Resume your unfinished game?" with what `offer` says of it; true for
    // Yes. The default answers No, as a program without the question started.
    virtual bool AskResumeGame(const TResumeOffer& /*offer*/) { return false; }
    // A message box with an OK button, titled "Tarnwick".
    virtual void ShowMessage(TMessageKind /*kind*/, const QString& /*text*/) {}
    // No web browser came up: `address` in a box where the player can select and copy it.
    virtual void ShowWebAddress(const QString& /*address*/) {}
    // One of the rule dialogs with the caption it shows.
    virtual void ShowRuleDialog(TRuleDialog /*dialog*/, const QString& /*caption*/) {}
    // The rules tutorial, its "Show this tutorial at start" box checked as
    // `showAtStart`; returns the box as the player left it.
    virtual bool ShowTutorial(bool showAtStart) { return showAtStart; }
    // The keys of keyboard play.
    virtual void ShowKeyboardHelp() {}
    // The card picker, set for its Joker and placed, run until the player has
    // picked. It opens from inside a drop, whose game call already holds the
    // clock. The default leaves it unopened: no card picked.
    virtual void RunCardPicker(TPickCardForm& /*picker*/) {}

    // Not a dialog: the card pictures were drawn anew, and dialogs that show
    // cards draw from them (the lists must outlive the next call).
    virtual void CardPicturesChanged(const TBoardImageLists& /*lists*/) {}
};

} // namespace tarnwick
