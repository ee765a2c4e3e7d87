// The two sort bars at the ends of the rack: their size and names, the flash
// while pressed, what counts as a click, and the mark that says what each does.

#include "tabletop/SortBar.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <array>
#include <cstdlib>

using namespace tarnwick;
using TDirection = TSortBar::TDirection;

// Lets a QVariant hold the direction, which QFETCH and the value<TDirection>() call on the spy's
// argument both need. The macro has to stand at global scope, ahead of those uses.
Q_DECLARE_METATYPE(TSortBar::TDirection)

namespace {

// grab() runs the widget's own painting into a pixmap, even for a widget that was never shown, so
// this tests what is drawn and not just what BarColour() reports. The point is in image pixels,
// which match widget coordinates at a device pixel ratio of 1.
QColor PixelOf(QWidget& widget, QPoint at)
{
    return widget.grab().toImage().pixelColor(at);
}

// Pixels closer to the glyph's colour than to the bar's, in rows [top, bottom).
int Inked(const QImage& picture, int top, int bottom, const QColor& glyph, const QColor& bar)
{
    // The distance is the sum of the differences in red, green and blue: black to white is 3 * 255
    // = 765, and equal colours give 0.
    const auto distance = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    };
    int count = 0;
    // The first and last columns are left out, so the edge at either side is not counted as ink. A
    // pixel exactly as far from both colours counts as bar, because the comparison is strict.
    for (int y = top; y < bottom; ++y)
        for (int x = 1; x < picture.width() - 1; ++x)
            count += distance(picture.pixelColor(x, y), glyph) < distance(picture.pixelColor(x, y), bar) ? 1 : 0;
    return count;
}

} // namespace

// Each test builds its own bar on the stack and sends mouse events straight to it, so no state
// passes from one test or row to the next. Clicks are watched with a QSignalSpy, the flash through
// IsPressed(), BarColour() and painted pixels.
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

    void markReadsTheOrder();
};

void SortBarTest::initTestCase()
{
    // Registers the type at run time, before any test makes a spy: QSignalSpy looks up the types
    // of a signal's arguments in the meta type system in order to store them.
    qRegisterMetaType<TSortBar::TDirection>();
}

void SortBarTest::barsHaveTheirNamesSizesAndHints_data()
{
    QTest::addColumn<TDirection>("direction");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("hint");
    // The left bar is 11 pixels wide and the right one 12, which matters for the click positions
    // further down.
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
    // Minimum and maximum both equal the size, so a layout can neither stretch nor squeeze the
    // bar.
    QCOMPARE(bar.minimumSize(), size);
    QCOMPARE(bar.maximumSize(), size);
    QCOMPARE(bar.Hint(), hint);
}

void SortBarTest::leftClickEmitsTheDirection_data()
{
    QTest::addColumn<TDirection>("direction");
    QTest::addColumn<QPoint>("where");
    QTest::newRow("high to low, clicked in the middle") << TDirection::HighToLow << QPoint(5, 24);
    QTest::newRow("low to high, clicked in the middle") << TDirection::LowToHigh << QPoint(6, 24);
    // The corner rows check that the whole area takes clicks. The right bar is 12 by 49, so its
    // last pixel is (11, 48); on the left bar, 11 wide, x = 11 would already lie outside.
    QTest::newRow("high to low, clicked on the top-left pixel") << TDirection::HighToLow << QPoint(0, 0);
    QTest::newRow("low to high, clicked on the bottom-right pixel") << TDirection::LowToHigh << QPoint(11, 48);
}

void SortBarTest::leftClickEmitsTheDirection()
{
    QFETCH(TDirection, direction);
    QFETCH(QPoint, where);
    TSortBar bar(direction);
    QSignalSpy clicked(&bar, &TSortBar::Clicked);
    // mouseClick sends a press and a release at the same point. The spy must exist before it,
    // because a spy records only what is emitted after it was made.
    QTest::mouseClick(&bar, Qt::LeftButton, {}, where);
    QCOMPARE(clicked.count(), 1);
    // The outer first() is the first emission, the inner one its first argument.
    QCOMPARE(clicked.first().first().value<TDirection>(), direction);
    QVERIFY(!bar.IsPressed());
}

void SortBarTest::barFlashesWhilePressed_data()
{
    QTest::addColumn<TDirection>("direction");
    QTest::newRow("high to low") << TDirection::HighToLow;
    QTest::newRow("low to high") << TDirection::LowToHigh;
}

