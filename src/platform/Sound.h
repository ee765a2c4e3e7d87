#pragma once
// Plays the game's wave files by bare file name, asynchronously. The file is
// looked for in the current directory, then in the sound directory where the
// program is installed, then in the build tree's beside the program. A missing
// or unreadable file, a name with a path in it, or a machine without a sound
// device is silence, never an error. With TARNWICK_SOUND_LOG naming a file,
// each sound due (switched on, with or without a device) appends a line to it:
// the name, a tab, and the file found or "-".

#include "SoundOutput.h"

#include <QString>
#include <QStringList>

#include <map>
#include <memory>

namespace tarnwick {

class TSound {
public:
    // bNeedDevice false tries to play even where no output device is seen
    // (tests use it to exercise the player on machines without sound).
    explicit TSound(bool bNeedDevice = true);
    // Plays into the sinks `sinks` makes instead of the machine's sound system.
    TSound(bool bNeedDevice, TSoundOutput::TSinkFactory sinks);
    ~TSound();
    TSound(const TSound&) = delete;
    TSound& operator=(const TSound&) = delete;

    // Starts the sound and returns at once. False when nothing will be heard.
    bool Play(const QString& fileName);
    // The file Play would open, or an empty string.
    QString Locate(const QString& fileName) const;

    // The directories searched after the current one.
    QStringList SearchDirs() const { return dirs_; }
    void SetSearchDirs(const QStringList& dirs) { dirs_ = dirs; }
    void SetEnabled(bool enabled) { bEnabled_ = enabled; }
    bool IsEnabled() const { return bEnabled_; }

    // A sound server or a playback device is there to be tried (nothing is
    // loaded or opened to find out).
    static bool HasOutputDevice();
    static QStringList DefaultSearchDirs();

private:
    std::shared_ptr<const TPcm> Load(const QString& path);
    static void LogPlay(const QString& fileName, const QString& path);

    std::map<QString, std::shared_ptr<const TPcm>> waves_; // by full path
    TSoundOutput::TSinkFactory sinks_;
    std::unique_ptr<TSoundOutput> output_; // made with the first sound
    QStringList dirs_;
    bool bNeedDevice_;
    bool bEnabled_ = true;
};

} // namespace tarnwick
