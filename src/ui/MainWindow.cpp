#include "MainWindow.h"

#include "BoardGeometry.h"
#include "BoardWidget.h"
#include "CardArt.h"
#include "CursorConfinement.h"
#include "DeckPatterns.h"
#include "DragController.h"
#include "FocusReturn.h"
#include "GameResults.h"
#include "HighContrastSetting.h"
#include "HintRouter.h"
#include "KeyboardPlay.h"
#include "LogoArt.h"
#include "MessageBox.h"
#include "MoveHint.h"
#include "ProfileFile.h"
#include "RackSlot.h"
#include "RecordedGame.h"
#include "ScreenCheck.h"
#include "SettingsFile.h"
#include "SortBar.h"
#include "Sound.h"
#include "SoundSetting.h"
#include "StatisticsFile.h"
#include "StatusBarPanels.h"
#include "UiPanels.h"
#include "WebPage.h"
#include "dialogs/ChangePatternForm.h"
#include "dialogs/DealNumberForm.h"
#include "dialogs/DirectPlayForm.h"
#include "dialogs/EndOfGameForm.h"
#include "dialogs/HowToPlayForm.h"
#include "dialogs/PickCardForm.h"
#include "dialogs/RuleForms.h"
#include "dialogs/StatisticsForm.h"
#include "game/MoveExport.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStringDecoder>
#include <QTimer>

#include <chrono>

namespace tarnwick {

// ---------------------------------------------------------------- helpers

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

namespace {

std::uint64_t ClockSeed()
{
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

QFrame* MakePanel(QWidget* parent, const char* name, QRect geometry, QFrame::Shadow shadow)
{
    return tarnwick::MakePanel(parent, QString::fromLatin1(name), geometry, shadow);
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, QRect geometry, Qt::Alignment align)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setAlignment(align);
    return label;
}

QGroupBox* MakeGroupBox(QWidget* parent, const char* name, const QString& title, QRect geometry)
{
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(geometry);
    return box;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, QRect geometry)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    // Buttons of the table: the keyboard reaches them through their mnemonics.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    return button;
}

// The settings file is written in UTF-8; a file from elsewhere may hold Latin-1.
QString SettingText(const std::string& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (utf8.hasError())
        return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return text;
}

const char* const PlayerControlNames[3] = {"Player%1NameLbl", "Player%1ScoreLbl", "Player%1CardsLeftLbl"};

} // namespace

QString TMainWindow::DesignCaption()
{
    return QStringLiteral("TARNWICK: SOLITAIRE  ( v1.0n )  ");
}

// ---------------------------------------------------------------- FormCreate

