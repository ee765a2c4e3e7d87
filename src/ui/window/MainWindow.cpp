#include "window/MainWindow.h"

#include "SettingsFile.h"
#include "StatisticsFile.h"
#include "accessibility/Announcer.h"
#include "app/ScreenCheck.h"
#include "dialogs/ClockHoldDialogs.h"
#include "dialogs/QtWindowDialogs.h"
#include "dialogs/RuleForms.h"
#include "flow/GameResults.h"
#include "hint/MoveHint.h"
#include "hint/SearchWorker.h"
#include "input/KeyboardPlay.h"
#include "input/PlayerInput.h"
#include "status/MessageBox.h"
#include "status/StatusFeed.h"
#include "tabletop/BoardGeometry.h"
#include "tabletop/BoardWidget.h"
#include "tabletop/RackSlot.h"
#include "tabletop/SortBar.h"
#include "window/FocusReturn.h"
#include "window/GameTimers.h"
#include "window/MenuActions.h"
#include "window/SoundSwitch.h"
#include "window/WindowLabels.h"

#include <QAction>
#include <QCloseEvent>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace tarnwick {

QString TMainWindow::DesignCaption()
{
    return QStringLiteral("TARNWICK: SOLITAIRE  ( v1.0n )  ");
}

// ---------------------------------------------------------------- FormCreate

TMainWindow::TMainWindow(std::uint64_t seed, QWidget* parent)
    : QMainWindow(parent), game_(this, seed != 0 ? seed : TStartFlow::ClockSeed()), flow_(seed)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(DesignCaption());
    baseCaption_ = windowTitle();

    // The labels' part filters the widgets' events, so it is there before them.
    TWindowLabels::THooks labelHooks;
    labelHooks.GameCall = GameCallHook();
    labelHooks.OpenWebPage = [this] { menu_->OpenWebPage(); };
    labelHooks.ShowError = [this](const QString& text) {
        dialogs_->ShowMessage(TWindowDialogs::TMessageKind::Critical, text);
    };
    labels_ = new TWindowLabels(game_, ui_, *this, std::move(labelHooks));
    ui_.Build(*this, *labels_);
    searchWorker_ = new TSearchWorker(this);
    qtDialogs_ = std::make_unique<TQtWindowDialogs>(*this, *searchWorker_,
                                                    QString::fromLatin1(TKeyboardPlay::HelpText()));
    heldDialogs_ = std::make_unique<TClockHoldDialogs>(*qtDialogs_);
    dialogs_ = heldDialogs_.get();
    menu_ = new TMenuActions(game_, ui_, art_, statistics_, *dialogs_, *this, [this] { BuildImageLists(); });
    flow_.SetWriteError([this](const TProfileWriteError& error) { menu_->ShowWriteError(error); });
    flow_.SetBeforeSetup([this](const TSetupKeys& keys) {
        menu_->Sound().ApplyStored();
        menu_->ApplyDeckImage(keys.iDeckImage);
    });
    BuildInput();
    moveHint_ = new TMoveHint(game_, ui_.Board1, ui_.RackSlots(), *searchWorker_, this);
    ConnectControls();

    ui_.cardCountLbl->setText(QString::number(game_.Deck().Count()));
    ui_.MessageMemo->Clear();
    ui_.StatusPanel->move(8, ui_.StatusPanel->y());
    statusFeed_ = new TStatusFeed(game_, {ui_.StatusBar, {ui_.InfoLbl, ui_.Info2Lbl}, ui_.Announcer}, *moveHint_, this);

    BuildTimers();

    ui_.Board1->SetBoard(&game_.Board());
    ui_.Board1->SetSound(&menu_->Sound().Sound());
    focusReturn_ = new TFocusReturn(this);

    UpdateFormState();
}

TMainWindow::~TMainWindow()
{
    // The board widget outlives the game and the sound player by a moment.
    ui_.Board1->SetSound(nullptr);
    ui_.Board1->SetBoard(nullptr);
    game_.SetView(nullptr);
}

void TMainWindow::SetDialogs(TWindowDialogs& dialogs)
{
    heldDialogs_->SetDialogs(dialogs);
}

TGameCall TMainWindow::GameCallHook()
{
    return [this](const TGameAction& call) { Play(call); };
}

void TMainWindow::Play(const TGameAction& call)
{
    ShowAnswer(call());
    statusFeed_->ShowRefusal();
}

