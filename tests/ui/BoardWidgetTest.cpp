// The board widget: shows what PaintBoard paints, reports the mouse in board
// pixels and leaves every decision to its owner.

#include "BoardWidget.h"
#include "CardArt.h"
#include "Sound.h"
#include "board/BoardFixture.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

using namespace tarnwick;
using tarnwick::test::Card;

namespace {

// Declare it before the widget in a test: the widget is handed pointers to these lists, so they
// have to outlive it.
struct TArt {
    TArt()
    {
        art.BuildCardFaceImages(cards, TBoard::DefaultWidth, TBoard::DefaultHeight);
        // Takes the card list as input, so the card faces have to be built before this call.
        art.BuildBoardSquareImages(squares, cards, TBoard::DefaultWidth, TBoard::DefaultHeight);
        art.BuildStarImages(stars);
    }
    TCardArt art;
    TImageList cards;
    TImageList squares;
    TImageList stars;
};

} // namespace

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
};

// Paints the same position twice, once through the widget and once by calling PaintBoard directly,
// and expects identical pixels.
void TBoardWidgetTest::showsThePaintedBoard()
{
    const TArt art;
    TBoard board;
    board.ResetBoard();
    QVERIFY(board.PutCard(Card("8C"), 6, 6));
    TBoardWidget widget;
    widget.SetBoard(&board);
    widget.SetImageLists({&art.squares, &art.cards, &art.stars});
    // The size follows from the square pitch of 45 by 48 pixels: 11 * 45 + 1 = 496 and 11 * 48 + 1
    // = 529.
    QCOMPARE(widget.size(), QSize(496, 529));

    // QImage equality also looks at the pixel format, so the pictures are brought to RGB32 before
    // they are compared.
    const QImage shown = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Made at the widget's own pixel ratio; at another ratio the two pictures would differ in
    // size.
    QImage expected = MakeBoardBitmap(widget.devicePixelRatioF());
    PaintBoard(board, {&art.squares, &art.cards, &art.stars}, true, expected);
    QCOMPARE(shown, expected.convertToFormat(QImage::Format_RGB32));
    // Read after the grab, which made the widget paint.
    QCOMPARE(widget.BoardBitmap().convertToFormat(QImage::Format_RGB32), shown);

    // The other player's turn hides the hatching of the allowed squares.
    widget.SetLocalTurn(false);
    const QImage theirs = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(theirs != shown);
    // The point (273, 260) lies in column 7, row 6, just right of the card. The square's picture
    // starts two pixels inside its pitch corner, so board offset (3, 20) is picture pixel (1, 18),
    // here of the plain square image 0.
    QCOMPARE(theirs.pixelColor(6 * 45 + 3, 5 * 48 + 20), art.squares.Image(0).pixelColor(1, 18));
}

// The first two rows play the same card and differ in the turn alone, so a difference in the
// result can come only from SetLocalTurn. The last row keeps the local turn but plays a card that
// makes no pair with the Eight.
void TBoardWidgetTest::paintReportsTheSoundsDue_data()
{
    QTest::addColumn<QString>("move");
    QTest::addColumn<bool>("local");
    QTest::addColumn<bool>("score");
    QTest::newRow("a pair in the local turn") << "8D" << true << true;
    QTest::newRow("a pair in another turn") << "8D" << false << false;
    QTest::newRow("no hand") << "3D" << true << false;
}

void TBoardWidgetTest::paintReportsTheSoundsDue()
{
    QFETCH(QString, move);
    QFETCH(bool, local);
    QFETCH(bool, score);
    const TArt art;
    TBoard board;
    board.ResetBoard();
    QVERIFY(board.PutCard(Card("8C"), 6, 6));
    // Column 7 of the same row, directly beside the Eight of Clubs, so that the two cards are read
    // as one line.
    QVERIFY(board.PutCard(Card(move.toStdString()), 7, 6));
    // A sound player with no files to find: the widget asks, nothing is heard.
    TSound silent;
    silent.SetSearchDirs({});
    TBoardWidget widget;
    widget.SetBoard(&board);
    widget.SetImageLists({&art.squares, &art.cards, &art.stars});
    widget.SetSound(&silent);
    widget.SetLocalTurn(local);
    // Called directly, without showing the widget; the returned struct tells which sounds this
    // painting found due.
    const TBoardSounds sounds = widget.PaintBitmap();
    QCOMPARE(sounds.bScore, score);
    // Two cards cannot make a five-card hand, so this holds for all three rows.
    QVERIFY(!sounds.bFiveCards);
}

