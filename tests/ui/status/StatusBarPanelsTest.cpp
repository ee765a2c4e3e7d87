// The status bar: three panels at their widths, the time panel drawn in
// title-bar colours on the player's turn and in button colours otherwise, and
// the embossed notice.

#include "status/StatusBarPanels.h"

#include <QImage>
#include <QPixmap>
#include <QTest>

using namespace tarnwick;

// Checks the status bar through its getters and through its painted pixels. Geometry and texts are
// asked of the bar directly, while the colour tests draw it into an image with Render and search
// the area PanelRect gives for the expected colours. Expected colours come from the bar's own
// palette, so the tests hold whatever colour scheme is active. A fresh bar is built for each run,
// so no text or turn carries over.
class StatusBarTest : public QObject {
    Q_OBJECT

private:
    // Resizes first so that the panels lie where PanelRect will report them, then grabs the
    // widget, which paints it without a window on screen. Callers use PanelRect's coordinates as
    // pixel coordinates, which takes a device pixel ratio of 1.
    static QImage Render(TStatusBarPanels& bar)
    {
        bar.resize(TStatusBarPanels::BarWidth, TStatusBarPanels::BarHeight);
        return bar.grab().toImage();
    }

private slots:
    void panels_lie_left_to_right_at_their_widths_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        // Left is the first pixel of a panel and right the first one after it: 0 + 500 = 500, 500
        // + 140 = 640, and the last panel takes the 152 left up to 792.
        QTest::newRow("0 hint, 500 wide") << 0 << 0 << 500;
        QTest::newRow("1 time, 140 wide") << 1 << 500 << 640;
        QTest::newRow("2 notice, to the bar's end") << 2 << 640 << 792;
    }

    void panels_lie_left_to_right_at_their_widths()
    {
        QFETCH(int, index);
        QFETCH(int, left);
        QFETCH(int, right);
        TStatusBarPanels bar;
        bar.resize(TStatusBarPanels::BarWidth, TStatusBarPanels::BarHeight);
        const QRect area = bar.PanelRect(index);
        // Inside the panel's bevel and the two pixels between panels.
        QVERIFY(area.left() > left && area.left() <= left + 2);
        // QRect::right() is the last pixel inside. For the time panel it may be 636 to 639, while
        // left may be 501 or 502.
        QVERIFY(area.right() < right && area.right() >= right - 4);
        QVERIFY(area.height() >= 15);
    }

    void bar_is_23_pixels_high_without_a_size_grip()
    {
        TStatusBarPanels bar;
        // Nothing resizes or shows the bar first, so the height has to be in place after
        // construction.
        QCOMPARE(bar.height(), 23);
        QVERIFY(!bar.isSizeGripEnabled());
    }

    void panel_texts_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::newRow("hint") << 0 << QStringLiteral(" Undo the current move");
        QTest::newRow("time") << 1 << QStringLiteral("Time Left: 29 seconds");
    }

    void panel_texts()
    {
        QFETCH(int, index);
        QFETCH(QString, text);
        TStatusBarPanels bar;
        if (index == 0)
            bar.SetHintText(text);
        else
            bar.SetTimeText(text);
        QCOMPARE(bar.PanelText(index), text);
        // The notice stands in panel 2 from construction, and setting either other text leaves it
        // alone.
        QCOMPARE(bar.PanelText(2), QString::fromLatin1(TStatusBarPanels::Notice));
    }

    void time_panel_colours_follow_the_turn_data()
    {
        QTest::addColumn<bool>("playersTurn");
        // Roles are passed as int, which a test table takes without registration, and cast back to
        // ColorRole for the lookup.
        QTest::addColumn<int>("fillRole");
        QTest::addColumn<int>("textRole");
        QTest::newRow("player's turn: title-bar colours")
            << true << int(QPalette::Highlight) << int(QPalette::HighlightedText);
        QTest::newRow("waiting: button colours") << false << int(QPalette::Button) << int(QPalette::ButtonText);
    }

    void time_panel_colours_follow_the_turn()
    {
        QFETCH(bool, playersTurn);
        QFETCH(int, fillRole);
        QFETCH(int, textRole);
        TStatusBarPanels bar;
        bar.SetTimeText(QStringLiteral("UNLIMITED TIME"));
        bar.SetPlayersTurn(playersTurn);
        const QPalette pal = bar.palette();
        // Asks for the Active group by name, so the expected colour stays the same though the
        // bar's window never becomes active here.
        QCOMPARE(bar.TimePanelBackground(), pal.color(QPalette::Active, QPalette::ColorRole(fillRole)));
        QCOMPARE(bar.TimePanelForeground(), pal.color(QPalette::Active, QPalette::ColorRole(textRole)));

        const QImage image = Render(bar);
        const QRect area = bar.PanelRect(1);
        // A corner of the panel is fill; somewhere in its middle the text is drawn in the text colour.
        QCOMPARE(QColor(image.pixel(area.left() + 1, area.top() + 1)).rgb(), bar.TimePanelBackground().rgb());
        // One exact match is enough: smoothed glyph edges blend with the fill, so many text pixels
        // have neither colour.
        bool textSeen = false;
        for (int x = area.left(); x <= area.right() && !textSeen; ++x)
            for (int y = area.top(); y <= area.bottom() && !textSeen; ++y)
                textSeen = QColor(image.pixel(x, y)).rgb() == bar.TimePanelForeground().rgb();
        QVERIFY(textSeen);
    }

    void notice_is_embossed_in_light_shadow_and_black()
    {
        TStatusBarPanels bar;
        const QImage image = Render(bar);
        const QRect area = bar.PanelRect(2);
        const QPalette pal = bar.palette();
        bool black = false;
        bool light = false;
        bool shadow = false;
        for (int x = area.left(); x <= area.right(); ++x)
            for (int y = area.top(); y <= area.bottom(); ++y) {
                // Going through QColor drops the alpha of the pixel, leaving only red, green and
                // blue to decide.
                const QRgb rgb = QColor(image.pixel(x, y)).rgb();
                black = black || rgb == QColor(Qt::black).rgb();
                light = light || rgb == pal.color(QPalette::Light).rgb();
                shadow = shadow || rgb == pal.color(QPalette::Dark).rgb();
            }
        // Each flag stays set once its colour has been met, so the order and amount of the three
        // colours don't matter, only that none is absent.
        QVERIFY(black);
        QVERIFY(light);
        QVERIFY(shadow);
    }
};

QTEST_MAIN(StatusBarTest)
#include "StatusBarPanelsTest.moc"
