#pragma once
// The main window's dialogs as the player sees them: each made as a child of
// the window at its first showing and kept, opened modally. After the menu's
// dialogs the main window takes the keyboard back.

#include "dialogs/WindowDialogs.h"

#include <QString>

#include <memory>

class QMessageBox;
class QWidget;

namespace tarnwick {

class TChangePatternForm;
class TDealNumberForm;
class TDirectPlayForm;
class TEndOfGameForm;
class THowToPlayForm;
class TPickCardForm;
class TRuleForms;
class TSearchWorker;
class TStatisticsForm;

class TQtWindowDialogs : public TWindowDialogs {
public:
    // `window` is the parent of every dialog and, with `worker` (the review's
    // searches), outlives this object; `keyboardHelp` is what the keyboard's
    // help box says (rich text).
    TQtWindowDialogs(QWidget& window, TSearchWorker& worker, QString keyboardHelp);
    ~TQtWindowDialogs() override;
    TQtWindowDialogs(const TQtWindowDialogs&) = delete;
    TQtWindowDialogs& operator=(const TQtWindowDialogs&) = delete;

    TSetupChoice AskSettings(const TSetupFields& fields) override;
    std::optional<std::uint64_t> AskDealNumber(std::optional<std::uint64_t> offered) override;
    int AskDeckPattern(const TPatternPictures& pictures) override;
    TStatisticsForm::TChoice ShowStatistics(const TStatistics& statistics, bool highFirst) override;
    void ShowResults(TResultsHost& host) override;
    void ShowReview(const TGameJournal& journal) override;
    bool AskAbandonGame() override;
    bool AskResumeGame(const TResumeOffer& offer) override;
    // The lines under the resume question: whose game, what kind, how far, when left.
    static QString ResumeDetails(const TResumeOffer& offer);
    void ShowMessage(TMessageKind kind, const QString& text) override;
    void ShowWebAddress(const QString& address) override;
    void ShowRuleDialog(TRuleDialog dialog, const QString& caption) override;
    bool ShowTutorial(bool showAtStart) override;
    void ShowKeyboardHelp() override;
    void RunCardPicker(TPickCardForm& picker) override;
    void CardPicturesChanged(const TBoardImageLists& lists) override;

    // The boxes the calls above open, built whole (words, buttons, the default
    // and the escape button) but not shown; the calls only run them.
    static std::unique_ptr<QMessageBox> AbandonBox(QWidget* parent);
    static std::unique_ptr<QMessageBox> ResumeBox(const TResumeOffer& offer, QWidget* parent);
    static std::unique_ptr<QMessageBox> MessageBox(TMessageKind kind, const QString& text, QWidget* parent);
    static std::unique_ptr<QMessageBox> WebAddressBox(const QString& address, QWidget* parent);
    static std::unique_ptr<QMessageBox> KeyboardHelpBox(const QString& help, QWidget* parent);

private:
    QWidget& window_;
    TSearchWorker& worker_;
    QString keyboardHelp_;
    TBoardImageLists lists_;
    TDirectPlayForm* directPlayForm_ = nullptr;
    std::unique_ptr<TRuleForms> ruleForms_;
    TDealNumberForm* dealNumberForm_ = nullptr;
    TChangePatternForm* changePatternForm_ = nullptr;
    TStatisticsForm* statisticsForm_ = nullptr;
    TEndOfGameForm* endOfGameForm_ = nullptr;
    THowToPlayForm* howToPlayForm_ = nullptr;
};

} // namespace tarnwick
