#pragma once
// The program's command line: --deal N, --help and --version. Read before the
// window system is opened, so help and version need no display.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace tarnwick {

struct TCommandLine {
    enum TAction { Play, ShowHelp, ShowVersion, Refuse };
    TAction Action = Play;
    std::optional<std::uint64_t> Deal; // the first game's deal number
    QString Text;                      // the help or version text, or why the line was refused
    QString Platform;                  // Qt's -platform, if given
};

// `arguments` as main() has them, the program's name first.
TCommandLine ParseCommandLine(const QStringList& arguments);

// The line to print when the window system cannot be reached, before Qt is
// asked (it aborts then): `platform` is QT_QPA_PLATFORM or -platform, the
// other two the environment's. Empty when a display may be there.
QString NoDisplayReason(const QString& platform, const QByteArray& display, const QByteArray& waylandDisplay);

} // namespace tarnwick
