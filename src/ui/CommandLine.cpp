/*
 * Turns the argument list into one TCommandLine: what to do, the text to show and perhaps a deal
 * number. The options are declared, the list is parsed, and then the checks run in a fixed order,
 * where the first that applies decides. Nothing is printed and the program is not ended here; the
 * caller acts on the result.
 */
#include "CommandLine.h"

#include "game/DealNumber.h"

#include <QCommandLineParser>
#include <QCoreApplication>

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
    // These are declared with a value so that "Fusion" in "-style Fusion" is taken with its
    // option. Left over, it would count as an unexpected argument and be refused.
    for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin", "display", "style",
                             "stylesheet", "qwindowgeometry", "qwindowicon", "qwindowtitle", "session"}) {
        QCommandLineOption qt(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        qt.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(qt);
    }
    // These stand alone; declared with a value, they would swallow the argument after them.
    for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
        QCommandLineOption qt{QString::fromLatin1(name)};
        qt.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(qt);
    }

    TCommandLine line;
    const QString program = QStringLiteral("tarnwick");
    // parse() reports a failure to its caller, whereas process() would print the message and end
    // the program itself.
    if (!parser.parse(arguments)) {
        line.Action = TCommandLine::Refuse;
        line.Text = program + QStringLiteral(": ") + parser.errorText();
        return line;
    }
    // Help is checked before the version and stray arguments, so "--help --version" shows the
    // help.
    if (parser.isSet(help)) {
        line.Action = TCommandLine::ShowHelp;
        // The usage line names the program as it is installed, whatever path started it.
        line.Text = parser.helpText();
        const qsizetype end = line.Text.indexOf(QLatin1Char('\n'));
        // Replaces the first line up to its line break, which stays.
        line.Text.replace(0, end, QStringLiteral("Usage: ") + program + QStringLiteral(" [options]"));
        return line;
    }
    if (parser.isSet(version)) {
        line.Action = TCommandLine::ShowVersion;
        line.Text = QStringLiteral("Tarnwick Solitaire ") + QCoreApplication::applicationVersion() + QLatin1Char('\n');
        return line;
    }
    if (!parser.positionalArguments().isEmpty()) {
        line.Action = TCommandLine::Refuse;
        line.Text = program + QStringLiteral(": unexpected argument \"") + parser.positionalArguments().constFirst() +
                    QStringLiteral("\"");
        return line;
    }
    if (parser.isSet(deal)) {
        const std::string text = parser.value(deal).toStdString();
        line.Deal = ParseDealNumber(text);
        // Tests whether a number was parsed, not its value, so deal 0 is accepted.
        if (!line.Deal) {
            line.Action = TCommandLine::Refuse;
            line.Text = program + QStringLiteral(": --deal ") + parser.value(deal) + QStringLiteral(": ") +
                        QString::fromStdString(DealNumberProblem(text));
            return line;
        }
    }
    // Action is still Play here, and Deal is empty unless --deal was given.
    return line;
}

} // namespace tarnwick
