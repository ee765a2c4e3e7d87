#include "MainWindow.h"

#include "Announcer.h"
#include "BoardGeometry.h"
#include "BoardWidget.h"
#include "ClockHoldDialogs.h"
#include "FocusReturn.h"
#include "GameResults.h"
#include "HighContrastSwitch.h"
#include "HintRouter.h"
#include "LogoArt.h"
#include "MessageBox.h"
#include "MoveHint.h"
#include "PlayerInput.h"
#include "ProfileFile.h"
#include "QtWindowDialogs.h"
#include "RackSlot.h"
#include "ScreenCheck.h"
#include "SettingsFile.h"
#include "SortBar.h"
#include "SoundSwitch.h"
#include "StatisticsFile.h"
#include "StatusBarPanels.h"
#include "StatusLine.h"
#include "WebPage.h"
#include "dialogs/RuleForms.h"
#include "game/MoveExport.h"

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

class TMainWindow::TGameCall {
public:
    explicit TGameCall(TMainWindow& window) : window_(window) { ++window_.iGameCallDepth_; }
    ~TGameCall()
    {
        if (--window_.iGameCallDepth_ == 0)
            window_.ShowRefusal();
    }
    TGameCall(const TGameCall&) = delete;
    TGameCall& operator=(const TGameCall&) = delete;

private:
    TMainWindow& window_;
};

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

    ui_.Build(*this, *this);
    statusLine_ = std::make_unique<TStatusLine>(*ui_.StatusBar);
    qtDialogs_ = std::make_unique<TQtWindowDialogs>(*this);
    heldDialogs_ = std::make_unique<TClockHoldDialogs>(*qtDialogs_);
    dialogs_ = heldDialogs_.get();
    const auto writeError = [this](const TProfileWriteError& error) { ShowWriteError(error); };
    sound_ = new TSoundSwitch(writeError, this);
    sound_->SetAction(ui_.Sound1);
    highContrast_ = new THighContrastSwitch(writeError, this);
    highContrast_->SetAction(ui_.HighContrast1);
    art_.SetHighContrast(highContrast_->IsOn());
    connect(highContrast_, &THighContrastSwitch::Changed, this, [this](bool on) {
        art_.SetHighContrast(on);
        ui_.Board1->SetImageLists(art_.Lists());
    });
    flow_.SetWriteError(writeError);
    flow_.SetBeforeSetup([this](const TSetupKeys& keys) {
        sound_->ApplyStored();
        ApplyDeckImage(keys.iDeckImage);
    });
    BuildInput();
    moveHint_ = new TMoveHint(game_, ui_.Board1, ui_.RackSlots(), this);
    ConnectControls();

    ui_.cardCountLbl->setText(QString::number(game_.Deck().Count()));
    ui_.MessageMemo->Clear();
    ui_.StatusPanel->move(8, ui_.StatusPanel->y());

    hints_ = new THintRouter(this);
    connect(hints_, &THintRouter::HintChanged, this, &TMainWindow::DisplayHint);
    connect(moveHint_, &TMoveHint::MessageChanged, this,
            [this](const QString& message) { statusLine_->SetMoveHint(message); });
    hints_->WatchApplication();

    CountDownTimer_ = MakeTimer("CountDownTimer", SecondInterval, &TMainWindow::CountDownTimerTimer);
    endOfGameTimer_ = MakeTimer("AnimateTimer", SecondInterval, &TMainWindow::EndOfGameTimerTimer);
    okAnimationTimer_ = MakeTimer("AnimTimer", AnimInterval, &TMainWindow::OkAnimationTimerTimer);
    heldDialogs_->SetReleased([this] {
        // The second that was running when the dialog opened is not owed: the
        // first one after it closes is whole, never a tick at once.
        for (QTimer* second : {CountDownTimer_, endOfGameTimer_})
            if (second->isActive())
                second->start();
    });

    ui_.Board1->SetBoard(&game_.Board());
    ui_.Board1->SetSound(&sound_->Sound());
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

QTimer* TMainWindow::MakeTimer(const char* name, int interval, void (TMainWindow::*handler)())
{
    auto* timer = new QTimer(this);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setInterval(interval);
    connect(timer, &QTimer::timeout, this, handler);
    return timer;
}

