#pragma once
// The statistics file as the window uses it: each finished game recorded, and
// "Statistics..." shown with its Reset. Any trouble with the file is told to
// the player and the game goes on. Without a folder no statistics are kept.

#include <QString>

namespace tarnwick {

class TWindowDialogs;
struct TGameRecord;
struct TStatisticsOutcome;

class TGameStatistics {
public:
    // The folder of the statistics file; empty keeps no statistics.
    void SetFolder(const QString& folder) { folder_ = folder; }
    const QString& Folder() const { return folder_; }

    void Record(const TGameRecord& record, TWindowDialogs& dialogs) const;
    // The dialog, its high-scoring tab first when `highFirst`; after a Reset it
    // comes back, empty, so the player sees it done.
    void Show(bool highFirst, TWindowDialogs& dialogs) const;

private:
    // Tells the player about a file set aside or a failed read or write (`failure` opens the message).
    static void Report(const TStatisticsOutcome& outcome, const QString& failure, TWindowDialogs& dialogs);

    QString folder_;
};

} // namespace tarnwick
