// The two sort bars at the ends of the rack: their size and names, the flash
// while pressed, what counts as a click, and the ramp that shows the direction.

#include "SortBar.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>

using namespace tarnwick;
using TDirection = TSortBar::TDirection;

// Lets QVariant carry the direction, which the test data columns and the recorded signal arguments
// rely on. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(TSortBar::TDirection)

namespace {

// grab renders the widget afresh, so the pixel shows the bar's present state even though the bar
// was never shown on screen.
QColor PixelOf(QWidget& widget, QPoint at)
{
    return widget.grab().toImage().pixelColor(at);
}

// Glyph-coloured pixels in one column of the bar's picture, inside its bevel.
int GlyphHeight(const QImage& picture, int x, const QColor& glyph)
{
    int count = 0;
    // Leaves out the top and bottom rows, so a bar 49 pixels high has 47 rows counted.
    for (int y = 1; y < picture.height() - 1; ++y)
        count += picture.pixelColor(x, y) == glyph ? 1 : 0;
    return count;
}

} // namespace

// The bars are built without a parent and never shown: QTest hands the mouse events straight to
// the widget, and the pictures come from grab.
class SortBarTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void barsHaveTheirNamesSizesAndHints_data();
    void barsHaveTheirNamesSizesAndHints();

    void leftClickEmitsTheDirection_data();
    void leftClickEmitsTheDirection();
    void barFlashesWhilePressed_data();
    void barFlashesWhilePressed();
    void releaseBesideTheBarIsNoClick();
    void otherButtonsNeitherFlashNorClick_data();
    void otherButtonsNeitherFlashNorClick();

    void rampIsTallWhereTheHighCardsGo_data();
    void rampIsTallWhereTheHighCardsGo();
};

// Runs once before the other test functions. It registers the type at run time, so that a signal
// spy can store an argument of this type.
void SortBarTest::initTestCase()
{
    qRegisterMetaType<TSortBar::TDirection>();
}

// The two bars are not mirror images: the left one is 11 pixels wide and the right one 12, which
// also decides the last valid click position below.
void SortBarTest::barsHaveTheirNamesSizesAndHints_data()
{
    QTest::addColumn<TDirection>("direction");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("hint");
    QTest::newRow("left bar sorts high to low")
        << TDirection::HighToLow << QStringLiteral("Panel12") << QSize(11, 49)
        << QStringLiteral(
               "Sort Cards|Click here to sort the cards in your current hand from the highest to the lowest");
    QTest::newRow("right bar sorts low to high")
        << TDirection::LowToHigh << QStringLiteral("Panel13") << QSize(12, 49)
        << QStringLiteral(
               "Sort Cards|Click here to sort the cards in your current hand from the lowest to the highest");
}

void SortBarTest::barsHaveTheirNamesSizesAndHints()
{
    QFETCH(TDirection, direction);
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(QString, hint);
    TSortBar bar(direction);
    QCOMPARE(bar.Direction(), direction);
    QCOMPARE(bar.objectName(), name);
    QCOMPARE(bar.size(), size);
    // Minimum and maximum both equal the size, which keeps a layout from stretching or squeezing
    // the bar.
    QCOMPARE(bar.minimumSize(), size);
    QCOMPARE(bar.maximumSize(), size);
    QCOMPARE(bar.Hint(), hint);
}

// Besides the middle, the corners are tried: (0, 0), and (11, 48), which is the last pixel of the
// 12 by 49 bar. An off-by-one in the hit test would lose one of these clicks.
void SortBarTest::leftClickEmitsTheDirection_data()
{
    QTest::addColumn<TDirection>("direction");
    QTest::addColumn<QPoint>("where");
    QTest::newRow("high to low, clicked in the middle") << TDirection::HighToLow << QPoint(5, 24);
    QTest::newRow("low to high, clicked in the middle") << TDirection::LowToHigh << QPoint(6, 24);
    QTest::newRow("high to low, clicked on the top-left pixel") << TDirection::HighToLow << QPoint(0, 0);
    QTest::newRow("low to high, clicked on the bottom-right pixel") << TDirection::LowToHigh << QPoint(11, 48);
}

void SortBarTest::leftClickEmitsTheDirection()
{
    QFETCH(TDirection, direction);
    QFETCH(QPoint, where);
    TSortBar bar(direction);
    QSignalSpy clicked(&bar, &TSortBar::Clicked);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, where);
    // The count is checked first because a failed QCOMPARE leaves the function, so first() below
    // is never called on an empty spy.
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first().first().value<TDirection>(), direction);
    QVERIFY(!bar.IsPressed());
}

void SortBarTest::barFlashesWhilePressed_data()
{
    QTest::addColumn<TDirection>("direction");
    QTest::newRow("high to low") << TDirection::HighToLow;
    QTest::newRow("low to high") << TDirection::LowToHigh;
}

