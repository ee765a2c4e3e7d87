// Starting and ending: the screen check before any window exists, where the
// window is placed, the product web address, and closing the window.

#include "BoxAnswer.h"
#include "FakeWindowDialogs.h"
#include "WindowProbe.h"

#include "WebPage.h"
#include "app/ScreenCheck.h"
#include "art/CardArt.h"
#include "art/LogoArt.h"
#include "art/PremiumPalette.h"
#include "dialogs/QtWindowDialogs.h"
#include "tabletop/BoardWidget.h"
#include "window/MainWindow.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

using namespace tarnwick;
using namespace tarnwick::test;

// Checks the start and the end of the program, partly through the static functions of the screen
// check and partly on real windows. No window is shared between tests: each makes its own, and a
// slot whose name ends in _data fills the table that its namesake runs through row by row. Tests
// that need a running game show the window, wait until it is exposed and call FormActivate before
// they look at squares or timers. The high contrast test runs two windows in turn, with the
// settings file as the link between them.
class StartTest : public QObject {
    Q_OBJECT

private slots:
    // Each row that expects a warning breaks just one limit, so a failure names the limit at
    // fault: 599 high comes with 32 bits, and 8 bits per pixel with 1280 x 1024. The first row
    // sits exactly on all three limits and must pass, so the limits themselves are allowed.
    void screen_check_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("depth");
        QTest::addColumn<bool>("warn");
        QTest::newRow("exactly 800 x 600 at 16 bits") << 800 << 600 << 16 << false;
        QTest::newRow("1024 x 768 at 24 bits") << 1024 << 768 << 24 << false;
        QTest::newRow("799 pixels wide") << 799 << 600 << 16 << true;
        QTest::newRow("599 pixels high") << 800 << 599 << 32 << true;
        QTest::newRow("8 bits per pixel") << 1280 << 1024 << 8 << true;
        QTest::newRow("15 bits per pixel") << 800 << 600 << 15 << true;
    }

    void screen_check()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, depth);
        QFETCH(bool, warn);
        QCOMPARE(TScreenCheck::NeedsWarning(width, height, depth), warn);
    }

    void warning_text_is_two_lines()
    {
        QCOMPARE(TScreenCheck::WarningText(),
                 QStringLiteral(
                     "You must be running in at least 800x600 16 bit graphics mode.\r\nDo you wish to continue?"));
    }

    void the_warning_asks_only_for_a_screen_that_falls_short_data()
    {
        QTest::addColumn<bool>("goodScreen");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<int>("asked");
        QTest::addColumn<bool>("goOn");
        // The offscreen screen is 800 x 800 at 32 bits; no screen at all falls
        // short of every requirement.
        QTest::newRow("a good screen") << true << false << 0 << true;
        QTest::newRow("no screen, Yes goes on") << false << true << 1 << true;
        QTest::newRow("no screen, No ends the program") << false << false << 1 << false;
    }

    // The lambda takes the place of the box and counts its calls, so both the result and the
    // asking can be checked. The good screen is paired with the answer false and still expects
    // true, which shows that the answer plays no part there. With a null screen the result is
    // simply the answer given.
    void the_warning_asks_only_for_a_screen_that_falls_short()
    {
        QFETCH(bool, goodScreen);
        QFETCH(bool, answer);
        QFETCH(int, asked);
        QFETCH(bool, goOn);
        int n = 0;
        const QScreen* screen = goodScreen ? QGuiApplication::primaryScreen() : nullptr;
        QCOMPARE(TScreenCheck::Confirm(screen,
                                       [&] {
                                           ++n;
                                           return answer;
                                       }),
                 goOn);
        QCOMPARE(n, asked);
    }

    void the_warning_box_goes_on_unless_told_no_data()
    {
        AddBoxAnswerRows(QMessageBox::Yes, QMessageBox::No, "No", QMessageBox::No);
    }

    // The box comes back unshown, so its properties are read first and the row's answer is applied
    // last. The button is compared as an int because the closedWith column holds ints.
    void the_warning_box_goes_on_unless_told_no()
    {
        QFETCH(TBoxAnswer, answer);
        QFETCH(int, closedWith);
        const std::unique_ptr<QMessageBox> box = TScreenCheck::WarningBox();
        QCOMPARE(box->parent(), nullptr);
        QCOMPARE(box->windowTitle(), QStringLiteral("Tarnwick"));
        QCOMPARE(box->text(), TScreenCheck::WarningText());
        QCOMPARE(box->icon(), QMessageBox::Warning);
        QCOMPARE(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(int(answer(*box)), closedWith);
    }

    // Only 600 itself gives the corner; the row for 601 catches a limit that is one pixel too
    // generous.
    void top_left_only_on_a_screen_600_high_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("topLeft");
        QTest::newRow("600") << 600 << true;
        QTest::newRow("601") << 601 << false;
        QTest::newRow("768") << 768 << false;
    }

    void top_left_only_on_a_screen_600_high()
    {
        QFETCH(int, height);
        QFETCH(bool, topLeft);
        QCOMPARE(TScreenCheck::PlaceAtTopLeft(height), topLeft);
    }

    void window_is_centred_on_a_larger_screen()
    {
        TMainWindow window(3);
        const QScreen* screen = QGuiApplication::primaryScreen();
        window.PlaceOnScreen(screen);
        const QRect area = screen->geometry();
        // One pixel of slack is needed because QRect::center works in whole pixels. An area 800
        // wide that starts at 0 ends at 799 and has its centre at 399, so a frame of odd width
        // cannot share the exact middle.
        QVERIFY(qAbs(window.frameGeometry().center().x() - area.center().x()) <= 1);
        QVERIFY(qAbs(window.frameGeometry().center().y() - area.center().y()) <= 1);
    }

    void logo_and_icon_come_after_the_first_frame()
    {
        TMainWindow window(4);
        const auto* logo = window.findChild<QLabel*>(QStringLiteral("LogoImage"));
        QVERIFY(logo);
        // The label exists from construction on but must still be empty here; a picture made in
        // the constructor would fail this check.
        QVERIFY(logo->pixmap().isNull());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The picture may come later than the exposure, so this keeps the event loop running and
        // tries again until the picture is there or the wait runs out. The size below is in device
        // independent pixels and so holds on a scaled screen too.
        QTRY_VERIFY(!logo->pixmap().isNull());
        QCOMPARE(logo->pixmap().deviceIndependentSize().toSize(), QSize(TLogoArt::LogoWidth, TLogoArt::LogoHeight));
        QVERIFY(window.windowIcon().availableSizes().contains(QSize(256, 256)));
    }

    void shipped_icon_pictures_are_the_drawn_icon()
    {
        // The built-in pictures are made by tarnwick_icons from IconImage; a
        // change to the drawing must be followed by scripts/make-icons.sh.
        const QIcon icon = TLogoArt::AppIcon();
        for (int size : TLogoArt::IconSizes) {
            const QImage shipped(TLogoArt::IconResource(size));
            QVERIFY2(!shipped.isNull(), qPrintable(TLogoArt::IconResource(size)));
            const QImage drawn = TLogoArt::IconImage(size).convertToFormat(QImage::Format_ARGB32);
            const QImage read = shipped.convertToFormat(QImage::Format_ARGB32);
            // The sizes must agree before the loops below read the same x and y from both
            // pictures.
            QCOMPARE(read.size(), QSize(size, size));
            // Glyphs may be drawn a shade differently with other fonts installed.
            qint64 difference = 0;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x) {
                    const QRgb a = read.pixel(x, y);
                    const QRgb b = drawn.pixel(x, y);
                    difference += qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b)) +
                                  qAbs(qAlpha(a) - qAlpha(b));
                }
            // The sum covers four channels of each pixel, hence the division by 4 x size x size. A
            // picture 16 pixels square would have 1024 values, so its total difference would have
            // to stay under 4096.
            const double mean = static_cast<double>(difference) / (4.0 * size * size);
            QVERIFY2(mean < 4.0, qPrintable(QStringLiteral("%1 px: mean difference %2").arg(size).arg(mean)));
            QVERIFY(icon.availableSizes().contains(QSize(size, size)));
        }
    }

    void product_address_is_a_fixed_https_page()
    {
        // Strict mode rejects an address with badly escaped characters, where the default tolerant
        // mode would mend it and hide the mistake.
        const QUrl url(TWebPage::Address(), QUrl::StrictMode);
        QVERIFY(url.isValid());
        QCOMPARE(url.scheme(), QStringLiteral("https"));
        QCOMPARE(url.host(), QStringLiteral("tarnwick.example.org"));
        QVERIFY(url.query().isEmpty());
    }

    void without_a_browser_the_address_is_shown_to_copy()
    {
        // The offscreen screen opens no browser, as a desktop without one.
        TMainWindow window(5);
        TFakeWindowDialogs dialogs;
        window.SetDialogs(dialogs);
        QAction* web = window.findChild<QAction*>(QStringLiteral("ViewOurWebPage1"));
        QVERIFY(web);
        web->trigger();
        // Comparing the whole list also shows that the address was offered just once.
        QCOMPARE(dialogs.WebAddresses, QStringList{TWebPage::Address()});
    }

    void the_address_box_lets_the_address_be_copied()
    {
        QWidget window;
        const std::unique_ptr<QMessageBox> box = TQtWindowDialogs::WebAddressBox(TWebPage::Address(), &window);
        QCOMPARE(box->parentWidget(), &window);
        QCOMPARE(box->objectName(), QStringLiteral("WebAddressBox"));
        QVERIFY2(box->text().contains(TWebPage::Address()), qPrintable(box->text()));
        QVERIFY(box->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));
        QCOMPARE(box->standardButtons(), QMessageBox::Ok);
        // Return must press OK, the only button, so the box can be left without a mouse.
        QCOMPARE(PressOn(*box, Qt::Key_Return), QMessageBox::Ok);
    }

    void high_contrast_switch_redraws_the_squares_and_is_kept()
    {
        QTemporaryDir config;
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        // The redirection comes before the first window is made, so that the settings are kept in
        // an empty temporary folder and not in the user's own.
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        const QColor rose = TPremiumPalette::SuitColour(2, true);
        // Counts the pixels that match the high contrast colour exactly. The image list is looked
        // up again on each call, so a call after the switch sees the squares as they are then.
        const auto roseIn = [&rose](const TMainWindow& window) {
            const TImageList* squares = window.findChild<TBoardWidget*>()->ImageLists().BoardImageList;
            const QImage heartsQueen = squares->Image(3 + 8 + 2);
            int n = 0;
            for (int y = 0; y < heartsQueen.height(); ++y)
                for (int x = 0; x < heartsQueen.width(); ++x)
                    n += heartsQueen.pixelColor(x, y) == rose ? 1 : 0;
            return n;
        };
        {
            TMainWindow window(5);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            window.FormActivate();
            QAction* item = window.findChild<QAction*>(QStringLiteral("HighContrast1"));
            QVERIFY(item && item->isCheckable() && !item->isChecked());
            QCOMPARE(item->text(), QStringLiteral("High Contrast &Board"));
            QCOMPARE(roseIn(window), 0);
            item->trigger();
            QVERIFY(HighContrastSwitchOf(window)->IsOn());
            QVERIFY(roseIn(window) > 10);
            window.Exit1Click();
        }
        // The first window is already destroyed here. Comparing the whole text shows that no other
        // setting was written; trimmed drops the final line end.
        QFile ini(config.filePath(QStringLiteral("Tarnwick.ini")));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(ini.readAll()).trimmed(), QStringLiteral("[Tarnwick]\nHighContrast=1"));
        {
            // The next run starts with it.
            TMainWindow window(5);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            window.FormActivate();
            QVERIFY(window.findChild<QAction*>(QStringLiteral("HighContrast1"))->isChecked());
            QVERIFY(roseIn(window) > 10);
            window.Exit1Click();
        }
        qputenv("XDG_CONFIG_HOME", oldConfig);
    }

    void exit_closes_the_window_and_stops_the_timers()
    {
        TMainWindow window(5);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.FormActivate();
        // The timer must be seen running first, or the check after closing would also pass for one
        // that never started.
        QVERIFY(WindowTimer(window, "AnimateTimer")->isActive());
        window.Exit1Click();
        QVERIFY(!window.isVisible());
        QVERIFY(!WindowTimer(window, "AnimateTimer")->isActive());
        QVERIFY(!WindowTimer(window, "CountDownTimer")->isActive());
        QVERIFY(!WindowTimer(window, "AnimTimer")->isActive());
    }
};

QTEST_MAIN(StartTest)
#include "StartTest.moc"
