/*
 * Creates the main window's widgets at fixed pixel positions and afterwards writes the game's
 * figures into them. Build has to run first: it fills the widget pointers, and the other methods
 * use them without a null check. The widgets belong to their Qt parents, so nothing is deleted
 * here. From then on ClearForStart empties the table for a new game, and ShowState copies the
 * game's state into the controls, passing spoken changes through Tell to the Announcer and the
 * look of the name rows to ShowPlayers. No signal is connected here; labels that react to the
 * mouse only get the caller's event filter.
 */
#include "window/MainWindowLayout.h"

#include "WebPage.h"
#include "accessibility/AccessibleNames.h"
#include "accessibility/Announcer.h"
#include "controls/HintRouter.h"
#include "controls/UiPanels.h"
#include "status/MessageBox.h"
#include "status/StatusBarPanels.h"
#include "tabletop/BoardGeometry.h"
#include "tabletop/BoardWidget.h"
#include "tabletop/OkAnimation.h"
#include "tabletop/RackSlot.h"
#include "tabletop/SortBar.h"
#include "window/WindowAccessibility.h"

#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace tarnwick {

namespace {

// Takes a Latin-1 literal and forwards to the QString overload. The call must stay qualified: an
// unqualified MakePanel would find only this helper, which cannot take a QString name.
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

// Object names of a player's three labels, in the order of the first index of PlayerInfoControls:
// 0 name, 1 score, 2 cards left. The %1 becomes the player's number, so player 1 gets
// "Player1NameLbl".
const char* const PlayerControlNames[3] = {"Player%1NameLbl", "Player%1ScoreLbl", "Player%1CardsLeftLbl"};

} // namespace

// Builds containers before their contents, since every widget needs its parent at construction.
// SetHints and SetAccessibleNames come last because they dereference widgets made by all the steps
// before them.
void TMainWindowLayout::Build(QMainWindow& window, QObject& filter)
{
    TWindowAccessibility::Install();
    // Set on the window so that the children inherit it. StatusPanel and cardCountLbl set fonts of
    // their own further down.
    window.setFont(ArialBold(12));
    auto* central = new QWidget(&window);
    central->setObjectName(QStringLiteral("ClientArea"));
    central->setFixedSize(ClientWidth, CentralHeight);
    window.setCentralWidget(central);

    StatusBar = new TStatusBarPanels(&window);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setFixedWidth(ClientWidth);
    StatusBar->SetHintText(QStringLiteral(" Tarnwick"));
    window.setStatusBar(StatusBar);
    // Ties the window to its layout's size hint, so the player cannot resize it. With the central
    // widget and the status bar's width fixed, the absolute coordinates below always fit.
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);

    QFrame* Panel1 = MakePanel(central, "Panel1", {0, 0, 498, 531}, QFrame::Raised);
    Board1 = new TBoardWidget(Panel1);
    Board1->setObjectName(QStringLiteral("Board1"));
    Board1->setGeometry(QRect(QPoint(1, 1), TBoardGeometry::Size()));

    BuildPlayerBox(central, filter);

    QGroupBox* GroupBox1 = MakeGroupBox(central, "GroupBox1", QStringLiteral("Message Box"), {498, 76, 295, 86});
    MessageMemo = new TMessageBox(GroupBox1);
    MessageMemo->setObjectName(QStringLiteral("MessageMemo"));
    MessageMemo->setGeometry(8, 16, 278, 65);

    BuildInfoPanel(central, filter);
    BuildChangeCardPanel(central);

    LogoImage = MakeLabel(central, QStringLiteral("LogoImage"), {}, {498, 424, 293, 106}, Qt::AlignLeft | Qt::AlignTop);
    // QLabel has no click signals, so its mouse events are picked up by the filter passed in. The
    // column headers and the two information labels are handled the same way.
    LogoImage->installEventFilter(&filter);
    Announcer = new TAnnouncer(central);
    BuildMenus(window);
    SetHints();
    SetAccessibleNames();
}

