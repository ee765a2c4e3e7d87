#pragma once
// The program's command line: --deal N, --help and --version. Read before the
// window system is opened, so help and version need no display.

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
};

// `arguments` as main() has them, the program's name first.
TCommandLine ParseCommandLine(const QStringList& arguments);

} // namespace tarnwick