TMainWindow::TMainWindow(std::uint64_t seed, QWidget* parent)
    : QMainWindow(parent), game_(this, seed != 0 ? seed : ClockSeed()), sound_(std::make_unique<TSound>())
{
    setObjectName(QStringLiteral("Form1"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(DesignCaption());
    setFont(ArialBold(12));

    bClockSeeded_ = seed == 0;
    iSeed_ = seed != 0 ? seed : ClockSeed();
    baseCaption_ = windowTitle();

    BuildControls();
    BuildMenus();
    BuildMouse();
    moveHint_ = new TMoveHint(game_, Board1_, rackSlots_, this);
    ruleForms_ = std::make_unique<TRuleForms>(this);
    SetHints();

    cardCountLbl->setText(QString::number(game_.Deck().Count()));
    MessageMemo_->Clear();
    StatusPanel->move(8, StatusPanel->y());

    hints_ = new THintRouter(this);
    connect(hints_, &THintRouter::HintChanged, this, &TMainWindow::DisplayHint);
    // The hint's line stands in the status bar until a control's own hint takes its place.
    connect(moveHint_, &TMoveHint::MessageChanged, this, [this](const QString& message) {
        if (refusalText_.isEmpty())
            StatusBar_->SetHintText(QLatin1Char(' ') + (message.isEmpty() ? LastHint : message));
    });
    hints_->WatchApplication();

    CountDownTimer_ = new QTimer(this);
    CountDownTimer_->setObjectName(QStringLiteral("CountDownTimer"));
    CountDownTimer_->setInterval(SecondInterval);
    connect(CountDownTimer_, &QTimer::timeout, this, &TMainWindow::CountDownTimerTimer);
    endOfGameTimer_ = new QTimer(this);
    endOfGameTimer_->setObjectName(QStringLiteral("AnimateTimer"));
    endOfGameTimer_->setInterval(SecondInterval);
    connect(endOfGameTimer_, &QTimer::timeout, this, &TMainWindow::EndOfGameTimerTimer);
    okAnimationTimer_ = new QTimer(this);
    okAnimationTimer_->setObjectName(QStringLiteral("AnimTimer"));
    okAnimationTimer_->setInterval(AnimInterval);
    connect(okAnimationTimer_, &QTimer::timeout, this, &TMainWindow::OkAnimationTimerTimer);

    Board1_->SetBoard(&game_.Board());
    Board1_->SetSound(sound_.get());

    directPlayForm_ = new TDirectPlayForm(this);
    directPlayForm_->SetInformation(TDirectPlayForm::InformationText(TWebPage::Address()));
    THintRouter::SetHint(directPlayForm_->BitBtn1(), QString::fromLatin1(TDirectPlayForm::StartHint));
    THintRouter::SetHint(directPlayForm_->CancelBtn(), QString::fromLatin1(TDirectPlayForm::QuitHint));
    focusReturn_ = new TFocusReturn(this);

    UpdateFormState();
}

TMainWindow::~TMainWindow()
{
    // The board widget outlives the game and the sound player by a moment.
    Board1_->SetSound(nullptr);
    Board1_->SetBoard(nullptr);
    game_.SetView(nullptr);
}

void TMainWindow::BuildControls()
{
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("ClientArea"));
    central->setFixedSize(ClientWidth, CentralHeight);
    setCentralWidget(central);

    StatusBar_ = new TStatusBarPanels(this);
    StatusBar_->setObjectName(QStringLiteral("StatusBar"));
    StatusBar_->setFixedWidth(ClientWidth);
    StatusBar_->SetHintText(QStringLiteral(" Tarnwick"));
    setStatusBar(StatusBar_);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    Panel1 = MakePanel(central, "Panel1", {0, 0, 498, 531}, QFrame::Raised);
    Board1_ = new TBoardWidget(Panel1);
    Board1_->setObjectName(QStringLiteral("Board1"));
    Board1_->setGeometry(QRect(QPoint(1, 1), TBoardGeometry::Size()));

    BuildPlayerBox(central);

    GroupBox1 = MakeGroupBox(central, "GroupBox1", QStringLiteral("Message Box"), {498, 76, 295, 86});
    MessageMemo_ = new TMessageBox(GroupBox1);
    MessageMemo_->setObjectName(QStringLiteral("MessageMemo"));
    MessageMemo_->setGeometry(8, 16, 278, 65);

    BuildInfoPanel(central);
    BuildChangeCardPanel(central);

    LogoImage = MakeLabel(central, QStringLiteral("LogoImage"), {}, {498, 424, 293, 106}, Qt::AlignLeft | Qt::AlignTop);
    LogoImage->installEventFilter(this);
}

void TMainWindow::BuildPlayerBox(QWidget* central)
{
    GroupBox2 = MakeGroupBox(central, "GroupBox2", QStringLiteral("Game Information"), {498, 0, 295, 73});
    PlayerInformationBox = MakeGroupBox(GroupBox2, "PlayerInformationBox", {}, {8, 12, 278, 53});

    auto header = [this](const char* name, const char* text, QRect geometry) {
        QLabel* label = MakeLabel(PlayerInformationBox, QString::fromLatin1(name), QString::fromLatin1(text), geometry,
                                  Qt::AlignCenter);
        label->setFrameStyle(QFrame::Panel | QFrame::Raised);
        label->setAutoFillBackground(true);
        label->installEventFilter(this);
        return label;
    };
    Panel9 = header("Panel9", "Name", {8, 16, 137, 17});
    Panel10 = header("Panel10", "Score", {145, 16, 47, 17});
    Panel11 = header("Panel11", "Cards Left", {192, 16, 78, 17});

    for (int player = 1; player <= MaxPlayers; ++player) {
        const int top = 33 + (player - 1) * 17;
        QLabel* name = MakeLabel(PlayerInformationBox, QString::fromLatin1(PlayerControlNames[0]).arg(player), {},
                                 {8, top, 135, 17}, Qt::AlignLeft | Qt::AlignVCenter);
        name->setFrameStyle(QFrame::Panel | QFrame::Plain);
        name->setLineWidth(0);
        name->setAutoFillBackground(true);
        name->setIndent(3);
        QLabel* score = MakeLabel(PlayerInformationBox, QString::fromLatin1(PlayerControlNames[1]).arg(player), {},
                                  {146, top, 46, 15}, Qt::AlignCenter);
        QLabel* cardsLeft = MakeLabel(PlayerInformationBox, QString::fromLatin1(PlayerControlNames[2]).arg(player), {},
                                      {228, top, 7, 15}, Qt::AlignRight | Qt::AlignVCenter);
        PlayerInfoControls[0][player] = name;
        PlayerInfoControls[1][player] = score;
        PlayerInfoControls[2][player] = cardsLeft;
    }
}

void TMainWindow::BuildInfoPanel(QWidget* central)
{
    Panel14 = MakePanel(central, "Panel14", {500, 161, 292, 109}, QFrame::Raised);
    InfoLbl = MakeLabel(Panel14, QStringLiteral("InfoLbl"),
                        QStringLiteral("Tarnwick Solitaire: build poker hands across and down the board, "
                                       "and play for the highest score or the lowest."),
                        {10, 10, 272, 44}, Qt::AlignCenter);
    Info2Lbl = MakeLabel(Panel14, QStringLiteral("Info2Lbl"),
                         QStringLiteral("Rules, hints and news of Tarnwick are on our web page: "
                                        "double-click here to visit it."),
                         {10, 56, 272, 44}, Qt::AlignCenter);
    for (QLabel* label : {InfoLbl, Info2Lbl}) {
        label->setWordWrap(true);
        label->setEnabled(false);
        label->installEventFilter(this);
    }
}

void TMainWindow::BuildChangeCardPanel(QWidget* central)
{
    ChangeCardPanel = MakePanel(central, "ChangeCardPanel", {499, 270, 293, 153}, QFrame::Raised);
    CardPanel = MakePanel(ChangeCardPanel, "CardPanel", {9, 5, 273, 62}, QFrame::Sunken);
    for (int slot = 1; slot <= RackSize; ++slot)
        rackSlots_[static_cast<std::size_t>(slot)] = new TRackSlot(slot, CardPanel);

    Panel12 = new TSortBar(TSortBar::TDirection::HighToLow, CardPanel);
    Panel12->move(3, 5);
    Panel13 = new TSortBar(TSortBar::TDirection::LowToHigh, CardPanel);
    Panel13->move(255, 5);
    connect(Panel12, &TSortBar::Clicked, this, &TMainWindow::Panel12Click);
    connect(Panel13, &TSortBar::Clicked, this, &TMainWindow::Panel13Click);

    OKBtn_ = MakeButton(ChangeCardPanel, "OKBtn", QStringLiteral("&OK"), {8, 72, 173, 37});
    OKBtn_->setIconSize(QSize(TOkAnimation::GlyphSize, TOkAnimation::GlyphSize));
    OKBtn_->setIcon(TOkAnimation::Icon(0, devicePixelRatioF()));
    PassBtn = MakeButton(ChangeCardPanel, "PassBtn", QStringLiteral("&PASS"), {9, 114, 84, 33});
    UndoBtn = MakeButton(ChangeCardPanel, "UndoBtn", QStringLiteral("&UNDO"), {97, 114, 84, 33});
    UndoBtn->setEnabled(false);
    connect(OKBtn_, &QPushButton::clicked, this, &TMainWindow::OKBtnOldClick);
    connect(PassBtn, &QPushButton::clicked, this, &TMainWindow::PassBtnOldClick);
    connect(UndoBtn, &QPushButton::clicked, this, &TMainWindow::UndoBtnOldClick);

    GroupBox4 = MakeGroupBox(ChangeCardPanel, "GroupBox4", QStringLiteral("Card Deck"), {188, 67, 94, 81});
    CardDeckPanel = MakePanel(GroupBox4, "CardDeckPanel", {9, 21, 48, 53}, QFrame::Sunken);
    CardDeckImage = MakeLabel(CardDeckPanel, QStringLiteral("CardDeckImage"), {}, {1, 1, 46, 51},
                              Qt::AlignLeft | Qt::AlignTop);
    cardCountLbl = MakeLabel(GroupBox4, QStringLiteral("cardCountLbl"), QStringLiteral("52"), {64, 32, 22, 24},
                             Qt::AlignCenter);
    cardCountLbl->setFont(TimesBold(21));

    StatusPanel = MakePanel(ChangeCardPanel, "StatusPanel", {8, 72, 175, 75}, QFrame::Raised);
    StatusPanel->setFont(ArialBold(15));
    StatusPanel->setAutoFillBackground(true);
    MakeLabel(StatusPanel, QStringLiteral("StatusLbl1"), QStringLiteral("Waiting for"), {2, 6, 171, 20},
              Qt::AlignCenter);
    StatusLbl2 = MakeLabel(StatusPanel, QStringLiteral("StatusLbl2"), {}, {2, 28, 171, 20}, Qt::AlignCenter);
    MakeLabel(StatusPanel, QStringLiteral("Label6"), QStringLiteral("to play..."), {2, 50, 171, 20}, Qt::AlignCenter);
    StatusPanel->hide();
}

void TMainWindow::BuildMenus()
{
    QMenu* game = menuBar()->addMenu(QStringLiteral("&Game"));
    game->setObjectName(QStringLiteral("Game1"));
    QAction* start = game->addAction(QStringLiteral("&Start a New Game"), this, &TMainWindow::StartaNewGame1Click);
    start->setObjectName(QStringLiteral("StartaNewGame1"));
    QAction* numbered = game->addAction(QStringLiteral("Play a &Numbered Deal..."), this,
                                        &TMainWindow::PlayaNumberedDeal1Click);
    numbered->setObjectName(QStringLiteral("PlayaNumberedDeal1"));
    QAction* deck = game->addAction(QStringLiteral("&Change Deck Pattern..."), this,
                                    &TMainWindow::ChangeDeckPattern1Click);
    deck->setObjectName(QStringLiteral("ChangeDeckPattern1"));
    QAction* hint = game->addAction(QStringLiteral("&Hint"), this, &TMainWindow::Hint1Click);
    hint->setObjectName(QStringLiteral("Hint1"));
    hint->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    QAction* statistics = game->addAction(QStringLiteral("S&tatistics..."), this, &TMainWindow::Statistics1Click);
    statistics->setObjectName(QStringLiteral("Statistics1"));
    Sound1_ = game->addAction(QStringLiteral("So&und"));
    Sound1_->setObjectName(QStringLiteral("Sound1"));
    Sound1_->setCheckable(true);
    Sound1_->setChecked(bSoundOn_);
    connect(Sound1_, &QAction::triggered, this, &TMainWindow::Sound1Click);
    bHighContrast_ = THighContrastSetting::Read();
    HighContrast1_ = game->addAction(QStringLiteral("High Contrast &Board"));
    HighContrast1_->setObjectName(QStringLiteral("HighContrast1"));
    HighContrast1_->setCheckable(true);
    HighContrast1_->setChecked(bHighContrast_);
    connect(HighContrast1_, &QAction::triggered, this, &TMainWindow::HighContrast1Click);
    game->addSeparator();
    QAction* exit = game->addAction(QStringLiteral("E&xit..."), this, &TMainWindow::Exit1Click);
    exit->setObjectName(QStringLiteral("Exit1"));

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("Help1"));
    QAction* hands = help->addAction(QStringLiteral("Show All &Valid Card Combinations..."), this, [this] {
        ruleForms_->Show(TRuleDialog::NoValidHands, QString::fromLatin1(TNoValidHandsForm::HelpCaption));
    });
    hands->setObjectName(QStringLiteral("ShowAllValidCardCombinations1"));
    QAction* tutorial = help->addAction(QStringLiteral("&Show Game Rules Tutorial..."), this,
                                        &TMainWindow::ShowTutorial);
    tutorial->setObjectName(QStringLiteral("ShowGameRulesTutorial1"));
    QAction* web = help->addAction(QStringLiteral("View Our &Web Page (%1)").arg(TWebPage::Address()), this,
                                   &TMainWindow::OpenWebPage);
    web->setObjectName(QStringLiteral("ViewOurWebPage1"));
    QAction* keyboard = help->addAction(QStringLiteral("&Keyboard..."), this, &TMainWindow::Keyboard1Click);
    keyboard->setObjectName(QStringLiteral("Keyboard1"));
}

