// The board widget: shows what PaintBoard paints, reports the mouse in board
// pixels and leaves every decision to its owner; and the geometry that turns
// those pixels into squares.

#include "tabletop/BoardWidget.h"
#include "Sound.h"
#include "TestArt.h"
#include "art/CardArt.h"
#include "board/BoardFixture.h"
#include "tabletop/BoardGeometry.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

using namespace tarnwick;
using tarnwick::test::Card;

// Runs the board widget against real boards and drawn pictures, then checks the square geometry
// with plain numbers. Qt Test calls the private slots itself; a slot ending in _data fills a table
// first, and the slot of the same name then runs once per row, fetching its columns by name. The
// widget tests hand a board and image lists to a fresh widget and read back a grabbed image, the
// sounds reported by painting, or the mouse signals. The geometry tests need no widget and work on
// squares 45 pixels wide and 48 high, counted from 1.
class TBoardWidgetTest : public QObject {
    Q_OBJECT

private slots:
    void showsThePaintedBoard();
    void paintReportsTheSoundsDue_data();
    void paintReportsTheSoundsDue();
    void withoutABoardItIsBlack();
    void mouseComesOutInBoardPixels_data();
    void mouseComesOutInBoardPixels();
    void mouseDoesNotTouchTheBoard();
    void aPointLiesOnTheSquareUnderIt_data();
    void aPointLiesOnTheSquareUnderIt();
    void aDroppedPictureLandsOnTheSquareWhoseCornerIsNearest_data();
    void aDroppedPictureLandsOnTheSquareWhoseCornerIsNearest();
    void aPictureOriginDropsBackOnItsSquare();
};

void TBoardWidgetTest::showsThePaintedBoard()
{
    const test::TTestArt& art = test::TestArt();
    TBoard board;
    board.ResetBoard();
    // Square (6, 6) is the middle of the 11 by 11 board. The card there gives its neighbours
    // something to show in the hatching check below.
    QVERIFY(board.PutCard(Card("8C"), 6, 6));
    TBoardWidget widget;
    widget.SetBoard(&board);
    widget.SetImageLists({&art.Squares, &art.Cards, &art.Stars});
    // Eleven squares of 45 by 48 pixels plus one spare pixel each way: 11 * 45 + 1 = 496 and 11 *
    // 48 + 1 = 529.
    QCOMPARE(widget.size(), QSize(496, 529));

    // Comparing two QImages also compares their formats, so every picture here is brought to RGB32
    // first.
    const QImage shown = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The expected picture is made at the widget's own pixel ratio; on a scaled screen a plain one
    // would differ in size from the grab.
    QImage expected = MakeBoardBitmap(widget.devicePixelRatioF());
    // The true stands for the local turn. SetLocalTurn has not been called yet, so this also fixes
    // that a new widget starts in the local turn.
    PaintBoard(board, {&art.Squares, &art.Cards, &art.Stars}, true, expected);
    QCOMPARE(shown, expected.convertToFormat(QImage::Format_RGB32));
    QCOMPARE(widget.BoardBitmap().convertToFormat(QImage::Format_RGB32), shown);

    // The other player's turn hides the hatching of the allowed squares.
    widget.SetLocalTurn(false);
    const QImage theirs = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(theirs != shown);
    // The point (273, 260) lies in square (7, 6), right of the card, at offset (3, 20) from its
    // corner. It must match pixel (1, 18) of the first square picture, which is therefore drawn
    // two pixels in from the corner on both axes.
    QCOMPARE(theirs.pixelColor(6 * 45 + 3, 5 * 48 + 20), art.Squares.Image(0).pixelColor(1, 18));
}

void TBoardWidgetTest::paintReportsTheSoundsDue_data()
{
    QTest::addColumn<QString>("move");
    QTest::addColumn<bool>("local");
    QTest::addColumn<bool>("score");
    // Each row names the second card laid beside the eight of clubs. The same pair scores in one
    // row and not in the next, so the turn alone makes that difference.
    QTest::newRow("a pair in the local turn") << "8D" << true << true;
    QTest::newRow("a pair in another turn") << "8D" << false << false;
    QTest::newRow("no hand") << "3D" << true << false;
}

void TBoardWidgetTest::paintReportsTheSoundsDue()
{
    QFETCH(QString, move);
    QFETCH(bool, local);
    QFETCH(bool, score);
    const test::TTestArt& art = test::TestArt();
    TBoard board;
    board.ResetBoard();
    QVERIFY(board.PutCard(Card("8C"), 6, 6));
    QVERIFY(board.PutCard(Card(move.toStdString()), 7, 6));
    // A sound player with no files to find: the widget asks, nothing is heard.
    TSound silent;
    silent.SetSearchDirs({});
    TBoardWidget widget;
    widget.SetBoard(&board);
    widget.SetImageLists({&art.Squares, &art.Cards, &art.Stars});
    widget.SetSound(&silent);
    widget.SetLocalTurn(local);
    // PaintBitmap both paints and returns the sounds due, so the turn must be set before this
    // call.
    const TBoardSounds sounds = widget.PaintBitmap();
    QCOMPARE(sounds.bScore, score);
    // Two cards are too few for a hand of five, whatever the row.
    QVERIFY(!sounds.bFiveCards);
}

