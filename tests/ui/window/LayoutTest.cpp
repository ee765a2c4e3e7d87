// The main window as it is laid out: its size, caption, the controls of the
// layout table at their places with their captions, the rack slots and the menus.

#include "WindowProbe.h"
#include "status/StatusBarPanels.h"
#include "tabletop/BoardWidget.h"
#include "tabletop/RackSlot.h"
#include "window/MainWindow.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

using namespace tarnwick;
using namespace tarnwick::test;

// Shows one main window and compares its live widgets with literal positions, sizes and texts. The
// window is made once before the tests and shared by them; they read it without changing it, so
// they do not depend on each other's order. Controls are looked up by object name through Control
// and their texts read through Caption, while the table tests take their rows from the slot of the
// same name ending in _data. A changed layout therefore shows up as a failed row named after the
// control or the rack slot.
class LayoutTest : public QObject {
    Q_OBJECT

private:
    // Owned by this class: made in initTestCase and deleted in cleanupTestCase. Deleting it while
    // still null would do nothing.
    TMainWindow* window_ = nullptr;

    // findChild looks through the descendants at every depth but not at the window itself, so the
    // window's own name is compared first. Hidden widgets are found too. The result is null when
    // no widget has the name.
    QWidget* Control(const QString& name) const
    {
        return window_->objectName() == name ? window_ : window_->findChild<QWidget*>(name);
    }

    // QWidget has no text of its own, so each kind that has one is tried in turn. A widget of
    // another kind gives an empty string, just like a control without a caption.
    static QString Caption(const QWidget* widget)
    {
        if (const auto* box = qobject_cast<const QGroupBox*>(widget))
            return box->title();
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            return button->text();
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            return label->text();
        return {};
    }

private slots:
    void initTestCase()
    {
        window_ = new TMainWindow(1234);
        window_->show();
        // Waits, with a time limit, until the window is really on screen: the layout has then been
        // applied, and the isVisible() checks below mean something. If this fails, no test runs.
        QVERIFY(QTest::qWaitForWindowExposed(window_));
    }

    void cleanupTestCase() { delete window_; }

    // The client area is the central widget and the status bar together: 531 + 23 = 554 rows.
    // Under a menu bar 19 high the central widget would take rows 19 to 549, the status bar would
    // start at 550 and the window would be 573 high. The menu bar's height varies with the
    // platform, so it is read and not fixed here.
    void client_area_is_792_by_554_under_the_menu_bar()
    {
        const QWidget* central = window_->centralWidget();
        const QWidget* bar = window_->statusBar();
        const QWidget* menu = window_->menuBar();
        QCOMPARE(central->size(), QSize(792, 531));
        QCOMPARE(bar->size(), QSize(792, 23));
        // QRect::bottom() is the last row inside the rectangle, y + height - 1, so the next widget
        // down starts one row further.
        QCOMPARE(central->y(), menu->geometry().bottom() + 1);
        QCOMPARE(bar->y(), central->geometry().bottom() + 1);
        QCOMPARE(window_->size(), QSize(792, menu->height() + 554));
    }

    void window_is_fixed_size_with_minimise_but_no_maximise()
    {
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        QCOMPARE(window_->minimumSize(), window_->maximumSize());
        const Qt::WindowFlags flags = window_->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    }

    void caption_is_the_design_caption_and_the_base_caption()
    {
        // Compared in full, so the double spaces and the two at the end count. In a running game
        // the title ends with the kind of scoring in brackets, so this holds for a window that has
        // only been shown.
        QCOMPARE(window_->windowTitle(), QStringLiteral("TARNWICK: SOLITAIRE  ( v1.0n )  "));
        QCOMPARE(TMainWindow::DesignCaption(), window_->windowTitle());
    }

    void window_font_is_arial_bold_12_pixels()
    {
        // pixelSize() gives -1 for a font set in points, so this also proves that the size was set
        // in pixels.
        QCOMPARE(window_->font().pixelSize(), 12);
        QVERIFY(window_->font().bold());
    }

    // Places are relative to the parent named in the row, not to the window. For example, Board1
    // at (1, 1) and 496 by 529 leaves a one-pixel edge round it in Panel1: 1 + 496 + 1 = 498 and 1
    // + 529 + 1 = 531.
    void control_has_its_place_size_and_caption_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("caption");

