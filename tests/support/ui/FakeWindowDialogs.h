#pragma once
// The main window's dialogs answered at once, each call recorded: what a
// window test gives the window in place of the real dialogs, so that no test
// waits for a modal window. Answers queued are used once each, oldest first;
// without one a call answers as TWindowDialogs does.

#include "dialogs/PickCardForm.h"
#include "dialogs/WindowDialogs.h"

#include <QStringList>

#include <deque>
#include <functional>
#include <utility>
#include <vector>

class TFakeWindowDialogs : public tarnwick::TWindowDialogs {
public:
    struct TMessage {
        TMessageKind Kind;
        QString Text;
    };

    // ------------------------------------------------ answers
    std::deque<tarnwick::TSetupChoice> SettingsAnswers;
    std::deque<std::optional<std::uint64_t>> DealNumberAnswers;
    std::deque<int> DeckPatternAnswers;
    std::deque<tarnwick::TStatisticsForm::TChoice> StatisticsAnswers;
    std::deque<bool> AbandonAnswers;  // true: Yes, abandon the game
    std::deque<bool> ResumeAnswers;   // true: Yes, resume the game kept
    std::deque<bool> TutorialAnswers; // the tutorial's "Show this tutorial at start" box as left
    // Plays the results dialog's part instead of the default (charging the Jokers and counting every card down).
    std::function<void(tarnwick::TResultsHost&)> OnResults;
    // Runs while the settings are asked for, before the answer is given.
    std::function<void()> OnSettings;
    // Runs while a rule dialog is up (a test may run the event loop in it, as the real dialog does).
    std::function<void(tarnwick::TRuleDialog)> OnRuleDialog;
    // Works the card picker, shown modal as the real dialogs open it but without
    // their loop; a picker it leaves up is closed without a card, and counted.
    // Without it the picker stays unopened: no card picked.
    std::function<void(tarnwick::TPickCardForm&)> OnCardPicker;
    // Runs while any dialog is up, after the hooks above: what the player does meanwhile.
    std::function<void()> WhileOpen;

    // ------------------------------------------------ what was asked and shown
    std::vector<tarnwick::TSetupFields> SettingsAsked;
    std::vector<std::optional<std::uint64_t>> DealNumbersOffered;
    std::vector<TPatternPictures> PatternsOffered;
    std::vector<tarnwick::TStatistics> StatisticsShown;
    std::vector<bool> StatisticsHighFirst;
    std::vector<tarnwick::TResultsLabels> ResultsShown; // the labels as the dialog opened
    std::vector<tarnwick::TGameJournal> ReviewsShown;
    std::vector<TMessage> Messages;
    QStringList WebAddresses;
    std::vector<std::pair<tarnwick::TRuleDialog, QString>> RuleDialogs;
    int iAbandonQuestions = 0;
    std::vector<tarnwick::TResumeOffer> ResumeOffers;
    int iTutorials = 0;
    std::vector<bool> TutorialShowAtStart; // the box as each tutorial opened
    int iKeyboardHelps = 0;
    int iCardPickers = 0;
    int iPickersLeftOpen = 0;
    int iCardPictureChanges = 0;
    tarnwick::TBoardImageLists Lists;

    // A START with these values.
    static tarnwick::TSetupChoice Start(const QString& name, int timeChoice = 0, bool highScoring = true)
    {
        return {true, name, timeChoice, highScoring};
    }
    // QUIT, keeping what the dialog showed.
    static tarnwick::TSetupChoice Quit(const QString& name = {}, int timeChoice = 0)
    {
        return {false, name, timeChoice, true};
    }

    tarnwick::TSetupChoice AskSettings(const tarnwick::TSetupFields& fields) override
    {
        SettingsAsked.push_back(fields);
        if (OnSettings)
            OnSettings();
        Opened();
        if (SettingsAnswers.empty())
            return TWindowDialogs::AskSettings(fields);
        tarnwick::TSetupChoice choice = SettingsAnswers.front();
        SettingsAnswers.pop_front();
        return choice;
    }
    std::optional<std::uint64_t> AskDealNumber(std::optional<std::uint64_t> offered) override
    {
        DealNumbersOffered.push_back(offered);
        Opened();
        return Next(DealNumberAnswers, std::optional<std::uint64_t>());
    }
    int AskDeckPattern(const TPatternPictures& pictures) override
    {
        PatternsOffered.push_back(pictures);
        Opened();
        return Next(DeckPatternAnswers, 0);
    }
    tarnwick::TStatisticsForm::TChoice ShowStatistics(const tarnwick::TStatistics& statistics, bool highFirst) override
    {
        StatisticsShown.push_back(statistics);
        StatisticsHighFirst.push_back(highFirst);
        Opened();
        return Next(StatisticsAnswers, tarnwick::TStatisticsForm::TChoice::Close);
    }
    void ShowResults(tarnwick::TResultsHost& host) override
    {
        ResultsShown.push_back(host.Labels());
        Opened();
        if (OnResults)
            OnResults(host);
        else
            TWindowDialogs::ShowResults(host);
    }
    void ShowReview(const tarnwick::TGameJournal& journal) override
    {
        ReviewsShown.push_back(journal);
        Opened();
    }
    bool AskAbandonGame() override
    {
        ++iAbandonQuestions;
        Opened();
        return Next(AbandonAnswers, TWindowDialogs::AskAbandonGame());
    }
    bool AskResumeGame(const tarnwick::TResumeOffer& offer) override
    {
        ResumeOffers.push_back(offer);
        Opened();
        return Next(ResumeAnswers, TWindowDialogs::AskResumeGame(offer));
    }
    void ShowMessage(TMessageKind kind, const QString& text) override
    {
        Messages.push_back({kind, text});
        Opened();
    }
    void ShowWebAddress(const QString& address) override
    {
        WebAddresses << address;
        Opened();
    }
    void ShowRuleDialog(tarnwick::TRuleDialog dialog, const QString& caption) override
    {
        RuleDialogs.emplace_back(dialog, caption);
        if (OnRuleDialog)
            OnRuleDialog(dialog);
        Opened();
    }
    bool ShowTutorial(bool showAtStart) override
    {
        ++iTutorials;
        TutorialShowAtStart.push_back(showAtStart);
        Opened();
        return Next(TutorialAnswers, showAtStart);
    }
    void ShowKeyboardHelp() override
    {
        ++iKeyboardHelps;
        Opened();
    }
    void RunCardPicker(tarnwick::TPickCardForm& picker) override
    {
        ++iCardPickers;
        if (!OnCardPicker)
            return;
        picker.setModal(true);
        picker.show();
        OnCardPicker(picker);
        if (picker.isVisible()) {
            ++iPickersLeftOpen;
            picker.done(QDialog::Rejected);
        }
    }
    void CardPicturesChanged(const tarnwick::TBoardImageLists& lists) override
    {
        Lists = lists;
        ++iCardPictureChanges;
    }

private:
    void Opened()
    {
        if (WhileOpen)
            WhileOpen();
    }

    template <typename T>
    static T Next(std::deque<T>& answers, T otherwise)
    {
        if (answers.empty())
            return otherwise;
        T answer = answers.front();
        answers.pop_front();
        return answer;
    }
};
