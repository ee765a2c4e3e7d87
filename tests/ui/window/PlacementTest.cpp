// Where the main window opens, on three offscreen screens side by side (see
// Window.cmake): centred on the screen it opens on, at the size it has once
// shown (menu bar included), or at the top left corner of a screen 600 high.

#include "window/MainWindow.h"

#include <QMenuBar>
#include <QScreen>
#include <QTest>

using namespace tarnwick;

namespace {

QScreen* Screen(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

} // namespace

class PlacementTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::screens().size(), 3);
        QVERIFY(Screen(QStringLiteral("large")) && Screen(QStringLiteral("small")) && Screen(QStringLiteral("middle")));
        QCOMPARE(Screen(QStringLiteral("large"))->geometry(), QRect(0, 0, 1280, 1024));
        QCOMPARE(Screen(QStringLiteral("small"))->geometry(), QRect(1280, 0, 800, 600));
        QCOMPARE(Screen(QStringLiteral("middle"))->geometry(), QRect(2080, 0, 1024, 768));
    }

    void opens_on_its_screen_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("topLeft");
        QTest::newRow("1280 x 1024: centred") << "large" << false;
        QTest::newRow("800 x 600: top left corner") << "small" << true;
        QTest::newRow("1024 x 768, right of the others: centred on it") << "middle" << false;
    }

    void opens_on_its_screen()
    {
        QFETCH(QString, screen);
        QFETCH(bool, topLeft);
        QScreen* target = Screen(screen);
        const QRect area = target->geometry();

        TMainWindow window(11);
        window.PlaceOnScreen(target);
        const QPoint placed = window.pos();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QCOMPARE(window.size(),
                 QSize(TMainWindow::ClientWidth, TMainWindow::ClientHeight + window.menuBar()->height()));
        // The offscreen screen draws a frame around windows: the frame is centred.
        const QSize size = window.frameGeometry().size();
        const QPoint expected = topLeft ? area.topLeft()
                                        : area.topLeft() + QPoint((area.width() - size.width()) / 2,
                                                                  (area.height() - size.height()) / 2);
        qDebug("window %dx%d at (%d, %d) on %s", size.width(), size.height(), window.frameGeometry().x(),
               window.frameGeometry().y(), qPrintable(target->name()));
        QCOMPARE(window.frameGeometry().topLeft(), expected);
        // Showing it moved it nowhere.
        QCOMPARE(window.pos(), placed);
        QCOMPARE(window.screen(), target);
    }

    void the_window_of_573_rows_opens_at_244_225_on_1280_by_1024()
    {
        TMainWindow window(12);
        window.PlaceOnScreen(Screen(QStringLiteral("large")));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (window.height() != 573)
            QSKIP("the menu bar here is not 19 pixels high");
        // The frame around it is as wide on each side.
        QCOMPARE(window.geometry(), QRect(244, 225, 792, 573));
    }
};

QTEST_MAIN(PlacementTest)
#include "PlacementTest.moc"
