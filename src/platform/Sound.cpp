#include "Sound.h"

#include <QAudioDevice>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace tarnwick {

namespace {

bool IsBareFileName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

// The back end never reports some broken files (an empty one, plain text): it
// keeps "loading" them for ever. A look at the RIFF header settles it first.
bool LooksLikeWave(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 44)
        return false;
    const QByteArray head = file.read(12);
    return head.size() == 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WAVE";
}

} // namespace

TSound::TSound(bool bNeedDevice) : dirs_(DefaultSearchDirs()), bNeedDevice_(bNeedDevice) {}

TSound::~TSound() = default;

QStringList TSound::DefaultSearchDirs()
{
    QStringList dirs;
#ifdef TARNWICK_SOUND_DIR
    dirs << QStringLiteral(TARNWICK_SOUND_DIR);
#endif
#ifdef TARNWICK_BUILD_SOUND_DIR
    dirs << QStringLiteral(TARNWICK_BUILD_SOUND_DIR);
#endif
    return dirs;
}

bool TSound::HasOutputDevice()
{
    return !QMediaDevices::defaultAudioOutput().isNull();
}

QString TSound::Locate(const QString& fileName) const
{
    if (!IsBareFileName(fileName))
        return {};
    QStringList places{QDir::currentPath()};
    places << dirs_;
    for (const QString& dir : places) {
        const QFileInfo file(QDir(dir), fileName);
        if (file.isFile() && file.isReadable())
            return file.absoluteFilePath();
    }
    return {};
}

bool TSound::Play(const QString& fileName)
{
    if (!bEnabled_)
        return false;
    // Without a device the sound back end only warns at every call; stay quiet.
    if (bNeedDevice_ && !HasOutputDevice())
        return false;
    const QString path = Locate(fileName);
    if (path.isEmpty() || !LooksLikeWave(path))
        return false;
    auto& effect = effects_[path];
    if (!effect) {
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl::fromLocalFile(path));
    }
    if (effect->status() == QSoundEffect::Error)
        return false;
    // A sound asked for again starts over, as each change to the board is news.
    if (effect->isPlaying())
        effect->stop();
    effect->play();
    return true;
}

} // namespace tarnwick
