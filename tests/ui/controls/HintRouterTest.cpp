// Hints: the split into tooltip and status text, the hint a control inherits
// from its parents, one announcement per change, and the main window's use of
// it (status panel 0 and the two information labels lit under the mouse).

#include "controls/HintRouter.h"
#include "WindowProbe.h"
#include "status/StatusBarPanels.h"
#include "window/MainWindow.h"

#include <QEnterEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

using namespace tarnwick;
using namespace tarnwick::test;

// Checks THintRouter on bare widgets first and then through a real main window, where a hover has
// to reach the status bar and the information labels. Hovering is mostly simulated by calling
// HoverWidget, while the sibling test sends enter and leave events through the application. Qt
// Test runs init and cleanup around each test and each data row, so window_ is new every time and
// no hint is carried over from an earlier row.
class HintTest : public QObject {
    Q_OBJECT

private:
    TMainWindow* window_ = nullptr;

    // Searches the window's descendants by object name and gives null when there is none, so a
    // renamed control shows up here.
    QWidget* Control(const char* name) const { return window_->findChild<QWidget*>(QString::fromLatin1(name)); }
    // An information label counts as lit when it is enabled. The name must exist, as the result of
    // the search is used without a check.
    bool Lit(const char* name) const { return Control(name)->isEnabled(); }

private slots:
    // The split is made at the first bar. Text before it is the short part, which may be empty,
    // and everything after it is the long part, further bars included.
    void short_and_long_parts_data()
    {
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("shortPart");
        QTest::addColumn<QString>("longPart");
        QTest::newRow("both parts") << QStringLiteral("Sort Cards|Click here to sort") << QStringLiteral("Sort Cards")
                                    << QStringLiteral("Click here to sort");
        QTest::newRow("long part only") << QStringLiteral("|Undo the current move") << QString()
                                        << QStringLiteral("Undo the current move");
        QTest::newRow("no bar: the whole hint is both")
            << QStringLiteral("Click here to proceed") << QStringLiteral("Click here to proceed")
            << QStringLiteral("Click here to proceed");
        QTest::newRow("second bar belongs to the long part")
            << QStringLiteral("a|b|c") << QStringLiteral("a") << QStringLiteral("b|c");
        QTest::newRow("empty") << QString() << QString() << QString();
    }

    void short_and_long_parts()
    {
        QFETCH(QString, hint);
        QFETCH(QString, shortPart);
        QFETCH(QString, longPart);
        QCOMPARE(THintRouter::ShortHint(hint), shortPart);
        QCOMPARE(THintRouter::LongHint(hint), longPart);
    }

    // The search goes up the parents and stops at the first hint it finds, which is returned
    // whole. Once `middle` has a hint with an empty short part, that still hides the outer one,
    // and its tooltip stays empty instead of borrowing "Outer".
    void a_control_without_a_hint_shows_its_nearest_parents()
    {
        QWidget outer;
        // Owned by their parents, so they go when `outer` leaves scope.
        auto* middle = new QWidget(&outer);
        auto* inner = new QWidget(middle);
        THintRouter::SetHint(&outer, QStringLiteral("Outer|outer text"));
        QCOMPARE(THintRouter::EffectiveHint(inner), QStringLiteral("Outer|outer text"));
        THintRouter::SetHint(middle, QStringLiteral("|middle text"));
        QCOMPARE(THintRouter::EffectiveHint(inner), QStringLiteral("|middle text"));
        QCOMPARE(middle->toolTip(), QString());
        QCOMPARE(outer.toolTip(), QStringLiteral("Outer"));
    }

