#pragma once
// The results dialog "Tarnwick Game Results": the player's name, cards left and
// points; charges the Jokers still held, counts the cards left down one every
// 300 ms after ten idle ticks, and meanwhile replays the run's board snapshots
// on the main window's board, one every 600 ms. OK stays disabled until the
// count-down is over. The screenshot button saves the final board, with a
// caption, as a JPEG file. Review opens the review of the game when its
// journal replays it. Escape presses the first enabled of OK and screenshot.
//
// Use: Run(host, mainWindow). The game's calls go through the host; the save
// dialog and the boxes over the dialog can be replaced (tests answer them).

#include "dialogs/DialogBoxes.h"
#include "dialogs/ResultsHost.h"

#include <QDate>
#include <QDialog>

#include <array>
#include <functional>

class QFileDialog;
class QFrame;
class QLabel;
class QPushButton;
class QTimer;

namespace tarnwick {

class TEndOfGameForm : public QDialog {
    Q_OBJECT

public:
    // Shows the save dialog; returns the chosen path, or an empty string for Cancel.
    using TSaveFileDialog = std::function<QString(QWidget* parent)>;

    static constexpr int ClientWidth = 374;
    static constexpr int ClientHeight = 178;
    static constexpr int OffsetX = 412;
    static constexpr int OffsetY = 272;
    static constexpr int CountDownInterval = 300;
    static constexpr int ReplayInterval = 600;
    // Ticks of the count-down timer that pass before the first card is counted.
    static constexpr int IdleTicks = 10;
    static constexpr int JpegQuality = 70;
    static constexpr const char* Caption = "Tarnwick Game Results";
    static constexpr const char* SaveTitle = "Save a Tarnwick Board Screenshot";
    static constexpr const char* SaveFilter = "JPEG Image (*.JPG *.jpg)";
    static constexpr const char* SaveName = "TWK_Board";

    explicit TEndOfGameForm(QWidget* parent = nullptr);
    ~TEndOfGameForm() override;

    // Not owned; must outlive the showing.
    void SetHost(TResultsHost* host) { host_ = host; }
    void SetSaveFileDialog(TSaveFileDialog dialog) { saveFileDialog_ = std::move(dialog); }
    // The boxes it asks and tells through (not owned); none: the real ones.
    void SetBoxes(TDialogBoxes* boxes) { boxes_ = boxes ? boxes : &realBoxes_; }
    // The date the caption carries; a null date means today.
    void SetCaptionDate(QDate date) { captionDate_ = date; }

    // 412 pixels right of and 272 below the main window's top-left corner.
    void PlaceBeside(const QWidget& mainWindow);
    // Places the dialog, shows it modally and returns when OK closed it.
    int Run(TResultsHost& host, const QWidget& mainWindow);

    // The standard save dialog as the screenshot opens it (the caller owns it).
    static QFileDialog* MakeSaveDialog(QWidget* parent);
    // "<name> scored <score> on <date in the short date format>".
    static QString CaptionText(const QString& name, int score, QDate date);
    // `path` as one unbreakable word for a message box: wrapped lines break
    // before it, never inside it at a "/" or a blank (word joiners and no-break spaces).
    static QString UnbrokenPath(const QString& path);
    // The caption three times: black at (5, 5), white at (7, 7), blue at (6, 6), Arial bold 12 pt.
    static void DrawCaption(QImage& picture, const QString& caption);
    // "3 Cards Left", "1 Card Left".
    static QString CardsLeftText(int cards);

    // ------------------------------------------------ handlers
    // Every showing: resets the state, fills the row, charges the Jokers, starts both timers.
    void FormActivate();
    void Timer1Timer();
    void Timer2Timer();
    void BitBtn1Click();
    void ReviewBtnClick();
    void FormDeactivate();
    void HighlightLeaders();

    // ------------------------------------------------ state, read by tests
    int TickCount() const { return iTickCount_; }
    bool IsCountDownFinished() const { return bCountDownFinished_; }
    int ReplayIndex() const { return iReplayIndex_; }
    // The screenshot stopped the replay and it stays stopped (No, or a failed write).
    bool IsReplayHeld() const { return bReplayHeld_; }
    bool IsLeader(int row) const;

    QTimer* Timer1() const { return timer1_; }
    QTimer* Timer2() const { return timer2_; }
    QPushButton* OKBtn() const { return okBtn_; }
    QPushButton* BitBtn1() const { return bitBtn1_; }
    QPushButton* ReviewBtn() const { return reviewBtn_; }
    QFrame* PlayerPanel(int row) const { return rowPanels_[static_cast<std::size_t>(row)]; }
    QLabel* PlayerName(int row) const { return rowNames_[static_cast<std::size_t>(row)]; }
    QLabel* PlayerCardsLeft(int row) const { return rowCardsLeft_[static_cast<std::size_t>(row)]; }
    QLabel* PlayerScore(int row) const { return rowScores_[static_cast<std::size_t>(row)]; }
    // "Deal <number>" between the player's row and the buttons; hidden for a game without one.
    QLabel* DealLabel() const { return dealLbl_; }

public slots:
    // Escape lands here: the first enabled of OK and screenshot is pressed.
    void reject() override;
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    static constexpr int Rows = 4;
    void BuildRow(QWidget* parent, int row);
    void SetLook(int row, bool leader);
    void ShowSnapshot(int n);
    void StartReplay();
    void SaveScreenshot();

    TResultsHost* host_ = nullptr;
    TSaveFileDialog saveFileDialog_;
    TDialogBoxes realBoxes_;
    TDialogBoxes* boxes_ = &realBoxes_;
    QDate captionDate_;

    int iTickCount_ = 0;
    bool bCountDownFinished_ = false;
    int iReplayIndex_ = 1;
    bool bReplayHeld_ = false;
    bool bShowing_ = false;
    std::array<bool, Rows + 1> leaders_{};

    QFrame* panel1_;
    QFrame* panel2_;
    std::array<QFrame*, Rows + 1> rowPanels_{};
    std::array<QLabel*, Rows + 1> rowNames_{};
    std::array<QLabel*, Rows + 1> rowCardsLeft_{};
    std::array<QLabel*, Rows + 1> rowScores_{};
    QLabel* image1_;
    QLabel* dealLbl_;
    QPushButton* bitBtn1_;
    QPushButton* reviewBtn_;
    QPushButton* okBtn_;
    QTimer* timer1_;
    QTimer* timer2_;
};

} // namespace tarnwick
