// The sound player: where it finds a wave file by bare name, and that missing,
// broken or unplayable sounds are silent and never stop the program, played
// into a device that discards; one test opens the machine's own. Also checks
// the game's own four sounds are short 16-bit PCM waves.

#include "Sound.h"

#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace tarnwick;

namespace {

// Runs with a fresh current directory and puts it back afterwards.
class TInDirectory {
public:
    explicit TInDirectory(const QString& dir) : old_(QDir::currentPath()) { QDir::setCurrent(dir); }
    ~TInDirectory() { QDir::setCurrent(old_); }

private:
    QString old_;
};

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray ShippedSound(const QString& name)
{
    QFile file(QStringLiteral(TARNWICK_TEST_SOUND_DIR "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// A device that takes every chunk at once and keeps nothing.
class TDiscardingSink : public TSoundSink {
public:
    bool Write(const std::int16_t* /*samples*/, std::size_t /*frames*/) override { return true; }
};

TSoundOutput::TSinkFactory Discard()
{
    return [] { return std::make_unique<TDiscardingSink>(); };
}

struct TWaveFormat {
    bool bValid = false;
    quint16 format = 0;
    quint16 channels = 0;
    quint32 rate = 0;
    quint16 bits = 0;
    quint32 dataBytes = 0;
};

// Reads a RIFF WAVE header chunk by chunk.
TWaveFormat ReadWave(const QByteArray& bytes)
{
    TWaveFormat wave;
    QDataStream in(bytes);
    in.setByteOrder(QDataStream::LittleEndian);
    char tag[4];
    quint32 size = 0;
    if (in.readRawData(tag, 4) != 4 || QByteArray(tag, 4) != "RIFF")
        return wave;
    in >> size;
    if (in.readRawData(tag, 4) != 4 || QByteArray(tag, 4) != "WAVE")
        return wave;
    bool haveFormat = false;
    while (!in.atEnd()) {
        if (in.readRawData(tag, 4) != 4)
            break;
        in >> size;
        const QByteArray id(tag, 4);
        if (id == "fmt ") {
            quint32 byteRate = 0;
            quint16 align = 0;
            in >> wave.format >> wave.channels >> wave.rate >> byteRate >> align >> wave.bits;
            in.skipRawData(static_cast<int>(size) - 16);
            haveFormat = true;
        } else if (id == "data") {
            wave.dataBytes = size;
            wave.bValid = haveFormat;
            break;
        } else {
            in.skipRawData(static_cast<int>(size));
        }
    }
    return wave;
}

} // namespace

class TSoundTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void locate_data();
    void locate();
    void currentDirectoryComesFirst();
    void buildTreeHasTheGameSounds();
    void soundLogNamesTheFileFound();
    void silentWhenNothingCanBeHeard_data();
    void silentWhenNothingCanBeHeard();
    void playingARealFileReturnsAtOnce();
    void everyGameSoundMissingIsSilence();
    void brokenFileFallsSilent_data();
    void brokenFileFallsSilent();
    void waveWithBrokenDataPlaysWithoutHarm();
    void shippedSoundsAreShortPcm_data();
    void shippedSoundsAreShortPcm();
};

void TSoundTest::initTestCase()
{
    qDebug("sound output device present: %s", TSound::HasOutputDevice() ? "yes" : "no");
}

void TSoundTest::locate_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("found");
    QTest::newRow("bare name of a file here") << "score.wav" << true;
    QTest::newRow("a file that is not there") << "nothere.wav" << false;
    QTest::newRow("empty name") << "" << false;
    QTest::newRow("a path into a subdirectory") << "sub/score.wav" << false;
    QTest::newRow("a path out of the directory") << "../score.wav" << false;
    QTest::newRow("an absolute path") << "/etc/hostname" << false;
    QTest::newRow("a Windows path") << "sub\\score.wav" << false;
    QTest::newRow("the directory itself") << "." << false;
    QTest::newRow("a directory by name") << "sub" << false;
}

void TSoundTest::locate()
{
    QFETCH(QString, name);
    QFETCH(bool, found);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    WriteFile(dir.filePath(QStringLiteral("score.wav")), ShippedSound(QStringLiteral("score.wav")));
    WriteFile(dir.filePath(QStringLiteral("sub/score.wav")), ShippedSound(QStringLiteral("score.wav")));
    const TInDirectory here(dir.path());
    TSound sound;
    sound.SetSearchDirs({});
    const QString path = sound.Locate(name);
    QCOMPARE(!path.isEmpty(), found);
    if (found)
        QCOMPARE(QFileInfo(path).canonicalFilePath(), QFileInfo(dir.filePath(name)).canonicalFilePath());
}

void TSoundTest::currentDirectoryComesFirst()
{
    QTemporaryDir here;
    QTemporaryDir installed;
    WriteFile(installed.filePath(QStringLiteral("whoops.wav")), ShippedSound(QStringLiteral("whoops.wav")));
    WriteFile(installed.filePath(QStringLiteral("score.wav")), ShippedSound(QStringLiteral("score.wav")));
    WriteFile(here.filePath(QStringLiteral("score.wav")), ShippedSound(QStringLiteral("score.wav")));
    const TInDirectory in(here.path());
    TSound sound;
    sound.SetSearchDirs({QStringLiteral("/nonexistent/dir"), installed.path()});
    QCOMPARE(QFileInfo(sound.Locate(QStringLiteral("score.wav"))).canonicalPath(),
             QFileInfo(here.path()).canonicalFilePath());
    QCOMPARE(QFileInfo(sound.Locate(QStringLiteral("whoops.wav"))).canonicalPath(),
             QFileInfo(installed.path()).canonicalFilePath());
}

void TSoundTest::buildTreeHasTheGameSounds()
{
    // From a directory without sounds, the default places still have all four.
    QTemporaryDir empty;
    const TInDirectory in(empty.path());
    const TSound sound;
    qDebug("searched after the current directory: %s", qPrintable(sound.SearchDirs().join(QStringLiteral(", "))));
    for (const char* name : {"yourmove.wav", "score.wav", "5cards.wav", "whoops.wav"})
        QVERIFY2(!sound.Locate(QString::fromLatin1(name)).isEmpty(), name);
}

void TSoundTest::soundLogNamesTheFileFound()
{
    // The log is how a test outside the program sees which installed file a
    // sound came from; it is written whether or not a device is there, and
    // not for a sound switched off.
    QTemporaryDir here;
    QTemporaryDir installed;
    WriteFile(installed.filePath(QStringLiteral("yourmove.wav")), ShippedSound(QStringLiteral("yourmove.wav")));
    const QString logName = here.filePath(QStringLiteral("sounds.log"));
    const TInDirectory in(here.path());
    qputenv("TARNWICK_SOUND_LOG", QFile::encodeName(logName));
    {
        TSound sound(true, Discard());
        sound.SetSearchDirs({installed.path()});
        sound.Play(QStringLiteral("yourmove.wav"));
        sound.Play(QStringLiteral("nothere.wav"));
        sound.SetEnabled(false);
        sound.Play(QStringLiteral("yourmove.wav"));
    }
    // A log that cannot be written (a folder by that name) changes nothing.
    qputenv("TARNWICK_SOUND_LOG", QFile::encodeName(here.path()));
    {
        TSound sound(false, Discard());
        sound.SetSearchDirs({installed.path()});
        QVERIFY(sound.Play(QStringLiteral("yourmove.wav")));
    }
    qunsetenv("TARNWICK_SOUND_LOG");

    QFile log(logName);
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString found = QFileInfo(installed.filePath(QStringLiteral("yourmove.wav"))).absoluteFilePath();
    QCOMPARE(QString::fromUtf8(log.readAll()),
             QStringLiteral("yourmove.wav\t") + found + QStringLiteral("\nnothere.wav\t-\n"));
}

void TSoundTest::silentWhenNothingCanBeHeard_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("missing file") << "nothere.wav" << true;
    QTest::newRow("a name with a path") << "../score.wav" << true;
    QTest::newRow("empty name") << "" << true;
    QTest::newRow("sound switched off") << "score.wav" << false;
}