void TMainWindow::ShowAnswer(TAnswer answer)
{
    if (answer.Outcome == TOutcome::PickPending) {
        const std::optional<TSlotPos> square = game_.PendingPick();
        const int code = square ? input_->PickJokerCard(square->Col, square->Row) : -1;
        answer = code >= 0 ? game_.ChoosePick(code) : game_.CancelPick();
    }
    if (answer.bMiddleSquare)
        dialogs_->ShowMessage(TWindowDialogs::TMessageKind::Information, QString::fromLatin1(MiddleSquareText));
    if (answer.Dialog)
        dialogs_->ShowRuleDialog(*answer.Dialog, QString::fromLatin1(RuleDialogCaption(*answer.Dialog)));
    if (answer.Outcome == TOutcome::GameOver)
        ShowResults();
}

void TMainWindow::ConnectControls()
{
    connect(ui_.Panel12, &TSortBar::Clicked, this, &TMainWindow::Panel12Click);
    connect(ui_.Panel13, &TSortBar::Clicked, this, &TMainWindow::Panel13Click);
    connect(ui_.OKBtn, &QPushButton::clicked, this, &TMainWindow::OKBtnOldClick);
    connect(ui_.PassBtn, &QPushButton::clicked, this, &TMainWindow::PassBtnOldClick);
    connect(ui_.UndoBtn, &QPushButton::clicked, this, &TMainWindow::UndoBtnOldClick);

    // The rest of the menus' entries leave the game as it is: TMenuActions.
    connect(ui_.StartaNewGame1, &QAction::triggered, this, &TMainWindow::StartaNewGame1Click);
    connect(ui_.PlayaNumberedDeal1, &QAction::triggered, this, &TMainWindow::PlayaNumberedDeal1Click);
    connect(ui_.Hint1, &QAction::triggered, this, &TMainWindow::Hint1Click);
    connect(ui_.Exit1, &QAction::triggered, this, &TMainWindow::Exit1Click);
    connect(ui_.ShowGameRulesTutorial1, &QAction::triggered, this, &TMainWindow::ShowTutorial);
}

void TMainWindow::BuildInput()
{
    TPlayerInput::THooks hooks;
    hooks.GameCall = GameCallHook();
    hooks.RefusalSound = [this] { PlaySound("whoops.wav"); };
    hooks.StateChanged = [this] { UpdateFormState(); };
    hooks.RunPicker = [this](TPickCardForm& picker) { dialogs_->RunCardPicker(picker); };
    TDragController::TControls controls{.Window = this,
                                        .Board = ui_.Board1,
                                        .Rack = ui_.RackSlots(),
                                        .CardPanel = ui_.CardPanel,
                                        .ChangeCardPanel = ui_.ChangeCardPanel,
                                        .CardDeckImage = ui_.CardDeckImage};
    input_ = new TPlayerInput(game_, controls, art_, std::move(hooks));
    connect(input_, &TPlayerInput::PlayerActed, this, [this] { statusFeed_->ClearRefusal(); });
}

void TMainWindow::BuildTimers()
{
    TGameTimers::THooks hooks;
    hooks.GameCall = GameCallHook();
    hooks.Held = [this] { return heldDialogs_->Holding(); };
    hooks.Closing = [this] { return bClosing_; };
    timers_ = new TGameTimers(game_, *ui_.OKBtn, std::move(hooks), this);
    heldDialogs_->SetReleased([this] { timers_->RestartSeconds(); });
}

void TMainWindow::PlaceOnScreen(const QScreen* screen)
{
    if (!screen)
        return;
    const QRect area = screen->geometry();
    if (TScreenCheck::PlaceAtTopLeft(area.height())) {
        move(area.topLeft());
        return;
    }
    // The fixed-size layout gives the window its size only when it is shown,
    // and the frame is known, where the platform knows it in advance, once the
    // native window exists; centring needs both now.
    ensurePolished();
    layout()->activate();
    winId();
    const QSize frame = frameGeometry().size().expandedTo(size());
    move(area.topLeft() + QPoint((area.width() - frame.width()) / 2, (area.height() - frame.height()) / 2));
}

// ---------------------------------------------------------------- activation and closing

