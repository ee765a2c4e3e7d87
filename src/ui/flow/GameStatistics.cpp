/*
 * Connects the statistics file with the window's dialogs. Record() and Show() build a file object
 * from the folder at each use, so a new folder counts from the next call, and both pass their
 * outcomes to Report(). Show() reads the records once and then works on that list.
 */
#include "flow/GameStatistics.h"

#include "StatisticsFile.h"
#include "dialogs/WindowDialogs.h"

#include <QFile>

namespace tarnwick {

void TGameStatistics::Record(const TGameRecord& record, TWindowDialogs& dialogs) const
{
    if (folder_.isEmpty())
        return;
    const TStatisticsFile file(QFile::encodeName(folder_).toStdString());
    Report(file.Append(record), QStringLiteral("This game could not be added to the statistics."), dialogs);
}

void TGameStatistics::Show(bool highFirst, TWindowDialogs& dialogs) const
{
    std::vector<TGameRecord> games;
    const std::string folder = QFile::encodeName(folder_).toStdString();
    if (!folder.empty()) {
        const TStatisticsOutcome outcome = TStatisticsFile(folder).Read(games);
        Report(outcome, QStringLiteral("The statistics could not be read."), dialogs);
        if (!outcome.bOk)
            return;
    }
    // Reset empties the list first, so the next pass summarizes no games. Without a folder that is
    // all; otherwise the file is cleared too, and a failure ends the loop rather than show an
    // emptiness the file does not have.
    while (dialogs.ShowStatistics(Summarize(games), highFirst) == TStatisticsForm::TChoice::Reset) {
        games.clear();
        if (folder.empty())
            continue;
        const TStatisticsOutcome outcome = TStatisticsFile(folder).Clear();
        Report(outcome, QStringLiteral("The statistics could not be cleared."), dialogs);
        if (!outcome.bOk)
            break;
    }
}

void TGameStatistics::Report(const TStatisticsOutcome& outcome, const QString& failure, TWindowDialogs& dialogs)
{
    using TKind = TWindowDialogs::TMessageKind;
    // Tested apart from bOk: both messages can appear, this one first.
    if (!outcome.SetAsidePath.empty())
        dialogs.ShowMessage(TKind::Warning, QString::fromStdString(SetAsideNotice(outcome)));
    if (!outcome.bOk)
        dialogs.ShowMessage(TKind::Warning, failure + QStringLiteral("\n\n") + QString::fromStdString(outcome.Error));
}

} // namespace tarnwick