void TSoundTest::silentWhenNothingCanBeHeard()
{
    QFETCH(QString, name);
    QFETCH(bool, enabled);
    QTemporaryDir empty;
    const TInDirectory in(empty.path());
    TSound sound(false, Discard());
    sound.SetEnabled(enabled);
    QVERIFY(!sound.Play(name));
    QVERIFY(!sound.Play(name));
}

void TSoundTest::playingARealFileReturnsAtOnce()
{
    QTemporaryDir empty;
    const TInDirectory in(empty.path());
    {
        // The player as the game makes it: without a device it stays quiet.
        TSound sound;
        QElapsedTimer clock;
        clock.start();
        const bool heard = sound.Play(QStringLiteral("yourmove.wav"));
        qDebug("default player: Play returned %s after %lld ms", heard ? "true" : "false",
               static_cast<long long>(clock.elapsed()));
        QCOMPARE(heard, TSound::HasOutputDevice());
    }
    {
        // Forced through the machine's sound back end even without a device: it
        // must neither block nor crash, also when asked again while playing and
        // when the player goes away mid-sound.
        TSound sound(false);
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < 5; ++i)
            QVERIFY(sound.Play(QStringLiteral("score.wav")));
        sound.Play(QStringLiteral("5cards.wav"));
        qDebug("forced player: six plays returned after %lld ms", static_cast<long long>(clock.elapsed()));
        sound.Play(QStringLiteral("whoops.wav"));
    }
}

