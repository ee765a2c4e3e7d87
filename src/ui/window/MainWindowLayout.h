#pragma once
// The main window's widgets, built once in the window at their fixed places
// and under their object names: board, player box, message box, information
// panel, rack and buttons, deck, logo, status bar and menus. The window owns
// them (Qt parents); this record only names them. It shows what it is given
// and holds no rule.

#include "game/Game.h"
#include "game/GameGlobals.h"

#include <QString>

#include <array>

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QMainWindow;
class QObject;
class QPushButton;
class QWidget;

namespace tarnwick {

class TAnnouncer;
class TBoardWidget;
class TImageList;
class TMessageBox;
class TRackSlot;
class TSortBar;
class TStatusBarPanels;

class TMainWindowLayout {
public:
    // Central area plus status bar; the menu bar sits above it.
    static constexpr int ClientWidth = 792;
    static constexpr int ClientHeight = 554;
    static constexpr int CentralHeight = 531;

    // Builds every widget into `window`; the labels that answer the mouse
    // report to `filter`.
    void Build(QMainWindow& window, QObject& filter);
    // Between games: only the local player's row, no rack, a full deck.
    void ClearForStart();
    // Buttons, player box, deck count, time panel and whose turn it is.
    void ShowState(const TFormState& state, const TDPGlobals& globals, const QMainWindow& window);
    // The rack slots showing a card marked for swapping draw it again from `cards`.
    void RedrawMarkedCards(const TImageList& cards, const QWidget& window);
    TRackSlot* Rack(int slot) const { return rackSlots_[static_cast<std::size_t>(slot)]; }
    const std::array<TRackSlot*, RackSize + 1>& RackSlots() const { return rackSlots_; }

    TStatusBarPanels* StatusBar = nullptr;
    TBoardWidget* Board1 = nullptr;
    QGroupBox* PlayerInformationBox = nullptr;
    QLabel* Panel9 = nullptr;
    QLabel* Panel10 = nullptr;
    QLabel* Panel11 = nullptr;
    // PlayerInfoControls [0 name, 1 score, 2 cards left][player 1 ... 4]
    std::array<std::array<QLabel*, MaxPlayers + 1>, 3> PlayerInfoControls{};
    QFrame* ChangeCardPanel = nullptr;
    QFrame* CardPanel = nullptr;
    TSortBar* Panel12 = nullptr;
    TSortBar* Panel13 = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* PassBtn = nullptr;
    QPushButton* UndoBtn = nullptr;
    QLabel* cardCountLbl = nullptr;
    QLabel* CardDeckImage = nullptr;
    QFrame* StatusPanel = nullptr;
    QLabel* StatusLbl2 = nullptr;
    TMessageBox* MessageMemo = nullptr;
    QLabel* InfoLbl = nullptr;
    QLabel* Info2Lbl = nullptr;
    QLabel* LogoImage = nullptr;
    // Says the changes of the figures (ShowState) and whatever the window hands it.
    TAnnouncer* Announcer = nullptr;

    // The menus' entries.
    QAction* StartaNewGame1 = nullptr;
    QAction* PlayaNumberedDeal1 = nullptr;
    QAction* ChangeDeckPattern1 = nullptr;
    QAction* Hint1 = nullptr;
    QAction* Statistics1 = nullptr;
    QAction* Sound1 = nullptr;
    QAction* HighContrast1 = nullptr;
    QAction* Exit1 = nullptr;
    QAction* ShowAllValidCardCombinations1 = nullptr;
    QAction* ShowGameRulesTutorial1 = nullptr;
    QAction* ViewOurWebPage1 = nullptr;
    QAction* Keyboard1 = nullptr;

private:
    void BuildPlayerBox(QWidget* central, QObject& filter);
    void BuildInfoPanel(QWidget* central, QObject& filter);
    void BuildChangeCardPanel(QWidget* central);
    void BuildMenus(QMainWindow& window);
    void SetHints();
    // Names for the parts whose text or picture says nothing to a screen reader.
    void SetAccessibleNames();
    // `label` is named `name`; a change is announced.
    void Tell(QLabel* label, const QString& name);
    // The players' names: the current player's sunken and highlighted, a
    // player who passed greyed out.
    void ShowPlayers(const TDPGlobals& globals, const QMainWindow& window);

    std::array<TRackSlot*, RackSize + 1> rackSlots_{}; // [1 ... 7]
};

} // namespace tarnwick