void TMainWindow::BuildMouse()
{
    pickForm_ = new TPickCardForm(this);
    pickForm_->SetCardImageList(&CardImageList_);
    pickForm_->SetExcludes([this](int col, int row, int code) { return game_.PickerExcludes(col, row, code); });

    TDragController::TControls controls;
    controls.Window = this;
    controls.Board = Board1_;
    for (int slot = 1; slot <= RackSize; ++slot)
        controls.Rack[static_cast<std::size_t>(slot)] = rackSlots_[static_cast<std::size_t>(slot)];
    controls.CardPanel = CardPanel;
    controls.ChangeCardPanel = ChangeCardPanel;
    controls.CardDeckImage = CardDeckImage;
    controls.CardImages = &CardImageList_;
    drag_ = new TDragController(game_, controls, this);
    drag_->SetGameCall([this](const std::function<void()>& call) {
        TGameCall guard(*this);
        call();
    });
    drag_->SetRefusalSound([this] { PlaySound("whoops.wav"); });
    drag_->SetStateChanged([this] { UpdateFormState(); });

    keys_ = new TKeyboardPlay(game_, this, Board1_, rackSlots_, this);
    keys_->SetGameCall([this](const std::function<void()>& call) {
        TGameCall guard(*this);
        call();
    });
    keys_->SetStateChanged([this] { UpdateFormState(); });
    connect(keys_, &TKeyboardPlay::PlayerActed, this, &TMainWindow::ClearRefusal);

    for (int slot = 1; slot <= RackSize; ++slot) {
        TRackSlot* rack = rackSlots_[static_cast<std::size_t>(slot)];
        connect(rack, &TRackSlot::MouseDown, drag_, &TDragController::CardImage1MouseDown);
        connect(rack, &TRackSlot::MouseMove, drag_, &TDragController::CardImage1MouseMove);
        connect(rack, &TRackSlot::MouseUp, drag_, &TDragController::CardImage1MouseUp);
        connect(rack, &TRackSlot::DoubleClick, drag_, &TDragController::CardImage1DblClick);
    }
    connect(Board1_, &TBoardWidget::BoardMouseDown, drag_, &TDragController::Board1MouseDown);
    connect(Board1_, &TBoardWidget::BoardMouseMove, drag_, &TDragController::Board1MouseMove);
    connect(Board1_, &TBoardWidget::BoardMouseUp, drag_, &TDragController::Board1MouseUp);
}