// A widget without a board or image lists must still paint and must report no score as due.
void TBoardWidgetTest::withoutABoardItIsBlack()
{
    TBoardWidget widget;
    const QImage shown = widget.grab().toImage();
    QCOMPARE(shown.pixelColor(10, 10), QColor(Qt::black));
    QCOMPARE(shown.pixelColor(300, 400), QColor(Qt::black));
    QVERIFY(!widget.PaintBitmap().bScore);
}

// In all rows x differs from y, so swapped coordinates would be noticed. The point (495, 528) is
// the last pixel of the 496 by 529 widget.
void TBoardWidgetTest::mouseComesOutInBoardPixels_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QPoint>("point");
    QTest::newRow("left press on a card") << "press" << Qt::LeftButton << Qt::KeyboardModifiers() << QPoint(250, 260);
    QTest::newRow("right press with shift") << "press" << Qt::RightButton << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                            << QPoint(3, 4);
    QTest::newRow("release at the far corner") << "release" << Qt::LeftButton << Qt::KeyboardModifiers()
                                               << QPoint(495, 528);
    QTest::newRow("double-click") << "double" << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ControlModifier)
                                  << QPoint(100, 200);
    QTest::newRow("move without a button") << "move" << Qt::NoButton << Qt::KeyboardModifiers() << QPoint(120, 33);
}

// Sends one kind of mouse action per row and checks the arguments of the signal that belongs to
// it; the other spies may record something too and are not looked at.
void TBoardWidgetTest::mouseComesOutInBoardPixels()
{
    QFETCH(QString, action);
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QPoint, point);
    TBoardWidget widget;
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QSignalSpy down(&widget, &TBoardWidget::BoardMouseDown);
    QSignalSpy up(&widget, &TBoardWidget::BoardMouseUp);
    QSignalSpy twice(&widget, &TBoardWidget::BoardDoubleClick);
    QSignalSpy moved(&widget, &TBoardWidget::BoardMouseMove);

    QSignalSpy* spy = nullptr;
    if (action == QLatin1String("press")) {
        QTest::mousePress(&widget, button, modifiers, point);
        spy = &down;
    } else if (action == QLatin1String("release")) {
        // The release needs a press before it to be a natural sequence; that press lands in the
        // other spy.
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
        // sendEvent delivers before it returns, so the signal is already recorded when the spy is
        // checked.
        QApplication::sendEvent(&widget, &event);
        spy = &moved;
    }
    // Guards the next line: constLast must not be called on an empty list.
    QVERIFY(!spy->isEmpty());
    const QList<QVariant> args = spy->constLast();
    // The move signal carries a set of held buttons where the other three carry the single button
    // that acted, so the variant has to be unpacked as a different type.
    if (action == QLatin1String("move")) {
        QCOMPARE(args.at(0).value<Qt::MouseButtons>(), Qt::MouseButtons());
    } else {
        QCOMPARE(args.at(0).value<Qt::MouseButton>(), button);
        QCOMPARE(args.at(1).value<Qt::KeyboardModifiers>(), modifiers);
    }
    // All four signals have x and y as their third and fourth arguments.
    QCOMPARE(args.at(2).toInt(), point.x());
    QCOMPARE(args.at(3).toInt(), point.y());
}

// The mouse goes to the middle square of an empty board, at (245, 260) in column 6, row 6. With no
// owner connected to the signals, neither the cards nor the move count may change.
void TBoardWidgetTest::mouseDoesNotTouchTheBoard()
{
    TBoard board;
    board.ResetBoard();
    TBoardWidget widget;
    widget.SetBoard(&board);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(5 * 45 + 20, 5 * 48 + 20));
    QTest::mouseDClick(&widget, Qt::LeftButton, {}, QPoint(5 * 45 + 20, 5 * 48 + 20));
    QCOMPARE(board.CardCount(), 0);
    QCOMPARE(board.iPlayerMovesMade, 0);
}

QTEST_MAIN(TBoardWidgetTest)
#include "BoardWidgetTest.moc"