bool TMainWindow::event(QEvent* event)
{
    // A window that lost the mouse gets no release for a card held on it.
    if (event->type() == QEvent::WindowDeactivate && input_)
        input_->CancelDrag();
    if (event->type() == QEvent::WindowActivate && game_.bStartPending() && !bActivating_)
        // Let the activation finish before a game start opens its dialogs.
        QTimer::singleShot(0, this, &TMainWindow::FormActivate);
    return QMainWindow::event(event);
}

void TMainWindow::BuildImageLists()
{
    const qreal dpr = devicePixelRatioF();
    art_.Build(dpr, ui_.Board1->size());
    ui_.Board1->SetImageLists(art_.Lists());
    dialogs_->CardPicturesChanged(art_.Lists());
    menu_->ShowDeckPicture();
    labels_->PixelRatioChanged();
}

void TMainWindow::FormActivate()
{
    if (!game_.bStartPending() || bActivating_ || bClosing_)
        return;
    // The setup dialog runs a loop of its own; an activation inside it must not start a second game.
    bActivating_ = true;

    BuildImageLists();
    ui_.ClearForStart();
    input_->Reset();
    game_.PrepareStart();
    ui_.Board1->update();

    if (resume_.Offer(game_, *dialogs_)) {
        ShowResumedGame();
        bActivating_ = false;
        return;
    }
    if (game_.GameState() == gsIdle)
        // A kept game that did not replay left the game idle; the start goes on as without it.
        game_.PrepareStart();

    if (!bClosing_ && flow_.TutorialDue())
        ShowTutorial();
    if (bClosing_) {
        // Ended while a question was up (a termination signal): no further dialog opens.
        game_.CancelStart();
        bActivating_ = false;
        return;
    }

    const std::optional<TGameSettings> settings = flow_.Settings(*dialogs_);
    if (!settings || bClosing_) {
        // QUIT: the program ends, so no game is dealt.
        game_.CancelStart();
        bActivating_ = false;
        close();
        return;
    }
    if (flow_.AskForSettings())
        setWindowTitle(
            TDirectPlayForm::MainCaption(baseCaption_, settings->iGameTimeChoice, settings->bHighScoringGame));
    Play([&] {
        game_.NewNextDeal(*settings);
        return TAnswer();
    });
    timers_->StartOkAnimation();
    UpdateFormState();
    bActivating_ = false;
}

void TMainWindow::ShowResumedGame()
{
    // The first game of this run is the one resumed: the tutorial is not due
    // any more, and what the setup dialog would have applied is applied here.
    flow_.TutorialDue();
    menu_->Sound().ApplyStored();
    menu_->ApplyDeckImage(TSettingsFile::ReadDeckImage());
    const TGameSettings& settings = game_.Settings();
    setWindowTitle(TDirectPlayForm::MainCaption(baseCaption_, settings.iGameTimeChoice, settings.bHighScoringGame));
    // The replay spoke to a view of its own; the message box shows what it said.
    ui_.MessageMemo->Clear();
    for (const std::string& line : game_.Messages())
        ui_.MessageMemo->AddLine(game_.GameGlobals().iLocalPlayer, QString::fromStdString(line));
    ui_.Board1->update();
    timers_->StartOkAnimation();
    UpdateFormState();
}

void TMainWindow::SaveGameNow()
{
    resume_.SaveNow(game_, dialogs_);
}

void TMainWindow::SaveAndClose()
{
    // Nothing is asked: the session or the system is ending the program.
    resume_.SaveNow(game_, nullptr);
    resume_.Freeze();
    bClosing_ = true;
    close();
}

void TMainWindow::closeEvent(QCloseEvent* event)
{
    // Exit and the title bar's close ask alike. Yes leaves the window, not the
    // game: it is kept, and the next start offers it.
    if (!bClosing_ && !MayAbandonGame()) {
        event->ignore();
        return;
    }
    resume_.SaveNow(game_, dialogs_);
    resume_.Freeze();
    bClosing_ = true;
    timers_->Stop();
    QMainWindow::closeEvent(event);
}

void TMainWindow::Exit1Click()
{
    close();
}

bool TMainWindow::MayAbandonGame()
{
    return !game_.bGameUnderWay() || dialogs_->AskAbandonGame();
}

void TMainWindow::StartaNewGame1Click()
{
    if (bActivating_ || !MayAbandonGame())
        return;
    StartOver();
}