QWidget* TMainWindow::CardDeckImageControl() const
{
    return CardDeckImage;
}

void TMainWindow::SetHints()
{
    const auto set = [](QWidget* widget, const char* hint) { THintRouter::SetHint(widget, QString::fromUtf8(hint)); };
    set(LogoImage, "|Tarnwick Advert.  Double click to access WWW page.");
    set(StatusBar_, "|Tarnwick ( Beta Version )");
    for (int player = 1; player <= MaxPlayers; ++player) {
        set(PlayerInfoControls[1][player], "Current Scores|These are the current players scores in this game");
        set(PlayerInfoControls[2][player],
            "Numer of Cards Left|These are the number of cards left each player has in this game");
        set(PlayerInfoControls[0][player], "Current Players|These are the current players in this game");
    }
    set(PassBtn, "|If there are no cards left and you can't play a hand, pass to end the game");
    set(UndoBtn, "|Undo the current move");
    set(OKBtn_, "When you have completed a hand or swapped cards, click here to proceed");
    for (int slot = 1; slot <= RackSize; ++slot) {
        TRackSlot* rackSlot = rackSlots_[static_cast<std::size_t>(slot)];
        set(rackSlot, "|Drag the card from here onto either the board or the deck below");
        set(rackSlot->CardImage(), "|Drag the card from here onto either the board or the deck below");
    }
    set(Panel12, TSortBar::Panel12Hint);
    set(Panel13, TSortBar::Panel13Hint);
    set(cardCountLbl, "Number of cards left|This indicates the number of cards left in the deck for the current game");
    set(CardDeckImage,
        "To change a card, drop it here|To change a card. drag it from your hand above and drop it here");
    set(StatusPanel, "|You have to wait until it is your move to play");
    set(MessageMemo_, "Player Messages|This box shows messages send by the players, as well as some game messages");
    // The text area of the message box is a child of it; it must show the same hint.
    set(MessageMemo_->viewport(),
        "Player Messages|This box shows messages send by the players, as well as some game messages");
    set(InfoLbl, "|Tarnwick Information.  Double click now to access our web page.");
    set(Info2Lbl, "|More Tarnwick Information.  Double click now to access our web page.");
}

void TMainWindow::ShowLogo()
{
    const qreal dpr = devicePixelRatioF();
    LogoImage->setPixmap(QPixmap::fromImage(TLogoArt::Logo(palette().color(QPalette::Button), dpr)));
}

void TMainWindow::ShowDeckPicture()
{
    if (art_)
        CardDeckImage->setPixmap(QPixmap::fromImage(art_->CardDeckImage()));
}

TRackSlot* TMainWindow::RackSlot(int slot) const
{
    return slot >= 1 && slot <= RackSize ? rackSlots_[static_cast<std::size_t>(slot)] : nullptr;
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
    if (event->type() == QEvent::WindowDeactivate && drag_)
        drag_->Cancel();
    if (event->type() == QEvent::WindowActivate && game_.bStartPending() && !bActivating_)
        // Let the activation finish before a game start opens its dialogs.
        QTimer::singleShot(0, this, &TMainWindow::FormActivate);
    return QMainWindow::event(event);
}