// Builds the "Game Information" box: a header line and below it one row of three labels per
// possible player. Rows are stored under the player's number, counted from 1.
void TMainWindowLayout::BuildPlayerBox(QWidget* central, QObject& filter)
{
    QGroupBox* GroupBox2 = MakeGroupBox(central, "GroupBox2", QStringLiteral("Game Information"), {498, 0, 295, 73});
    PlayerInformationBox = MakeGroupBox(GroupBox2, "PlayerInformationBox", {}, {8, 12, 278, 53});

    auto header = [this, &filter](const char* name, const char* text, QRect geometry) {
        QLabel* label = MakeLabel(PlayerInformationBox, QString::fromLatin1(name), QString::fromLatin1(text), geometry,
                                  Qt::AlignCenter);
        label->setFrameStyle(QFrame::Panel | QFrame::Raised);
        label->setAutoFillBackground(true);
        label->installEventFilter(&filter);
        return label;
    };
    // The three cells abut: 8 + 137 = 145 and 145 + 47 = 192, the left edges of the next two.
    // Widening one means moving those to its right.
    Panel9 = header("Panel9", "Name", {8, 16, 137, 17});
    Panel10 = header("Panel10", "Score", {145, 16, 47, 17});
    Panel11 = header("Panel11", "Cards Left", {192, 16, 78, 17});

    for (int player = 1; player <= MaxPlayers; ++player) {
        // Rows are 17 pixels apart, starting right under the header (16 + 17 = 33). Player 1 gets
        // 33 and ends at 50, within the box's height of 53; a second row would start at 50.
        // ClearForStart leaves only player 1's row visible.
        const int top = 33 + (player - 1) * 17;
        QLabel* name = MakeLabel(PlayerInformationBox, QString::fromLatin1(PlayerControlNames[0]).arg(player), {},
                                 {8, top, 135, 17}, Qt::AlignLeft | Qt::AlignVCenter);
        name->setFrameStyle(QFrame::Panel | QFrame::Plain);
        // Width 0 keeps the frame invisible until ShowPlayers marks the current player with a
        // width of 1.
        name->setLineWidth(0);
        // Without this the label would not paint its background, and the Window colour ShowPlayers
        // puts into its palette would not show.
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

void TMainWindowLayout::BuildInfoPanel(QWidget* central, QObject& filter)
{
    QFrame* Panel14 = MakePanel(central, "Panel14", {500, 161, 292, 109}, QFrame::Raised);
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
        // A disabled label is drawn greyed and ignores the mouse itself. Event filters run before
        // the widget's own handling, so the filter installed next still receives the double click.
        label->setEnabled(false);
        label->installEventFilter(&filter);
    }
}

// Builds the player's own area: the rack between its two sort bars, the three buttons, the deck,
// and the "Waiting for" panel that takes the buttons' place while it is not the local player's
// turn.
void TMainWindowLayout::BuildChangeCardPanel(QWidget* central)
{
    ChangeCardPanel = MakePanel(central, "ChangeCardPanel", {499, 270, 293, 153}, QFrame::Raised);
    CardPanel = MakePanel(ChangeCardPanel, "CardPanel", {9, 5, 273, 62}, QFrame::Sunken);
    // Slots are numbered from 1 and the number is also the array index, so rackSlots_ needs at
    // least RackSize + 1 elements; element 0 is not filled here.
    for (int slot = 1; slot <= RackSize; ++slot)
        rackSlots_[static_cast<std::size_t>(slot)] = new TRackSlot(slot, CardPanel);

    Panel12 = new TSortBar(TSortBar::TDirection::HighToLow, CardPanel);
    Panel12->move(3, 5);
    Panel13 = new TSortBar(TSortBar::TDirection::LowToHigh, CardPanel);
    Panel13->move(255, 5);

    OKBtn = MakeButton(ChangeCardPanel, "OKBtn", QStringLiteral("&OK"), {8, 72, 173, 37});
    OKBtn->setIconSize(QSize(TOkAnimation::GlyphSize, TOkAnimation::GlyphSize));
    // Picture 0, made for the device pixel ratio in force while the window is being built.
    OKBtn->setIcon(TOkAnimation::Icon(0, central->devicePixelRatioF()));
    PassBtn = MakeButton(ChangeCardPanel, "PassBtn", QStringLiteral("&PASS"), {9, 114, 84, 33});
    UndoBtn = MakeButton(ChangeCardPanel, "UndoBtn", QStringLiteral("&UNDO"), {97, 114, 84, 33});
    UndoBtn->setEnabled(false);

    QGroupBox* GroupBox4 = MakeGroupBox(ChangeCardPanel, "GroupBox4", QStringLiteral("Card Deck"), {188, 67, 94, 81});
    QFrame* CardDeckPanel = MakePanel(GroupBox4, "CardDeckPanel", {9, 21, 48, 53}, QFrame::Sunken);
    CardDeckImage = MakeLabel(CardDeckPanel, QStringLiteral("CardDeckImage"), {}, {1, 1, 46, 51},
                              Qt::AlignLeft | Qt::AlignTop);
    cardCountLbl = MakeLabel(GroupBox4, QStringLiteral("cardCountLbl"), QStringLiteral("52"), {64, 32, 22, 24},
                             Qt::AlignCenter);
    cardCountLbl->setFont(TimesBold(21));

    // Covers all three buttons: it spans 8 to 183 across and 72 to 147 down, while the buttons end
    // at 181 and 147. It must be created after them, because a later sibling lies on top, and it
    // fills its background so that they do not show through.
    StatusPanel = MakePanel(ChangeCardPanel, "StatusPanel", {8, 72, 175, 75}, QFrame::Raised);
    StatusPanel->setFont(ArialBold(15));
    StatusPanel->setAutoFillBackground(true);
    // Only the middle line changes, to the name of the player being waited for, so the first and
    // last labels are not kept in members.
    MakeLabel(StatusPanel, QStringLiteral("StatusLbl1"), QStringLiteral("Waiting for"), {2, 6, 171, 20},
              Qt::AlignCenter);
    StatusLbl2 = MakeLabel(StatusPanel, QStringLiteral("StatusLbl2"), {}, {2, 28, 171, 20}, Qt::AlignCenter);
    MakeLabel(StatusPanel, QStringLiteral("Label6"), QStringLiteral("to play..."), {2, 50, 171, 20}, Qt::AlignCenter);
    StatusPanel->hide();
}

// Builds both menus and keeps each action in a member. Letters after & must differ within a menu,
// or the key merely moves between the entries sharing it: S belongs to "Start a New Game", so
// "Statistics" uses T and "Sound" uses U.
void TMainWindowLayout::BuildMenus(QMainWindow& window)
{
    const auto add = [](QMenu* menu, const QString& text, const char* name) {
        QAction* action = menu->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    QMenu* game = window.menuBar()->addMenu(QStringLiteral("&Game"));
    game->setObjectName(QStringLiteral("Game1"));
    StartaNewGame1 = add(game, QStringLiteral("&Start a New Game"), "StartaNewGame1");
    PlayaNumberedDeal1 = add(game, QStringLiteral("Play a &Numbered Deal..."), "PlayaNumberedDeal1");
    ChangeDeckPattern1 = add(game, QStringLiteral("&Change Deck Pattern..."), "ChangeDeckPattern1");
    Hint1 = add(game, QStringLiteral("&Hint"), "Hint1");
    Hint1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    Statistics1 = add(game, QStringLiteral("S&tatistics..."), "Statistics1");
    Sound1 = add(game, QStringLiteral("So&und"), "Sound1");
    Sound1->setCheckable(true);
    // Sound starts switched on, whereas High Contrast starts unchecked.
    Sound1->setChecked(true);
    HighContrast1 = add(game, QStringLiteral("High Contrast &Board"), "HighContrast1");
    HighContrast1->setCheckable(true);
    game->addSeparator();
    Exit1 = add(game, QStringLiteral("E&xit..."), "Exit1");

    QMenu* help = window.menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("Help1"));
    ShowAllValidCardCombinations1 = add(help, QStringLiteral("Show All &Valid Card Combinations..."),
                                        "ShowAllValidCardCombinations1");
    ShowGameRulesTutorial1 = add(help, QStringLiteral("&Show Game Rules Tutorial..."), "ShowGameRulesTutorial1");
    ViewOurWebPage1 = add(help, QStringLiteral("View Our &Web Page (%1)").arg(TWebPage::Address()), "ViewOurWebPage1");
    Keyboard1 = add(help, QStringLiteral("&Keyboard..."), "Keyboard1");
}

// Gives the widgets their hint texts. Where a text has a bar, a short title stands before it and
// the full sentence after it; a leading bar means there is no title. ShowPlayers later replaces
// the hints of the name labels as the turn changes.
void TMainWindowLayout::SetHints()
{
    const auto set = [](QWidget* widget, const char* hint) { THintRouter::SetHint(widget, QString::fromUtf8(hint)); };
    set(LogoImage, "|Tarnwick Advert.  Double click to access WWW page.");
    set(StatusBar, "|Tarnwick ( Beta Version )");
    for (int player = 1; player <= MaxPlayers; ++player) {
        set(PlayerInfoControls[1][player], "Current Scores|These are the current players scores in this game");
        set(PlayerInfoControls[2][player],
            "Numer of Cards Left|These are the number of cards left each player has in this game");
        set(PlayerInfoControls[0][player], "Current Players|These are the current players in this game");
    }
    set(PassBtn, "|If there are no cards left and you can't play a hand, pass to end the game");
    set(UndoBtn, "|Undo the current move");
    set(OKBtn, "When you have completed a hand or swapped cards, click here to proceed");
    for (int slot = 1; slot <= RackSize; ++slot) {
        // The card picture is a widget of its own on the slot, so it is given the same text as the
        // slot.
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
    set(MessageMemo, "Player Messages|This box shows messages send by the players, as well as some game messages");
    // The text area of the message box is a child of it; it must show the same hint.
    set(MessageMemo->viewport(),
        "Player Messages|This box shows messages send by the players, as well as some game messages");
    set(InfoLbl, "|Tarnwick Information.  Double click now to access our web page.");
    set(Info2Lbl, "|More Tarnwick Information.  Double click now to access our web page.");
}

// Names only the widgets whose description stays the same. The score, cards left and deck count
// must not be named here: Tell takes an empty name as the sign of a first figure, and a name set
// now would make it announce the opening figures.
void TMainWindowLayout::SetAccessibleNames()
{
    CardPanel->setAccessibleName(QStringLiteral("Your cards"));
    CardPanel->setAccessibleDescription(QString::fromLatin1(TAccessibleNames::RackDescription));
    CardDeckImage->setAccessibleName(QStringLiteral("Card deck"));
    LogoImage->setAccessibleName(QStringLiteral("Tarnwick logo"));
    StatusPanel->setAccessibleName(QStringLiteral("Waiting for the other player"));
}

// Uses the label's accessible name as the memory of what was last told. An unchanged name returns
// at once, so repeated ShowState calls stay silent; the first name is only stored; each later
// change is stored and announced.
void TMainWindowLayout::Tell(QLabel* label, const QString& name)
{
    if (label->accessibleName() == name)
        return;
    // The window's first figures, before any game, are nothing to say.
    const bool bFirst = label->accessibleName().isEmpty();
    label->setAccessibleName(name);
    if (!bFirst)
        Announcer->Announce(name);
}

// Shows player 1's row alone, hides the rack and puts the deck count back to 52. The accessible
// names are left as they are, so the next ShowState still compares its figures with the last ones
// told.
void TMainWindowLayout::ClearForStart()
{
    for (int player = 1; player <= MaxPlayers; ++player)
        for (auto& row : PlayerInfoControls)
            row[player]->setVisible(player == 1);
    for (int slot = 1; slot <= RackSize; ++slot)
        Rack(slot)->hide();
    StatusLbl2->clear();
    cardCountLbl->setText(QStringLiteral("52"));
}

// Copies one snapshot of the game into the controls. It can be called as often as needed, since
// Tell and TimeWorthTelling decide what is spoken. Only player 1's row receives figures.
void TMainWindowLayout::ShowState(const TFormState& state, const TDPGlobals& globals, const QMainWindow& window)
{
    const bool localTurn = globals.iCurrentPlayer == globals.iLocalPlayer;
    OKBtn->setEnabled(state.bOkEnabled);
    UndoBtn->setEnabled(state.bUndoEnabled);
    PassBtn->setEnabled(state.bPassEnabled);

    PlayerInformationBox->setTitle(QString::fromStdString(state.PlayerBoxCaption));
    PlayerInfoControls[0][1]->setText(QString::fromStdString(state.PlayerName));
    PlayerInfoControls[1][1]->setText(QString::number(state.iScoreLabel));
    PlayerInfoControls[2][1]->setText(QString::number(state.iCardsLeftLabel));
    cardCountLbl->setText(QString::number(state.iDeckLabel));
    Tell(PlayerInfoControls[1][1], TAccessibleNames::ScoreName(state.iScoreLabel));
    Tell(PlayerInfoControls[2][1], TAccessibleNames::CardsLeftName(state.iCardsLeftLabel));
    Tell(cardCountLbl, TAccessibleNames::DeckName(state.iDeckLabel));
    // The new time is compared with the text still standing in the status bar, so this check has
    // to come before SetTimeText overwrites it.
    const QString time = QString::fromStdString(state.TimePanelText);
    if (TAccessibleNames::TimeWorthTelling(StatusBar->PanelText(1), time))
        Announcer->Announce(time);
    StatusBar->SetTimeText(time);
    StatusBar->SetPlayersTurn(localTurn);
    // The panel hides the buttons for as long as another player is to move.
    StatusPanel->setVisible(!localTurn);
    Board1->SetLocalTurn(localTurn);

    ShowPlayers(globals, window);
    // The waiting text is read back from the name label, so the names must be set before this
    // point. A current player outside 1 to MaxPlayers would index past the labels, so the old text
    // is then kept.
    const int current = globals.iCurrentPlayer;
    if (current >= 1 && current <= MaxPlayers)
        StatusLbl2->setText(PlayerInfoControls[0][current]->text());
}

// Draws the rack's marked cards again from the given pictures, each with the tag it already shows;
// other cards are left alone.
void TMainWindowLayout::RedrawMarkedCards(const TImageList& cards, const QWidget& window)
{
    for (int slot = 1; slot <= RackSize; ++slot) {
        TRackSlot* rack = Rack(slot);
        // isVisibleTo asks whether the slot would show if the window did, so the cards are also
        // redrawn while the window itself is not on screen. Slots hidden on their own account are
        // skipped.
        if (IsMarkedTag(rack->ShownTag()) && rack->isVisibleTo(&window))
            rack->ShowTag(rack->ShownTag(), cards);
    }
}

// Styles every name row afresh: the current player sunken and highlighted, the others flat, with
// those who passed in greyed text. Both branches set frame, line width and colours, because a row
// keeps its earlier look otherwise.
void TMainWindowLayout::ShowPlayers(const TDPGlobals& globals, const QMainWindow& window)
{
    const QPalette base = window.palette();
    for (int player = 1; player <= MaxPlayers; ++player) {
        QLabel* name = PlayerInfoControls[0][player];
        // Starts from the window's palette, not the label's, so no colour of an earlier turn is
        // carried over.
        QPalette pal = base;
        const bool inGame = player <= globals.iNumberOfPlayers;
        if (inGame && player == globals.iCurrentPlayer) {
            THintRouter::SetHint(name, player == globals.iLocalPlayer ? QStringLiteral("You are the current player")
                                                                      : QStringLiteral("Players in the current game"));
            name->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            name->setLineWidth(1);
            // The highlight colours are swapped: the text colour fills the row and the highlight
            // colour writes the name. Taking them from the Active group keeps the row the same
            // when the window loses focus.
            pal.setColor(QPalette::Window, base.color(QPalette::Active, QPalette::HighlightedText));
            pal.setColor(QPalette::WindowText, base.color(QPalette::Active, QPalette::Highlight));
        } else {
            // Puts back the general hint, which the branch above replaced if this player was the
            // current one before.
            if (inGame)
                THintRouter::SetHint(name,
                                     QStringLiteral("Current Players|These are the current players in this game"));
            name->setFrameStyle(QFrame::Panel | QFrame::Plain);
            name->setLineWidth(0);
            pal.setColor(QPalette::Window, base.color(QPalette::Button));
            // inGame is tested first, so aPlayerPassed is not read for a row beyond the number of
            // players; such a row gets the normal text colour.
            pal.setColor(QPalette::WindowText, inGame && globals.aPlayerPassed[static_cast<std::size_t>(player)]
                                                   ? base.color(QPalette::Disabled, QPalette::WindowText)
                                                   : base.color(QPalette::ButtonText));
        }
        name->setPalette(pal);
    }
}

} // namespace tarnwick
