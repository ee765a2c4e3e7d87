#pragma once
// The statistics dialog "Tarnwick Statistics": for each scoring kind the games
// played, the best, average and last score, and the ten best games with score,
// name, date and deal number. It shows the summary it is given; Reset asks the
// player first and then answers so, leaving the clearing to the caller. A
// listed game that kept its journal can be reviewed: Review for the chosen
// row, or a double click on it, hands the journal to the review given.
//
// Use: SetReview(review), Show(statistics, highFirst); or
// FormActivate(statistics, highFirst), show, Choice().

#include "StatisticsFile.h"
#include "dialogs/DialogBoxes.h"

#include <QDialog>

#include <array>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace tarnwick {

class TStatisticsForm : public QDialog {
    Q_OBJECT

public:
    static constexpr const char* Caption = "Tarnwick Statistics";
    static constexpr const char* ResetQuestion = "Clear all statistics and best scores? This cannot be undone.";

    enum class TChoice { Close, Reset };
    // The summary lines of a tab, top to bottom.
    enum TLine { Games, Best, Average, Last, LineCount };

    explicit TStatisticsForm(QWidget* parent = nullptr);

    // Opens the review of a listed game; without one no game can be reviewed.
    void SetReview(std::function<void(const TGameJournal&)> review);
    // The boxes it asks through (not owned); none: the real ones.
    void SetBoxes(TDialogBoxes* boxes) { boxes_ = boxes ? boxes : &realBoxes_; }

    // Fills both tabs, shows the dialog modally (the tab of the high-scoring
    // game first when `highFirst`) and returns Reset only once the player
    // confirmed it.
    TChoice Show(const TStatistics& statistics, bool highFirst);
    // Every opening: both tabs filled, the one of `highFirst` shown, Close the answer so far.
    void FormActivate(const TStatistics& statistics, bool highFirst);
    TChoice Choice() const { return choice_; }
    void SetStatistics(const TStatistics& statistics);

    // A record's UTC date as the local short date and the time to the minute.
    static QString DateText(const std::string& utc);
    // "187.4"; "-" for a kind without games.
    static QString AverageText(const TScoreSummary& kind);

    // ------------------------------------------------ read by tests
    QTabWidget* Tabs() const { return tabs_; }
    QTableWidget* BestTable(bool high) const { return tables_[high ? 0 : 1]; }
    QLabel* Value(bool high, TLine line) const { return values_[high ? 0 : 1][line]; }
    QPushButton* ResetBtn() const { return resetBtn_; }
    QPushButton* ReviewBtn() const { return reviewBtn_; }
    QPushButton* CloseBtn() const { return closeBtn_; }

    // The Reset button: asks, and closes the dialog with Reset on Yes.
    void ResetBtnClick();
    // Reviews the game of the chosen row of the tab shown, when it kept its journal.
    void ReviewBtnClick();

private:
    QWidget* BuildTab(int index);
    void Fill(int index, const TScoreSummary& kind);
    // The journal of row `row` of tab `index`; none when that game kept none.
    const TGameJournal* JournalAt(int index, int row) const;
    void UpdateReview();

    QTabWidget* tabs_ = nullptr;
    std::array<QTableWidget*, 2> tables_{};
    std::array<std::array<QLabel*, LineCount>, 2> values_{};
    std::array<QLabel*, 2> empty_{};
    std::array<std::vector<TGameRecord>, 2> listed_;
    std::function<void(const TGameJournal&)> review_;
    QPushButton* resetBtn_ = nullptr;
    QPushButton* reviewBtn_ = nullptr;
    QPushButton* closeBtn_ = nullptr;
    TChoice choice_ = TChoice::Close;
    TDialogBoxes realBoxes_;
    TDialogBoxes* boxes_ = &realBoxes_;
};

} // namespace tarnwick