void TSoundTest::everyGameSoundMissingIsSilence()
{
    // An installation that lost its sound files: nothing anywhere the player looks.
    QTemporaryDir empty;
    const TInDirectory in(empty.path());
    TSound sound(false, Discard());
    sound.SetSearchDirs({empty.path(), empty.filePath(QStringLiteral("gone"))});
    for (const char* name : {"yourmove.wav", "score.wav", "5cards.wav", "whoops.wav"}) {
        QVERIFY2(sound.Locate(QString::fromLatin1(name)).isEmpty(), name);
        QVERIFY2(!sound.Play(QString::fromLatin1(name)), name);
        QVERIFY2(!sound.Play(QString::fromLatin1(name)), name);
    }
    // A folder where a sound should be is no sound either.
    QVERIFY(QDir(empty.path()).mkdir(QStringLiteral("score.wav")));
    QVERIFY(!sound.Play(QStringLiteral("score.wav")));
}

void TSoundTest::brokenFileFallsSilent_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("plain text") << QByteArray("this is not a wave file, though it is named like one");
    QTest::newRow("a RIFF file of another kind") << QByteArray("RIFF\x24\0\0\0AVI LIST").leftJustified(200, '\0');
    QTest::newRow("a wave cut off in its header") << ShippedSound(QStringLiteral("score.wav")).left(30);
}

void TSoundTest::brokenFileFallsSilent()
{
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    WriteFile(dir.filePath(QStringLiteral("score.wav")), content);
    const TInDirectory in(dir.path());
    TSound sound(false, Discard());
    QVERIFY(!sound.Play(QStringLiteral("score.wav")));
    QVERIFY(!sound.Play(QStringLiteral("score.wav")));
}

void TSoundTest::waveWithBrokenDataPlaysWithoutHarm()
{
    // A proper header over garbage is played as the noise it is: playing
    // returns at once and the player goes away cleanly.
    QByteArray bytes = ShippedSound(QStringLiteral("whoops.wav")).left(44);
    bytes += QByteArray(4000, '\x7f');
    QTemporaryDir dir;
    WriteFile(dir.filePath(QStringLiteral("whoops.wav")), bytes);
    const TInDirectory in(dir.path());
    TSound sound(false, Discard());
    QCOMPARE(sound.Locate(QStringLiteral("whoops.wav")), dir.filePath(QStringLiteral("whoops.wav")));
    for (int i = 0; i < 3; ++i)
        QVERIFY(sound.Play(QStringLiteral("whoops.wav")));
}

void TSoundTest::shippedSoundsAreShortPcm_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("your move") << "yourmove.wav";
    QTest::newRow("score") << "score.wav";
    QTest::newRow("five cards") << "5cards.wav";
    QTest::newRow("whoops") << "whoops.wav";
}

void TSoundTest::shippedSoundsAreShortPcm()
{
    QFETCH(QString, name);
    const QByteArray bytes = ShippedSound(name);
    QVERIFY2(!bytes.isEmpty(), "sound missing from resources/sounds");
    const TWaveFormat wave = ReadWave(bytes);
    QVERIFY(wave.bValid);
    QCOMPARE(wave.format, quint16(1)); // PCM
    QCOMPARE(wave.bits, quint16(16));
    QVERIFY(wave.channels >= 1 && wave.channels <= 2);
    QVERIFY(wave.rate >= 8000);
    const double seconds = static_cast<double>(wave.dataBytes) / (wave.rate * wave.channels * 2.0);
    qDebug("%s: %.2f s at %u Hz", qPrintable(name), seconds, wave.rate);
    QVERIFY(seconds > 0.05);
    QVERIFY(seconds < 1.0);
}

QTEST_GUILESS_MAIN(TSoundTest)
#include "SoundTest.moc"
