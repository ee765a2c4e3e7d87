// Tarnwick Solitaire: reads the command line, checks the screen, creates the
// main window and runs the message loop.

#include "CommandLine.h"
#include "MainWindow.h"
#include "ScreenCheck.h"
#include "StatisticsFile.h"

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationVersion(QStringLiteral(TARNWICK_VERSION));
    // Before the window system opens: help and version work without a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const tarnwick::TCommandLine line = tarnwick::ParseCommandLine(arguments);
    if (line.Action != tarnwick::TCommandLine::Play) {
        const bool refused = line.Action == tarnwick::TCommandLine::Refuse;
        std::fputs(line.Text.toLocal8Bit().constData(), refused ? stderr : stdout);
        if (refused)
            std::fputs("\nTry \"tarnwick --help\" for the options.\n", stderr);
        return refused ? 2 : 0;
    }

    QApplication app(argc, argv);
    if (!tarnwick::TScreenCheck::Confirm(QGuiApplication::primaryScreen()))
        return 0;

    QApplication::setApplicationName(QStringLiteral("Tarnwick"));
    QGuiApplication::setDesktopFileName(QStringLiteral(TARNWICK_APP_ID));

    tarnwick::TMainWindow Form1;
    Form1.SetAskForSettings(true);
    Form1.SetStatisticsFolder(QFile::decodeName(tarnwick::TStatisticsFile::DefaultFolder().c_str()));
    if (line.Deal)
        Form1.SetNextDeal(*line.Deal);
    Form1.PlaceOnScreen(Form1.screen());
    Form1.show();
    Form1.activateWindow();
    // Without a window manager the window may never be activated; the first
    // game must start all the same. A start already under way ignores this.
    QTimer::singleShot(0, &Form1, &tarnwick::TMainWindow::FormActivate);
    return QApplication::exec();
}