// Follows one click through rest, press and release, and checks both the state the bar reports and
// the colour it really paints.
void SortBarTest::barFlashesWhilePressed()
{
    QFETCH(TDirection, direction);
    TSortBar bar(direction);
    // The colours are taken from the bar's palette, not written out, so the test holds under
    // whatever palette the platform supplies.
    const QColor rest = bar.palette().color(QPalette::Active, QPalette::Highlight);
    const QColor pressed = bar.palette().color(QPalette::Active, QPalette::HighlightedText);
    // If the palette gave both roles the same colour, the checks below could not tell a flash from
    // rest.
    QVERIFY(rest != pressed);
    // A pixel inside the bevel and away from the ramp.
    const QPoint ground(3, 4);

    QCOMPARE(bar.BarColour(), rest);
    QCOMPARE(PixelOf(bar, ground), rest);

    QSignalSpy clicked(&bar, &TSortBar::Clicked);
    QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(5, 24));
    QVERIFY(bar.IsPressed());
    QCOMPARE(bar.BarColour(), pressed);
    QCOMPARE(PixelOf(bar, ground), pressed);
    // Nothing is emitted on the press; the click counts when the button is released over the bar.
    QCOMPARE(clicked.count(), 0);

    QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(5, 24));
    QVERIFY(!bar.IsPressed());
    QCOMPARE(PixelOf(bar, ground), rest);
    QCOMPARE(clicked.count(), 1);
}

void SortBarTest::releaseBesideTheBarIsNoClick()
{
    TSortBar bar(TDirection::HighToLow);
    QSignalSpy clicked(&bar, &TSortBar::Clicked);
    QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(5, 24));
    // x = 40 lies well outside the 11 pixel wide bar. The release is still sent to the bar, as Qt
    // does for the widget on which the button went down.
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(40, 24));
    QCOMPARE(clicked.count(), 0);
    QVERIFY(!bar.IsPressed());
    // The bar has to return to its resting colour although no click came of the press.
    QCOMPARE(bar.BarColour(), bar.palette().color(QPalette::Active, QPalette::Highlight));
}

void SortBarTest::otherButtonsNeitherFlashNorClick_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("right button") << Qt::RightButton;
    QTest::newRow("middle button") << Qt::MiddleButton;
}

// Press and release both fall inside the bar, so the button is the only reason for the click to be
// refused.
void SortBarTest::otherButtonsNeitherFlashNorClick()
{
    QFETCH(Qt::MouseButton, button);
    TSortBar bar(TDirection::LowToHigh);
    QSignalSpy clicked(&bar, &TSortBar::Clicked);
    QTest::mousePress(&bar, button, {}, QPoint(5, 24));
    // Checked between press and release, since a wrongly started flash would be over after the
    // release.
    QVERIFY(!bar.IsPressed());
    QTest::mouseRelease(&bar, button, {}, QPoint(5, 24));
    QCOMPARE(clicked.count(), 0);
}

void SortBarTest::rampIsTallWhereTheHighCardsGo_data()
{
    QTest::addColumn<TDirection>("direction");
    QTest::addColumn<bool>("tallAtLeft");
    QTest::newRow("high to low: tall at the left, falling to the right") << TDirection::HighToLow << true;
    QTest::newRow("low to high: rising to the right") << TDirection::LowToHigh << false;
}

// Measures the ramp in the painted picture instead of relying on its coordinates, so it may be
// moved or resized without changing this test.
void SortBarTest::rampIsTallWhereTheHighCardsGo()
{
    QFETCH(TDirection, direction);
    QFETCH(bool, tallAtLeft);
    TSortBar bar(direction);
    const QImage picture = bar.grab().toImage();
    const QColor glyph = bar.GlyphColour();

    // The ramp's first and last columns, found from the picture itself.
    int first = -1;
    int last = -1;
    // The outermost columns are skipped, as GlyphHeight skips the outermost rows.
    for (int x = 1; x < picture.width() - 1; ++x) {
        if (GlyphHeight(picture, x, glyph) > 0) {
            if (first < 0)
                first = x;
            // Overwritten for each column that has glyph pixels, so the rightmost one remains.
            last = x;
        }
    }
    QVERIFY(first >= 0);
    // A ramp of one column would have the same height at both ends and show no direction.
    QVERIFY(last > first);
    const int left = GlyphHeight(picture, first, glyph);
    const int right = GlyphHeight(picture, last, glyph);
    // The tall end must be more than twice the low end: 20 against 9 passes, 20 against 10 does
    // not. A plain rectangle or a faint slope therefore fails.
    QVERIFY2(tallAtLeft ? left > 2 * right : right > 2 * left,
             qPrintable(QStringLiteral("left %1, right %2").arg(left).arg(right)));
}

QTEST_MAIN(SortBarTest)
#include "SortBarTest.moc"