void TMainWindow::BuildImageLists()
{
    const qreal dpr = devicePixelRatioF();
    if (!art_ || art_->DevicePixelRatio() != dpr) {
        QImage deck = art_ ? art_->CardDeckImage() : QImage();
        art_ = std::make_unique<TCardArt>(dpr);
        // A deck pattern chosen earlier survives a change of screen, drawn anew for its density.
        if (TDeckPatterns::IsPattern(iDeckImage_))
            art_->SetCardDeckImage(TDeckPatterns::Picture(iDeckImage_, *art_));
        else if (!deck.isNull())
            art_->SetCardDeckImage(deck);
    }
    art_->SetHighContrast(bHighContrast_);
    art_->BuildCardFaceImages(CardImageList_, Board1_->width(), Board1_->height());
    art_->BuildBoardSquareImages(BoardCardImageList_, CardImageList_, Board1_->width(), Board1_->height());
    art_->BuildStarImages(StarImageList_);
    Board1_->SetImageLists({&BoardCardImageList_, &CardImageList_, &StarImageList_});
    ShowDeckPicture();
    // The first logo comes after the first frame (see eventFilter); this one follows a change of screen.
    if (!LogoImage->pixmap().isNull() && !qFuzzyCompare(LogoImage->pixmap().devicePixelRatio(), dpr))
        ShowLogo();
}

void TMainWindow::FormActivate()
{
    if (!game_.bStartPending() || bActivating_ || bClosing_)
        return;
    // The setup dialog runs a loop of its own; an activation inside it must not start a second game.
    bActivating_ = true;

    BuildImageLists();
    // The examples are copies of the card pictures: draw them again from the new ones.
    ruleForms_->DrawRuleExamples(CardImageList_);

    for (int player = 1; player <= MaxPlayers; ++player)
        for (auto& row : PlayerInfoControls)
            row[player]->setVisible(player == 1);
    for (int slot = 1; slot <= RackSize; ++slot)
        rackSlots_[static_cast<std::size_t>(slot)]->hide();

    StatusLbl2->clear();
    cardCountLbl->setText(QStringLiteral("52"));
    drag_->Cancel();
    drag_->Confinement()->Release();
    game_.PrepareStart();
    Board1_->update();

    if (bFirstStart) {
        bFirstStart = false;
        if (bAskForSettings_)
            ShowTutorial();
    }

    const std::optional<TGameSettings> settings = RunSetupDialog();
    if (!settings) {
        // QUIT: the program ends, so no game is dealt.
        game_.CancelStart();
        bActivating_ = false;
        close();
        return;
    }
    {
        TGameCall call(*this);
        game_.NewNextDeal(*settings);
    }
    okAnimationTimer_->start();
    UpdateFormState();
    bActivating_ = false;
}

std::optional<TGameSettings> TMainWindow::RunSetupDialog()
{
    if (!bAskForSettings_)
        return startSettings_;
    ApplyStoredSoundSwitch();

    if (bClockSeeded_)
        iSeed_ = ClockSeed();
    const TSetupKeys keys = TSettingsFile::ReadSetupKeys();
    TSetupFields fields;
    fields.Name = SettingText(keys.Name);
    fields.iGameTimeChoice = keys.iLastGameType;
    fields.bHighScoringGame = keys.iGameType == 1;
    if (fields.Name.isEmpty()) {
        TRandom pick(iSeed_);
        const int index = pick.UniformIndex(static_cast<int>(TDirectPlayForm::BuiltInNames.size()));
        fields.Name = QString::fromLatin1(TDirectPlayForm::BuiltInNames[static_cast<std::size_t>(index)]);
    }
    ApplyDeckImage(keys.iDeckImage);

    const TSetupChoice choice = directPlayForm_->Ask(fields);
    const std::string name = choice.Name.toStdString();
    // A refused write costs the stored settings, never the game: the choice
    // the player just made still applies.
    try {
        if (choice.bStart)
            TSettingsFile::WriteStartChoice(name, choice.iGameTimeChoice, choice.bHighScoringGame ? 1 : 2);
        else
            TSettingsFile::WritePlayerInfo(name, choice.iGameTimeChoice);
    } catch (const TProfileWriteError& error) {
        ShowWriteError(error);
    }
    if (!choice.bStart)
        return std::nullopt;

    setWindowTitle(TDirectPlayForm::MainCaption(baseCaption_, choice.iGameTimeChoice, choice.bHighScoringGame));
    TGameSettings settings;
    settings.PlayerName = name;
    settings.iGameTimeChoice = choice.iGameTimeChoice;
    settings.bHighScoringGame = choice.bHighScoringGame;
    return settings;
}

void TMainWindow::ShowWriteError(const TProfileWriteError& error)
{
    if (const std::optional<std::string> text = writeNotice_.Text(error))
        QMessageBox::critical(this, QStringLiteral("Tarnwick"), QString::fromStdString(*text));
}

void TMainWindow::Sound1Click(bool on)
{
    bSoundOn_ = on;
    sound_->SetEnabled(on);
    if (Sound1_)
        Sound1_->setChecked(on);
    // A refused write costs the stored switch, never the one just made.
    try {
        TSoundSetting::Write(on);
    } catch (const TProfileWriteError& error) {
        ShowWriteError(error);
    }
}

