// The drag image: it covers its window without taking the mouse, holds the
// picture at the grab point, stays inside the pointer's rectangle, and drives
// the pointer confinement it is given.

#include "input/DragOverlay.h"
#include "CursorConfinement.h"

#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace tarnwick;

namespace {

// The three colours differ widely, so one exact pixel comparison tells whether the window, the
// picture's body or its top-left pixel shows at a point.
const QColor Ground(0, 96, 0);
const QColor Face(200, 30, 30);
const QColor Corner(20, 40, 220);
// In logical pixels. The last pixel of the picture lies at offset (42, 45) from its top-left and
// the first one diagonally outside at (43, 46); the pixel checks below rely on both.
const QSize Card(43, 46);

// A card picture: red, with its top-left pixel blue so its placing can be seen.
QImage CardPicture(qreal dpr = 1.0)
{
    // The image is sized in device pixels: a ratio of 2.0 gives 86 x 92, which still counts as 43
    // x 46 once the ratio is set.
    QImage picture(qRound(Card.width() * dpr), qRound(Card.height() * dpr), QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(dpr);
    picture.fill(Face);
    QPainter painter(&picture);
    // The ratio is already set, so the painter works in logical units: at 2.0 this fills 2 x 2
    // device pixels.
    painter.fillRect(QRect(0, 0, 1, 1), Corner);
    return picture;
}

} // namespace

// Pointer positions and the pointer's rectangle go to the overlay in screen coordinates, while
// PictureRect and the sampled pixels are in window coordinates; hence the mapToGlobal calls
// throughout.
class DragOverlayTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test, and before each row of a data-driven one, so no drag or window size
    // carries over.
    void init();
    void cleanup();

    void coversTheWindowAndFollowsItsSize();
    void mouseGoesThroughToTheControlsBelow();

    void pictureHangsFromTheHotSpot_data();
    void pictureHangsFromTheHotSpot();
    void pointerIsClampedToItsRectangle_data();
    void pointerIsClampedToItsRectangle();
    void pictureDrawnWhereThePointerHoldsIt();
    void pictureLeavesNoTraceWhenMovedOrEnded();
    void movesOutsideADragAreIgnored();
    void emptyRectangleLeavesThePointerFree();
    void sharpPictureKeepsItsLogicalSize();
    void staysAboveControlsAddedLater();

    void beginConfinesAndEndReleases();
    void withoutAConfinementNothingIsConfined();

private:
    // Renders the window with its visible children, so the overlay's picture is included while it
    // is shown.
    QImage Screen() const { return window_->grab().toImage(); }
    std::unique_ptr<QWidget> window_;
    // Owned by window_ as its child widget, so it is not deleted here.
    TDragOverlay* overlay_ = nullptr;
};

void DragOverlayTest::init()
{
    window_ = std::make_unique<QWidget>();
    window_->setGeometry(60, 40, 600, 500);
    // Fills the background with a known colour, so that a pixel the picture does not cover reads
    // exactly as Ground.
    window_->setAutoFillBackground(true);
    QPalette palette = window_->palette();
    palette.setColor(QPalette::Window, Ground);
    window_->setPalette(palette);
    // The overlay is the window's first child; controls that a test adds afterwards start out
    // above it in the stacking order.
    overlay_ = new TDragOverlay(window_.get());
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void DragOverlayTest::cleanup()
{
    window_.reset();
    // Deleting the window deleted the overlay with it, so the pointer must not be kept.
    overlay_ = nullptr;
}

void DragOverlayTest::coversTheWindowAndFollowsItsSize()
{
    QCOMPARE(overlay_->parentWidget(), window_.get());
    QCOMPARE(overlay_->geometry(), window_->rect());
    QVERIFY(overlay_->testAttribute(Qt::WA_TransparentForMouseEvents));
    QVERIFY(!overlay_->isVisible());

    // No events are processed between the resize and the check: the overlay, still hidden, has to
    // follow during the resize itself.
    window_->resize(792, 577);
    QCOMPARE(overlay_->geometry(), QRect(0, 0, 792, 577));
}

void DragOverlayTest::mouseGoesThroughToTheControlsBelow()
{
    auto* button = new QPushButton(QStringLiteral("OK"), window_.get());
    button->setGeometry(100, 100, 80, 40);
    button->show();
    QSignalSpy clicked(button, &QPushButton::clicked);

    const QPoint centre = button->geometry().center();
    // The button's centre is (139, 119), so the picture covers x 119 to 161 and y 99 to 144, with
    // the click point under it.
    overlay_->Begin(CardPicture(), QPoint(20, 20), QRect(), window_->mapToGlobal(centre));
    QVERIFY(overlay_->isVisible());
    QVERIFY(overlay_->PictureRect().contains(centre));

    // Through the window system, as a real click: the widget under the picture gets it.
    QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, {}, centre);
    QCOMPARE(clicked.count(), 1);
}

