#pragma once
// The main window "Form1": board, rack, deck, OK / PASS / UNDO, the player box,
// the message box and the status bar. It owns the game object and shows it:
// every rule and all game state live in TGame; the window forwards the
// player's clicks and the timers' ticks and draws what the game reports.

#include "ImageList.h"
#include "OkAnimation.h"
#include "SettingsFile.h"
#include "game/Game.h"
#include "game/GameView.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include <array>
#include <exception>
#include <memory>
#include <optional>

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;

namespace tarnwick {

class TBoardWidget;
class TCardArt;
class TDirectPlayForm;
class TChangePatternForm;
class TDealNumberForm;
class TStatisticsForm;
struct TGameRecord;
struct TStatisticsOutcome;
class TDragController;
class TEndOfGameForm;
class TFocusReturn;
class THintRouter;
class TMoveHint;
class THowToPlayForm;
class TKeyboardPlay;
class TMessageBox;
class TPickCardForm;
class TRackSlot;
class TRuleForms;
class TSortBar;
class TSound;
class TStatusBarPanels;

class TMainWindow : public QMainWindow, private TGameView {
    Q_OBJECT

public:
    // Central area plus status bar; the menu bar sits above it.
    static constexpr int ClientWidth = 792;
    static constexpr int ClientHeight = 554;
    static constexpr int CentralHeight = 531;
    static constexpr int AnimInterval = 150;
    static constexpr int SecondInterval = 1000;

    // "TARNWICK: SOLITAIRE  ( v1.0n )  ", the caption the game's descriptions are appended to.
    static QString DesignCaption();

    // FormCreate. `seed` seeds the game's generator; 0 seeds it from the clock.
    explicit TMainWindow(std::uint64_t seed = 0, QWidget* parent = nullptr);
    ~TMainWindow() override;

    TGame& Game() { return game_; }
    const TGame& Game() const { return game_; }
    QString BaseCaption() const { return baseCaption_; }

    // The settings a game starts with while the player is not asked for them.
    void SetStartSettings(const TGameSettings& settings) { startSettings_ = settings; }
    const TGameSettings& StartSettings() const { return startSettings_; }
    // Whether a game start shows the tutorial (first start only) and asks
    // through the setup dialog, as the program does. Off, a game starts at once
    // with StartSettings() and nothing modal opens: tests that drive a game directly.
    void SetAskForSettings(bool ask) { bAskForSettings_ = ask; }
    bool AskForSettings() const { return bAskForSettings_; }

    // Centred on `screen`, or at its top left corner on a screen 600 pixels high.
    void PlaceOnScreen(const QScreen* screen);

    // ------------------------------------------------ handlers
    // Every activation: starts a game when one is pending.
    void FormActivate();
    void Exit1Click();
    void StartaNewGame1Click();
    void OKBtnOldClick();
    void PassBtnOldClick();
    void UndoBtnOldClick();
    // One second of game time: the move count-down and the end-of-game trigger
    // (object names CountDownTimer and AnimateTimer, see the .cpp).
    void CountDownTimerTimer();
    void EndOfGameTimerTimer();
    // The OK button's drawing animation (object name AnimTimer).
    void OkAnimationTimerTimer();
    void DisplayHint(const QString& hint);
    // The sort bars: high to low (left) and low to high (right).
    void Panel12Click();
    void Panel13Click();
    // Brings the controls into line with the game.
    void UpdateFormState();
    // "Hint": the best move shown over board and rack, found off this thread.
    void Hint1Click();
    // "Change Deck Pattern...": the chooser; a picture chosen is applied and stored.
    void ChangeDeckPattern1Click();
    // "Play a Numbered Deal...": asks for a deal number and starts that deal.
    void PlayaNumberedDeal1Click();
    // "Statistics...": the statistics dialog; its Reset clears the file.
    void Statistics1Click();
    // The next game is dealt from `deal` instead of a number drawn for it.
    void SetNextDeal(std::uint64_t deal) { game_.DealNumbers().Choose(deal); }
    // The folder of the statistics file; empty (the default) keeps no
    // statistics, so tests that finish games leave no trace.
    void SetStatisticsFolder(const QString& folder) { statisticsFolder_ = folder; }
    const QString& StatisticsFolder() const { return statisticsFolder_; }
    // The tutorial window, modally (the Help menu, and the first start of a run).
    void ShowTutorial();
    // Deck picture n (1 ... 10, anything else the default) becomes the deck
    // back: the deck image, image 56 and every rack card marked for swapping.
    void ApplyDeckImage(int n);
    int DeckImage() const { return iDeckImage_; }
    // "Sound": on, the game's sounds and beeps are heard; the choice is stored in the settings file.
    void Sound1Click(bool on);
    bool SoundOn() const { return bSoundOn_; }
    // The sound switch as the settings file holds it (read before each game's setup).
    void ApplyStoredSoundSwitch();
    // "High Contrast Board": the premium squares' labels and suits in light,
    // distinct colours; the choice is stored in the settings file.
    void HighContrast1Click(bool on);
    bool HighContrastOn() const { return bHighContrast_; }
    // "Keyboard...": the keys of keyboard play in a small box.
    void Keyboard1Click();