void TBoardWidgetTest::withoutABoardItIsBlack()
{
    TBoardWidget widget;
    const QImage shown = widget.grab().toImage();
    QCOMPARE(shown.pixelColor(10, 10), QColor(Qt::black));
    QCOMPARE(shown.pixelColor(300, 400), QColor(Qt::black));
    // Painting without a board must return normally and report no score.
    QVERIFY(!widget.PaintBitmap().bScore);
}

void TBoardWidgetTest::mouseComesOutInBoardPixels_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QPoint>("point");
    QTest::newRow("left press on a card") << "press" << Qt::LeftButton << Qt::KeyboardModifiers() << QPoint(250, 260);
    QTest::newRow("right press with shift")
        << "press" << Qt::RightButton << Qt::KeyboardModifiers(Qt::ShiftModifier) << QPoint(3, 4);
    // The last pixel of the 496 by 529 widget lies outside the squares, yet the signal must still
    // carry it unchanged.
    QTest::newRow("release at the far corner")
        << "release" << Qt::LeftButton << Qt::KeyboardModifiers() << QPoint(495, 528);
    QTest::newRow("double-click") << "double" << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ControlModifier)
                                  << QPoint(100, 200);
    QTest::newRow("move without a button") << "move" << Qt::NoButton << Qt::KeyboardModifiers() << QPoint(120, 33);
}

void TBoardWidgetTest::mouseComesOutInBoardPixels()
{
    QFETCH(QString, action);
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QPoint, point);
    TBoardWidget widget;
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // The spies are attached once the window is exposed, so nothing sent while it opens is
    // counted.
    QSignalSpy down(&widget, &TBoardWidget::BoardMouseDown);
    QSignalSpy up(&widget, &TBoardWidget::BoardMouseUp);
    QSignalSpy twice(&widget, &TBoardWidget::BoardDoubleClick);
    QSignalSpy moved(&widget, &TBoardWidget::BoardMouseMove);

    QSignalSpy* spy = nullptr;
    if (action == QLatin1String("press")) {
        QTest::mousePress(&widget, button, modifiers, point);
        spy = &down;
    } else if (action == QLatin1String("release")) {
        // A press goes first so that the release ends a real click; only the release signal is
        // examined.
        QTest::mousePress(&widget, button, modifiers, point);
        QTest::mouseRelease(&widget, button, modifiers, point);
        spy = &up;
    } else if (action == QLatin1String("double")) {
        QTest::mouseDClick(&widget, button, modifiers, point);
        spy = &twice;
    } else {
        // Sent straight to the widget: the offscreen screen has no pointer to move.
        QMouseEvent event(QEvent::MouseMove, QPointF(point), widget.mapToGlobal(QPointF(point)), Qt::NoButton,
                          Qt::NoButton, modifiers);
        QApplication::sendEvent(&widget, &event);
        spy = &moved;
    }
    QVERIFY(!spy->isEmpty());
    // The last emission is taken, so extra signals from the same action do not matter.
    const QList<QVariant> args = spy->constLast();
    if (action == QLatin1String("move")) {
        // A move reports the set of buttons held, a different type from the single button of the
        // other signals, and an empty set here.
        QCOMPARE(args.at(0).value<Qt::MouseButtons>(), Qt::MouseButtons());
    } else {
        QCOMPARE(args.at(0).value<Qt::MouseButton>(), button);
        QCOMPARE(args.at(1).value<Qt::KeyboardModifiers>(), modifiers);
    }
    QCOMPARE(args.at(2).toInt(), point.x());
    QCOMPARE(args.at(3).toInt(), point.y());
}

void TBoardWidgetTest::mouseDoesNotTouchTheBoard()
{
    TBoard board;
    board.ResetBoard();
    TBoardWidget widget;
    widget.SetBoard(&board);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // The point (245, 260) is inside the middle square, a spot where a card could lie.
    QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(5 * 45 + 20, 5 * 48 + 20));
    QTest::mouseDClick(&widget, Qt::LeftButton, {}, QPoint(5 * 45 + 20, 5 * 48 + 20));
    QCOMPARE(board.CardCount(), 0);
    QCOMPARE(board.PlayerMovesMade(), 0);
}