void TMainWindow::ConnectControls()
{
    connect(ui_.Panel12, &TSortBar::Clicked, this, &TMainWindow::Panel12Click);
    connect(ui_.Panel13, &TSortBar::Clicked, this, &TMainWindow::Panel13Click);
    connect(ui_.OKBtn, &QPushButton::clicked, this, &TMainWindow::OKBtnOldClick);
    connect(ui_.PassBtn, &QPushButton::clicked, this, &TMainWindow::PassBtnOldClick);
    connect(ui_.UndoBtn, &QPushButton::clicked, this, &TMainWindow::UndoBtnOldClick);

    connect(ui_.StartaNewGame1, &QAction::triggered, this, &TMainWindow::StartaNewGame1Click);
    connect(ui_.PlayaNumberedDeal1, &QAction::triggered, this, &TMainWindow::PlayaNumberedDeal1Click);
    connect(ui_.ChangeDeckPattern1, &QAction::triggered, this, &TMainWindow::ChangeDeckPattern1Click);
    connect(ui_.Hint1, &QAction::triggered, this, &TMainWindow::Hint1Click);
    connect(ui_.Statistics1, &QAction::triggered, this, &TMainWindow::Statistics1Click);
    connect(ui_.Sound1, &QAction::triggered, this, &TMainWindow::Sound1Click);
    connect(ui_.HighContrast1, &QAction::triggered, this, &TMainWindow::HighContrast1Click);
    connect(ui_.Exit1, &QAction::triggered, this, &TMainWindow::Exit1Click);
    connect(ui_.ShowAllValidCardCombinations1, &QAction::triggered, this, [this] {
        dialogs_->ShowRuleDialog(TRuleDialog::NoValidHands, QString::fromLatin1(TNoValidHandsForm::HelpCaption));
    });
    connect(ui_.ShowGameRulesTutorial1, &QAction::triggered, this, &TMainWindow::ShowTutorial);
    connect(ui_.ViewOurWebPage1, &QAction::triggered, this, &TMainWindow::OpenWebPage);
    connect(ui_.Keyboard1, &QAction::triggered, this, &TMainWindow::Keyboard1Click);
}

void TMainWindow::BuildInput()
{
    TPlayerInput::THooks hooks;
    hooks.GameCall = [this](const std::function<void()>& call) {
        TGameCall guard(*this);
        call();
    };
    hooks.RefusalSound = [this] { PlaySound("whoops.wav"); };
    hooks.StateChanged = [this] { UpdateFormState(); };
    input_ = new TPlayerInput(game_, ui_, art_, *this, std::move(hooks));
    connect(input_, &TPlayerInput::PlayerActed, this, &TMainWindow::ClearRefusal);
}

void TMainWindow::ShowLogo()
{
    const qreal dpr = devicePixelRatioF();
    ui_.LogoImage->setPixmap(QPixmap::fromImage(TLogoArt::Logo(palette().color(QPalette::Button), dpr)));
}

void TMainWindow::ShowDeckPicture()
{
    const QImage picture = art_.DeckPicture();
    if (!picture.isNull())
        ui_.CardDeckImage->setPixmap(QPixmap::fromImage(picture));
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
    ShowDeckPicture();
    // The first logo comes after the first frame (see eventFilter); this one follows a change of screen.
    if (!ui_.LogoImage->pixmap().isNull() && !qFuzzyCompare(ui_.LogoImage->pixmap().devicePixelRatio(), dpr))
        ShowLogo();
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
    {
        TGameCall call(*this);
        game_.NewNextDeal(*settings);
    }
    okAnimationTimer_->start();
    UpdateFormState();
    bActivating_ = false;
}

void TMainWindow::ShowResumedGame()
{
    // The first game of this run is the one resumed: the tutorial is not due
    // any more, and what the setup dialog would have applied is applied here.
    flow_.TutorialDue();
    sound_->ApplyStored();
    ApplyDeckImage(TSettingsFile::ReadDeckImage());
    const TGameSettings& settings = game_.Settings();
    setWindowTitle(TDirectPlayForm::MainCaption(baseCaption_, settings.iGameTimeChoice, settings.bHighScoringGame));
    // The replay spoke to a view of its own; the message box shows what it said.
    ui_.MessageMemo->Clear();
    for (const std::string& line : game_.Messages())
        ui_.MessageMemo->AddLine(game_.GameGlobals().iLocalPlayer, QString::fromStdString(line));
    ui_.Board1->update();
    okAnimationTimer_->start();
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
    endOfGameTimer_->stop();
    CountDownTimer_->stop();
    okAnimationTimer_->stop();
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
    if (iGameCallDepth_ > 0 || bActivating_ || !MayAbandonGame())
        return;
    StartOver();
}

