// Pointer confinement: the clamp, the rectangle that keeps a dragged picture
// inside a panel, and holding the real pointer on the offscreen screen, which
// lets a program move the pointer as X11 does.

#include "CursorConfinement.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include <memory>
#include <vector>

using namespace tarnwick;

namespace {

// Remembers the screen position of every mouse move it is given.
class TMoveRecorder : public QWidget {
public:
    // Oldest first, so back() is where the last delivered move left the pointer.
    std::vector<QPoint> Moves;

protected:
    void mouseMoveEvent(QMouseEvent* event) override { Moves.push_back(event->globalPosition().toPoint()); }
};

} // namespace

// Qt Test runs the private slots as tests; a slot whose name ends in _data supplies the rows for
// the test it is named after. Each confinement is a local of its test, so none outlives the test
// that made it.
class CursorConfinementTest : public QObject {
    Q_OBJECT

private slots:
    void init();

    void clampToRect_data();
    void clampToRect();

    void shrinkForPicture_data();
    void shrinkForPicture();
    void shrunkRectangleKeepsPictureInside_data();
    void shrunkRectangleKeepsPictureInside();

    void clampActsOnlyWhileConfined();
    void clampOnlyModeNeverMovesPointer();
    void offscreenScreenLetsPointerMove();

    void confineBringsPointerInside_data();
    void confineBringsPointerInside();
    void pointerIsHeldOnMouseMove_data();
    void pointerIsHeldOnMouseMove();
    void releasedPointerRoamsFree();
    void destroyedConfinementLetsPointerGo();
    void confiningAgainMovesTheRectangle();

private:
    // Not a slot, so Qt Test does not run it as a test; tests that need a window under the pointer
    // call it first.
    void ShowRecorder();
    std::unique_ptr<TMoveRecorder> recorder_;
};

// Qt Test calls this before every test and again before every data row. The old window goes first,
// so that it does not receive the move to (400, 400), and each run then starts from the same
// pointer position.
void CursorConfinementTest::init()
{
    recorder_.reset();
    QCursor::setPos(400, 400);
}

void CursorConfinementTest::ShowRecorder()
{
    recorder_ = std::make_unique<TMoveRecorder>();
    // Without tracking, a widget gets move events only while a button is held, and these tests
    // press none.
    recorder_->setMouseTracking(true);
    // Large enough to hold every point the pointer tests aim at, the farthest down being (3, 790).
    recorder_->setGeometry(0, 0, 800, 800);
    recorder_->show();
    QVERIFY(QTest::qWaitForWindowExposed(recorder_.get()));
}

// ---------------------------------------------------------------- the clamp

void CursorConfinementTest::clampToRect_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QPoint>("expected");

    // QRect's right() and bottom() are the last pixels inside: 508 + 100 - 1 = 607 and 275 + 50 -
    // 1 = 324. The clamp has to land on those, not one past them.
    const QRect rack(508, 275, 100, 50); // right() 607, bottom() 324
    QTest::newRow("inside stays") << QPoint(550, 300) << rack << QPoint(550, 300);
    QTest::newRow("top-left corner stays") << QPoint(508, 275) << rack << QPoint(508, 275);
    QTest::newRow("last pixel of the rectangle stays") << QPoint(607, 324) << rack << QPoint(607, 324);
    QTest::newRow("one past the right edge comes back onto it") << QPoint(608, 300) << rack << QPoint(607, 300);
    // Each axis is clamped by itself: x goes from 0 to 508 while y, already in range, stays 300.
    QTest::newRow("left of it keeps the row") << QPoint(0, 300) << rack << QPoint(508, 300);
    QTest::newRow("above it keeps the column") << QPoint(550, -40) << rack << QPoint(550, 275);
    QTest::newRow("beyond the bottom right goes to the corner") << QPoint(900, 900) << rack << QPoint(607, 324);
    QTest::newRow("above and left goes to the top-left corner") << QPoint(-5, -5) << rack << QPoint(508, 275);
    QTest::newRow("a one-pixel rectangle takes every point") << QPoint(3, 900) << QRect(20, 30, 1, 1) << QPoint(20, 30);
    QTest::newRow("an empty rectangle confines nothing") << QPoint(900, -7) << QRect() << QPoint(900, -7);
    // With width 0 right() is 9, left of left() at 10, so there is no column to clamp to and the
    // point comes back unchanged.
    QTest::newRow("a zero-width rectangle confines nothing") << QPoint(1, 2) << QRect(10, 10, 0, 40) << QPoint(1, 2);
}