    bool bFirstStart = true;
    QString LastHint;

    // ------------------------------------------------ read by tests and later dialogs
    TStatusBarPanels* StatusBar() const { return StatusBar_; }
    TMessageBox* MessageMemo() const { return MessageMemo_; }
    TBoardWidget* Board1() const { return Board1_; }
    TRackSlot* RackSlot(int slot) const;
    QPushButton* OKBtn() const { return OKBtn_; }
    QTimer* CountDownTimer() const { return CountDownTimer_; }
    QTimer* EndOfGameTimer() const { return endOfGameTimer_; }
    QTimer* OkAnimationTimer() const { return okAnimationTimer_; }
    int AnimFrameShown() const { return animFrameShown_; }
    const TImageList& CardImageList() const { return CardImageList_; }
    const TImageList& BoardCardImageList() const { return BoardCardImageList_; }
    THintRouter* HintRouter() const { return hints_; }
    TMoveHint* MoveHint() const { return moveHint_; }
    TDragController* DragController() const { return drag_; }
    TKeyboardPlay* KeyboardPlay() const { return keys_; }
    // Why the last drop was refused, as the status bar shows it until the next action; empty when none stands.
    QString RefusalShown() const { return refusalText_; }
    TPickCardForm* PickCardForm() const { return pickForm_; }
    TDirectPlayForm* DirectPlayForm() const { return directPlayForm_; }
    TFocusReturn* FocusReturn() const { return focusReturn_; }
    TRuleForms* RuleForms() const { return ruleForms_.get(); }
    THowToPlayForm* HowToPlayForm() const { return howToPlayForm_; }
    TChangePatternForm* ChangePatternForm() const { return changePatternForm_; }
    TDealNumberForm* DealNumberForm() const { return dealNumberForm_; } // made at its first showing
    TStatisticsForm* StatisticsForm() const { return statisticsForm_; } // made at its first showing
    TSortBar* SortBar(bool highToLow) const { return highToLow ? Panel12 : Panel13; }
    QWidget* CardDeckImageControl() const;

    // The wave files the window was asked to play, oldest first (the last
    // SoundLogLength of them), and the default beeps sounded.
    static constexpr int SoundLogLength = 64;
    const QStringList& SoundsPlayed() const { return soundsPlayed_; }
    int BeepCount() const { return iBeeps_; }
    void ClearSoundLog();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // TGameView
    void ShowRuleDialog(TRuleDialog dialog, const std::string& caption) override;
    void ShowInformation(const std::string& text) override;
    void PlaySound(const std::string& fileName) override;
    void Beep() override;
    void MessageAdded(int player, const std::string& line) override;
    void MessagesCleared() override;
    int PickJokerCard(int col, int row) override;
    void BoardChanged() override;
    void StateChanged() override;
    void EndOfGame() override;

    void BuildControls();
    void BuildPlayerBox(QWidget* central);
    void BuildChangeCardPanel(QWidget* central);
    void BuildInfoPanel(QWidget* central);
    void BuildMenus();
    void BuildMouse();
    void SetHints();
    void BuildImageLists();
    void ShowLogo();
    void ShowDeckPicture();
    void SetPlayerLED();
    void SyncTimers();
    void FeedTick();
    void OpenWebPage();
    // The setup dialog: its settings read and written around it. No value after QUIT.
    std::optional<TGameSettings> RunSetupDialog();
    // A refused write of the settings file, shown in an error box; the game goes on.
    // Once per cause in a run: the player need not confirm the same failure at every toggle.
    void ShowWriteError(const TProfileWriteError& error);
    TSettingsWriteNotice writeNotice_;
    // A refusal the game gave since the last one shown goes into the hint panel.
    void ShowRefusal();
    void ClearRefusal();
    // "Deck Image" written to the settings file; a refused write is reported and the picture stays applied.
    void StoreDeckImage(int n);
    // The number the next game is dealt from: one asked for, or the next of the window's own.
    // The finished game, added to the statistics file; any trouble is reported and the game goes on.
    void RecordGame(const TGameRecord& record);
    // Tells the player about a file set aside or a failed read or write (`failure` opens the message).
    void ShowStatisticsOutcome(const TStatisticsOutcome& outcome, const QString& failure);

