// Tarnwick Solitaire: reads the command line, checks the screen, creates the
// main window and runs the message loop.

#include "SavedGameFile.h"
#include "StatisticsFile.h"
#include "TerminationSignal.h"
#include "app/CommandLine.h"
#include "app/ScreenCheck.h"
#include "controls/UiFonts.h"
#include "window/MainWindow.h"

#include <QApplication>
#include <QFile>
#include <QList>
#include <QScreen>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <tuple>
#include <utility>

namespace {

// What Qt says while the application object is made, held back: when the
// display cannot be opened it ends in a fatal message, and the player gets one
// line instead of Qt's paragraph and an abort.
QtMessageHandler qtHandler = nullptr;
QList<std::tuple<QtMsgType, QString>> heldBack;

void HoldBackUntilStarted(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtFatalMsg) {
        heldBack.append({type, message});
        return;
    }
    QString cause = heldBack.isEmpty() ? message : std::get<1>(heldBack.constFirst());
    cause = cause.section(QLatin1Char('\n'), 0, 0);
    std::fprintf(stderr, "tarnwick: cannot open a display (%s)\n", cause.toLocal8Bit().constData());
    std::_Exit(1);
}

} // namespace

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

    const QString platform = line.Platform.isEmpty() ? QString::fromLocal8Bit(qgetenv("QT_QPA_PLATFORM"))
                                                     : line.Platform;
    if (const QString reason = tarnwick::NoDisplayReason(platform, qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"));
        !reason.isEmpty()) {
        std::fprintf(stderr, "%s\n", reason.toLocal8Bit().constData());
        return 1;
    }
    qtHandler = qInstallMessageHandler(HoldBackUntilStarted);
    QApplication app(argc, argv);
    qInstallMessageHandler(qtHandler);
    for (const auto& [type, message] : std::as_const(heldBack))
        if (qtHandler)
            qtHandler(type, QMessageLogContext(), message);
    if (!tarnwick::TScreenCheck::Confirm(QGuiApplication::primaryScreen()))
        return 0;

    QApplication::setApplicationName(QStringLiteral("Tarnwick"));
    // Message boxes, menus and the small boxes in the face of the game's own dialogs.
    QApplication::setFont(tarnwick::ApplicationFont());
    QGuiApplication::setDesktopFileName(QStringLiteral(TARNWICK_APP_ID));

    tarnwick::TMainWindow Form1;
    Form1.SetAskForSettings(true);
    Form1.SetStatisticsFolder(QFile::decodeName(tarnwick::TStatisticsFile::DefaultFolder().c_str()));
    Form1.SetSavedGameFolder(QFile::decodeName(tarnwick::TSavedGameFile::DefaultFolder().c_str()));

    // The game in progress outlives the session's end, a logout's SIGHUP and a
    // SIGTERM: written at once, then the program ends as if closed. A dialog
    // that is up ends with the event loops.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &Form1,
                     [&Form1](QSessionManager&) { Form1.SaveGameNow(); });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &Form1, &tarnwick::TMainWindow::SaveGameNow);
    if (const tarnwick::TFileResult installed = tarnwick::TTerminationSignal::Install(); !installed)
        std::fprintf(stderr, "tarnwick: termination signals will not save the game: %s\n", installed.Reason().c_str());
    std::unique_ptr<QSocketNotifier> terminated;
    if (tarnwick::TTerminationSignal::ReadEnd() >= 0) {
        terminated = std::make_unique<QSocketNotifier>(tarnwick::TTerminationSignal::ReadEnd(), QSocketNotifier::Read);
        QObject::connect(terminated.get(), &QSocketNotifier::activated, &Form1, [&Form1] {
            if (tarnwick::TTerminationSignal::Take() == 0)
                return;
            Form1.SaveAndClose();
            QCoreApplication::exit(0);
        });
    }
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