void CursorConfinementTest::clampToRect()
{
    QFETCH(QPoint, point);
    QFETCH(QRect, rect);
    QFETCH(QPoint, expected);
    QCOMPARE(ClampToRect(point, rect), expected);
}

// ---------------------------------------------------------------- picture-sized rectangles

void CursorConfinementTest::shrinkForPicture_data()
{
    // The result holds the allowed pointer positions, not picture positions: its corner is the
    // area's corner plus the hot spot, and its size is area minus picture plus one on each axis.
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("hotSpot");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QRect>("expected");

    const QSize card(43, 46);
    // The rack panel of the main window, 273 x 62, at its place on a screen.
    const QRect rack(608, 330, 273, 62);
    // 273 - 43 + 1 = 231 columns and 62 - 46 + 1 = 17 rows.
    QTest::newRow("rack, grabbed at the top-left corner") << rack << QPoint(0, 0) << card << QRect(608, 330, 231, 17);
    QTest::newRow("rack, grabbed in the middle of the card")
        << rack << QPoint(21, 23) << card << QRect(629, 353, 231, 17);
    // The hot spot only shifts the rectangle: 608 + 42 = 650 and 330 + 45 = 375, with the size
    // still 231 x 17.
    QTest::newRow("rack, grabbed at the bottom-right pixel")
        << rack << QPoint(42, 45) << card << QRect(650, 375, 231, 17);
    QTest::newRow("an area exactly the picture's size allows one position")
        << QRect(100, 100, 43, 46) << QPoint(5, 6) << card << QRect(105, 106, 1, 1);
    // The formula would give 30 - 43 + 1 = -12 columns. The size stays at least 1 x 1 instead,
    // because an empty rectangle would confine nothing.
    QTest::newRow("an area narrower and lower than the picture holds it at the left and top")
        << QRect(100, 100, 30, 20) << QPoint(5, 6) << card << QRect(105, 106, 1, 1);
    QTest::newRow("no area, no confinement") << QRect() << QPoint(5, 6) << card << QRect();
}

void CursorConfinementTest::shrinkForPicture()
{
    QFETCH(QRect, area);
    QFETCH(QPoint, hotSpot);
    QFETCH(QSize, picture);
    QFETCH(QRect, expected);
    QCOMPARE(ShrinkForPicture(area, hotSpot, picture), expected);
}

void CursorConfinementTest::shrunkRectangleKeepsPictureInside_data()
{
    QTest::addColumn<QPoint>("hotSpot");
    QTest::newRow("grabbed at the top-left corner") << QPoint(0, 0);
    QTest::newRow("grabbed in the middle") << QPoint(21, 23);
    QTest::newRow("grabbed at the bottom-right pixel") << QPoint(42, 45);
}

void CursorConfinementTest::shrunkRectangleKeepsPictureInside()
{
    QFETCH(QPoint, hotSpot);
    const QRect area(499, 270, 293, 153); // rack, deck and buttons
    const QSize card(43, 46);
    // For the hot spot (21, 23) this is (520, 293) to (770, 400). At the far corner the picture
    // starts at (749, 377) and ends at (791, 422), the area's last pixel.
    const QRect pointer = ShrinkForPicture(area, hotSpot, card);

    // At the pointer rectangle's two extreme corners the picture touches the
    // area's edges from inside: it can reach every edge and never cross one.
    QCOMPARE(QRect(pointer.topLeft() - hotSpot, card).topLeft(), area.topLeft());
    QCOMPARE(QRect(pointer.bottomRight() - hotSpot, card).bottomRight(), area.bottomRight());
    // The corners are the extreme positions, so if the picture fits at all four it fits at every
    // position between them.
    for (const QPoint corner : {pointer.topLeft(), pointer.topRight(), pointer.bottomLeft(), pointer.bottomRight()})
        QVERIFY(area.contains(QRect(corner - hotSpot, card)));
}

