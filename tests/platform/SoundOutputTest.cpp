// The sound path below TSound: wave files decoded into the one output format,
// the mixing (sounds overlap, a repeated sound starts over, a missing device is
// silence and an idle one is closed) run by the test on a clock of its own, the
// thread stopping in the middle of a sound, and the real ALSA library behind
// its "null" device. Nothing waits for real time.

#include "SoundOutput.h"
#include "Sound.h"
#include "WaveFile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

using namespace tarnwick;
using namespace std::chrono_literals;

namespace {

// ---------------------------------------------------------------- writing waves

void Put(QByteArray& bytes, std::uint32_t value, int size)
{
    // The lowest byte goes out first, as RIFF expects, whatever the machine's own order: 0x1234 in
    // two bytes becomes 34 12. The size must not exceed 4, since the shift would then reach the
    // width of the value.
    for (int i = 0; i < size; ++i)
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

QByteArray Chunk(const char* id, const QByteArray& body)
{
    // Exactly four characters of the id are taken, so a shorter name must carry its own padding,
    // as "fmt " does.
    QByteArray chunk(id, 4);
    // The size counts the body alone, not the pad byte added below. "abc" gives a size field of 3
    // in a chunk of 4 + 4 + 3 + 1 = 12 bytes, and a reader has to step over the pad by itself.
    Put(chunk, static_cast<std::uint32_t>(body.size()), 4);
    chunk += body;
    if (body.size() % 2)
        chunk.append('\0');
    return chunk;
}

// Builds the 16-byte body of a plain format chunk, and the order of the Put calls is the layout of
// the file. The values are not checked, so the refusal tests can ask for zero channels or 12-bit
// samples.
QByteArray Format(int tag, int channels, int rate, int bits)
{
    QByteArray fmt;
    Put(fmt, static_cast<std::uint32_t>(tag), 2);
    Put(fmt, static_cast<std::uint32_t>(channels), 2);
    Put(fmt, static_cast<std::uint32_t>(rate), 4);
    // Bytes per second, then bytes per frame, both derived from the other fields: 16-bit mono at
    // 44100 gives 88200 and 2.
    Put(fmt, static_cast<std::uint32_t>(rate * channels * bits / 8), 4);
    Put(fmt, static_cast<std::uint32_t>(channels * bits / 8), 2);
    Put(fmt, static_cast<std::uint32_t>(bits), 2);
    return fmt;
}

QByteArray Riff(const QByteArray& chunks)
{
    QByteArray riff("RIFF");
    // The extra 4 covers the "WAVE" tag, which the RIFF size includes. The sizes are fixed here,
    // so a file shortened afterwards still claims its full length, which the tests of cut files
    // depend on.
    Put(riff, static_cast<std::uint32_t>(chunks.size() + 4), 4);
    return riff + "WAVE" + chunks;
}

QByteArray Samples16(std::initializer_list<int> values)
{
    QByteArray data;
    // Negative samples become their 16-bit two's complement pattern before they are written: -1000
    // is 0xFC18 and is stored as 18 FC.
    for (int v : values)
        Put(data, static_cast<std::uint32_t>(static_cast<std::uint16_t>(v)), 2);
    return data;
}

QByteArray Float32(float value)
{
    // The bits of the float are copied, not its value converted, and then written low byte first
    // like other fields: 0.25 is 0x3E800000 and is stored as 00 00 80 3E.
    std::uint32_t raw = 0;
    std::memcpy(&raw, &value, sizeof raw);
    QByteArray data;
    Put(data, raw, 4);
    return data;
}

QByteArray Extensible(int subFormat, int channels, int rate, int bits)
{
    QByteArray fmt = Format(0xFFFE, channels, rate, bits);
    // This must equal the number of bytes that follow it: 2 for the bits, 4 for the mask, 2 for
    // the sub-format and 14 for the rest of its identifier. With the 16 bytes from Format and this
    // field, the body is 40 bytes long.
    Put(fmt, 22, 2); // extra bytes
    Put(fmt, static_cast<std::uint32_t>(bits), 2);
    Put(fmt, 3, 4); // channel mask: front left and right
    Put(fmt, static_cast<std::uint32_t>(subFormat), 2);
    fmt += QByteArray::fromHex("000000001000800000aa00389b71");
    return fmt;
}

std::optional<TPcm> Decode(const QByteArray& bytes)
{
    // The length is passed explicitly because wave data is full of zero bytes, which would end a C
    // string. The view only borrows the bytes, so they have to outlive the call.
    return DecodeWave(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

QByteArray ShippedSound(const char* name)
{
    QFile file(QStringLiteral(TARNWICK_TEST_SOUND_DIR "/") + QLatin1String(name));
    // A file that cannot be opened comes back empty. The callers notice either by testing for that
    // or because Decode then yields nothing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A sound whose left and right samples are 1, 2, 3 ... `frames`.
std::shared_ptr<const TPcm> Ramp(std::size_t frames)
{
    // Each value is its frame number plus one, written twice for left and right: Ramp(3) holds 1 1
    // 2 2 3 3. A recorded sample therefore tells which frame was played, and 0 can only be
    // silence. This holds while the frame count fits a 16-bit sample, at most 32767.
    auto pcm = std::make_shared<TPcm>();
    for (std::size_t i = 1; i <= frames; ++i)
        pcm->Samples.insert(pcm->Samples.end(), 2, static_cast<std::int16_t>(i));
    return pcm;
}

std::shared_ptr<const TPcm> Constant(std::size_t frames, std::int16_t value)
{
    auto pcm = std::make_shared<TPcm>();
    // The length is in frames, so it is multiplied by the channel count to get the number of
    // interleaved samples.
    pcm->Samples.assign(frames * TPcm::OutputChannels, value);
    return pcm;
}

// ---------------------------------------------------------------- a device that records

struct TRecording {
    // Guards the fields below. When the output has its own thread, the sink appends on that thread
    // while the test reads; the tests that drive the output themselves read the counters without
    // it.
    std::mutex Mutex;
    std::condition_variable Grew;
    std::vector<std::int16_t> Left; // the left channel of everything written
    int Opens = 0;
    int Closes = 0;

    std::size_t Frames()
    {
        const std::lock_guard lock(Mutex);
        return Left.size();
    }
    std::vector<std::int16_t> Copy()
    {
        // The copy is made under the lock, so the caller can walk through it while the device goes
        // on writing.
        const std::lock_guard lock(Mutex);
        return Left;
    }
    // For a device written on the output's own thread; the bound is only for a test that fails.
    bool WaitForFrames(std::size_t frames)
    {
        std::unique_lock lock(Mutex);
        // The condition is checked before the first wait, so frames that arrived earlier count
        // too. The result is false only if the frames are still missing when the time is up.
        return Grew.wait_for(lock, 20s, [&] { return Left.size() >= frames; });
    }
};

class TRecordingSink : public TSoundSink {
public:
    explicit TRecordingSink(TRecording& recording) : recording_(recording) {}
    // A device counts as closed when its sink is destroyed. The recording is only referenced, so a
    // test declares it before the output that owns the sink, to have it destroyed after.
    ~TRecordingSink() override
    {
        const std::lock_guard lock(recording_.Mutex);
        ++recording_.Closes;
    }

    bool Write(const std::int16_t* samples, std::size_t frames) override
    {
        {
            const std::lock_guard lock(recording_.Mutex);
            // Samples are interleaved, so stepping by the channel count picks the left one of each
            // frame.
            for (std::size_t i = 0; i < frames; ++i)
                recording_.Left.push_back(samples[i * TPcm::OutputChannels]);
        }
        // The lock is released first, so a woken test does not run straight into a mutex that is
        // still held.
        recording_.Grew.notify_all();
        return true;
    }

private:
    TRecording& recording_;
};

TSoundOutput::TSinkFactory Recorder(TRecording& recording)
{
    // Every call makes a fresh sink on the same recording, so samples written after a reopening
    // follow the earlier ones, and Opens counts the factory calls.
    return [&recording]() -> std::unique_ptr<TSoundSink> {
        {
            const std::lock_guard lock(recording.Mutex);
            ++recording.Opens;
        }
        return std::make_unique<TRecordingSink>(recording);
    };
}

// The output as the tests run it: on the test's thread, on a clock the test moves.
struct TManualOutput {
    // The clock function keeps a pointer to this object, so the object must stay where it was
    // built and must not be copied or moved.
    explicit TManualOutput(TSoundOutput::TSinkFactory sinks)
        : Output(std::move(sinks), TSoundOutput::TRunning::ByTheCaller, [this] { return Now; })
    {
    }
    // Declared before Output because members are initialised in this order and destroyed in
    // reverse: the clock can be read during the whole life of the output.
    TSoundOutput::TClock::time_point Now{std::chrono::hours(1)};
    TSoundOutput Output;
};

// A device that takes the first chunk and holds each later one until let through,
// as a device playing in real time holds the writer.
struct TGate {
    std::mutex Mutex;
    std::condition_variable Changed;
    // Counts the writes that have begun, including one still being held. With Writes at 2 and
    // Allowed at 1, the first chunk has passed and the second is waiting.
    int Writes = 0;
    int Allowed = 1;
    bool bStopping = false; // the output is about to be destroyed
    bool bStopped = false;  // it has been
};

class TGatedSink : public TSoundSink {
public:
    explicit TGatedSink(TGate& gate) : gate_(gate) {}
    bool Write(const std::int16_t* /*samples*/, std::size_t /*frames*/) override
    {
        std::unique_lock lock(gate_.Mutex);
        // Each write remembers its own number and passes once Allowed reaches it. The count is
        // raised and announced before the wait, so the test can see that a chunk is being held;
        // the wait itself gives up the mutex, so others can change the gate.
        const int write = ++gate_.Writes;
        gate_.Changed.notify_all();
        gate_.Changed.wait(lock, [&] { return write <= gate_.Allowed; });
        return true;
    }

private:
    TGate& gate_;
};

} // namespace

// Qt Test runs the private slots in the order they are declared and calls a slot once for each row
// that its _data partner adds. A failed check leaves only the current function. The tests build
// their own outputs and devices, so none depends on what another left behind.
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
    void anIdleDeviceIsClosedForOthersAndOpenedAgain();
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
    // 128 is subtracted and the rest scaled by 256: 0x80 gives 0, 0xC0 gives 64 * 256 = 16384 and
    // 0x00 gives -128 * 256 = -32768.
    QTest::newRow("8-bit is unsigned around 128")
        << Riff(Chunk("fmt ", Format(1, 1, 44100, 8)) + Chunk("data", QByteArray::fromHex("80c000")))
        << QVector<int>{0, 16384, -32768} << QVector<int>{0, 16384, -32768};
    // The bytes 00 00 40 are 0x400000, low byte first; keeping the upper 16 bits leaves 0x4000,
    // which is 16384.
    QTest::newRow("24-bit") << Riff(Chunk("fmt ", Format(1, 1, 44100, 24)) +
                                    Chunk("data", QByteArray::fromHex("000040")))
                            << QVector<int>{16384} << QVector<int>{16384};
    // Full scale is 32768, so 0.25 becomes 8192, while -4.0 lies far below the range and stops at
    // -32768.
    QTest::newRow("32-bit float, out of range clipped")
        << Riff(Chunk("fmt ", Format(3, 1, 44100, 32)) + Chunk("data", Float32(0.25f) + Float32(-4.0f)))
        << QVector<int>{8192, -32768} << QVector<int>{8192, -32768};
    QTest::newRow("a float that is not a number is silence")
        << Riff(Chunk("fmt ", Format(3, 1, 44100, 32)) + Chunk("data", Float32(std::nanf("")))) << QVector<int>{0}
        << QVector<int>{0};
    // Two frames at 22050 become four at 44100. The second lies halfway between 0 and 1000, and
    // the last has no right neighbour, so it repeats 1000.
    QTest::newRow("half the rate is stretched between neighbours")
        << Riff(Chunk("fmt ", Format(1, 1, 22050, 16)) + Chunk("data", Samples16({0, 1000})))
        << QVector<int>{0, 500, 1000, 1000} << QVector<int>{0, 500, 1000, 1000};
    QTest::newRow("four channels play their front pair")
        << Riff(Chunk("fmt ", Format(1, 4, 44100, 16)) + Chunk("data", Samples16({1, 2, 3, 4}))) << QVector<int>{1}
        << QVector<int>{2};
    QTest::newRow("the extensible header naming PCM")
        << Riff(Chunk("fmt ", Extensible(1, 2, 44100, 16)) + Chunk("data", Samples16({7, 8}))) << QVector<int>{7}
        << QVector<int>{8};
    // "abc" is followed by a pad byte. A reader that moved on by the size alone would look for the
    // next chunk one byte too early and miss the format.
    QTest::newRow("other chunks, one of odd size, are stepped over")
        << Riff(Chunk("LIST", "abc") + Chunk("fmt ", mono) + Chunk("fact", "1234") + Chunk("data", Samples16({5})))
        << QVector<int>{5} << QVector<int>{5};
    QByteArray cut = Riff(Chunk("fmt ", mono) + Chunk("data", Samples16({9, 10, 11, 12})));
    // The data size still says 8 bytes but only 5 are left: two whole samples and one stray byte,
    // which must be dropped.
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
    // The lengths are compared first, and a mismatch ends the test here, so the loop cannot read
    // past the decoded samples.
    QCOMPARE(static_cast<qsizetype>(pcm->Frames()), left.size());
    for (qsizetype i = 0; i < left.size(); ++i) {
        QCOMPARE(int(pcm->Samples[static_cast<std::size_t>(2 * i)]), left[i]);
        QCOMPARE(int(pcm->Samples[static_cast<std::size_t>(2 * i + 1)]), right[i]);
    }
}

void TSoundOutputTest::refuses_data()
{
    QTest::addColumn<QByteArray>("wave");
    // Sound data that decodes under a proper format, so the rows using it fail because of the
    // header or the order of the chunks.
    const QByteArray data = Chunk("data", Samples16({1, 2}));
    QTest::newRow("nothing") << QByteArray();
    QTest::newRow("plain text") << QByteArray("RIFF, but only in words: this is text and no WAVE at all");
    // The length is given because the literal contains zero bytes and would otherwise end at the
    // first of them. The padding makes the file long enough that its size is not what gets it
    // refused.
    QTest::newRow("a RIFF file of another kind") << QByteArray("RIFF\x24\0\0\0AVI LIST", 16).leftJustified(64, '\0');
    QTest::newRow("compressed (ADPCM)") << Riff(Chunk("fmt ", Format(2, 1, 44100, 4)) + data);
    QTest::newRow("12-bit samples") << Riff(Chunk("fmt ", Format(1, 1, 44100, 12)) + data);
    QTest::newRow("64-bit float") << Riff(Chunk("fmt ", Format(3, 1, 44100, 64)) + data);
    QTest::newRow("no channels") << Riff(Chunk("fmt ", Format(1, 0, 44100, 16)) + data);
    QTest::newRow("a rate of zero") << Riff(Chunk("fmt ", Format(1, 1, 0, 16)) + data);
    QTest::newRow("the extensible header naming something else")
        << Riff(Chunk("fmt ", Extensible(0x55, 2, 44100, 16)) + data);
    QTest::newRow("no format chunk") << Riff(data);
    // These are the chunks of a playable file in the wrong order: the samples cannot be
    // interpreted before the format is known.
    QTest::newRow("the data before the format") << Riff(data + Chunk("fmt ", Format(1, 1, 44100, 16)));
    QTest::newRow("no data chunk") << Riff(Chunk("fmt ", Format(1, 1, 44100, 16)));
    QTest::newRow("an empty data chunk") << Riff(Chunk("fmt ", Format(1, 1, 44100, 16)) + Chunk("data", {}));
    // A 16-bit stereo frame takes 4 bytes, and only 2 are there.
    QTest::newRow("less than one frame") << Riff(Chunk("fmt ", Format(1, 2, 44100, 16)) + Chunk("data", "ab"));
    // The RIFF header takes 12 bytes and the chunk header 8, so 30 bytes leave 10 of the 16 that
    // the format needs.
    QTest::newRow("a format chunk cut short") << Riff(Chunk("fmt ", Format(1, 1, 44100, 16))).left(30);
    QByteArray huge = Riff(Chunk("fmt ", Format(1, 1, 44100, 16)));
    huge += "data";
    // The body would start at byte 44. Adding this size to 44 in 32 bits would wrap round to 28
    // and look as if it lay inside the file, so the row catches a careless bounds check.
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
        // Checked before the header size is subtracted below, which would turn an empty file into
        // an enormous unsigned count.
        QVERIFY2(!bytes.isEmpty(), name);
        const std::optional<TPcm> pcm = Decode(bytes);
        QVERIFY2(pcm, name);
        // 22050 Hz mono, 16-bit, 44-byte header.
        const std::size_t inFrames = static_cast<std::size_t>(bytes.size() - 44) / 2;
        // A file of 2044 bytes would hold 1000 frames and decode to 2000. The sum works only while
        // the shipped files have nothing after their samples.
        QCOMPARE(pcm->Frames(), 2 * inFrames);
        QCOMPARE(pcm->Samples[0], pcm->Samples[1]);
    }
}

void TSoundOutputTest::aSoundReachesTheDeviceWhole()
{
    TRecording recording;
    const auto sound = Ramp(3 * TSoundOutput::ChunkFrames + 7);
    TManualOutput manual(Recorder(recording));
    manual.Output.Start("ramp", sound);
    QCOMPARE(recording.Opens, 0); // nothing plays before the output runs
    // The return value is the number of chunks written: three full ones, and a fourth for the 7
    // frames left over.
    QCOMPARE(manual.Output.RunUntilIdle(), std::size_t{4});
    QVERIFY(!manual.Output.IsUnavailable());
    // Whole chunks: the sound, then silence to the end of its last chunk, and
    // nothing more while nothing plays.
    const std::vector<std::int16_t> left = recording.Copy();
    QCOMPARE(left.size(), 4 * TSoundOutput::ChunkFrames);
    for (std::size_t i = 0; i < left.size(); ++i)
        QCOMPARE(int(left[i]), i < sound->Frames() ? int(i + 1) : 0);
    // Running again with nothing to play writes nothing, and since the clock has not moved the
    // device stays open.
    QCOMPARE(manual.Output.RunUntilIdle(), std::size_t{0});
    QCOMPARE(recording.Opens, 1);
    QCOMPARE(recording.Closes, 0);
}

void TSoundOutputTest::soundsOverlapAndAreClipped()
{
    TRecording recording;
    TManualOutput manual(Recorder(recording));
    // The lengths differ so that one chunk shows three mixtures: all three sounds in the first
    // quarter, a and b up to the half, then a alone.
    manual.Output.Start("a", Constant(TSoundOutput::ChunkFrames, 20000));
    manual.Output.Start("b", Constant(TSoundOutput::ChunkFrames / 2, 20000));
    manual.Output.Start("c", Constant(TSoundOutput::ChunkFrames / 4, -1000));
    QCOMPARE(manual.Output.RunUntilIdle(), std::size_t{1});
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
    TManualOutput manual(Recorder(recording));
    manual.Output.Start("ramp", Ramp(length));
    // The argument limits the run to three chunks, which leaves the sound unfinished.
    QCOMPARE(manual.Output.RunUntilIdle(3), std::size_t{3});
    // This is a new object with the same samples, so it is the name that makes it a repeat. Had
    // the first run simply gone on, 8 chunks would be left; starting over takes all 11.
    manual.Output.Start("ramp", Ramp(length));
    QCOMPARE(manual.Output.RunUntilIdle(), std::size_t{11});

    const std::vector<std::int16_t> left = recording.Copy();
    QCOMPARE(left.size(), 14 * TSoundOutput::ChunkFrames);
    int restarts = 0;
    for (std::size_t i = 1; i < left.size(); ++i) {
        // Two overlapping ramps would add up to more than the highest value of one before the
        // first had ended.
        QVERIFY2(left[i] <= static_cast<std::int16_t>(length), "the sound played over itself");
        // A restart is a 1 straight after a sounding sample. The very first 1 is not counted,
        // because the loop begins at the second frame.
        if (left[i] == 1 && left[i - 1] != 0)
            ++restarts;
    }
    QCOMPARE(restarts, 1);
    QCOMPARE(int(left[3 * TSoundOutput::ChunkFrames]), 1);
    // The last value of the ramp is heard once: the first run was cut off before reaching it and
    // the second played to its end.
    QVERIFY(std::count(left.begin(), left.end(), static_cast<std::int16_t>(length)) == 1);
}

void TSoundOutputTest::noDeviceIsSilenceAndIsNotRetriedAtEveryCall()
{
    int opens = 0;
    TManualOutput manual([&opens]() -> std::unique_ptr<TSoundSink> {
        ++opens;
        return nullptr;
    });
    QVERIFY(!manual.Output.IsUnavailable());
    manual.Output.Start("a", Ramp(100));
    QCOMPARE(manual.Output.RunUntilIdle(), std::size_t{0});
    QVERIFY(manual.Output.IsUnavailable());
    const auto failed = manual.Now;
    for (int i = 0; i < 20; ++i) {
        // Spreads the twenty attempts evenly from the moment of failure to just under RetryAfter -
        // 1s, so each of them falls within the waiting time.
        manual.Now = failed + (TSoundOutput::RetryAfter - 1s) * i / 20;
        manual.Output.Start("a", Ramp(100));
        QCOMPARE(manual.Output.RunUntilIdle(), std::size_t{0});
    }
    QCOMPARE(opens, 1);
    // Once RetryAfter has passed, the next sound tries again.
    manual.Now = failed + TSoundOutput::RetryAfter;
    manual.Output.Start("a", Ramp(100));
    manual.Output.RunUntilIdle();
    QCOMPARE(opens, 2);
    QVERIFY(manual.Output.IsUnavailable());
}

void TSoundOutputTest::anIdleDeviceIsClosedForOthersAndOpenedAgain()
{
    TRecording recording;
    TManualOutput manual(Recorder(recording));
    manual.Output.Start("a", Ramp(10));
    manual.Output.RunUntilIdle();
    // One second short of the limit, so the second sound must find the first device still open.
    manual.Now += TSoundOutput::IdleClose - 1s;
    manual.Output.Start("a", Ramp(10));
    manual.Output.RunUntilIdle();
    QCOMPARE(recording.Opens, 1);
    QCOMPARE(recording.Closes, 0);

    // Moving the clock does nothing by itself. The device is closed inside the next run, which
    // finds nothing to play and writes no chunk.
    manual.Now += TSoundOutput::IdleClose;
    QCOMPARE(manual.Output.RunUntilIdle(), std::size_t{0});
    QCOMPARE(recording.Closes, 1);
    manual.Output.Start("a", Ramp(10));
    QCOMPARE(manual.Output.RunUntilIdle(), std::size_t{1});
    QCOMPARE(recording.Opens, 2);
}

void TSoundOutputTest::stopsPromptlyInTheMiddleOfASound()
{
    // On its own thread, against a device that holds each chunk until it is let through.
    TGate gate;
    auto output = std::make_unique<TSoundOutput>([&gate] { return std::make_unique<TGatedSink>(gate); });
    constexpr int SoundChunks = 1000; // ten seconds
    output->Start("long", Constant(SoundChunks * TSoundOutput::ChunkFrames, 100));
    {
        std::unique_lock lock(gate.Mutex);
        // The output is now stuck inside its second write. The count cannot go past 2 until
        // Allowed is raised, so testing for equality cannot miss the moment.
        gate.Changed.wait(lock, [&] { return gate.Writes == 2; });
    }
    // The device takes one chunk at a time once the stop is on its way, and
    // goes on until the output has gone.
    std::thread device([&gate] {
        std::unique_lock lock(gate.Mutex);
        gate.Changed.wait(lock, [&] { return gate.bStopping; });
        while (!gate.bStopped) {
            // Each pass frees one write, then waits until another is held or the output has gone.
            // From Writes 2 and Allowed 1, Allowed becomes 2, the second write returns, and the
            // loop sleeps until a third arrives.
            ++gate.Allowed;
            gate.Changed.notify_all();
            gate.Changed.wait(lock, [&] { return gate.bStopped || gate.Writes > gate.Allowed; });
        }
    });
    {
        const std::lock_guard lock(gate.Mutex);
        // Must come before the reset below: the writing thread is held in Write, and a destructor
        // waiting for that thread would never return if nobody let the chunk through.
        gate.bStopping = true;
        gate.Changed.notify_all();
    }
    output.reset();
    {
        const std::lock_guard lock(gate.Mutex);
        // Set only after the destructor has returned, and under the mutex, so the helper cannot
        // check the flag and fall asleep between the change and its announcement.
        gate.bStopped = true;
        gate.Changed.notify_all();
    }
    // With both other threads finished, the counter can be read below without the lock.
    device.join();
    // Cut off in the middle: the thread noticed the stop between two chunks.
    QVERIFY2(gate.Writes < SoundChunks, qPrintable(QStringLiteral("%1 chunks written").arg(gate.Writes)));
    qDebug("%d chunks of %d written", gate.Writes, SoundChunks);
}

void TSoundOutputTest::playerGoesThroughTheOutput()
{
    // What TSound hands on is the decoded file, in full, on the output's own thread.
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("score.wav")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(ShippedSound("score.wav"));
    // Closing writes out what is still buffered, so the player finds the complete file.
    file.close();
    const std::optional<TPcm> expected = Decode(ShippedSound("score.wav"));
    QVERIFY(expected);

    TRecording recording;
    {
        TSound sound(false, Recorder(recording));
        sound.SetSearchDirs({dir.path()});
        QVERIFY(sound.Play(QStringLiteral("score.wav")));
        // Waiting comes before the end of the block, because destroying the player may cut the
        // sound short. Once the player has gone, the recording no longer grows.
        QVERIFY(recording.WaitForFrames(expected->Frames()));
    }
    const std::vector<std::int16_t> left = recording.Copy();
    for (std::size_t i = 0; i < expected->Frames(); ++i)
        QCOMPARE(left[i], expected->Samples[2 * i]);
    // The device is given whole chunks, so the recording may run past the sound, and what follows
    // has to be silence.
    for (std::size_t i = expected->Frames(); i < left.size(); ++i)
        QCOMPARE(int(left[i]), 0);
}

void TSoundOutputTest::systemSoundLibrariesOpenOrDeclineQuickly()
{
    // The machine's own sound system, opened for real: it opens or declines, and
    // never hangs (the test's time limit would show it) nor crashes.
    QElapsedTimer clock;
    clock.start();
    // The sink is a temporary that is destroyed at the end of this statement, so the device is
    // closed again before the second attempt.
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
    int opens = 0;
    TManualOutput manual([&opens] {
        ++opens;
        return TSoundOutput::OpenAlsaSink("null");
    });
    const std::optional<TPcm> pcm = Decode(ShippedSound("whoops.wav"));
    QVERIFY(pcm);
    // Division rounded up, since a partly filled last chunk is still written: with chunks of 100
    // frames, 250 frames would give (250 + 99) / 100 = 3.
    const std::size_t chunks = (pcm->Frames() + TSoundOutput::ChunkFrames - 1) / TSoundOutput::ChunkFrames;
    manual.Output.Start("whoops", std::make_shared<const TPcm>(*pcm));
    QCOMPARE(manual.Output.RunUntilIdle(), chunks);
    manual.Output.Start("whoops", std::make_shared<const TPcm>(*pcm));
    QCOMPARE(manual.Output.RunUntilIdle(), chunks);
    QVERIFY(!manual.Output.IsUnavailable());
    // The sink opened only to decide about skipping is not counted. Both sounds share one device,
    // as the clock stands still between them and it never becomes idle for long enough to be
    // closed.
    QCOMPARE(opens, 1);
}

// Supplies a main with a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TSoundOutputTest)
#include "SoundOutputTest.moc"