void TMainWindow::HighContrast1Click(bool on)
{
    bHighContrast_ = on;
    if (HighContrast1_)
        HighContrast1_->setChecked(on);
    if (art_) {
        art_->SetHighContrast(on);
        art_->BuildBoardSquareImages(BoardCardImageList_, CardImageList_, Board1_->width(), Board1_->height());
        Board1_->SetImageLists({&BoardCardImageList_, &CardImageList_, &StarImageList_});
    }
    // A refused write costs the stored switch, never the one just made.
    try {
        THighContrastSetting::Write(on);
    } catch (const TProfileWriteError& error) {
        ShowWriteError(error);
    }
}

void TMainWindow::ApplyStoredSoundSwitch()
{
    bSoundOn_ = TSoundSetting::Read();
    sound_->SetEnabled(bSoundOn_);
    if (Sound1_)
        Sound1_->setChecked(bSoundOn_);
}

void TMainWindow::Keyboard1Click()
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("Tarnwick Keyboard"),
                    QString::fromLatin1(TKeyboardPlay::HelpText()), QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("KeyboardHelp"));
    box.setTextFormat(Qt::RichText);
    box.exec();
    activateWindow();
}

void TMainWindow::ShowRefusal()
{
    const TRefusalNote& refusal = game_.LastRefusal();
    if (refusal.iCount == iRefusalsShown_)
        return;
    iRefusalsShown_ = refusal.iCount;
    refusalText_ = QString::fromLatin1(RefusalText(refusal.Reason));
    if (!refusalText_.isEmpty())
        StatusBar_->SetHintText(QLatin1Char(' ') + refusalText_);
}

void TMainWindow::ClearRefusal()
{
    if (refusalText_.isEmpty())
        return;
    refusalText_.clear();
    const QString moveHint = moveHint_ ? moveHint_->Message() : QString();
    StatusBar_->SetHintText(QLatin1Char(' ') + (LastHint.isEmpty() && !moveHint.isEmpty() ? moveHint : LastHint));
}

void TMainWindow::ShowTutorial()
{
    if (!howToPlayForm_) {
        howToPlayForm_ = new THowToPlayForm(this);
        TRecordedGame recorded = LoadRecordedGame();
        howToPlayForm_->SetRecordedGame(std::move(recorded.Frames), recorded.Problem);
        // Whatever the Help menu's table of valid hands is, the tutorial's button opens the same.
        howToPlayForm_->SetShowCombinations([this] {
            if (auto* hands = findChild<QAction*>(QStringLiteral("ShowAllValidCardCombinations1")))
                hands->trigger();
        });
    }
    if (CardImageList_.Count() == 0)
        BuildImageLists();
    howToPlayForm_->SetImageLists({&BoardCardImageList_, &CardImageList_, &StarImageList_});
    const QScreen* here = screen();
    // On a screen 600 pixels high it shares the main window's top left corner.
    if (here && TScreenCheck::PlaceAtTopLeft(here->geometry().height()))
        howToPlayForm_->move(here->geometry().topLeft());
    else
        howToPlayForm_->PlaceOnScreen(here);
    howToPlayForm_->exec();
    activateWindow();
}

void TMainWindow::ChangeDeckPattern1Click()
{
    if (!changePatternForm_)
        changePatternForm_ = new TChangePatternForm(this);
    const qreal dpr = devicePixelRatioF();
    if (!art_ || art_->DevicePixelRatio() != dpr)
        BuildImageLists();
    std::array<QImage, TChangePatternForm::PictureCount> pictures;
    for (int n = 1; n <= TChangePatternForm::PictureCount; ++n)
        pictures[static_cast<std::size_t>(n - 1)] = TDeckPatterns::Picture(n, *art_);
    changePatternForm_->SetPictures(pictures);
    changePatternForm_->PlaceOnScreen(screen());
    const int chosen = changePatternForm_->Choose();
    activateWindow();
    if (chosen == 0)
        return;
    ApplyDeckImage(chosen);
    StoreDeckImage(chosen);
}

void TMainWindow::ApplyDeckImage(int n)
{
    iDeckImage_ = TDeckPatterns::IsPattern(n) ? n : TDeckPatterns::Default;
    const qreal dpr = devicePixelRatioF();
    if (!art_ || art_->DevicePixelRatio() != dpr)
        art_ = std::make_unique<TCardArt>(dpr);
    const QImage picture = TDeckPatterns::Picture(iDeckImage_, *art_);
    // Kept by the art as well, so the next rebuild of the lists keeps it.
    art_->SetCardDeckImage(picture);
    CardImageList_.Replace(DeckBackIndex, picture);
    ShowDeckPicture();
    for (int slot = 1; slot <= RackSize; ++slot) {
        TRackSlot* rack = rackSlots_[static_cast<std::size_t>(slot)];
        if (IsMarkedTag(rack->ShownTag()) && rack->isVisibleTo(this))
            rack->ShowTag(rack->ShownTag(), CardImageList_);
    }
}

void TMainWindow::StoreDeckImage(int n)
{
    try {
        TSettingsFile::WriteDeckImage(n);
    } catch (const TProfileWriteError& error) {
        ShowWriteError(error);
    }
}

void TMainWindow::PlayaNumberedDeal1Click()
{
    if (iGameCallDepth_ > 0 || bActivating_)
        return;
    if (!dealNumberForm_)
        dealNumberForm_ = new TDealNumberForm(this);
    // The deal on the table is offered, so playing it again takes one key.
    const std::optional<std::uint64_t> deal = dealNumberForm_->Ask(game_.DealNumber());
    activateWindow();
    if (!deal)
        return;
    SetNextDeal(*deal);
    StartaNewGame1Click();
}

