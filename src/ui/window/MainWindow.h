#pragma once
// The main window "Form1": board, rack, deck, OK / PASS / UNDO, the player box,
// the message box and the status bar. It owns the game object and shows it:
// every rule and all game state live in TGame; the window forwards the
// player's clicks and the timers' ticks and draws what the game reports. Its
// parts: the widgets (TMainWindowLayout), the start of a game (TStartFlow),
// the card pictures (TDeckArt), the mouse and the keyboard (TPlayerInput),
// the statistics (TGameStatistics), the hint line (TStatusFeed), the timers
// (TGameTimers), the menus' entries that leave the game as it is
// (TMenuActions), the labels that answer the mouse (TWindowLabels) and the
// dialogs (TWindowDialogs).

#include "art/DeckArt.h"
#include "flow/GameStatistics.h"
#include "flow/ResumeFlow.h"
#include "flow/StartFlow.h"
#include "game/Game.h"
#include "game/GameView.h"
#include "input/GameCall.h"
#include "window/MainWindowLayout.h"

#include <QMainWindow>

#include <functional>
#include <memory>

namespace tarnwick {

class TClockHoldDialogs;
class TFocusReturn;
class TGameTimers;
class TMenuActions;
class TMoveHint;
class TPlayerInput;
class TQtWindowDialogs;
class TSearchWorker;
class TStatusFeed;
class TWindowDialogs;
class TWindowLabels;

class TMainWindow : public QMainWindow, private TGameView {
    Q_OBJECT

public:
    static constexpr int ClientWidth = TMainWindowLayout::ClientWidth;
    static constexpr int ClientHeight = TMainWindowLayout::ClientHeight;
    static constexpr int CentralHeight = TMainWindowLayout::CentralHeight;

    // "TARNWICK: SOLITAIRE  ( v1.0n )  ", the caption the game's descriptions are appended to.
    static QString DesignCaption();

    // FormCreate. `seed` seeds the game's generator; 0 seeds it from the clock.
    explicit TMainWindow(std::uint64_t seed = 0, QWidget* parent = nullptr);
    ~TMainWindow() override;

    TGame& Game() { return game_; }
    const TGame& Game() const { return game_; }
    // How a game starts (see TStartFlow): the settings it starts with while
    // the player is not asked, whether the player is asked.
    void SetStartSettings(const TGameSettings& settings) { flow_.SetStartSettings(settings); }
    void SetAskForSettings(bool ask) { flow_.SetAskForSettings(ask); }
    // The next game is dealt from `deal` instead of a number drawn for it.
    void SetNextDeal(std::uint64_t deal) { game_.DealNumbers().Choose(deal); }
    // The dialogs the window opens from now on (not owned; they must outlive
    // the window or the next call). The real ones by default. The game's clock
    // stands while any of them is up.
    void SetDialogs(TWindowDialogs& dialogs);
    // The folder of the statistics file; empty (the default) keeps no
    // statistics, so tests that finish games leave no trace.
    void SetStatisticsFolder(const QString& folder) { statistics_.SetFolder(folder); }
    // The folder of the unfinished game kept between runs (see TResumeFlow);
    // empty (the default) keeps none and offers none.
    void SetSavedGameFolder(const QString& folder) { resume_.SetFolder(folder.toStdString()); }
    // The session is ending, or the program is about to quit: the game in
    // progress is written now, as it stood after its last committed turn.
    void SaveGameNow();
    // A termination signal: the game is written and the window closes without
    // asking anything; the caller ends the event loop.
    void SaveAndClose();

    // Centred on `screen`, or at its top left corner on a screen 600 pixels high.
    void PlaceOnScreen(const QScreen* screen);

    // ------------------------------------------------ handlers
    // The timers' handlers are TGameTimers', the other menu entries TMenuActions'.
    // Every activation: starts a game when one is pending.
    void FormActivate();
    void Exit1Click();
    void StartaNewGame1Click();
    void OKBtnOldClick();
    void PassBtnOldClick();
    void UndoBtnOldClick();
    // The sort bars: high to low (left) and low to high (right).
    void Panel12Click();
    void Panel13Click();
    // Brings the controls into line with the game.
    void UpdateFormState();
    // "Hint": the best move shown over board and rack, found off this thread.
    void Hint1Click();
    // "Play a Numbered Deal...": asks for a deal number and starts that deal.
    void PlayaNumberedDeal1Click();
    // The tutorial window, modally (the Help menu, and the first start of a run).
    void ShowTutorial();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // TGameView
    void PlaySound(const std::string& fileName) override;
    void Beep() override;
    void MessageAdded(int player, const std::string& line) override;
    void MessagesCleared() override;
    void BoardChanged() override;
    void StateChanged() override;

    void ConnectControls();
    void BuildInput();
    void BuildTimers();
    void BuildImageLists();
    // Leaving a game the player has put something into asks first; false: keep playing.
    bool MayAbandonGame();
    // The game on the table given up and the next one set up.
    void StartOver();
    // A kept game replayed at the start: the window shows it as it stands.
    void ShowResumedGame();

    // Every call into the game goes through Play: the call first, then what
    // its answer asks the player to see or answer, then why a refused action
    // was refused.
    void Play(const TGameAction& call);
    TGameCall GameCallHook();
    void ShowAnswer(TAnswer answer);
    // The results dialog, then the finished game recorded.
    void ShowResults();

    TResumeFlow resume_;
    TGame game_;
    TMainWindowLayout ui_;
    TStartFlow flow_;
    TDeckArt art_;
    TGameStatistics statistics_;
    // The hint's and the review's searches, one at a time.
    TSearchWorker* searchWorker_ = nullptr;
    std::unique_ptr<TQtWindowDialogs> qtDialogs_;
    std::unique_ptr<TClockHoldDialogs> heldDialogs_;
    TWindowDialogs* dialogs_ = nullptr; // heldDialogs_
    TWindowLabels* labels_ = nullptr;
    TMenuActions* menu_ = nullptr;
    TGameTimers* timers_ = nullptr;
    QString baseCaption_;
    bool bActivating_ = false;
    bool bClosing_ = false;

    TStatusFeed* statusFeed_ = nullptr;
    TMoveHint* moveHint_ = nullptr;
    TFocusReturn* focusReturn_ = nullptr;
    TPlayerInput* input_ = nullptr;
};

} // namespace tarnwick