    // Counts the window's calls into the game: the game may open a modal dialog
    // from inside one, and a tick must not reach it then.
    class TGameCall;
    int iGameCallDepth_ = 0;

    TGame game_;
    std::unique_ptr<TSound> sound_;
    std::unique_ptr<TCardArt> art_;
    TImageList CardImageList_;
    TImageList BoardCardImageList_;
    TImageList StarImageList_;
    TOkAnimation okAnimation_;
    int animFrameShown_ = 0;
    qreal animIconRatio_ = 0;
    std::array<QIcon, TOkAnimation::FrameCount> animIcons_;
    QString baseCaption_;
    TGameSettings startSettings_;
    bool bAskForSettings_ = false;
    // The setup dialog's suggested name is drawn from iSeed_, renewed from the
    // clock at each setup only in a window that was seeded from the clock.
    bool bClockSeeded_ = false;
    std::uint64_t iSeed_ = 0;
    QString statisticsFolder_;
    bool bActivating_ = false;
    bool bClosing_ = false;
    bool bLogoDue_ = false;

    THintRouter* hints_ = nullptr;
    TMoveHint* moveHint_ = nullptr;
    TStatusBarPanels* StatusBar_ = nullptr;
    QFrame* Panel1 = nullptr;
    TBoardWidget* Board1_ = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QGroupBox* PlayerInformationBox = nullptr;
    QLabel* Panel9 = nullptr;
    QLabel* Panel10 = nullptr;
    QLabel* Panel11 = nullptr;
    // PlayerInfoControls [0 name, 1 score, 2 cards left][player 1 ... 4]
    std::array<std::array<QLabel*, 5>, 3> PlayerInfoControls{};
    QFrame* ChangeCardPanel = nullptr;
    QFrame* CardPanel = nullptr;
    std::array<TRackSlot*, 8> rackSlots_{}; // the rack's pictures [1 ... 7] (the game's playerCardImages are its Tags)
    TSortBar* Panel12 = nullptr;
    TSortBar* Panel13 = nullptr;
    QPushButton* OKBtn_ = nullptr;
    QPushButton* PassBtn = nullptr;
    QPushButton* UndoBtn = nullptr;
    QGroupBox* GroupBox4 = nullptr;
    QLabel* cardCountLbl = nullptr;
    QFrame* CardDeckPanel = nullptr;
    QLabel* CardDeckImage = nullptr;
    QFrame* StatusPanel = nullptr;
    QLabel* StatusLbl2 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    TMessageBox* MessageMemo_ = nullptr;
    QFrame* Panel14 = nullptr;
    QLabel* InfoLbl = nullptr;
    QLabel* Info2Lbl = nullptr;
    QLabel* LogoImage = nullptr;
    QTimer* CountDownTimer_ = nullptr;
    QTimer* endOfGameTimer_ = nullptr;   // "AnimateTimer": one second, starts the end of a game
    QTimer* okAnimationTimer_ = nullptr; // "AnimTimer": the OK button's frames

    TPickCardForm* pickForm_ = nullptr;
    TEndOfGameForm* endOfGameForm_ = nullptr; // made at the first end of a game
    TDirectPlayForm* directPlayForm_ = nullptr;
    TFocusReturn* focusReturn_ = nullptr;
    std::unique_ptr<TRuleForms> ruleForms_;
    THowToPlayForm* howToPlayForm_ = nullptr; // made at its first showing
    TChangePatternForm* changePatternForm_ = nullptr;
    TDealNumberForm* dealNumberForm_ = nullptr;
    TStatisticsForm* statisticsForm_ = nullptr;
    int iDeckImage_ = 0; // the deck picture applied, 0 while the standard back shows
    TDragController* drag_ = nullptr;
    QStringList soundsPlayed_;
    int iBeeps_ = 0;
    TKeyboardPlay* keys_ = nullptr;
    bool bSoundOn_ = true;
    QAction* Sound1_ = nullptr;
    bool bHighContrast_ = false;
    QAction* HighContrast1_ = nullptr;
    QString refusalText_;
    int iRefusalsShown_ = 0;
};

} // namespace tarnwick