// ---------------------------------------------------------------- the confinement object

void CursorConfinementTest::clampActsOnlyWhileConfined()
{
    // The mode is given outright, so the result does not depend on the platform the test runs on.
    TCursorConfinement confinement(TCursorConfinement::TMode::ClampOnly);
    const QRect rect(100, 100, 50, 50);
    QVERIFY(!confinement.IsActive());
    QCOMPARE(confinement.Clamp(QPoint(10, 500)), QPoint(10, 500));

    confinement.Confine(rect);
    QVERIFY(confinement.IsActive());
    QCOMPARE(confinement.Rect(), rect);
    // x rises from 10 to the left edge 100, and y falls from 500 to the last row, 100 + 50 - 1 =
    // 149.
    QCOMPARE(confinement.Clamp(QPoint(10, 500)), QPoint(100, 149));
    QCOMPARE(confinement.Clamp(QPoint(120, 130)), QPoint(120, 130));

    confinement.Release();
    QVERIFY(!confinement.IsActive());
    QCOMPARE(confinement.Clamp(QPoint(10, 500)), QPoint(10, 500));
}

void CursorConfinementTest::clampOnlyModeNeverMovesPointer()
{
    ShowRecorder();
    TCursorConfinement confinement(TCursorConfinement::TMode::ClampOnly);
    // Outside the rectangle to come, so a Confine that moved the pointer would show at once.
    QCursor::setPos(700, 700);
    confinement.Confine(QRect(100, 100, 50, 50));
    QCOMPARE(QCursor::pos(), QPoint(700, 700));
    // Also outside, this time by a mouse move: the pointer must stay where it was aimed, at (650,
    // 20).
    QTest::mouseMove(recorder_.get(), recorder_->mapFromGlobal(QPoint(650, 20)));
    QCOMPARE(QCursor::pos(), QPoint(650, 20));
}

void CursorConfinementTest::offscreenScreenLetsPointerMove()
{
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        QSKIP("the mode of the offscreen screen");
    QCOMPARE(TCursorConfinement::PlatformMode(), TCursorConfinement::TMode::MovePointer);
    // A confinement built without a mode takes the platform's.
    QCOMPARE(TCursorConfinement().Mode(), TCursorConfinement::TMode::MovePointer);
}

void CursorConfinementTest::confineBringsPointerInside_data()
{
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("expected");
    // Confined to (200, 150) ... (299, 229).
    QTest::newRow("pointer inside stays put") << QPoint(250, 200) << QPoint(250, 200);
    QTest::newRow("pointer to the left moves to the left edge") << QPoint(10, 200) << QPoint(200, 200);
    QTest::newRow("pointer below and right moves to the corner") << QPoint(700, 700) << QPoint(299, 229);
}

void CursorConfinementTest::confineBringsPointerInside()
{
    QFETCH(QPoint, start);
    QFETCH(QPoint, expected);
    TCursorConfinement confinement(TCursorConfinement::TMode::MovePointer);
    // The pointer is placed before Confine, and the position is read straight after it with no
    // events processed, so Confine itself must do the moving.
    QCursor::setPos(start);
    confinement.Confine(QRect(200, 150, 100, 80));
    QCOMPARE(QCursor::pos(), expected);
}

void CursorConfinementTest::pointerIsHeldOnMouseMove_data()
{
    QTest::addColumn<QPoint>("target");
    QTest::addColumn<QPoint>("held");
    // Confined to (200, 150) ... (299, 229).
    QTest::newRow("a move inside goes where it was aimed") << QPoint(220, 160) << QPoint(220, 160);
    QTest::newRow("a move past the right edge is held on it") << QPoint(420, 200) << QPoint(299, 200);
    QTest::newRow("a move above is held on the top edge") << QPoint(250, 20) << QPoint(250, 150);
    // Both axes are corrected at once: x from 3 to 200, y from 790 to 229.
    QTest::newRow("a move far down and left is held in the corner") << QPoint(3, 790) << QPoint(200, 229);
}

