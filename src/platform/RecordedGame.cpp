#include "RecordedGame.h"

#include "game/TutorialPlayback.h"

#include <QFile>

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
constexpr qint64 MaxFileSize = 16 * 1024 * 1024;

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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        game.Problem = Failed(QStringLiteral("%1 (%2)").arg(file.errorString(), path));
        return game;
    }
    if (file.size() > MaxFileSize) {
        game.Problem = Failed(QStringLiteral("%1 is too large").arg(path));
        return game;
    }
    // Read in pieces: asked for the largest size at once, QIODevice sets that
    // much aside first, 16 MB for every opening of a file of a few bytes.
    QByteArray bytes;
    char piece[64 * 1024];
    for (;;) {
        const qint64 got = file.read(piece, sizeof piece);
        if (got < 0) {
            game.Problem = Failed(QStringLiteral("%1 (%2)").arg(file.errorString(), path));
            return game;
        }
        if (got == 0)
            break;
        bytes.append(piece, static_cast<qsizetype>(got));
        if (bytes.size() > MaxFileSize) {
            game.Problem = Failed(QStringLiteral("%1 is too large").arg(path));
            return game;
        }
    }
    std::string error;
    if (!ParseTutorialFrames(bytes.toStdString(), game.Frames, error))
        game.Problem = Failed(QStringLiteral("%1: %2").arg(path, QString::fromStdString(error)));
    return game;
}

} // namespace tarnwick