void TMainWindow::StartOver()
{
    moveHint_->Clear();
    resume_.Forget(*dialogs_);
    {
        TGameCall call(*this);
        game_.AbandonGame();
    }
    ui_.StatusPanel->move(8, ui_.StatusPanel->y());
    FormActivate();
}

// ---------------------------------------------------------------- the menus' dialogs

void TMainWindow::ShowWriteError(const TProfileWriteError& error)
{
    if (const std::optional<std::string> text = writeNotice_.Text(error))
        dialogs_->ShowMessage(TWindowDialogs::TMessageKind::Critical, QString::fromStdString(*text));
}

void TMainWindow::OpenWebPage()
{
    if (!TWebPage::Open())
        dialogs_->ShowWebAddress(TWebPage::Address());
}

void TMainWindow::ShowTutorial()
{
    if (art_.Cards().Count() == 0)
        BuildImageLists();
    flow_.ShowTutorial(*dialogs_);
}

void TMainWindow::Keyboard1Click()
{
    dialogs_->ShowKeyboardHelp();
}

void TMainWindow::Sound1Click(bool on)
{
    sound_->Switch(on);
}

void TMainWindow::HighContrast1Click(bool on)
{
    highContrast_->Switch(on);
}

void TMainWindow::ChangeDeckPattern1Click()
{
    if (art_.IsStale(devicePixelRatioF()))
        BuildImageLists();
    const int chosen = dialogs_->AskDeckPattern(art_.Patterns(devicePixelRatioF()));
    if (chosen == 0)
        return;
    ApplyDeckImage(chosen);
    try {
        TSettingsFile::WriteDeckImage(chosen);
    } catch (const TProfileWriteError& error) {
        ShowWriteError(error);
    }
}

void TMainWindow::ApplyDeckImage(int n)
{
    art_.ApplyDeckImage(n, devicePixelRatioF());
    ShowDeckPicture();
    ui_.RedrawMarkedCards(art_.Cards(), *this);
}

void TMainWindow::PlayaNumberedDeal1Click()
{
    // Asked before the number, so that a No leaves no deal chosen for a later game.
    if (iGameCallDepth_ > 0 || bActivating_ || !MayAbandonGame())
        return;
    // The deal on the table is offered, so playing it again takes one key.
    const std::optional<std::uint64_t> deal = dialogs_->AskDealNumber(game_.DealNumber());
    if (!deal)
        return;
    SetNextDeal(*deal);
    StartOver();
}

void TMainWindow::Statistics1Click()
{
    statistics_.Show(game_.HighScoringGame(), *dialogs_);
}

// ---------------------------------------------------------------- buttons and timers

void TMainWindow::Hint1Click()
{
    moveHint_->Request();
}

void TMainWindow::OKBtnOldClick()
{
    moveHint_->Clear();
    TGameCall call(*this);
    game_.OkClick();
}

void TMainWindow::PassBtnOldClick()
{
    moveHint_->Clear();
    TGameCall call(*this);
    game_.PassClick();
}

void TMainWindow::UndoBtnOldClick()
{
    moveHint_->Clear();
    TGameCall call(*this);
    game_.UndoClick();
}

void TMainWindow::Panel12Click()
{
    TGameCall call(*this);
    game_.SortRack(true);
}

void TMainWindow::Panel13Click()
{
    TGameCall call(*this);
    game_.SortRack(false);
}

// The game counts both one-second timers in one Tick(): the end-of-game trigger
// first, then the move count-down. Both QTimers follow the game's switches, and
// a second reaches the game once, through the end-of-game timer whenever it runs.
void TMainWindow::CountDownTimerTimer()
{
    if (!endOfGameTimer_->isActive())
        FeedTick();
}

void TMainWindow::EndOfGameTimerTimer()
{
    FeedTick();
}

void TMainWindow::FeedTick()
{
    // A dialog is up: the clock stands while the player reads. One the game
    // opened also leaves the game in the middle of a call, which must not be
    // re-entered. The second is dropped.
    if (iGameCallDepth_ > 0 || heldDialogs_->Holding() || bClosing_)
        return;
    TGameCall call(*this);
    game_.Tick();
}

void TMainWindow::SyncTimers()
{
    const auto follow = [this](QTimer* timer, bool enabled) {
        if (enabled && !bClosing_) {
            if (!timer->isActive())
                timer->start();
        } else {
            timer->stop();
        }
    };
    follow(endOfGameTimer_, game_.bEndOfGameTimerEnabled());
    follow(CountDownTimer_, game_.bCountDownEnabled());
}