void CursorConfinementTest::pointerIsHeldOnMouseMove()
{
    QFETCH(QPoint, target);
    QFETCH(QPoint, held);
    ShowRecorder();
    const QRect rect(200, 150, 100, 80);
    TCursorConfinement confinement(TCursorConfinement::TMode::MovePointer);
    // Starting inside means Confine has nothing to correct, so what is measured later comes from
    // the mouse move alone.
    QCursor::setPos(250, 200);
    confinement.Confine(rect);
    QCoreApplication::processEvents();
    // Moves delivered while the window was shown and the pointer placed must not count; one at
    // init's (400, 400) would fail the check below.
    recorder_->Moves.clear();

    // mouseMove takes widget coordinates, while the rows give screen positions.
    QTest::mouseMove(recorder_.get(), recorder_->mapFromGlobal(target));
    QCoreApplication::processEvents();

    QCOMPARE(QCursor::pos(), held);
    // The widget below never hears of a position outside the rectangle.
    QVERIFY(!recorder_->Moves.empty());
    // Every recorded move is checked, not just the last: an outside position followed by a
    // correction would still be a failure.
    for (const QPoint& move : recorder_->Moves)
        QVERIFY2(rect.contains(move), qPrintable(QStringLiteral("move to %1, %2").arg(move.x()).arg(move.y())));
    QCOMPARE(recorder_->Moves.back(), held);
}

void CursorConfinementTest::releasedPointerRoamsFree()
{
    ShowRecorder();
    TCursorConfinement confinement(TCursorConfinement::TMode::MovePointer);
    QCursor::setPos(250, 200);
    confinement.Confine(QRect(200, 150, 100, 80));
    // The target (600, 600) lies outside the rectangle, so the pointer reaches it only if Release
    // ended the hold.
    confinement.Release();
    QTest::mouseMove(recorder_.get(), recorder_->mapFromGlobal(QPoint(600, 600)));
    QCoreApplication::processEvents();
    QCOMPARE(QCursor::pos(), QPoint(600, 600));
}

void CursorConfinementTest::destroyedConfinementLetsPointerGo()
{
    ShowRecorder();
    {
        // The inner block ends the confinement's life without a call to Release, so its destructor
        // alone has to let the pointer go.
        TCursorConfinement confinement(TCursorConfinement::TMode::MovePointer);
        QCursor::setPos(250, 200);
        confinement.Confine(QRect(200, 150, 100, 80));
    }
    QTest::mouseMove(recorder_.get(), recorder_->mapFromGlobal(QPoint(600, 600)));
    QCoreApplication::processEvents();
    QCOMPARE(QCursor::pos(), QPoint(600, 600));
}

void CursorConfinementTest::confiningAgainMovesTheRectangle()
{
    ShowRecorder();
    TCursorConfinement confinement(TCursorConfinement::TMode::MovePointer);
    QCursor::setPos(250, 200);
    confinement.Confine(QRect(200, 150, 100, 80));
    // No Release in between: the second rectangle replaces the first. The pointer at (250, 200) is
    // left of and above it, so it is brought to the corner (500, 500).
    confinement.Confine(QRect(500, 500, 40, 40));
    QCOMPARE(QCursor::pos(), QPoint(500, 500));
    // This point lies inside the first rectangle, so being held at (500, 500) shows that only the
    // second one counts.
    QTest::mouseMove(recorder_.get(), recorder_->mapFromGlobal(QPoint(250, 200)));
    QCoreApplication::processEvents();
    QCOMPARE(QCursor::pos(), QPoint(500, 500));
}

// Supplies main with the application object that widgets and QCursor need. The moc file is
// included below because the Q_OBJECT class is declared in this source file, not in a header.
QTEST_MAIN(CursorConfinementTest)
#include "CursorConfinementTest.moc"