void TBoardWidgetTest::aPointLiesOnTheSquareUnderIt_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("col"); // 0: off the board
    QTest::addColumn<int>("row");
    QTest::newRow("first pixel") << QPoint(0, 0) << 1 << 1;
    QTest::newRow("last pixel of the first square") << QPoint(44, 47) << 1 << 1;
    QTest::newRow("first pixel of the second") << QPoint(45, 48) << 2 << 2;
    QTest::newRow("middle square") << QPoint(5 * 45 + 20, 5 * 48 + 20) << 6 << 6;
    // 494 is 11 * 45 - 1 and 527 is 11 * 48 - 1, the last pixel that still belongs to a square.
    QTest::newRow("last square") << QPoint(494, 527) << 11 << 11;
    // The widget is a pixel wider and taller than its eleven squares.
    QTest::newRow("the spare column") << QPoint(495, 10) << 0 << 0;
    // In C++ -1 / 45 is 0, so division alone would put this point in column 1; negative
    // coordinates have to be turned away separately.
    QTest::newRow("left of the board") << QPoint(-1, 10) << 0 << 0;
    QTest::newRow("above the board") << QPoint(10, -1) << 0 << 0;
}

void TBoardWidgetTest::aPointLiesOnTheSquareUnderIt()
{
    QFETCH(QPoint, point);
    QFETCH(int, col);
    QFETCH(int, row);
    int c = 0;
    int r = 0;
    // A column of 0 in the table means SquareAt must return false; the outputs are compared only
    // when it returns true.
    QCOMPARE(TBoardGeometry::SquareAt(point, c, r), col != 0);
    if (col != 0) {
        QCOMPARE(c, col);
        QCOMPARE(r, row);
    }
}

void TBoardWidgetTest::aDroppedPictureLandsOnTheSquareWhoseCornerIsNearest_data()
{
    QTest::addColumn<QPoint>("offset"); // from the top-left corner of square (3, 4)
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    // Half a width is 22.5, so 22 pixels stay in column 3 and 23 go to column 4.
    QTest::newRow("22 right") << QPoint(22, 0) << 3 << 4;
    QTest::newRow("23 right") << QPoint(23, 0) << 4 << 4;
    QTest::newRow("23 down") << QPoint(0, 23) << 3 << 4;
    // Half a height is exactly 24, and the tie goes to the lower square.
    QTest::newRow("24 down") << QPoint(0, 24) << 3 << 5;
    // 24 up is the same tie seen from below, between rows 3 and 4, and again the lower one wins.
    QTest::newRow("up and left, still") << QPoint(-22, -24) << 3 << 4;
    QTest::newRow("23 left") << QPoint(-23, 0) << 2 << 4;
}

void TBoardWidgetTest::aDroppedPictureLandsOnTheSquareWhoseCornerIsNearest()
{
    QFETCH(QPoint, offset);
    QFETCH(int, col);
    QFETCH(int, row);
    int c = 0;
    int r = 0;
    QVERIFY(TBoardGeometry::DropSquareAt(TBoardGeometry::SquareOrigin(3, 4) + offset, c, r));
    QCOMPARE(c, col);
    QCOMPARE(r, row);

    // Past the last column, and far off the left edge: no square.
    QVERIFY(!TBoardGeometry::DropSquareAt(TBoardGeometry::SquareOrigin(11, 1) + QPoint(23, 0), c, r));
    // 68 pixels is more than one and a half widths (67.5) left of the first corner.
    QVERIFY(!TBoardGeometry::DropSquareAt(QPoint(-68, 0), c, r));
    // A little past the left or top edge is still the first column or row.
    QVERIFY(TBoardGeometry::DropSquareAt(QPoint(-20, -20), c, r));
    // 20 pixels is under half a square both ways, so (0, 0) is still the nearest corner.
    QCOMPARE(QPoint(c, r), QPoint(1, 1));
}

void TBoardWidgetTest::aPictureOriginDropsBackOnItsSquare()
{
    for (int col = 1; col <= BoardSize; ++col) {
        for (int row = 1; row <= BoardSize; ++row) {
            int c = 0;
            int r = 0;
            // The picture's origin must lie inside its square and less than half a square from its
            // corner, or putting a picture down unmoved would shift it. All squares are tried with
            // both lookups.
            QVERIFY(TBoardGeometry::DropSquareAt(TBoardGeometry::PictureOrigin(col, row), c, r));
            QCOMPARE(QPoint(c, r), QPoint(col, row));
            QVERIFY(TBoardGeometry::SquareAt(TBoardGeometry::PictureOrigin(col, row), c, r));
            QCOMPARE(QPoint(c, r), QPoint(col, row));
        }
    }
}

// Supplies main with a QApplication, which widgets need. The class has Q_OBJECT and is declared in
// a source file, so its moc output is included below.
QTEST_MAIN(TBoardWidgetTest)
#include "BoardWidgetTest.moc"