void TMainWindow::Statistics1Click()
{
    std::vector<TGameRecord> games;
    const std::string folder = QFile::encodeName(statisticsFolder_).toStdString();
    if (!folder.empty()) {
        const TStatisticsOutcome outcome = TStatisticsFile(folder).Read(games);
        ShowStatisticsOutcome(outcome, QStringLiteral("The statistics could not be read."));
        if (!outcome.bOk)
            return;
    }
    if (!statisticsForm_)
        statisticsForm_ = new TStatisticsForm(this);
    // After a reset the dialog comes back, empty, so the player sees it done.
    while (statisticsForm_->Show(Summarize(games), game_.HighScoringGame()) == TStatisticsForm::TChoice::Reset) {
        games.clear();
        if (folder.empty())
            continue;
        const TStatisticsOutcome outcome = TStatisticsFile(folder).Clear();
        ShowStatisticsOutcome(outcome, QStringLiteral("The statistics could not be cleared."));
        if (!outcome.bOk)
            break;
    }
    activateWindow();
}

void TMainWindow::RecordGame(const TGameRecord& record)
{
    if (statisticsFolder_.isEmpty())
        return;
    const TStatisticsFile file(QFile::encodeName(statisticsFolder_).toStdString());
    const TStatisticsOutcome outcome = file.Append(record);
    ShowStatisticsOutcome(outcome, QStringLiteral("This game could not be added to the statistics."));
}

void TMainWindow::ShowStatisticsOutcome(const TStatisticsOutcome& outcome, const QString& failure)
{
    const QString title = QStringLiteral("Tarnwick");
    if (!outcome.SetAsidePath.empty())
        QMessageBox::warning(this, title, QString::fromStdString(SetAsideNotice(outcome)));
    if (!outcome.bOk)
        QMessageBox::warning(this, title, failure + QStringLiteral("\n\n") + QString::fromStdString(outcome.Error));
}

