// The sound path below TSound: wave files decoded into the one output format,
// the mixing thread (sounds overlap, a repeated sound starts over, a missing
// device is silence) and the real ALSA library behind its "null" device.
// Delays are printed, never asserted.

#include "SoundOutput.h"
#include "Sound.h"
#include "WaveFile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <cstring>
#include <mutex>
#include <thread>

using namespace tarnwick;
using namespace std::chrono_literals;

namespace {

// ---------------------------------------------------------------- writing waves

void Put(QByteArray& bytes, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

QByteArray Chunk(const char* id, const QByteArray& body)
{
    QByteArray chunk(id, 4);
    Put(chunk, static_cast<std::uint32_t>(body.size()), 4);
    chunk += body;
    if (body.size() % 2)
        chunk.append('\0');
    return chunk;
}

QByteArray Format(int tag, int channels, int rate, int bits)
{
    QByteArray fmt;
    Put(fmt, static_cast<std::uint32_t>(tag), 2);
    Put(fmt, static_cast<std::uint32_t>(channels), 2);
    Put(fmt, static_cast<std::uint32_t>(rate), 4);
    Put(fmt, static_cast<std::uint32_t>(rate * channels * bits / 8), 4);
    Put(fmt, static_cast<std::uint32_t>(channels * bits / 8), 2);
    Put(fmt, static_cast<std::uint32_t>(bits), 2);
    return fmt;
}

QByteArray Riff(const QByteArray& chunks)
{
    QByteArray riff("RIFF");
    Put(riff, static_cast<std::uint32_t>(chunks.size() + 4), 4);
    return riff + "WAVE" + chunks;
}

QByteArray Samples16(std::initializer_list<int> values)
{
    QByteArray data;
    for (int v : values)
        Put(data, static_cast<std::uint32_t>(static_cast<std::uint16_t>(v)), 2);
    return data;
}

QByteArray Float32(float value)
{
    std::uint32_t raw = 0;
    std::memcpy(&raw, &value, sizeof raw);
    QByteArray data;
    Put(data, raw, 4);
    return data;
}

QByteArray Extensible(int subFormat, int channels, int rate, int bits)
{
    QByteArray fmt = Format(0xFFFE, channels, rate, bits);
    Put(fmt, 22, 2); // extra bytes
    Put(fmt, static_cast<std::uint32_t>(bits), 2);
    Put(fmt, 3, 4); // channel mask: front left and right
    Put(fmt, static_cast<std::uint32_t>(subFormat), 2);
    fmt += QByteArray::fromHex("000000001000800000aa00389b71");
    return fmt;
}

std::optional<TPcm> Decode(const QByteArray& bytes)
{
    return DecodeWave(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

QByteArray ShippedSound(const char* name)
{
    QFile file(QStringLiteral(TARNWICK_TEST_SOUND_DIR "/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A sound whose left and right samples are 1, 2, 3 ... `frames`.
std::shared_ptr<const TPcm> Ramp(std::size_t frames)
{
    auto pcm = std::make_shared<TPcm>();
    for (std::size_t i = 1; i <= frames; ++i)
        pcm->Samples.insert(pcm->Samples.end(), 2, static_cast<std::int16_t>(i));
    return pcm;
}

std::shared_ptr<const TPcm> Constant(std::size_t frames, std::int16_t value)
{
    auto pcm = std::make_shared<TPcm>();
    pcm->Samples.assign(frames * TPcm::OutputChannels, value);
    return pcm;
}

// ---------------------------------------------------------------- a device that records

struct TRecording {
    std::mutex Mutex;
    std::vector<std::int16_t> Left; // the left channel of everything written
    int Opens = 0;
    int Writes = 0;
    std::chrono::steady_clock::time_point FirstSound{}; // first write with a sample not zero

    std::size_t Frames()
    {
        const std::lock_guard lock(Mutex);
        return Left.size();
    }
    std::vector<std::int16_t> Copy()
    {
        const std::lock_guard lock(Mutex);
        return Left;
    }
};

class TRecordingSink : public TSoundSink {
public:
    TRecordingSink(TRecording& recording, bool bPaced) : recording_(recording), bPaced_(bPaced) {}

    bool Write(const std::int16_t* samples, std::size_t frames) override
    {
        {
            const std::lock_guard lock(recording_.Mutex);
            ++recording_.Writes;
            for (std::size_t i = 0; i < frames; ++i) {
                recording_.Left.push_back(samples[i * TPcm::OutputChannels]);
                if (samples[i * TPcm::OutputChannels] != 0 &&
                    recording_.FirstSound == std::chrono::steady_clock::time_point{})
                    recording_.FirstSound = std::chrono::steady_clock::now();
            }
        }
        // Paced like a device playing in real time.
        if (bPaced_)
            std::this_thread::sleep_for(std::chrono::microseconds(frames * 1000000 / TPcm::OutputRate));
        return true;
    }

private:
    TRecording& recording_;
    bool bPaced_;
};

TSoundOutput::TSinkFactory Recorder(TRecording& recording, bool bPaced)
{
    return [&recording, bPaced]() -> std::unique_ptr<TSoundSink> {
        {
            const std::lock_guard lock(recording.Mutex);
            ++recording.Opens;
        }
        return std::make_unique<TRecordingSink>(recording, bPaced);
    };
}

bool WaitFor(const std::function<bool()>& condition, int ms = 5000)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > ms)
            return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

} // namespace

class TSoundOutputTest : public QObject {
    Q_OBJECT

private slots:
    void decodes_data();
    void decodes();
    void refuses_data();
    void refuses();
    void shippedSoundsDecodeAtTwiceTheirRate();

    void aSoundReachesTheDeviceWhole();
    void soundsOverlapAndAreClipped();
    void aRepeatedSoundStartsOver();
    void noDeviceIsSilenceAndIsNotRetriedAtEveryCall();
    void stopsPromptlyInTheMiddleOfASound();
    void playerGoesThroughTheOutput();
    void systemSoundLibrariesOpenOrDeclineQuickly();
    void alsaNullDevicePlays();
};

void TSoundOutputTest::decodes_data()
{
    QTest::addColumn<QByteArray>("wave");
    QTest::addColumn<QVector<int>>("left");
    QTest::addColumn<QVector<int>>("right");
    const QByteArray mono = Format(1, 1, 44100, 16);
    QTest::newRow("16-bit mono at the output rate is copied exactly")
        << Riff(Chunk("fmt ", mono) + Chunk("data", Samples16({1000, -1000, 32767, -32768})))
        << QVector<int>{1000, -1000, 32767, -32768} << QVector<int>{1000, -1000, 32767, -32768};
    QTest::newRow("16-bit stereo keeps its sides")
        << Riff(Chunk("fmt ", Format(1, 2, 44100, 16)) + Chunk("data", Samples16({100, -200, 300, -400})))
        << QVector<int>{100, 300} << QVector<int>{-200, -400};
    QTest::newRow("8-bit is unsigned around 128")
        << Riff(Chunk("fmt ", Format(1, 1, 44100, 8)) + Chunk("data", QByteArray::fromHex("80c000")))
        << QVector<int>{0, 16384, -32768} << QVector<int>{0, 16384, -32768};
    QTest::newRow("24-bit") << Riff(Chunk("fmt ", Format(1, 1, 44100, 24)) +
                                    Chunk("data", QByteArray::fromHex("000040")))
                            << QVector<int>{16384} << QVector<int>{16384};
    QTest::newRow("32-bit float, out of range clipped")
        << Riff(Chunk("fmt ", Format(3, 1, 44100, 32)) + Chunk("data", Float32(0.25f) + Float32(-4.0f)))
        << QVector<int>{8192, -32768} << QVector<int>{8192, -32768};
    QTest::newRow("a float that is not a number is silence")
        << Riff(Chunk("fmt ", Format(3, 1, 44100, 32)) + Chunk("data", Float32(std::nanf("")))) << QVector<int>{0}
        << QVector<int>{0};
    QTest::newRow("half the rate is stretched between neighbours")
        << Riff(Chunk("fmt ", Format(1, 1, 22050, 16)) + Chunk("data", Samples16({0, 1000})))
        << QVector<int>{0, 500, 1000, 1000} << QVector<int>{0, 500, 1000, 1000};
    QTest::newRow("four channels play their front pair")
        << Riff(Chunk("fmt ", Format(1, 4, 44100, 16)) + Chunk("data", Samples16({1, 2, 3, 4}))) << QVector<int>{1}
        << QVector<int>{2};
    QTest::newRow("the extensible header naming PCM")
        << Riff(Chunk("fmt ", Extensible(1, 2, 44100, 16)) + Chunk("data", Samples16({7, 8}))) << QVector<int>{7}
        << QVector<int>{8};
    QTest::newRow("other chunks, one of odd size, are stepped over")
        << Riff(Chunk("LIST", "abc") + Chunk("fmt ", mono) + Chunk("fact", "1234") + Chunk("data", Samples16({5})))
        << QVector<int>{5} << QVector<int>{5};
    QByteArray cut = Riff(Chunk("fmt ", mono) + Chunk("data", Samples16({9, 10, 11, 12})));
    cut.chop(3); // the last sample and a half are missing
    QTest::newRow("a data chunk cut short plays what is there") << cut << QVector<int>{9, 10} << QVector<int>{9, 10};
}

void TSoundOutputTest::decodes()
{
    QFETCH(QByteArray, wave);
    QFETCH(QVector<int>, left);
    QFETCH(QVector<int>, right);
    const std::optional<TPcm> pcm = Decode(wave);
    QVERIFY(pcm);
    QCOMPARE(static_cast<qsizetype>(pcm->Frames()), left.size());
    for (qsizetype i = 0; i < left.size(); ++i) {
        QCOMPARE(int(pcm->Samples[static_cast<std::size_t>(2 * i)]), left[i]);
        QCOMPARE(int(pcm->Samples[static_cast<std::size_t>(2 * i + 1)]), right[i]);
    }
}

void TSoundOutputTest::refuses_data()
{
    QTest::addColumn<QByteArray>("wave");
    const QByteArray data = Chunk("data", Samples16({1, 2}));
    QTest::newRow("nothing") << QByteArray();
    QTest::newRow("plain text") << QByteArray("RIFF, but only in words: this is text and no WAVE at all");
    QTest::newRow("a RIFF file of another kind") << QByteArray("RIFF\x24\0\0\0AVI LIST", 16).leftJustified(64, '\0');
    QTest::newRow("compressed (ADPCM)") << Riff(Chunk("fmt ", Format(2, 1, 44100, 4)) + data);
    QTest::newRow("12-bit samples") << Riff(Chunk("fmt ", Format(1, 1, 44100, 12)) + data);
    QTest::newRow("64-bit float") << Riff(Chunk("fmt ", Format(3, 1, 44100, 64)) + data);
    QTest::newRow("no channels") << Riff(Chunk("fmt ", Format(1, 0, 44100, 16)) + data);
    QTest::newRow("a rate of zero") << Riff(Chunk("fmt ", Format(1, 1, 0, 16)) + data);
    QTest::newRow("the extensible header naming something else")
        << Riff(Chunk("fmt ", Extensible(0x55, 2, 44100, 16)) + data);
    QTest::newRow("no format chunk") << Riff(data);
    QTest::newRow("the data before the format") << Riff(data + Chunk("fmt ", Format(1, 1, 44100, 16)));
    QTest::newRow("no data chunk") << Riff(Chunk("fmt ", Format(1, 1, 44100, 16)));
    QTest::newRow("an empty data chunk") << Riff(Chunk("fmt ", Format(1, 1, 44100, 16)) + Chunk("data", {}));
    QTest::newRow("less than one frame") << Riff(Chunk("fmt ", Format(1, 2, 44100, 16)) + Chunk("data", "ab"));
    QTest::newRow("a format chunk cut short") << Riff(Chunk("fmt ", Format(1, 1, 44100, 16))).left(30);
    QByteArray huge = Riff(Chunk("fmt ", Format(1, 1, 44100, 16)));
    huge += "data";
    Put(huge, 0xFFFFFFF0u, 4);
    QTest::newRow("a data size beyond the file and nothing in it") << huge;
}

void TSoundOutputTest::refuses()
{
    QFETCH(QByteArray, wave);
    QVERIFY(!Decode(wave));
}

void TSoundOutputTest::shippedSoundsDecodeAtTwiceTheirRate()
{
    for (const char* name : {"yourmove.wav", "score.wav", "5cards.wav", "whoops.wav"}) {
        const QByteArray bytes = ShippedSound(name);
        QVERIFY2(!bytes.isEmpty(), name);
        const std::optional<TPcm> pcm = Decode(bytes);
        QVERIFY2(pcm, name);
        // 22050 Hz mono, 16-bit, 44-byte header.
        const std::size_t inFrames = static_cast<std::size_t>(bytes.size() - 44) / 2;
        QCOMPARE(pcm->Frames(), 2 * inFrames);
        QCOMPARE(pcm->Samples[0], pcm->Samples[1]);
    }
}

void TSoundOutputTest::aSoundReachesTheDeviceWhole()
{
    TRecording recording;
    const auto sound = Ramp(3 * TSoundOutput::ChunkFrames + 7);
    std::chrono::steady_clock::time_point started;
    {
        TSoundOutput output(Recorder(recording, true));
        started = std::chrono::steady_clock::now();
        output.Start("ramp", sound);
        QVERIFY(WaitFor([&] { return recording.Frames() >= 4 * TSoundOutput::ChunkFrames; }));
        std::this_thread::sleep_for(30ms);
        QVERIFY(!output.IsUnavailable());
    }
    const std::vector<std::int16_t> left = recording.Copy();
    // Whole chunks: the sound, then silence to the end of its last chunk, and
    // nothing more while nothing plays.
    QCOMPARE(left.size(), 4 * TSoundOutput::ChunkFrames);
    for (std::size_t i = 0; i < left.size(); ++i)
        QCOMPARE(int(left[i]), i < sound->Frames() ? int(i + 1) : 0);
    QCOMPARE(recording.Opens, 1);
    qDebug("first sound: %.1f ms from the call to the device, opening it and starting the thread included",
           std::chrono::duration<double, std::milli>(recording.FirstSound - started).count());
}

void TSoundOutputTest::soundsOverlapAndAreClipped()
{
    TRecording recording;
    {
        TSoundOutput output(Recorder(recording, false));
        output.Start("a", Constant(TSoundOutput::ChunkFrames, 20000));
        output.Start("b", Constant(TSoundOutput::ChunkFrames / 2, 20000));
        output.Start("c", Constant(TSoundOutput::ChunkFrames / 4, -1000));
        QVERIFY(WaitFor([&] { return recording.Frames() >= TSoundOutput::ChunkFrames; }));
    }
    const std::vector<std::int16_t> left = recording.Copy();
    // All three were asked for before the device opened, so they start together.
    QCOMPARE(int(left[0]), 32767);                             // 39000 clipped
    QCOMPARE(int(left[TSoundOutput::ChunkFrames / 4]), 32767); // 40000 clipped
    QCOMPARE(int(left[TSoundOutput::ChunkFrames / 2]), 20000); // a alone
    QCOMPARE(int(left[TSoundOutput::ChunkFrames - 1]), 20000);
}

void TSoundOutputTest::aRepeatedSoundStartsOver()
{
    TRecording recording;
    const std::size_t length = 10 * TSoundOutput::ChunkFrames + 5;
    {
        TSoundOutput output(Recorder(recording, true));
        output.Start("ramp", Ramp(length));
        QVERIFY(WaitFor([&] { return recording.Frames() >= 3 * TSoundOutput::ChunkFrames; }));
        output.Start("ramp", Ramp(length));
        QVERIFY(WaitFor([&] {
            const auto left = recording.Copy();
            return left.size() > length && left.back() == 0;
        }));
    }
    const std::vector<std::int16_t> left = recording.Copy();
    int restarts = 0;
    for (std::size_t i = 1; i < left.size(); ++i) {
        QVERIFY2(left[i] <= static_cast<std::int16_t>(length), "the sound played over itself");
        if (left[i] == 1 && left[i - 1] != 0)
            ++restarts;
    }
    QCOMPARE(restarts, 1);
    QVERIFY(std::count(left.begin(), left.end(), static_cast<std::int16_t>(length)) == 1);
}

void TSoundOutputTest::noDeviceIsSilenceAndIsNotRetriedAtEveryCall()
{
    std::atomic<int> opens{0};
    TSoundOutput output([&opens]() -> std::unique_ptr<TSoundSink> {
        ++opens;
        return nullptr;
    });
    QVERIFY(!output.IsUnavailable());
    QElapsedTimer clock;
    clock.start();
    output.Start("a", Ramp(100));
    QVERIFY(WaitFor([&] { return output.IsUnavailable(); }));
    for (int i = 0; i < 20; ++i)
        output.Start("a", Ramp(100));
    std::this_thread::sleep_for(50ms);
    QCOMPARE(opens.load(), 1);
    qDebug("21 sounds without a device: %lld ms", static_cast<long long>(clock.elapsed()));
}

void TSoundOutputTest::stopsPromptlyInTheMiddleOfASound()
{
    TRecording recording;
    QElapsedTimer clock;
    {
        TSoundOutput output(Recorder(recording, true));
        output.Start("long", Constant(10 * TPcm::OutputRate, 100)); // ten seconds
        QVERIFY(WaitFor([&] { return recording.Frames() > 0; }));
        clock.start();
    }
    qDebug("a ten-second sound stopped after %lld ms", static_cast<long long>(clock.elapsed()));
    QVERIFY(recording.Frames() < static_cast<std::size_t>(TPcm::OutputRate));
}

void TSoundOutputTest::playerGoesThroughTheOutput()
{
    // What TSound hands on is the decoded file, in full.
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("score.wav")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(ShippedSound("score.wav"));
    file.close();
    const std::optional<TPcm> expected = Decode(ShippedSound("score.wav"));
    QVERIFY(expected);

    TRecording recording;
    {
        TSound sound(false, Recorder(recording, false));
        sound.SetSearchDirs({dir.path()});
        QElapsedTimer clock;
        clock.start();
        QVERIFY(sound.Play(QStringLiteral("score.wav")));
        qDebug("Play (reading and decoding the file) returned after %.2f ms",
               static_cast<double>(clock.nsecsElapsed()) / 1e6);
        QVERIFY(WaitFor([&] { return recording.Frames() >= expected->Frames(); }));
        std::this_thread::sleep_for(20ms);
    }
    const std::vector<std::int16_t> left = recording.Copy();
    for (std::size_t i = 0; i < expected->Frames(); ++i)
        QCOMPARE(left[i], expected->Samples[2 * i]);
    for (std::size_t i = expected->Frames(); i < left.size(); ++i)
        QCOMPARE(int(left[i]), 0);
}

void TSoundOutputTest::systemSoundLibrariesOpenOrDeclineQuickly()
{
    QElapsedTimer clock;
    clock.start();
    const bool opened = TSoundOutput::OpenSystemSink() != nullptr;
    qDebug("system sound: %s after %.1f ms (libraries loaded on the way); device seen beforehand: %s",
           opened ? "opened" : "none", static_cast<double>(clock.nsecsElapsed()) / 1e6,
           TSound::HasOutputDevice() ? "yes" : "no");
    clock.restart();
    const bool again = TSoundOutput::OpenSystemSink() != nullptr;
    qDebug("the second time: %.1f ms", static_cast<double>(clock.nsecsElapsed()) / 1e6);
    QCOMPARE(again, opened);
}

void TSoundOutputTest::alsaNullDevicePlays()
{
    // The real library and its real calls, into a device that discards.
    if (!TSoundOutput::OpenAlsaSink("null"))
        QSKIP("ALSA's null device cannot be opened here (libasound missing)");
    std::atomic<int> opens{0};
    {
        TSoundOutput output([&opens] {
            ++opens;
            return TSoundOutput::OpenAlsaSink("null");
        });
        const std::optional<TPcm> pcm = Decode(ShippedSound("whoops.wav"));
        QVERIFY(pcm);
        output.Start("whoops", std::make_shared<const TPcm>(*pcm));
        std::this_thread::sleep_for(100ms);
        output.Start("whoops", std::make_shared<const TPcm>(*pcm));
        std::this_thread::sleep_for(100ms);
        QVERIFY(!output.IsUnavailable());
    }
    QCOMPARE(opens.load(), 1);
}

QTEST_GUILESS_MAIN(TSoundOutputTest)
#include "SoundOutputTest.moc"