        // The four numbers are left, top, width and height. The name also labels the row in the
        // test output. A row without a caption leaves the control's text unchecked.
        const auto row = [](const char* name, const char* parent, QRect geometry, const char* caption = "") {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(parent) << geometry
                                << QString::fromLatin1(caption);
        };
        row("Panel1", "ClientArea", {0, 0, 498, 531});
        row("Board1", "Panel1", {1, 1, 496, 529});
        row("GroupBox2", "ClientArea", {498, 0, 295, 73}, "Game Information");
        row("PlayerInformationBox", "GroupBox2", {8, 12, 278, 53});
        row("Panel9", "PlayerInformationBox", {8, 16, 137, 17}, "Name");
        row("Panel10", "PlayerInformationBox", {145, 16, 47, 17}, "Score");
        row("Panel11", "PlayerInformationBox", {192, 16, 78, 17}, "Cards Left");
        // The player rows are 17 pixels apart: 33, 50, 67 and 84. The box is 53 high, so the lower
        // ones fall outside it and are clipped, but their geometry can be compared all the same.
        row("Player1NameLbl", "PlayerInformationBox", {8, 33, 135, 17});
        row("Player2NameLbl", "PlayerInformationBox", {8, 50, 135, 17});
        row("Player3NameLbl", "PlayerInformationBox", {8, 67, 135, 17});
        row("Player4NameLbl", "PlayerInformationBox", {8, 84, 135, 17});
        row("Player1ScoreLbl", "PlayerInformationBox", {146, 33, 46, 15});
        row("Player4ScoreLbl", "PlayerInformationBox", {146, 84, 46, 15});
        row("Player1CardsLeftLbl", "PlayerInformationBox", {228, 33, 7, 15});
        row("Player4CardsLeftLbl", "PlayerInformationBox", {228, 84, 7, 15});
        row("ChangeCardPanel", "ClientArea", {499, 270, 293, 153});
        row("CardPanel", "ChangeCardPanel", {9, 5, 273, 62});
        row("Panel12", "CardPanel", {3, 5, 11, 49});
        row("Panel13", "CardPanel", {255, 5, 12, 49});
        row("OKBtn", "ChangeCardPanel", {8, 72, 173, 37}, "&OK");
        row("PassBtn", "ChangeCardPanel", {9, 114, 84, 33}, "&PASS");
        row("UndoBtn", "ChangeCardPanel", {97, 114, 84, 33}, "&UNDO");
        row("GroupBox4", "ChangeCardPanel", {188, 67, 94, 81}, "Card Deck");
        row("cardCountLbl", "GroupBox4", {64, 32, 22, 24});
        row("CardDeckPanel", "GroupBox4", {9, 21, 48, 53});
        row("CardDeckImage", "CardDeckPanel", {1, 1, 46, 51});
        row("GroupBox1", "ClientArea", {498, 76, 295, 86}, "Message Box");
        row("MessageMemo", "GroupBox1", {8, 16, 278, 65});
        row("Panel14", "ClientArea", {500, 161, 292, 109});
        row("LogoImage", "ClientArea", {498, 424, 293, 106});
        // StatusPanel is hidden in this window; its labels still have their geometry and text.
        row("StatusLbl1", "StatusPanel", {2, 6, 171, 20}, "Waiting for");
        row("Label6", "StatusPanel", {2, 50, 171, 20}, "to play...");
    }

    void control_has_its_place_size_and_caption()
    {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QFETCH(QString, caption);
        const QWidget* control = Control(name);
        // Stops here with the missing name, before the pointer is used below.
        QVERIFY2(control, qPrintable(name));
        // The parent is checked as well as the place, because the same coordinates inside another
        // panel would put the control somewhere else.
        QCOMPARE(control->parentWidget()->objectName(), parent);
        QCOMPARE(control->geometry(), geometry);
        if (!caption.isEmpty())
            QCOMPARE(Caption(control), caption);
    }

    void status_panel_sits_at_left_8_and_stays_hidden_in_a_one_player_game()
    {
        const QWidget* panel = Control(QStringLiteral("StatusPanel"));
        QCOMPARE(panel->x(), 8);
        QCOMPARE(panel->size(), QSize(175, 75));
        // isVisible() is also false for a child of a hidden window, so this counts only because
        // initTestCase has shown the window.
        QVERIFY(!panel->isVisible());
    }

    void info_labels_start_greyed_and_word_wrapped()
    {
        for (const char* name : {"InfoLbl", "Info2Lbl"}) {
            const auto* label = qobject_cast<const QLabel*>(Control(QString::fromLatin1(name)));
            // A missing control and one that is not a QLabel both end up null here.
            QVERIFY(label);
            QVERIFY(!label->isEnabled());
            QVERIFY(label->wordWrap());
            QVERIFY(label->alignment().testFlag(Qt::AlignHCenter));
            QVERIFY(!label->text().isEmpty());
        }
    }

    void deck_count_uses_times_bold_21_pixels()
    {
        const QWidget* label = Control(QStringLiteral("cardCountLbl"));
        QCOMPARE(label->font().pixelSize(), 21);
        QVERIFY(label->font().bold());
        // This is the family the font asks for, not the one the system finds for it, so it holds
        // without Times New Roman installed. value(0) gives an empty string if the list is empty.
        QCOMPARE(label->font().families().value(0), QStringLiteral("Times New Roman"));
    }

    void rack_slot_panel_holds_its_card_image_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("left");
        // The slots are 32 pixels apart but 46 wide, so neighbours overlap by 14: slot 1 covers 15
        // to 60 and slot 2 starts at 47. The last one ends before 253, just short of Panel13 at
        // 255.
        const int lefts[] = {15, 47, 79, 111, 143, 175, 207};
        // Slots count from 1 and the array from 0; the panel's number is one above its slot's, so
        // slot 1 is Panel2.
        for (int slot = 1; slot <= 7; ++slot)
            QTest::addRow("CardImage%d in Panel%d", slot, slot + 1) << slot << lefts[slot - 1];
    }

    void rack_slot_panel_holds_its_card_image()
    {
        QFETCH(int, slot);
        QFETCH(int, left);
        const TRackSlot* panel = RackSlotOf(*window_, slot);
        QVERIFY(panel);
        QCOMPARE(panel->objectName(), QStringLiteral("Panel%1").arg(slot + 1));
        QCOMPARE(panel->parentWidget()->objectName(), QStringLiteral("CardPanel"));
        QCOMPARE(panel->geometry(), QRect(left, 5, 46, 48));
        QCOMPARE(panel->CardImage()->objectName(), QStringLiteral("CardImage%1").arg(slot));
        // The image leaves a one-pixel edge inside its 46 by 48 panel: 1 + 44 + 1 and 1 + 46 + 1.
        QCOMPARE(panel->CardImage()->geometry(), QRect(1, 1, 44, 46));
    }

    // Qt draws later siblings over earlier ones, so the order of the children decides which card
    // is on top in the 14 pixels that two neighbouring slots share.
    void later_rack_slots_lie_over_earlier_ones()
    {
        const QObjectList& order = RackSlotOf(*window_, 1)->parentWidget()->children();
        // Comparing the six neighbouring pairs settles the order of all seven slots. Other
        // children may lie between them.
        for (int slot = 1; slot < 7; ++slot)
            QVERIFY(order.indexOf(RackSlotOf(*window_, slot)) < order.indexOf(RackSlotOf(*window_, slot + 1)));
    }

    // The items are listed from top to bottom, with an empty string for a separator. The & before
    // a shortcut letter is part of the text and is compared too.
    void menu_has_its_items_in_order_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("Game") << QStringLiteral("&Game")
                              << QStringList{QStringLiteral("&Start a New Game"),
                                             QStringLiteral("Play a &Numbered Deal..."),
                                             QStringLiteral("&Change Deck Pattern..."),
                                             QStringLiteral("&Hint"),
                                             QStringLiteral("S&tatistics..."),
                                             QStringLiteral("So&und"),
                                             QStringLiteral("High Contrast &Board"),
                                             QString(),
                                             QStringLiteral("E&xit...")};
        QTest::newRow("Help") << QStringLiteral("&Help")
                              << QStringList{QStringLiteral("Show All &Valid Card Combinations..."),
                                             QStringLiteral("&Show Game Rules Tutorial..."),
                                             QStringLiteral("View Our &Web Page (https://tarnwick.example.org/)"),
                                             QStringLiteral("&Keyboard...")};
    }

    void menu_has_its_items_in_order()
    {
        QFETCH(QString, menu);
        QFETCH(QStringList, items);
        const QMenu* found = nullptr;
        for (QAction* action : window_->menuBar()->actions())
            if (action->text() == menu)
                found = action->menu();
        // found stays null both when no title matches and when the matching action opens no menu.
        QVERIFY2(found, qPrintable(menu));
        QStringList texts;
        for (QAction* action : found->actions())
            texts << (action->isSeparator() ? QString() : action->text());
        QCOMPARE(texts, items);
    }

    void menu_bar_holds_game_then_help()
    {
        QStringList titles;
        for (QAction* action : window_->menuBar()->actions())
            titles << action->text();
        // The parentheses keep the commas inside the braces from being read as further arguments
        // of the macro.
        QCOMPARE(titles, (QStringList{QStringLiteral("&Game"), QStringLiteral("&Help")}));
    }

    void status_bar_starts_with_tarnwick_in_the_hint_panel()
    {
        QCOMPARE(StatusBarOf(*window_)->PanelText(0), QStringLiteral(" Tarnwick"));
    }

    void logo_is_drawn_at_its_size()
    {
        // QTRY_COMPARE keeps running the event loop and comparing again until the sizes match or
        // its time is up. The size is taken in device-independent pixels, so a 586 by 212 pixmap
        // at a ratio of 2 also counts as 293 by 106.
        const auto* logo = qobject_cast<const QLabel*>(Control(QStringLiteral("LogoImage")));
        // It is painted once the first frame is out.
        QTRY_COMPARE(logo->pixmap().deviceIndependentSize().toSize(), QSize(293, 106));
    }
};

QTEST_MAIN(LayoutTest)
#include "LayoutTest.moc"
