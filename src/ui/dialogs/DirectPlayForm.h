#pragma once
// The game setup dialog "Enter Game Information": the player's name (at most 16
// characters), the time allowed per move and the scoring kind. START (Enter)
// refuses an empty name; QUIT (Escape, or closing the dialog) ends the program,
// which is the caller's business: the dialog only reports it.
//
// Use: Ask(fields) opens it modally with what the settings file holds and
// returns what the player chose. The dialog reads and writes no file.

#include "dialogs/DialogBoxes.h"

#include <QDialog>
#include <QString>

#include <array>

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QTextEdit;
class QPushButton;
class QRadioButton;

namespace tarnwick {

// What the dialog shows when it opens.
struct TSetupFields {
    QString Name;            // shown as it is, cut to 16 characters
    int iGameTimeChoice = 0; // below 0 selects no time option; above 3 the last
    bool bHighScoringGame = true;
};

// How the player closed it.
struct TSetupChoice {
    bool bStart = false; // START; false for QUIT
    QString Name;
    int iGameTimeChoice = 0; // -1 when no time option is selected
    bool bHighScoringGame = true;
};

class TDirectPlayForm : public QDialog {
    Q_OBJECT

public:
    static constexpr int ClientWidth = 434;
    static constexpr int ClientHeight = 542;
    static constexpr int MaxNameLength = 16;
    static constexpr int TimeOptionCount = 4;
    static constexpr const char* Caption = "Enter Game Information";
    static constexpr const char* EmptyNameMessage = "You must enter your name";
    // Hints of the form "short|long"; the window shows the long part in its status bar.
    static constexpr const char* StartHint = "|If you want to Play this Game, click here";
    static constexpr const char* QuitHint = "|If you DON'T want to Play this Game, click here";

    // The names offered when the settings hold none.
    static constexpr std::array<const char*, 7> BuiltInNames = {"Alice",  "Robert", "Megan", "Oliver",
                                                                "Sophie", "Daniel", "Grace"};
    // The text START appends to the base caption for time option `index`; empty for none.
    static QString TimeCaption(int index);
    // The main window's caption after START: never more than one set of descriptions.
    static QString MainCaption(const QString& baseCaption, int timeChoice, bool highScoringGame);
    // The information text, pointing to `webAddress`.
    static QString InformationText(const QString& webAddress);

    explicit TDirectPlayForm(QWidget* parent = nullptr);

    void SetInformation(const QString& text);
    // The boxes it tells through (not owned); none: the real ones.
    void SetBoxes(TDialogBoxes* boxes) { boxes_ = boxes ? boxes : &realBoxes_; }
    // Opens modally, centred on the screen, with `fields`; returns the player's choice.
    TSetupChoice Ask(const TSetupFields& fields);

    // ------------------------------------------------ handlers
    // Every opening: the fields, the scoring option, the whole name selected, the focus in the name.
    void FormActivate(const TSetupFields& fields);
    // START: an empty name keeps the dialog open.
    void BitBtn1Click();
    // QUIT.
    void CancelBtnClick();
    TSetupChoice Choice() const;

    // ------------------------------------------------ the controls, by their names
    QGroupBox* NameGroupBox() const { return NameGroupBox_; }
    QLineEdit* PlayerNameEdit() const { return PlayerNameEdit_; }
    QGroupBox* GameTypeGroup() const { return GameTypeGroup_; }
    QRadioButton* TimeOption(int index) const;
    QGroupBox* RadioGroup1() const { return RadioGroup1_; }
    QRadioButton* HighScoreOpt() const { return HighScoreOpt_; }
    QRadioButton* LowScoreOpt() const { return LowScoreOpt_; }
    QPushButton* BitBtn1() const { return BitBtn1_; }
    QPushButton* CancelBtn() const { return CancelBtn_; }
    QTextEdit* Memo1() const { return Memo1_; }

public slots:
    void accept() override;
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SelectTimeOption(int index);
    int TimeIndex() const;
    void Memo1Enter(Qt::FocusReason reason);

    bool bStarted_ = false;
    TDialogBoxes realBoxes_;
    TDialogBoxes* boxes_ = &realBoxes_;
    QGroupBox* NameGroupBox_ = nullptr;
    QLineEdit* PlayerNameEdit_ = nullptr;
    QGroupBox* GameTypeGroup_ = nullptr;
    QButtonGroup* timeButtons_ = nullptr;
    std::array<QRadioButton*, TimeOptionCount> timeOptions_{};
    QGroupBox* RadioGroup1_ = nullptr;
    QButtonGroup* scoreButtons_ = nullptr;
    QRadioButton* HighScoreOpt_ = nullptr;
    QRadioButton* LowScoreOpt_ = nullptr;
    QPushButton* BitBtn1_ = nullptr;
    QPushButton* CancelBtn_ = nullptr;
    QTextEdit* Memo1_ = nullptr;
};

} // namespace tarnwick