void SortBarTest::barFlashesWhilePressed()
{
    QFETCH(TDirection, direction);
    TSortBar bar(direction);
    // Both colours come from the bar's own palette, so the test does not depend on the colours of
    // the desktop it runs on.
    const QColor rest = bar.palette().color(QPalette::Active, QPalette::Highlight);
    const QColor pressed = bar.palette().color(QPalette::Active, QPalette::HighlightedText);
    // If the two colours were equal, the pixel checks below would pass without any flash at all.
    QVERIFY(rest != pressed);
    // A pixel inside the bevel, beside the arrow's shaft.
    const QPoint ground(2, 22);

    QCOMPARE(bar.BarColour(), rest);
    QCOMPARE(PixelOf(bar, ground), rest);

    QSignalSpy clicked(&bar, &TSortBar::Clicked);
    // Press and release are sent apart, so the held state can be examined between them. The signal
    // count must still be 0 here: the click comes with the release.
    QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(5, 24));
    QVERIFY(bar.IsPressed());
    QCOMPARE(bar.BarColour(), pressed);
    QCOMPARE(PixelOf(bar, ground), pressed);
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
    // x = 40 is far outside a bar 11 pixels wide. The release still goes to the bar, as it does in
    // Qt for the widget that took the press, so the bar has to compare the position itself.
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(40, 24));
    QCOMPARE(clicked.count(), 0);
    QVERIFY(!bar.IsPressed());
    // The flash ends with the release even though no click came of it.
    QCOMPARE(bar.BarColour(), bar.palette().color(QPalette::Active, QPalette::Highlight));
}

void SortBarTest::otherButtonsNeitherFlashNorClick_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("right button") << Qt::RightButton;
    QTest::newRow("middle button") << Qt::MiddleButton;
}

void SortBarTest::otherButtonsNeitherFlashNorClick()
{
    QFETCH(Qt::MouseButton, button);
    TSortBar bar(TDirection::LowToHigh);
    QSignalSpy clicked(&bar, &TSortBar::Clicked);
    QTest::mousePress(&bar, button, {}, QPoint(5, 24));
    // This has to be asked before the release, since afterwards a bar that had flashed would look
    // the same as one that had not.
    QVERIFY(!bar.IsPressed());
    QTest::mouseRelease(&bar, button, {}, QPoint(5, 24));
    QCOMPARE(clicked.count(), 0);
}

void SortBarTest::markReadsTheOrder()
{
    // "A" above an arrow above "2" on the left bar, the other way round on the right one.
    const auto letters = [](TDirection direction) {
        TSortBar bar(direction);
        const QImage picture = bar.grab().toImage();
        // With a height of 49 the top letter is sought in rows 2 to 14 and the bottom one in rows
        // 34 to 46, 13 rows each. The shaft is measured in rows 18 and 19, the arrow head in rows
        // 29 and 30.
        const int h = picture.height();
        return std::array<int, 4>{Inked(picture, 2, 15, bar.GlyphColour(), bar.BarColour()),
                                  Inked(picture, h - 15, h - 2, bar.GlyphColour(), bar.BarColour()),
                                  // The arrow: narrow shaft above, wide head below.
                                  Inked(picture, 18, 20, bar.GlyphColour(), bar.BarColour()),
                                  Inked(picture, h - 20, h - 18, bar.GlyphColour(), bar.BarColour())};
    };
    // The four counts are, in order, top letter, bottom letter, shaft and head.
    const std::array<int, 4> high = letters(TDirection::HighToLow);
    const std::array<int, 4> low = letters(TDirection::LowToHigh);
    qDebug("high to low: top %d, bottom %d; low to high: top %d, bottom %d", high[0], high[1], low[0], low[1]);
    for (const std::array<int, 4>& bar : {high, low}) {
        QVERIFY(bar[0] > 10 && bar[1] > 10);
        // Both samples span two rows, so their counts compare widths directly: a shaft count of 4
        // needs a head count of at least 8. The same check runs for both bars, so the arrow points
        // down on each.
        QVERIFY2(bar[3] > bar[2] + 3, qPrintable(QStringLiteral("shaft %1, head %2").arg(bar[2]).arg(bar[3])));
    }
    // "A" carries more ink than "2": on top of the left bar, at the bottom of the right one.
    QVERIFY(high[0] > high[1]);
    // Letters are compared within one bar and never across the two, so the different widths of the
    // bars play no part.
    QVERIFY(low[1] > low[0]);
}

QTEST_MAIN(SortBarTest)
#include "SortBarTest.moc"
