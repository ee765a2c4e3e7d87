// Tarnwick Solitaire: checks the screen, creates the main window and runs the
// message loop.

#include "MainWindow.h"
#include "ScreenCheck.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (!tarnwick::TScreenCheck::Confirm(QGuiApplication::primaryScreen()))
        return 0;

    QApplication::setApplicationName(QStringLiteral("Tarnwick"));
    QGuiApplication::setDesktopFileName(QStringLiteral("tarnwick"));

    tarnwick::TMainWindow Form1;
    Form1.SetAskForSettings(true);
    Form1.PlaceOnScreen(Form1.screen());
    Form1.show();
    Form1.activateWindow();
    // Without a window manager the window may never be activated; the first
    // game must start all the same. A start already under way ignores this.
    QTimer::singleShot(0, &Form1, &tarnwick::TMainWindow::FormActivate);
    return QApplication::exec();
}