void TMainWindow::StartOver()
{
    moveHint_->Clear();
    resume_.Forget(*dialogs_);
    Play([this] {
        game_.AbandonGame();
        return TAnswer();
    });
    ui_.StatusPanel->move(8, ui_.StatusPanel->y());
    FormActivate();
}

// ---------------------------------------------------------------- the menus

void TMainWindow::ShowTutorial()
{
    if (art_.Cards().Count() == 0)
        BuildImageLists();
    flow_.ShowTutorial(*dialogs_);
}

void TMainWindow::PlayaNumberedDeal1Click()
{
    // Asked before the number, so that a No leaves no deal chosen for a later game.
    if (bActivating_ || !MayAbandonGame())
        return;
    // The deal on the table is offered, so playing it again takes one key.
    const std::optional<std::uint64_t> deal = dialogs_->AskDealNumber(game_.DealNumber());
    if (!deal)
        return;
    SetNextDeal(*deal);
    StartOver();
}

// ---------------------------------------------------------------- buttons

void TMainWindow::Hint1Click()
{
    moveHint_->Request();
}

void TMainWindow::OKBtnOldClick()
{
    moveHint_->Clear();
    Play([this] { return game_.OkClick(); });
}

void TMainWindow::PassBtnOldClick()
{
    moveHint_->Clear();
    Play([this] { return game_.PassClick(); });
}

void TMainWindow::UndoBtnOldClick()
{
    moveHint_->Clear();
    Play([this] { return game_.UndoClick(); });
}

void TMainWindow::Panel12Click()
{
    Play([this] {
        game_.SortRack(true);
        return TAnswer();
    });
}

void TMainWindow::Panel13Click()
{
    Play([this] {
        game_.SortRack(false);
        return TAnswer();
    });
}

// ---------------------------------------------------------------- showing the game

void TMainWindow::UpdateFormState()
{
    const TFormState state = game_.FormState();
    ui_.ShowState(state, game_.GameGlobals(), *this);
    // Between games the rack stays hidden until the next deal. While the
    // results count the cards left down, each card counted leaves the rack from
    // the right, so the rack never shows more cards than the label counts.
    if (game_.GameState() != gsIdle) {
        int shown = game_.IsOver() ? state.iCardsLeftLabel : RackSize;
        for (int slot = 1; slot <= RackSize; ++slot) {
            int tag = game_.RackTag(slot);
            if (tag != RackEmptyTag && shown-- <= 0)
                tag = RackEmptyTag;
            ui_.Rack(slot)->ShowTag(tag, art_.Cards());
        }
    }
    timers_->Sync();
    if (moveHint_)
        moveHint_->PositionMayHaveChanged();
    if (input_)
        input_->Refresh();
}

// ---------------------------------------------------------------- TGameView

void TMainWindow::PlaySound(const std::string& fileName)
{
    menu_->Sound().Play(QString::fromStdString(fileName));
}

void TMainWindow::Beep()
{
    menu_->Sound().Beep();
}

void TMainWindow::MessageAdded(int player, const std::string& line)
{
    ui_.MessageMemo->AddLine(player, QString::fromStdString(line));
    ui_.Announcer->Announce(QString::fromStdString(line));
}

void TMainWindow::MessagesCleared()
{
    ui_.MessageMemo->Clear();
}

void TMainWindow::BoardChanged()
{
    ui_.Board1->update();
    if (moveHint_)
        moveHint_->PositionMayHaveChanged();
}

void TMainWindow::StateChanged()
{
    UpdateFormState();
    resume_.GameChanged(game_, *dialogs_);
}

void TMainWindow::ShowResults()
{
    {
        TGameResults results(game_, *ui_.Board1);
        results.SetReview([this](const TGameJournal& journal) { dialogs_->ShowReview(journal); });
        dialogs_->ShowResults(results);
    }
    // However the dialog closed (OK, or the session ending during its
    // count-down), the finished game is recorded once, with every card left
    // charged; only then is there nothing left to resume.
    TGameRecord record = game_.CloseResults();
    record.Date = QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString();
    statistics_.Record(record, *dialogs_);
    resume_.ForgetFinished(*dialogs_);
    // The next game starts from the message loop, once the tick that ended this one has returned.
    QTimer::singleShot(0, this, &TMainWindow::FormActivate);
}

} // namespace tarnwick