void TMainWindow::OkAnimationTimerTimer()
{
    const bool legalMove = game_.PaintValidation().bLegal;
    const int frame = okAnimation_.Tick(ui_.OKBtn->isEnabled(), legalMove, game_.CountSwapMarks());
    const qreal dpr = devicePixelRatioF();
    if (frame == animFrameShown_ && animIconRatio_ == dpr)
        return;
    animFrameShown_ = frame;
    animIconRatio_ = dpr;
    ui_.OKBtn->setIcon(okAnimation_.FrameIcon(frame, dpr));
    ui_.OKBtn->repaint();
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
    SyncTimers();
    if (moveHint_)
        moveHint_->PositionMayHaveChanged();
    if (input_)
        input_->Refresh();
}

void TMainWindow::DisplayHint(const QString& hint)
{
    const QString last = statusLine_->ControlHint();
    statusLine_->SetControlHint(hint);
    for (QLabel* label : {ui_.InfoLbl, ui_.Info2Lbl}) {
        const QString own = THintRouter::LongHint(THintRouter::Hint(label));
        if (hint == own)
            label->setEnabled(true);
        if (last == own)
            label->setEnabled(false);
    }
}

void TMainWindow::ShowRefusal()
{
    const TRefusalNote& refusal = game_.LastRefusal();
    if (refusal.iCount == iRefusalsShown_)
        return;
    iRefusalsShown_ = refusal.iCount;
    statusLine_->ShowRefusal(QString::fromLatin1(RefusalText(refusal.Reason)));
    ui_.Announcer->Announce(QString::fromLatin1(RefusalText(refusal.Reason)));
}

void TMainWindow::ClearRefusal()
{
    statusLine_->ClearRefusal();
}

bool TMainWindow::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    QLabel* logo = ui_.LogoImage;
    // The logo and the icon (seven pictures read and handed to the window
    // system) come once the first frame is out, so that they never hold the
    // window back.
    if (watched == logo && type == QEvent::Paint && logo->pixmap().isNull() && !bLogoDue_) {
        bLogoDue_ = true;
        QTimer::singleShot(0, this, [this] {
            ShowLogo();
            setWindowIcon(TLogoArt::AppIcon());
        });
    }
    if (type == QEvent::MouseButtonDblClick && (watched == ui_.InfoLbl || watched == ui_.Info2Lbl || watched == logo)) {
        OpenWebPage();
        return true;
    }
    if (watched == ui_.Panel9 && type == QEvent::MouseButtonRelease) {
        TGameCall call(*this);
        game_.TakeSnapshot();
        return true;
    }
    if (watched == ui_.Panel10 && type == QEvent::MouseButtonDblClick) {
        std::string error;
        bool written = false;
        {
            TGameCall call(*this);
            written = game_.ExportMoves(MoveExportFileName, error);
        }
        if (!written)
            dialogs_->ShowMessage(TWindowDialogs::TMessageKind::Critical, QString::fromStdString(error));
        return true;
    }
    if (watched == ui_.Panel11 && type == QEvent::MouseButtonDblClick) {
        TGameCall call(*this);
        game_.EndGameNow();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------- TGameView

void TMainWindow::ShowRuleDialog(TRuleDialog dialog, const std::string& caption)
{
    dialogs_->ShowRuleDialog(dialog, QString::fromStdString(caption));
}

void TMainWindow::ShowInformation(const std::string& text)
{
    dialogs_->ShowMessage(TWindowDialogs::TMessageKind::Information, QString::fromStdString(text));
}

void TMainWindow::PlaySound(const std::string& fileName)
{
    sound_->Play(QString::fromStdString(fileName));
}

void TMainWindow::Beep()
{
    sound_->Beep();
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

int TMainWindow::PickJokerCard(int col, int row)
{
    return input_->PickJokerCard(col, row);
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

void TMainWindow::EndOfGame()
{
    // The results are shown: the game is finished, and nothing is left to resume.
    resume_.Forget(*dialogs_);
    {
        TGameResults results(game_, *ui_.Board1);
        results.SetReview([this](const TGameJournal& journal) { dialogs_->ShowReview(journal); });
        dialogs_->ShowResults(results);
    }
    TGameRecord record = game_.Record();
    record.Date = QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString();
    game_.CloseResults();
    statistics_.Record(record, *dialogs_);
    // The next game starts from the message loop, once the tick that ended this one has returned.
    QTimer::singleShot(0, this, &TMainWindow::FormActivate);
}

} // namespace tarnwick
