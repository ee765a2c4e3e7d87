/*
 * Turns the argument list into a single decision for the program: play, show a text, or refuse
 * with a reason. ParseCommandLine first declares its own options and Qt's, then checks in a fixed
 * order: parse errors, leftover arguments, help, version and last the deal number. The first check
 * that applies fills the result and returns, so Text belongs to one outcome. NoDisplayReason is a
 * separate check on the platform name and the display variables, and an empty answer from it means
 * that a display may be there.
 */
#include "app/CommandLine.h"

#include "game/DealNumber.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <limits>

namespace tarnwick {

TCommandLine ParseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Tarnwick Solitaire: place cards on the board in poker hands to score."));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    const QCommandLineOption deal(QStringLiteral("deal"),
                                  QStringLiteral("Deal the first game from deal number <N> "
                                                 "(0 to 18446744073709551615), after the setup dialog."),
                                  QStringLiteral("N"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(deal);
    // Qt's own options ("-platform offscreen", "-style Fusion" ...) are the
    // application object's to read; they are let through, unlisted.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin", "display", "style",
                             "stylesheet", "qwindowgeometry", "qwindowicon", "qwindowtitle", "session"}) {
        // The value name makes the parser take the next word as the option's value; otherwise
        // "offscreen" in "-platform offscreen" would count as a leftover argument.
        QCommandLineOption qt(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        qt.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(qt);
    }
    // These take no value, so the word after them is judged by itself.
    for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
        QCommandLineOption qt{QString::fromLatin1(name)};
        qt.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(qt);
    }

    TCommandLine line;
    // Returns a copy of the filled result, so a check can leave with "return refuse(...)".
    const auto refuse = [&line](const QString& reason) {
        line.Action = TCommandLine::Refuse;
        line.Text = QStringLiteral("tarnwick: ") + reason;
        return line;
    };
    const QString dealWanted = QStringLiteral("--deal needs a deal number, 0 to ") +
                               QString::number(std::numeric_limits<std::uint64_t>::max());
    if (!parser.parse(arguments)) {
        // Qt's sentences in our words, so every refusal reads alike.
        if (!parser.unknownOptionNames().isEmpty()) {
            // The dashes are put back by length: "x" becomes "-x" and "foo" becomes "--foo".
            const QString name = parser.unknownOptionNames().constFirst();
            return refuse(QStringLiteral("unknown option \"") + (name.size() == 1 ? "-" : "--") + name +
                          QStringLiteral("\""));
        }
        // With unknown names dealt with, an error that quotes the deal option is taken as a
        // missing value.
        if (parser.errorText().contains(QStringLiteral("'deal'")) ||
            parser.errorText().contains(QStringLiteral("'--deal'")))
            return refuse(dealWanted);
        return refuse(parser.errorText());
    }
    // Anything left over is refused before help or version is shown, so a
    // mistyped line never passes for a right one.
    if (!parser.positionalArguments().isEmpty())
        return refuse(QStringLiteral("unexpected argument \"") + parser.positionalArguments().constFirst() +
                      QStringLiteral("\""));
    // Help wins when both help and version are given.
    if (parser.isSet(help)) {
        line.Action = TCommandLine::ShowHelp;
        // The usage line names the program as it is installed, whatever path started it.
        line.Text = parser.helpText();
        const qsizetype end = line.Text.indexOf(QLatin1Char('\n'));
        // Replaces the text up to, but not including, the first line break, so the option list
        // stays as Qt formatted it.
        line.Text.replace(0, end, QStringLiteral("Usage: tarnwick [options]"));
        return line;
    }
    if (parser.isSet(version)) {
        line.Action = TCommandLine::ShowVersion;
        line.Text = QStringLiteral("Tarnwick Solitaire ") + QCoreApplication::applicationVersion() +
                    QStringLiteral("\n(the program's version; \"v1.0n\" in the window's caption names the edition "
                                   "of the game it plays)\n");
        return line;
    }
    line.Platform = parser.value(QStringLiteral("platform"));
    if (parser.isSet(deal)) {
        const std::string text = parser.value(deal).toStdString();
        line.Deal = ParseDealNumber(text);
        // No value means the text was not accepted as a deal number; blank text gets the general
        // sentence, other text its own reason.
        if (!line.Deal) {
            if (parser.value(deal).trimmed().isEmpty())
                return refuse(dealWanted);
            // The dialog's sentence, as a clause of ours.
            QString problem = QString::fromStdString(DealNumberProblem(text));
            problem[0] = problem[0].toLower();
            if (problem.endsWith(QLatin1Char('.')))
                problem.chop(1);
            return refuse(QStringLiteral("--deal ") + parser.value(deal) + QStringLiteral(": ") + problem);
        }
    }
    return line;
}

QString NoDisplayReason(const QString& platform, const QByteArray& display, const QByteArray& waylandDisplay)
{
    // "offscreen", "vnc", "eglfs" ... need no display server, and Qt's default
    // (empty) is xcb; a list such as "wayland;xcb" is tried in order.
    const QStringList names = platform.isEmpty() ? QStringList{QStringLiteral("xcb")}
                                                 : platform.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // One entry that may work is enough for an empty answer. With "wayland;xcb" and DISPLAY alone
    // set, the first entry fails and the second one returns.
    for (const QString& entry : names) {
        // A platform name may carry arguments after a colon; "eglfs:x" is compared as "eglfs".
        const QString name = entry.section(QLatin1Char(':'), 0, 0);
        if (name == QLatin1String("xcb")) {
            if (!display.isEmpty())
                return {};
        } else if (name.startsWith(QLatin1String("wayland"))) {
            if (!waylandDisplay.isEmpty())
                return {};
        } else {
            return {};
        }
    }
    return QStringLiteral("tarnwick: cannot open a display (neither DISPLAY nor WAYLAND_DISPLAY is set)");
}

} // namespace tarnwick