void TMainWindow::closeEvent(QCloseEvent* event)
{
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

void TMainWindow::StartaNewGame1Click()
{
    if (iGameCallDepth_ > 0 || bActivating_)
        return;
    moveHint_->Clear();
    {
        TGameCall call(*this);
        game_.AbandonGame();
    }
    StatusPanel->move(8, StatusPanel->y());
    FormActivate();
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
    // A dialog the game opened is still up: the game is in the middle of a
    // call and must not be re-entered. The second is dropped, so the clock
    // stands while the player reads.
    if (iGameCallDepth_ > 0 || bClosing_)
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
    const int frame = okAnimation_.Tick(OKBtn_->isEnabled(), legalMove, game_.CountSwapMarks());
    const qreal dpr = devicePixelRatioF();
    if (frame == animFrameShown_ && animIconRatio_ == dpr)
        return;
    if (animIconRatio_ != dpr) {
        for (int i = 0; i < TOkAnimation::FrameCount; ++i)
            animIcons_[static_cast<std::size_t>(i)] = TOkAnimation::Icon(i, dpr);
        animIconRatio_ = dpr;
    }
    animFrameShown_ = frame;
    OKBtn_->setIcon(animIcons_[static_cast<std::size_t>(frame)]);
    OKBtn_->repaint();
}

// ---------------------------------------------------------------- showing the game

void TMainWindow::UpdateFormState()
{
    const TFormState state = game_.FormState();
    const TDPGlobals& globals = game_.GameGlobals();
    const bool localTurn = globals.iCurrentPlayer == globals.iLocalPlayer;

    OKBtn_->setEnabled(state.bOkEnabled);
    UndoBtn->setEnabled(state.bUndoEnabled);
    PassBtn->setEnabled(state.bPassEnabled);

    PlayerInformationBox->setTitle(QString::fromStdString(state.PlayerBoxCaption));
    PlayerInfoControls[0][1]->setText(QString::fromStdString(state.PlayerName));
    PlayerInfoControls[1][1]->setText(QString::number(state.iScoreLabel));
    PlayerInfoControls[2][1]->setText(QString::number(state.iCardsLeftLabel));
    cardCountLbl->setText(QString::number(state.iDeckLabel));
    StatusBar_->SetTimeText(QString::fromStdString(state.TimePanelText));
    StatusBar_->SetPlayersTurn(localTurn);
    StatusPanel->setVisible(!localTurn);
    Board1_->SetLocalTurn(localTurn);

    // Between games the rack stays hidden until the next deal. While the
    // results count the cards left down, each card counted leaves the rack from
    // the right, so the rack never shows more cards than the label counts.
    if (game_.GameState() != gsIdle) {
        int shown = game_.IsOver() ? state.iCardsLeftLabel : RackSize;
        for (int slot = 1; slot <= RackSize; ++slot) {
            int tag = game_.RackTag(slot);
            if (tag != RackEmptyTag && shown-- <= 0)
                tag = RackEmptyTag;
            rackSlots_[static_cast<std::size_t>(slot)]->ShowTag(tag, CardImageList_);
        }
    }

    SetPlayerLED();
    const int current = globals.iCurrentPlayer;
    if (current >= 1 && current <= MaxPlayers)
        StatusLbl2->setText(PlayerInfoControls[0][current]->text());
    SyncTimers();
    if (moveHint_)
        moveHint_->PositionMayHaveChanged();
    if (keys_)
        keys_->Refresh();
}

void TMainWindow::SetPlayerLED()
{
    const TDPGlobals& globals = game_.GameGlobals();
    const QPalette base = palette();
    for (int player = 1; player <= MaxPlayers; ++player) {
        QLabel* name = PlayerInfoControls[0][player];
        QPalette pal = base;
        const bool inGame = player <= globals.iNumberOfPlayers;
        if (inGame && player == globals.iCurrentPlayer) {
            THintRouter::SetHint(name, player == globals.iLocalPlayer ? QStringLiteral("You are the current player")
                                                                      : QStringLiteral("Players in the current game"));
            name->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            name->setLineWidth(1);
            pal.setColor(QPalette::Window, base.color(QPalette::Active, QPalette::HighlightedText));
            pal.setColor(QPalette::WindowText, base.color(QPalette::Active, QPalette::Highlight));
        } else {
            if (inGame)
                THintRouter::SetHint(name,
                                     QStringLiteral("Current Players|These are the current players in this game"));
            name->setFrameStyle(QFrame::Panel | QFrame::Plain);
            name->setLineWidth(0);
            pal.setColor(QPalette::Window, base.color(QPalette::Button));
            pal.setColor(QPalette::WindowText, inGame && globals.aPlayerPassed[static_cast<std::size_t>(player)]
                                                   ? base.color(QPalette::Disabled, QPalette::WindowText)
                                                   : base.color(QPalette::ButtonText));
        }
        name->setPalette(pal);
    }
}

void TMainWindow::DisplayHint(const QString& hint)
{
    const QString moveHint = moveHint_ ? moveHint_->Message() : QString();
    // A refused drop's reason stands until the player's next action, whatever the mouse passes over.
    if (refusalText_.isEmpty())
        StatusBar_->SetHintText(QLatin1Char(' ') + (hint.isEmpty() && !moveHint.isEmpty() ? moveHint : hint));
    for (QLabel* label : {InfoLbl, Info2Lbl}) {
        const QString own = THintRouter::LongHint(THintRouter::Hint(label));
        if (hint == own)
            label->setEnabled(true);
        if (LastHint == own)
            label->setEnabled(false);
    }
    LastHint = hint;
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

void TMainWindow::OpenWebPage()
{
    if (TWebPage::Open())
        return;
    // No browser came up: the address where the player can select and copy it.
    QMessageBox box(QMessageBox::Information, QStringLiteral("Tarnwick"),
                    QStringLiteral("No web browser could be opened. Our web page is at\n\n%1").arg(TWebPage::Address()),
                    QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("WebAddressBox"));
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.exec();
}

bool TMainWindow::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // The logo and the icon (seven pictures read and handed to the window
    // system) come once the first frame is out, so that they never hold the
    // window back.
    if (watched == LogoImage && type == QEvent::Paint && LogoImage->pixmap().isNull() && !bLogoDue_) {
        bLogoDue_ = true;
        QTimer::singleShot(0, this, [this] {
            ShowLogo();
            setWindowIcon(TLogoArt::AppIcon());
        });
    }
    if (type == QEvent::MouseButtonDblClick && (watched == InfoLbl || watched == Info2Lbl || watched == LogoImage)) {
        OpenWebPage();
        return true;
    }
    if (watched == Panel9 && type == QEvent::MouseButtonRelease) {
        TGameCall call(*this);
        game_.TakeSnapshot();
        return true;
    }
    if (watched == Panel10 && type == QEvent::MouseButtonDblClick) {
        std::string error;
        bool written = false;
        {
            TGameCall call(*this);
            written = game_.ExportMoves(MoveExportFileName, error);
        }
        if (!written)
            QMessageBox::critical(this, QStringLiteral("Tarnwick"), QString::fromStdString(error));
        return true;
    }
    if (watched == Panel11 && type == QEvent::MouseButtonDblClick) {
        TGameCall call(*this);
        game_.EndGameNow();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------- TGameView

void TMainWindow::ShowRuleDialog(TRuleDialog dialog, const std::string& caption)
{
    ruleForms_->Show(dialog, QString::fromStdString(caption));
}

void TMainWindow::ShowInformation(const std::string& text)
{
    QMessageBox::information(this, QStringLiteral("Tarnwick"), QString::fromStdString(text));
}

void TMainWindow::PlaySound(const std::string& fileName)
{
    if (!bSoundOn_)
        return;
    const QString name = QString::fromStdString(fileName);
    soundsPlayed_.append(name);
    if (soundsPlayed_.size() > SoundLogLength)
        soundsPlayed_.removeFirst();
    sound_->Play(name);
}

void TMainWindow::Beep()
{
    if (!bSoundOn_)
        return;
    ++iBeeps_;
    QApplication::beep();
}

void TMainWindow::ClearSoundLog()
{
    soundsPlayed_.clear();
    iBeeps_ = 0;
}

void TMainWindow::MessageAdded(int player, const std::string& line)
{
    MessageMemo_->AddLine(player, QString::fromStdString(line));
}

void TMainWindow::MessagesCleared()
{
    MessageMemo_->Clear();
}

int TMainWindow::PickJokerCard(int col, int row)
{
    pickForm_->PlaceBeside(*this);
    return pickForm_->Pick(col, row);
}

void TMainWindow::BoardChanged()
{
    Board1_->update();
    if (moveHint_)
        moveHint_->PositionMayHaveChanged();
}

void TMainWindow::StateChanged()
{
    UpdateFormState();
}

void TMainWindow::EndOfGame()
{
    if (!endOfGameForm_)
        endOfGameForm_ = new TEndOfGameForm(this);
    {
        TGameResults results(game_, *Board1_);
        endOfGameForm_->Run(results, *this);
    }
    TGameRecord record = game_.Record();
    record.Date = QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString();
    game_.CloseResults();
    RecordGame(record);
    // The next game starts from the message loop, once the tick that ended this one has returned.
    QTimer::singleShot(0, this, &TMainWindow::FormActivate);
}

} // namespace tarnwick