void DragOverlayTest::pictureHangsFromTheHotSpot_data()
{
    QTest::addColumn<QPoint>("hotSpot");
    QTest::addColumn<QPoint>("pointer");
    QTest::newRow("grabbed at the top-left corner") << QPoint(0, 0) << QPoint(300, 200);
    QTest::newRow("grabbed in the middle") << QPoint(21, 23) << QPoint(300, 200);
    QTest::newRow("grabbed at the bottom-right pixel") << QPoint(42, 45) << QPoint(300, 200);
    // The picture's top-left comes to (-25, -25): with an empty rectangle it may hang partly
    // outside the window.
    QTest::newRow("near the window's top-left corner") << QPoint(30, 30) << QPoint(5, 5);
}

void DragOverlayTest::pictureHangsFromTheHotSpot()
{
    QFETCH(QPoint, hotSpot);
    QFETCH(QPoint, pointer);
    const QPoint screenPos = window_->mapToGlobal(pointer);
    overlay_->Begin(CardPicture(), hotSpot, QRect(), screenPos);

    QVERIFY(overlay_->IsActive());
    QCOMPARE(overlay_->HotSpot(), hotSpot);
    QCOMPARE(overlay_->PictureSize(), Card);
    QCOMPARE(overlay_->PointerPos(), screenPos);
    // PictureTopLeft is in screen coordinates, PictureRect below in the window's.
    QCOMPARE(overlay_->PictureTopLeft(), screenPos - hotSpot);
    QCOMPARE(overlay_->PictureRect(), QRect(pointer - hotSpot, Card));

    const QPoint moved = screenPos + QPoint(37, -11);
    overlay_->MoveTo(moved);
    QCOMPARE(overlay_->PictureTopLeft(), moved - hotSpot);
}

void DragOverlayTest::pointerIsClampedToItsRectangle_data()
{
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<QPoint>("held");
    // In window coordinates: the rack panel of the main window, 273 x 62 at
    // (508, 275), with the card grabbed at (10, 12).
    QTest::newRow("inside the rack") << QPoint(600, 300) << QPoint(600, 300);
    // The held pointer keeps the whole card in the rack: x runs from 508 + 10 = 518 to 508 + 273 -
    // 43 + 10 = 748, y from 275 + 12 = 287 to 275 + 62 - 46 + 12 = 303. Each axis is clamped on
    // its own.
    QTest::newRow("up over the board") << QPoint(200, 100) << QPoint(518, 287);
    QTest::newRow("down below the rack") << QPoint(599, 320) << QPoint(599, 303);
    QTest::newRow("past the rack's right end") << QPoint(780, 300) << QPoint(748, 300);
    QTest::newRow("into the window's bottom right corner") << QPoint(791, 570) << QPoint(748, 303);
}

void DragOverlayTest::pointerIsClampedToItsRectangle()
{
    QFETCH(QPoint, pointer);
    QFETCH(QPoint, held);
    // The rack reaches x 780, beyond the 600 pixels that init gives the window.
    window_->resize(792, 577);
    const QPoint hotSpot(10, 12);
    const QRect rack(window_->mapToGlobal(QPoint(508, 275)), QSize(273, 62));
    // Turns the rectangle the picture must stay in into the one the pointer may move in, which
    // depends on the hot spot and the card's size.
    const QRect pointerRect = ShrinkForPicture(rack, hotSpot, Card);

    // The drag starts in the rack; the move under test may leave it.
    overlay_->Begin(CardPicture(), hotSpot, pointerRect, window_->mapToGlobal(QPoint(600, 300)));
    overlay_->MoveTo(window_->mapToGlobal(pointer));

    QCOMPARE(overlay_->PointerPos(), window_->mapToGlobal(held));
    QCOMPARE(overlay_->PictureRect().topLeft(), held - hotSpot);
    QVERIFY(QRect(window_->mapFromGlobal(rack.topLeft()), rack.size()).contains(overlay_->PictureRect()));
}

void DragOverlayTest::pictureDrawnWhereThePointerHoldsIt()
{
    const QPoint hotSpot(21, 23);
    overlay_->Begin(CardPicture(), hotSpot, QRect(), window_->mapToGlobal(QPoint(250, 180)));
    const QImage screen = Screen();
    // The pointer less the hot spot, (229, 157), worked out by hand rather than asked of the
    // overlay.
    const QPoint topLeft(250 - 21, 180 - 23);
    QCOMPARE(screen.pixelColor(topLeft), Corner);
    QCOMPARE(screen.pixelColor(topLeft + QPoint(1, 1)), Face);
    QCOMPARE(screen.pixelColor(topLeft + QPoint(42, 45)), Face);
    QCOMPARE(screen.pixelColor(topLeft - QPoint(1, 1)), Ground);
    QCOMPARE(screen.pixelColor(topLeft + QPoint(43, 46)), Ground);
}

