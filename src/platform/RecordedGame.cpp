#include "RecordedGame.h"

#include "FileStore.h"
#include "game/TutorialPlayback.h"

#include <QFile>
#include <QResource>

#include <cerrno>
#include <string>

static void InitRecordedGameResource()
{
    // The resource lives in a static library, where nothing else would pull it
    // in; registered once.
    static const bool registered = [] {
        Q_INIT_RESOURCE(tutorial);
        return true;
    }();
    (void)registered;
}

namespace tarnwick {

namespace {

// A recorded game of 75 boards is about 0.7 MB; anything far beyond that is not one.
constexpr std::size_t MaxFileSize = 16 * 1024 * 1024;

QString Failed(const QString& reason)
{
    return QStringLiteral("The recorded game could not be loaded: %1.").arg(reason);
}

} // namespace

QString RecordedGamePath()
{
    return QStringLiteral(":/tutorial/Tutorial.twk");
}

TRecordedGame LoadRecordedGame(const QString& path)
{
    InitRecordedGameResource();
    TRecordedGame game;
    std::string bytes;
    if (path.startsWith(QLatin1Char(':'))) {
        // Built into the program: bytes in memory, never a file.
        const QResource resource(path);
        if (!resource.isValid()) {
            game.Problem = Failed(QStringLiteral("No such file or directory (%1)").arg(path));
            return game;
        }
        const QByteArray data = resource.uncompressedData();
        bytes.assign(data.constData(), static_cast<std::size_t>(data.size()));
    } else {
        TFileResult read = ReadWholeFile(QFile::encodeName(path).toStdString(), MaxFileSize);
        if (!read) {
            game.Problem = read.Errno() == EFBIG
                               ? Failed(QStringLiteral("%1 is too large").arg(path))
                               : Failed(QStringLiteral("%1 (%2)").arg(QString::fromStdString(read.Reason()), path));
            return game;
        }
        bytes = read.TakeBytes();
    }
    if (bytes.size() > MaxFileSize) {
        game.Problem = Failed(QStringLiteral("%1 is too large").arg(path));
        return game;
    }
    std::string error;
    if (!ParseTutorialFrames(bytes, game.Frames, error))
        game.Problem = Failed(QStringLiteral("%1: %2").arg(path, QString::fromStdString(error)));
    return game;
}

} // namespace tarnwick
