// The OK button's tick: which frame a tick shows, how the counter runs on, and
// the four glyphs themselves.

#include "tabletop/OkAnimation.h"

#include <QImage>
#include <QTest>

using namespace tarnwick;

namespace {

// Counts pixels with an alpha above 64, about a quarter of full opacity, so that the faint fringe
// of a smoothed stroke is not taken for ink. The image is in device pixels, so counts can be
// compared only between glyphs drawn at the same ratio.
int InkPixels(const QPixmap& pixmap)
{
    const QImage image = pixmap.toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 64 ? 1 : 0;
    return count;
}

} // namespace

// Nothing is shown on screen here: the frame choice and the glyphs are static calls, and only the
// counter test makes an animation object. Each function ending in _data fills the rows for the
// test of the same name, which then runs once per row.
class OkAnimationTest : public QObject {
    Q_OBJECT

private slots:
    void frame_choice_data()
    {
        QTest::addColumn<int>("animFrame");
        QTest::addColumn<bool>("okEnabled");
        QTest::addColumn<bool>("legalMove");
        QTest::addColumn<int>("swapMarks");
        QTest::addColumn<int>("frame");
        QTest::newRow("idle: the complete tick") << 2 << false << false << 0 << 0;
        QTest::newRow("legal move, OK enabled: running frame") << 2 << true << true << 0 << 2;
        QTest::newRow("legal move but OK disabled: complete tick") << 3 << false << true << 0 << 0;
        QTest::newRow("OK enabled, move not legal: complete tick") << 3 << true << false << 0 << 0;
        // One mark is enough by itself: the running frame shows although the move is not legal.
        QTest::newRow("a card marked: running frame") << 1 << true << false << 1 << 1;
        QTest::newRow("marks animate even with OK disabled") << 3 << false << false << 2 << 3;
        QTest::newRow("running frame 0 is the complete tick") << 0 << true << true << 0 << 0;
    }

    void frame_choice()
    {
        QFETCH(int, animFrame);
        QFETCH(bool, okEnabled);
        QFETCH(bool, legalMove);
        QFETCH(int, swapMarks);
        QFETCH(int, frame);
        QCOMPARE(TOkAnimation::ChooseFrame(animFrame, okEnabled, legalMove, swapMarks), frame);
    }

    void counter_starts_at_1_and_runs_on_every_tick()
    {
        // Tick gives the frame for the counter as it stands and then steps it, wrapping after 3.
        // From 1, four ticks show 1, 2, 3, 0 and leave the counter at 1 again.
        TOkAnimation animation;
        QCOMPARE(animation.AnimFrame(), 1);
        QList<int> shown;
        for (int i = 0; i < 4; ++i)
            shown << animation.Tick(true, true, 0);
        QCOMPARE(shown, (QList<int>{1, 2, 3, 0}));
        // While nothing can be committed the tick stays complete, but the counter advances.
        QCOMPARE(animation.Tick(false, false, 0), 0);
        // The two idle ticks both show frame 0 while the counter goes from 1 to 2 to 3, so the
        // marked tick that follows picks up at 3 and not at 1.
        QCOMPARE(animation.Tick(false, false, 0), 0);
        QCOMPARE(animation.AnimFrame(), 3);
        QCOMPARE(animation.Tick(false, false, 1), 3);
    }

    void glyphs_draw_the_tick_stroke_by_stroke()
    {
        // Frame numbers are not in drawing order: 1 is blank, 2 and 3 add strokes, and 0 is the
        // finished tick. The ink must therefore grow in the order 1, 2, 3, 0.
        const int empty = InkPixels(TOkAnimation::Glyph(1, true, 1.0));
        const int firstStroke = InkPixels(TOkAnimation::Glyph(2, true, 1.0));
        const int partial = InkPixels(TOkAnimation::Glyph(3, true, 1.0));
        const int complete = InkPixels(TOkAnimation::Glyph(0, true, 1.0));
        QCOMPARE(empty, 0);
        QVERIFY(firstStroke > 0);
        QVERIFY(partial > firstStroke);
        QVERIFY(complete > partial);
    }

    void complete_tick_is_red_when_enabled_and_grey_when_disabled()
    {
        // At ratio 1.0 the image is 16 by 16 device pixels, which is what lets the loops below use
        // 16 as a fixed bound.
        const QImage enabled = TOkAnimation::Glyph(0, true, 1.0).toImage();
        const QImage disabled = TOkAnimation::Glyph(0, false, 1.0).toImage();
        int red = 0;
        int coloured = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const QColor e = enabled.pixelColor(x, y);
                const QColor d = disabled.pixelColor(x, y);
                // Only fully opaque pixels are judged, since the blended ones at the edge of a
                // stroke say little about its colour.
                red += (e.alpha() == 255 && e.red() > 150 && e.green() < 80) ? 1 : 0;
                // In a grey the red and blue parts are about equal. A pixel of (200, 0, 0) differs
                // by 200 and would count, one of (128, 128, 128) differs by 0.
                coloured += (d.alpha() == 255 && qAbs(d.red() - d.blue()) > 40) ? 1 : 0;
            }
        QVERIFY(red > 10);
        QCOMPARE(coloured, 0);
    }

    void glyph_is_16_logical_pixels_at_any_density_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("ordinary screen") << 1.0;
        QTest::newRow("double density") << 2.0;
    }

    void glyph_is_16_logical_pixels_at_any_density()
    {
        QFETCH(qreal, ratio);
        const QPixmap glyph = TOkAnimation::Glyph(0, true, ratio);
        QCOMPARE(glyph.deviceIndependentSize().toSize(), QSize(16, 16));
        // width() is in device pixels, so it grows with the ratio, 16 at 1.0 and 32 at 2.0, while
        // deviceIndependentSize() divides the ratio out again and stays at 16.
        QCOMPARE(glyph.width(), qRound(16 * ratio));
    }
};

QTEST_MAIN(OkAnimationTest)
#include "OkAnimationTest.moc"