void DragOverlayTest::pictureLeavesNoTraceWhenMovedOrEnded()
{
    overlay_->Begin(CardPicture(), QPoint(0, 0), QRect(), window_->mapToGlobal(QPoint(100, 100)));
    overlay_->MoveTo(window_->mapToGlobal(QPoint(300, 300)));
    QImage screen = Screen();
    // This point lay inside the picture before the move, so a missed repaint would leave red here.
    QCOMPARE(screen.pixelColor(QPoint(110, 110)), Ground);
    QCOMPARE(screen.pixelColor(QPoint(310, 310)), Face);

    overlay_->End();
    QVERIFY(!overlay_->IsActive());
    QVERIFY(!overlay_->isVisible());
    screen = Screen();
    QCOMPARE(screen.pixelColor(QPoint(310, 310)), Ground);
    QCOMPARE(screen.pixelColor(QPoint(300, 300)), Ground);
}

void DragOverlayTest::movesOutsideADragAreIgnored()
{
    overlay_->MoveTo(window_->mapToGlobal(QPoint(100, 100)));
    QVERIFY(!overlay_->IsActive());
    QVERIFY(!overlay_->isVisible());

    overlay_->Begin(CardPicture(), QPoint(0, 0), QRect(), window_->mapToGlobal(QPoint(50, 50)));
    overlay_->End();
    overlay_->MoveTo(window_->mapToGlobal(QPoint(300, 300)));
    // The last position of the ended drag is kept; the late move neither changes it nor shows the
    // overlay again.
    QCOMPARE(overlay_->PointerPos(), window_->mapToGlobal(QPoint(50, 50)));
    QVERIFY(!overlay_->isVisible());
}

void DragOverlayTest::emptyRectangleLeavesThePointerFree()
{
    overlay_->Begin(CardPicture(), QPoint(3, 4), QRect(), window_->mapToGlobal(QPoint(10, 10)));
    overlay_->MoveTo(window_->mapToGlobal(QPoint(590, 490)));
    // (590, 490) less (3, 4). The picture would reach (629, 531), past the 600 x 500 window, and
    // is not held back.
    QCOMPARE(overlay_->PictureRect().topLeft(), QPoint(587, 486));
}

void DragOverlayTest::sharpPictureKeepsItsLogicalSize()
{
    overlay_->Begin(CardPicture(2.0), QPoint(21, 23), QRect(), window_->mapToGlobal(QPoint(200, 200)));
    QCOMPARE(overlay_->PictureSize(), Card);
    QCOMPARE(overlay_->PictureRect(), QRect(QPoint(179, 177), Card));
    const QImage screen = Screen();
    QCOMPARE(screen.pixelColor(QPoint(179 + 42, 177 + 45)), Face);
    // Drawn at its 86 x 92 device pixels as if they were logical ones, the picture would cover
    // this point.
    QCOMPARE(screen.pixelColor(QPoint(179 + 43, 177 + 46)), Ground);
}

void DragOverlayTest::staysAboveControlsAddedLater()
{
    auto* panel = new QWidget(window_.get());
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, Qt::white);
    panel->setPalette(palette);
    panel->setGeometry(200, 200, 100, 100);
    panel->show();

    // The panel is a later sibling and so starts above the overlay; Begin has to bring the overlay
    // to the front, or the sampled pixel would be white.
    overlay_->Begin(CardPicture(), QPoint(0, 0), QRect(), window_->mapToGlobal(QPoint(220, 220)));
    QCOMPARE(Screen().pixelColor(QPoint(230, 230)), Face);
}

void DragOverlayTest::beginConfinesAndEndReleases()
{
    TCursorConfinement confinement(TCursorConfinement::TMode::ClampOnly);
    overlay_->SetConfinement(&confinement);
    const QRect pointerRect(window_->mapToGlobal(QPoint(100, 100)), QSize(200, 50));

    overlay_->Begin(CardPicture(), QPoint(5, 5), pointerRect, window_->mapToGlobal(QPoint(150, 120)));
    QVERIFY(confinement.IsActive());
    // The confinement receives the pointer's rectangle unchanged, in screen coordinates.
    QCOMPARE(confinement.Rect(), pointerRect);

    overlay_->End();
    QVERIFY(!confinement.IsActive());
}

void DragOverlayTest::withoutAConfinementNothingIsConfined()
{
    TCursorConfinement confinement(TCursorConfinement::TMode::ClampOnly);
    overlay_->SetConfinement(&confinement);
    // A confinement is set, but the rectangle is empty: Begin must leave it inactive, and End must
    // cope with having nothing to release.
    overlay_->Begin(CardPicture(), QPoint(5, 5), QRect(), window_->mapToGlobal(QPoint(150, 120)));
    QVERIFY(!confinement.IsActive());
    overlay_->End();
    QVERIFY(!confinement.IsActive());
}

QTEST_MAIN(DragOverlayTest)
#include "DragOverlayTest.moc"
