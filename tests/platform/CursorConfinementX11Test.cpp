// The pointer held on a real X server (run under Xvfb): the pointer is moved by
// the server's own pointer warps and by xdotool, as a player's mouse would move
// it, and must come back inside the picker's grid or the drag's rectangle.

#include "CursorConfinement.h"
#include "art/ImageList.h"
#include "dialogs/PickCardForm.h"

#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>

#include <memory>

using namespace tarnwick;

namespace {

// Checks the pointer hold from end to end: the tests place the real pointer, start a hold through
// the picker form or a TCursorConfinement of their own, push the pointer away with xdotool and
// read QCursor::pos() to see where it ends. Server, xdotool and window each work at their own
// pace, so positions are compared with the QTRY macros, which keep the event loop running until
// the value fits or the time is up. The picker tests park the pointer at (900, 700) first and
// expect it back there once the form is hidden.
std::unique_ptr<TImageList> MakeCardImages()
{
    auto list = std::make_unique<TImageList>();
    list->SetImageSize(43, 46);
    for (int index = 0; index < 113; ++index) {
        QImage picture(43, 46, QImage::Format_ARGB32_Premultiplied);
        // The last index is 112, so red ends at 224 and green at 31: both stay within 0 to 255,
        // and no two pictures share a colour.
        picture.fill(QColor(2 * index, 255 - 2 * index, 77));
        list->Add(picture);
    }
    return list;
}

bool XDoTool(const QStringList& arguments)
{
    // execute() blocks until xdotool has ended and gives a negative value when it cannot start or
    // crashes, so false covers these as well as a failing exit code.
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

QString Number(int value)
{
    return QString::number(value);
}

} // namespace

class PointerHoldX11Test : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void pickerHoldsThePointerInItsGrid_data();
    void pickerHoldsThePointerInItsGrid();
    void pickerIsAnsweredByARealClick();
    void dragHoldsThePointerWhileTheButtonIsDown();
};

void PointerHoldX11Test::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QFAIL("needs an X server: runs under tests/ui/x11-test.sh");
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QFAIL("needs xdotool");
    QCOMPARE(TCursorConfinement::PlatformMode(), TCursorConfinement::TMode::MovePointer);
}

void PointerHoldX11Test::pickerHoldsThePointerInItsGrid_data()
{
    QTest::addColumn<QPoint>("target");
    QTest::newRow("far to the right, over the desktop") << QPoint(1000, 300);
    QTest::newRow("over the picker's caption band") << QPoint(300, 100);
    QTest::newRow("above and left of the screen's corner") << QPoint(0, 0);
}

void PointerHoldX11Test::pickerHoldsThePointerInItsGrid()
{
    QFETCH(QPoint, target);
    const auto cards = MakeCardImages();
    TPickCardForm form;
    form.SetCardImageList(cards.get());
    form.move(100, 40);
    QCursor::setPos(900, 700);
    QTRY_COMPARE(QCursor::pos(), QPoint(900, 700));

    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QRect held = form.PointerRect();
    QTRY_COMPARE(QCursor::pos(), held.center());

    QVERIFY(XDoTool({QStringLiteral("mousemove"), Number(target.x()), Number(target.y())}));
    QTRY_COMPARE(QCursor::pos(), ClampToRect(target, held));

    form.PickedCode = 17;
    form.hide();
    QTRY_COMPARE(QCursor::pos(), QPoint(900, 700));
    QVERIFY(!form.Confinement().IsActive());
}

void PointerHoldX11Test::pickerIsAnsweredByARealClick()
{
    const auto cards = MakeCardImages();
    TPickCardForm form;
    form.SetCardImageList(cards.get());
    form.move(100, 40);
    QCursor::setPos(900, 700);
    QTRY_COMPARE(QCursor::pos(), QPoint(900, 700));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Opening the form pulls the pointer to the middle of the held rectangle, so the aim at a cell
    // waits until the hold is active.
    QTRY_VERIFY(form.Confinement().IsActive());

    // The Two of Spades: bottom right of the grid.
    const QPoint twoOfSpades = form.Image1()->mapToGlobal(form.CellRect(3, 12).center());
    QVERIFY(XDoTool({QStringLiteral("mousemove"), Number(twoOfSpades.x()), Number(twoOfSpades.y())}));
    // Seeing the highlight first makes sure the form has handled the move before the click is
    // sent. Row 3 and column 12, counted from 0, give 3 * 13 + 12 = 51.
    QTRY_COMPARE(form.HighlightedCode(), 51);
    QVERIFY(XDoTool({QStringLiteral("click"), QStringLiteral("1")}));
    QTRY_VERIFY(!form.isVisible());
    QCOMPARE(form.PickedCode, 51);
    QTRY_COMPARE(QCursor::pos(), QPoint(900, 700));
}

void PointerHoldX11Test::dragHoldsThePointerWhileTheButtonIsDown()
{
    QWidget window;
    window.setGeometry(50, 50, 600, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    TCursorConfinement confinement;
    const QPoint start = window.mapToGlobal(QPoint(300, 200));
    QVERIFY(XDoTool({QStringLiteral("mousemove"), Number(start.x()), Number(start.y())}));
    QTRY_COMPARE(QCursor::pos(), start);
    QVERIFY(XDoTool({QStringLiteral("mousedown"), QStringLiteral("1")}));

    // With the window at (50, 50) this covers (250, 200) to (449, 299), as QRect::bottomRight() is
    // the last point inside. The pointer starts within it at (350, 250), and the target (1000,
    // 700) lies beyond both far edges, so the corner is the expected place.
    const QRect rect(window.mapToGlobal(QPoint(200, 150)), QSize(200, 100));
    confinement.Confine(rect);
    QVERIFY(XDoTool({QStringLiteral("mousemove"), QStringLiteral("1000"), QStringLiteral("700")}));
    QTRY_COMPARE(QCursor::pos(), rect.bottomRight());

    // The same move as before is made again after the release: this time it must arrive, which
    // shows that nothing holds the pointer any longer.
    confinement.Release();
    QVERIFY(XDoTool({QStringLiteral("mouseup"), QStringLiteral("1")}));
    QVERIFY(XDoTool({QStringLiteral("mousemove"), QStringLiteral("1000"), QStringLiteral("700")}));
    QTRY_COMPARE(QCursor::pos(), QPoint(1000, 700));
}

QTEST_MAIN(PointerHoldX11Test)
#include "CursorConfinementX11Test.moc"
