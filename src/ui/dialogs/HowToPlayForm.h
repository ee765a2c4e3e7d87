#pragma once
// The tutorial window "How To Play Tarnwick Solitaire...": a recorded game
// played back on a board of its own, one state a second, beside the quick
// rules. Playback runs only while the window is active and starts again from
// state 1 at every activation. "View Card Combinations..." opens whatever the
// owner hands in (the table of valid hands); the window knows no dialog of its own.
//
// Below the board a "Show this tutorial at start" box, which the owner sets
// before showing and reads afterwards; the window only shows it.
//
// Use: SetRecordedGame once, SetImageLists and SetShowAtStart before showing,
// then exec() and ShowAtStart().

#include "game/TutorialPlayback.h"
#include "tabletop/BoardPainter.h"

#include <QDialog>
#include <QStringList>

#include <functional>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QScreen;
class QTextEdit;
class QTimer;

namespace tarnwick {

class TBoardWidget;

class THowToPlayForm : public QDialog {
    Q_OBJECT

public:
    static constexpr int ClientWidth = 675;
    // The quick rules' 548 pixels and, below them, the strip of the "Show this tutorial at start" box.
    static constexpr int ClientHeight = 572;
    static constexpr int BoardWidth = 497;
    static constexpr int BoardHeight = 528;
    static constexpr int PlaybackInterval = 1000;
    static constexpr const char* Caption = "How To Play Tarnwick Solitaire...";
    static constexpr const char* GroupCaption = " Here is an example of a Tarnwick Solitaire game in progress... ";
    static constexpr const char* ShowAtStartText = "&Show this tutorial at start";

    // The lines of Memo1, blank lines included.
    static const QStringList& QuickRules();

    explicit THowToPlayForm(QWidget* parent = nullptr);
    ~THowToPlayForm() override;

    // Boards 1 ... 74 of the recorded game. Without boards the empty board
    // stands throughout, under `problem` (why the game could not be loaded).
    void SetRecordedGame(std::vector<TExportedBoard> frames, const QString& problem);
    // The main window's lists; not owned, they must outlive the showing.
    void SetImageLists(const TBoardImageLists& lists);
    // Opens the table of valid hands, modally. Unset, the button does nothing.
    void SetShowCombinations(std::function<void()> show) { showCombinations_ = std::move(show); }
    // The "Show this tutorial at start" box; checked until set.
    void SetShowAtStart(bool on);
    bool ShowAtStart() const;

    // Centred on `screen`.
    void PlaceOnScreen(const QScreen* screen);

    // ------------------------------------------------ handlers
    // Every activation: the board emptied, playback from state 1.
    void FormActivate();
    void FormDeactivate();
    void Timer1Timer();
    void BitBtn2Click();

    // ------------------------------------------------ read by tests
    const TTutorialPlayback& Playback() const { return playback_; }
    TBoardWidget* Board1() const { return Board1_; }
    QTimer* Timer1() const { return Timer1_; }
    QLabel* ProblemLabel() const { return problemLbl_; }
    QPushButton* BitBtn1() const { return BitBtn1_; }
    QPushButton* BitBtn2() const { return BitBtn2_; }
    QTextEdit* Memo1() const { return Memo1_; }
    QCheckBox* ShowAtStartBox() const { return showAtStartBox_; }

protected:
    bool event(QEvent* event) override;

private:
    TTutorialPlayback playback_;
    std::function<void()> showCombinations_;
    QGroupBox* GroupBox1 = nullptr;
    TBoardWidget* Board1_ = nullptr;
    QPushButton* BitBtn1_ = nullptr;
    QTextEdit* Memo1_ = nullptr;
    QPushButton* BitBtn2_ = nullptr;
    QLabel* problemLbl_ = nullptr;
    QCheckBox* showAtStartBox_ = nullptr;
    QTimer* Timer1_ = nullptr;
};

} // namespace tarnwick