    // What counts as a change is the long part: `a` and `b` differ in their short parts but share
    // the long one, so moving between them is silent.
    void the_hint_is_announced_once_per_change()
    {
        QWidget a;
        QWidget b;
        QWidget c;
        THintRouter::SetHint(&a, QStringLiteral("A|same text"));
        THintRouter::SetHint(&b, QStringLiteral("B|same text"));
        THintRouter::SetHint(&c, QStringLiteral("|other text"));
        THintRouter router;
        QSignalSpy spy(&router, &THintRouter::HintChanged);
        router.HoverWidget(&a);
        router.HoverWidget(&b);
        router.HoverWidget(&c);
        router.HoverWidget(&c);
        // Four hovers, two signals: `a` announces "same text", `b` repeats it, `c` announces
        // "other text", and `c` again changes nothing.
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("same text"));
        QCOMPARE(spy.at(1).at(0).toString(), QStringLiteral("other text"));
    }

    // Going from one child to its neighbour passes through leave and the parent, which has no
    // hint. Neither step may be announced as an empty hint in between.
    void leaving_for_a_sibling_is_one_change()
    {
        QWidget parent;
        auto* first = new QWidget(&parent);
        auto* second = new QWidget(&parent);
        THintRouter::SetHint(first, QStringLiteral("|first"));
        THintRouter::SetHint(second, QStringLiteral("|second"));
        THintRouter router;
        QSignalSpy spy(&router, &THintRouter::HintChanged);
        // From here the router follows events sent to the widgets; the tests that call HoverWidget
        // themselves do not need this.
        router.WatchApplication();

        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        // sendEvent delivers at once and does not take ownership, so the same event object on the
        // stack can be sent again below.
        QCoreApplication::sendEvent(first, &enter);
        QCoreApplication::processEvents();
        // Leave, parent and second child are sent without running the event loop between them. It
        // runs afterwards, and by then the pointer has settled on `second`, so the total is 2:
        // "first" and "second".
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(first, &leave);
        QCoreApplication::sendEvent(&parent, &enter);
        QCoreApplication::sendEvent(second, &enter);
        QCoreApplication::processEvents();
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(0).toString(), QStringLiteral("second"));

        // This time no enter follows the leave, so the hint really has to become empty.
        QCoreApplication::sendEvent(second, &leave);
        QCoreApplication::processEvents();
        QCOMPARE(router.CurrentHint(), QString());
    }

    // ---------------------------------------------------------------- in the window

    void init()
    {
        window_ = new TMainWindow(7);
        window_->show();
        // Waits until the window is on screen, so the tests start from a window that has been
        // shown.
        QVERIFY(QTest::qWaitForWindowExposed(window_));
    }

    void cleanup()
    {
        // The reset to null keeps a deleted window from being reached through the helpers.
        delete window_;
        window_ = nullptr;
    }

    // `panel` is the long part with a blank in front, and `tooltip` the short part. A control
    // without a hint, such as Board1, still gives the single blank. The texts are compared
    // character by character, so they must be spelled as the window has them.
    void status_panel_shows_the_long_hint_behind_a_blank_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("tooltip");
        // Uses the control's name as the row's name too, so a failure says which control it was.
        const auto row = [](const char* control, const char* panel, const char* tooltip) {
            QTest::newRow(control) << QString::fromLatin1(control) << QString::fromLatin1(panel)
                                   << QString::fromLatin1(tooltip);
        };
        row("UndoBtn", " Undo the current move", "");
        row("Player1ScoreLbl", " These are the current players scores in this game", "Current Scores");
        row("Player2CardsLeftLbl", " These are the number of cards left each player has in this game",
            "Numer of Cards Left");
        row("Panel12", " Click here to sort the cards in your current hand from the highest to the lowest",
            "Sort Cards");
        row("CardImage4", " Drag the card from here onto either the board or the deck below", "");
        row("Panel5", " Drag the card from here onto either the board or the deck below", "");
        row("cardCountLbl", " This indicates the number of cards left in the deck for the current game",
            "Number of cards left");
        row("CardDeckImage", " To change a card. drag it from your hand above and drop it here",
            "To change a card, drop it here");
        // The tooltip equals the panel text without its blank, as for a hint that has no bar.
        row("OKBtn", " When you have completed a hand or swapped cards, click here to proceed",
            "When you have completed a hand or swapped cards, click here to proceed");
        row("MessageMemo", " This box shows messages send by the players, as well as some game messages",
            "Player Messages");
        row("LogoImage", " Tarnwick Advert.  Double click to access WWW page.", "");
        row("StatusBar", " Tarnwick ( Beta Version )", "");
        row("StatusPanel", " You have to wait until it is your move to play", "");
        row("Board1", " ", "");
        row("GroupBox1", " ", "");
    }

    void status_panel_shows_the_long_hint_behind_a_blank()
    {
        QFETCH(QString, control);
        QFETCH(QString, panel);
        QFETCH(QString, tooltip);
        QWidget* widget = Control(qPrintable(control));
        // Stops the row before a missing control is handed to the router or asked for its tooltip.
        QVERIFY(widget);
        // Start from a control with another hint so every row is a change.
        HintRouterOf(*window_)->HoverWidget(Control("PassBtn"));
        HintRouterOf(*window_)->HoverWidget(widget);
        QCOMPARE(StatusBarOf(*window_)->PanelText(0), panel);
        // Reads the widget's own tooltip, which stays empty even where the status text is not.
        QCOMPARE(widget->toolTip(), tooltip);
    }

    // Follows the pointer from one label to the other and on to a panel without a hint; each label
    // must go dark as soon as it is left.
    void info_labels_are_lit_only_under_the_mouse()
    {
        THintRouter* router = HintRouterOf(*window_);
        QVERIFY(!Lit("InfoLbl"));
        QVERIFY(!Lit("Info2Lbl"));

        router->HoverWidget(Control("InfoLbl"));
        QVERIFY(Lit("InfoLbl"));
        QVERIFY(!Lit("Info2Lbl"));
        QCOMPARE(StatusBarOf(*window_)->PanelText(0),
                 QStringLiteral(" Tarnwick Information.  Double click now to access our web page."));

        // Made after the first hover, so it counts just the step from one label to the other,
        // which must be a single change.
        QSignalSpy spy(router, &THintRouter::HintChanged);
        router->HoverWidget(Control("Info2Lbl"));
        QCOMPARE(spy.count(), 1);
        QVERIFY(!Lit("InfoLbl"));
        QVERIFY(Lit("Info2Lbl"));

        router->HoverWidget(Control("Panel14"));
        QVERIFY(!Lit("InfoLbl"));
        QVERIFY(!Lit("Info2Lbl"));
        // With no hint to show, the panel falls back to its blank and the text of the label is
        // gone.
        QCOMPARE(StatusBarOf(*window_)->PanelText(0), QStringLiteral(" "));
    }

    void last_hint_remembers_the_hint_shown()
    {
        // The control's hint stays behind a newer move hint and comes back once that one is gone.
        HintRouterOf(*window_)->HoverWidget(Control("UndoBtn"));
        TMoveHint* moveHint = MoveHintOf(*window_);
        // The signal is emitted from the test in the move hint's place, so no move has to be
        // searched for. A message takes over the hint line, and an empty one gives it back.
        emit moveHint->MessageChanged(QStringLiteral("No move found"));
        QCOMPARE(HintLine(*window_), QStringLiteral("No move found"));
        emit moveHint->MessageChanged(QString());
        // Nothing is hovered again before this, so the text must have been kept while the move
        // hint covered it.
        QCOMPARE(HintLine(*window_), QStringLiteral("Undo the current move"));
    }
};

// Creates the application object that widgets need before the first test runs.
QTEST_MAIN(HintTest)
#include "HintRouterTest.moc"
