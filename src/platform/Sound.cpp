#include "Sound.h"

#include "FileStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tarnwick {

namespace {

bool IsBareFileName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

// Our sounds are a few tens of kilobytes; a file far bigger under one of their
// names is not read into memory.
constexpr std::size_t MaxWaveBytes = 16 * 1024 * 1024;

} // namespace

TSound::TSound(bool bNeedDevice) : TSound(bNeedDevice, TSoundOutput::OpenSystemSink) {}

TSound::TSound(bool bNeedDevice, TSoundOutput::TSinkFactory sinks)
    : sinks_(std::move(sinks)), dirs_(DefaultSearchDirs()), bNeedDevice_(bNeedDevice)
{
}

TSound::~TSound() = default;

QStringList TSound::DefaultSearchDirs()
{
    // Relative to the program first, so that a copy installed under another
    // prefix, or a build tree, plays its own sounds rather than another
    // installation's. /proc works before any application object exists.
    QStringList dirs;
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    const QDir programDir = QFileInfo(program).absoluteDir();
#ifdef TARNWICK_SOUND_DIR_FROM_PROGRAM
    if (!program.isEmpty())
        dirs << QDir::cleanPath(programDir.filePath(QStringLiteral(TARNWICK_SOUND_DIR_FROM_PROGRAM)));
#endif
#ifdef TARNWICK_SOUND_DIR
    dirs << QStringLiteral(TARNWICK_SOUND_DIR);
#endif
#ifdef TARNWICK_BUILD_SOUND_DIR_FROM_PROGRAM
    if (!program.isEmpty())
        dirs << QDir::cleanPath(programDir.filePath(QStringLiteral(TARNWICK_BUILD_SOUND_DIR_FROM_PROGRAM)));
#endif
    dirs.removeDuplicates();
    return dirs;
}

bool TSound::HasOutputDevice()
{
    // A pulse server (PulseAudio or PipeWire) named or at its usual socket,
    // else an ALSA playback device.
    if (!qEnvironmentVariableIsEmpty("PULSE_SERVER"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/pulse/native")))
        return true;
    return !QDir(QStringLiteral("/dev/snd")).entryList({QStringLiteral("pcmC*D*p")}, QDir::System).isEmpty();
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
    const QString path = Locate(fileName);
    LogPlay(fileName, path);
    if (bNeedDevice_ && (!HasOutputDevice() || (output_ && output_->IsUnavailable())))
        return false;
    if (path.isEmpty())
        return false;
    std::shared_ptr<const TPcm> pcm = Load(path);
    if (!pcm)
        return false;
    if (!output_)
        output_ = std::make_unique<TSoundOutput>(sinks_);
    // A sound asked for again starts over, as each change to the board is news.
    output_->Start(path.toStdString(), std::move(pcm));
    return true;
}

void TSound::LogPlay(const QString& fileName, const QString& path)
{
    // Read at each sound, so a test can point it at a file of its own; the
    // file is opened for the line only, and a log that cannot be written is
    // no reason to stay silent.
    const QString logName = qEnvironmentVariable("TARNWICK_SOUND_LOG");
    if (logName.isEmpty())
        return;
    QFile log(logName);
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;
    log.write(
        (fileName + QLatin1Char('\t') + (path.isEmpty() ? QStringLiteral("-") : path) + QLatin1Char('\n')).toUtf8());
}

std::shared_ptr<const TPcm> TSound::Load(const QString& path)
{
    if (const auto known = waves_.find(path); known != waves_.end())
        return known->second;
    const TFileResult file = ReadWholeFile(QFile::encodeName(path).toStdString(), MaxWaveBytes);
    if (!file)
        return nullptr;
    std::optional<TPcm> pcm = DecodeWave(file.Bytes());
    if (!pcm)
        return nullptr;
    auto shared = std::make_shared<const TPcm>(std::move(*pcm));
    waves_.emplace(path, shared);
    return shared;
}

} // namespace tarnwick
