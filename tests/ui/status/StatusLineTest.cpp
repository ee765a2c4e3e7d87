// The hint line's one order: a standing refusal first; else the newer of the
// control hint and the move hint, or the other when the newer is empty; the
// refusal cleared gives way to the control hint.

#include "status/StatusLine.h"
#include "status/StatusBarPanels.h"

#include <QtTest>

#include <functional>

using namespace tarnwick;

using TSteps = std::function<void(TStatusLine&)>;
// Lets a std::function travel through the test table and QFETCH. The macro belongs at global
// scope, ahead of the first addColumn with this type.
Q_DECLARE_METATYPE(TSteps)

class StatusLineTest : public QObject {
    Q_OBJECT

private slots:
    // Each row is a small script run on a new line. Where hints compete, the order of the calls is
    // what is tested, since the later call is the newer hint.
    void shows_what_the_order_puts_first_data()
    {
        QTest::addColumn<TSteps>("steps");
        QTest::addColumn<QString>("shown");
        QTest::newRow("control hint alone")
            << TSteps([](TStatusLine& l) { l.SetControlHint("Undo"); }) << QStringLiteral("Undo");
        QTest::newRow("newer move hint over control hint") << TSteps([](TStatusLine& l) {
            l.SetControlHint("Undo");
            l.SetMoveHint("No card can be placed");
        }) << QStringLiteral("No card can be placed");
        QTest::newRow("newer control hint over move hint") << TSteps([](TStatusLine& l) {
            l.SetMoveHint("No card can be placed");
            l.SetControlHint("Undo");
        }) << QStringLiteral("Undo");
        // The control hint is newer here but empty, so the older move hint shows.
        QTest::newRow("empty control hint lets the move hint show") << TSteps([](TStatusLine& l) {
            l.SetMoveHint("No card can be placed");
            l.SetControlHint({});
        }) << QStringLiteral("No card can be placed");
        // After the third call the move hint is the newer one and empty, which brings "Undo" back.
        QTest::newRow("empty move hint lets the control hint show") << TSteps([](TStatusLine& l) {
            l.SetControlHint("Undo");
            l.SetMoveHint("No card can be placed");
            l.SetMoveHint({});
        }) << QStringLiteral("Undo");
        // The refusal comes first and both hints after it, so being newer doesn't help a hint
        // against a refusal.
        QTest::newRow("refusal over both") << TSteps([](TStatusLine& l) {
            l.ShowRefusal("That square is not allowed now");
            l.SetControlHint("Undo");
            l.SetMoveHint("No card can be placed");
        }) << QStringLiteral("That square is not allowed now");
        // An empty refusal doesn't count as standing; otherwise the line would go blank.
        QTest::newRow("refusal without text leaves the line") << TSteps([](TStatusLine& l) {
            l.SetControlHint("Undo");
            l.ShowRefusal({});
        }) << QStringLiteral("Undo");
        // The move hint is newer than the control hint, so plain newest-first would show "No card
        // can be placed". Expecting "Undo" pins the exception made by ClearRefusal.
        QTest::newRow("cleared refusal gives way to the control hint") << TSteps([](TStatusLine& l) {
            l.SetControlHint("Undo");
            l.ShowRefusal("That square is not allowed now");
            l.SetMoveHint("No card can be placed");
            l.ClearRefusal();
        }) << QStringLiteral("Undo");
    }

    void shows_what_the_order_puts_first()
    {
        QFETCH(TSteps, steps);
        QFETCH(QString, shown);
        TStatusBarPanels bar;
        // The line writes into the bar, so the bar is declared first and destroyed last.
        TStatusLine line(bar);
        steps(line);
        QCOMPARE(line.Text(), shown);
        // The panel carries a leading blank that Text() leaves out.
        QCOMPARE(bar.PanelText(0), QLatin1Char(' ') + shown);
    }
};

QTEST_MAIN(StatusLineTest)
#include "StatusLineTest.moc"
