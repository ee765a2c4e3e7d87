/*
 * Callers queue sounds and the playing side mixes them into chunks for a sound device, so a slow
 * or absent device does not hold up whoever asks for a sound. Start puts a voice into pending_
 * under mutex_; the playing side moves it to voices_, mixes one chunk and writes it to sink_, with
 * the lock released while the device opens or blocks. That side is either Run on its own thread or
 * RunUntilIdle on the caller's, and both work through TakeStarted, Step and CloseIfIdle. The two
 * system sinks call their libraries through pointers looked up at run time, so a missing library
 * ends as a null sink.
 */
#include "SoundOutput.h"

#include <dlfcn.h>

#include <algorithm>
#include <cerrno>

namespace tarnwick {

namespace {

// The few entry points used, declared here from the libraries' documented C
// interfaces: the libraries are opened when the first sound is due, so that a
// start of the program never waits for a sound system, and no development
// headers are needed to build.

template <typename TFunction>
TFunction Symbol(void* library, const char* name)
{
    // A name the library lacks gives a null pointer, so the result has to be tested before it is
    // called.
    return reinterpret_cast<TFunction>(dlsym(library, name));
}

// ---------------------------------------------------------------- PulseAudio (simple API)

struct pa_simple;
// Passed to the library by address, so the order and width of the members must match PulseAudio's
// own declaration. The same holds for pa_buffer_attr and for the values of the constants below.
struct pa_sample_spec {
    int format; // pa_sample_format_t
    std::uint32_t rate;
    std::uint8_t channels;
};
struct pa_buffer_attr {
    std::uint32_t maxlength;
    std::uint32_t tlength;
    std::uint32_t prebuf;
    std::uint32_t minreq;
    std::uint32_t fragsize;
};
constexpr int PA_SAMPLE_S16LE = 3;
constexpr int PA_STREAM_PLAYBACK = 1;

struct TPulseLibrary {
    pa_simple* (*New)(const char*, const char*, int, const char*, const char*, const pa_sample_spec*, const void*,
                      const pa_buffer_attr*, int*) = nullptr;
    int (*Write)(pa_simple*, const void*, std::size_t, int*) = nullptr;
    void (*Free)(pa_simple*) = nullptr;

    // Loaded once and kept: the library runs threads of its own.
    static const TPulseLibrary& Get()
    {
        // A static local is initialised once even when two threads arrive together. A failed load
        // is kept too: the pointers stay null and later calls do not try the library again.
        static const TPulseLibrary library = [] {
            TPulseLibrary l;
            if (void* handle = dlopen("libpulse-simple.so.0", RTLD_NOW | RTLD_LOCAL)) {
                l.New = Symbol<decltype(l.New)>(handle, "pa_simple_new");
                l.Write = Symbol<decltype(l.Write)>(handle, "pa_simple_write");
                l.Free = Symbol<decltype(l.Free)>(handle, "pa_simple_free");
            }
            return l;
        }();
        return library;
    }
    bool IsLoaded() const { return New && Write && Free; }
};

// Owns the stream and frees it in the destructor; a copy would free it twice. OpenPulseSink builds
// one only after IsLoaded and a non-null stream, so the calls here go unchecked.
class TPulseSink : public TSoundSink {
public:
    explicit TPulseSink(pa_simple* stream) : stream_(stream) {}
    ~TPulseSink() override { TPulseLibrary::Get().Free(stream_); }
    TPulseSink(const TPulseSink&) = delete;
    TPulseSink& operator=(const TPulseSink&) = delete;

    bool Write(const std::int16_t* samples, std::size_t frames) override
    {
        // PulseAudio counts bytes where ALSA counts frames: 100 stereo frames are 100 * 2 * 2 =
        // 400 bytes.
        int error = 0;
        return TPulseLibrary::Get().Write(stream_, samples, frames * TPcm::OutputChannels * sizeof(std::int16_t),
                                          &error) == 0;
    }

private:
    pa_simple* stream_;
};

// ---------------------------------------------------------------- ALSA

struct snd_pcm_t;
constexpr int SND_PCM_STREAM_PLAYBACK = 0;
constexpr int SND_PCM_FORMAT_S16_LE = 2;
constexpr int SND_PCM_ACCESS_RW_INTERLEAVED = 3;
using TAlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);

// ALSA reports every missing card on standard error; a machine without sound is normal here.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

struct TAlsaLibrary {
    int (*Open)(snd_pcm_t**, const char*, int, int) = nullptr;
    int (*SetParams)(snd_pcm_t*, int, int, unsigned, unsigned, int, unsigned) = nullptr;
    long (*WriteI)(snd_pcm_t*, const void*, unsigned long) = nullptr;
    int (*Recover)(snd_pcm_t*, int, int) = nullptr;
    int (*Close)(snd_pcm_t*) = nullptr;

    static const TAlsaLibrary& Get()
    {
        static const TAlsaLibrary library = [] {
            TAlsaLibrary l;
            if (void* handle = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL)) {
                l.Open = Symbol<decltype(l.Open)>(handle, "snd_pcm_open");
                l.SetParams = Symbol<decltype(l.SetParams)>(handle, "snd_pcm_set_params");
                l.WriteI = Symbol<decltype(l.WriteI)>(handle, "snd_pcm_writei");
                l.Recover = Symbol<decltype(l.Recover)>(handle, "snd_pcm_recover");
                l.Close = Symbol<decltype(l.Close)>(handle, "snd_pcm_close");
                // Optional, and so not part of IsLoaded: without this symbol sounds still play,
                // but ALSA's messages reach standard error.
                if (auto setHandler = Symbol<int (*)(TAlsaErrorHandler)>(handle, "snd_lib_error_set_handler"))
                    setHandler(IgnoreAlsaError);
            }
            return l;
        }();
        return library;
    }
    bool IsLoaded() const { return Open && SetParams && WriteI && Recover && Close; }
};

class TAlsaSink : public TSoundSink {
public:
    explicit TAlsaSink(snd_pcm_t* pcm) : pcm_(pcm) {}
    ~TAlsaSink() override { TAlsaLibrary::Get().Close(pcm_); }
    TAlsaSink(const TAlsaSink&) = delete;
    TAlsaSink& operator=(const TAlsaSink&) = delete;

    bool Write(const std::int16_t* samples, std::size_t frames) override
    {
        const TAlsaLibrary& alsa = TAlsaLibrary::Get();
        // ALSA may take fewer frames than offered. If it takes 150 of 400, 250 remain and
        // `samples` moves on by 300 values, two for each stereo frame.
        while (frames > 0) {
            const long written = alsa.WriteI(pcm_, samples, frames);
            if (written < 0) {
                // An underrun while no sound was due is expected; recover and go on.
                if (alsa.Recover(pcm_, static_cast<int>(written), 1) < 0)
                    return false;
                // Nothing was taken, so the same frames are offered again to the recovered device.
                continue;
            }
            frames -= static_cast<std::size_t>(written);
            samples += static_cast<std::size_t>(written) * TPcm::OutputChannels;
        }
        return true;
    }

private:
    snd_pcm_t* pcm_;
};

constexpr std::uint32_t ChunkBytes = TSoundOutput::ChunkFrames * TPcm::OutputChannels * sizeof(std::int16_t);

} // namespace

// ---------------------------------------------------------------- sinks

std::unique_ptr<TSoundSink> TSoundOutput::OpenPulseSink()
{
    const TPulseLibrary& pulse = TPulseLibrary::Get();
    if (!pulse.IsLoaded())
        return nullptr;
    // In the buffer sizes below, UINT32_MAX leaves a field to the server's default. With chunks of
    // 10 ms the target is 40 ms queued, and playback begins at 20 ms.
    const pa_sample_spec format{PA_SAMPLE_S16LE, TPcm::OutputRate, TPcm::OutputChannels};
    // A short buffer keeps a sound within a few chunks of its event; playback
    // starts again after two chunks once the stream ran dry between sounds.
    const pa_buffer_attr buffer{UINT32_MAX, 4 * ChunkBytes, 2 * ChunkBytes, ChunkBytes, UINT32_MAX};
    int error = 0;
    pa_simple* stream = pulse.New(nullptr, "Tarnwick", PA_STREAM_PLAYBACK, nullptr, "Game sounds", &format, nullptr,
                                  &buffer, &error);
    if (!stream)
        return nullptr;
    return std::make_unique<TPulseSink>(stream);
}

std::unique_ptr<TSoundSink> TSoundOutput::OpenAlsaSink(const char* device)
{
    const TAlsaLibrary& alsa = TAlsaLibrary::Get();
    if (!alsa.IsLoaded())
        return nullptr;
    snd_pcm_t* pcm = nullptr;
    if (alsa.Open(&pcm, device, SND_PCM_STREAM_PLAYBACK, 0) < 0 || !pcm)
        return nullptr;
    // 40 ms, the same four chunks as PulseAudio's buffer. The 1 before it in the call lets ALSA
    // resample for a card that does not run at OutputRate.
    constexpr unsigned LatencyMicroseconds = 40000;
    if (alsa.SetParams(pcm, SND_PCM_FORMAT_S16_LE, SND_PCM_ACCESS_RW_INTERLEAVED, TPcm::OutputChannels,
                       TPcm::OutputRate, 1, LatencyMicroseconds) < 0) {
        // No sink owns the handle yet, so it must be closed here or it would leak.
        alsa.Close(pcm);
        return nullptr;
    }
    return std::make_unique<TAlsaSink>(pcm);
}

std::unique_ptr<TSoundSink> TSoundOutput::OpenSystemSink()
{
    if (auto sink = OpenPulseSink())
        return sink;
    return OpenAlsaSink("default");
}

// ---------------------------------------------------------------- mixing thread

TSoundOutput::TSoundOutput(TSinkFactory sinks, TRunning running, TNow now)
    : sinks_(std::move(sinks)), now_(std::move(now)), bOwnThread_(running == TRunning::OnItsThread)
{
}

TSoundOutput::~TSoundOutput()
{
    {
        // Set under the lock so that Run cannot check bStop_, miss the change and then sleep
        // through the notification. The join then waits for at most the step in progress.
        const std::lock_guard lock(mutex_);
        bStop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

void TSoundOutput::Start(const std::string& key, std::shared_ptr<const TPcm> pcm)
{
    // An empty sound stops here, so every voice in MixChunk has at least one frame left to play.
    if (!pcm || pcm->Frames() == 0)
        return;
    {
        const std::lock_guard lock(mutex_);
        pending_.push_back({key, std::move(pcm), 0});
        // The thread, and with it the sound system, comes with the first sound.
        if (bOwnThread_ && !thread_.joinable())
            thread_ = std::thread([this] { Run(); });
    }
    wake_.notify_all();
}

// Voices are added in 32 bits and clamped at the end, so loud sounds flatten rather than wrap:
// 30000 + 10000 = 40000 becomes 32767. A voice of two and a half chunks fills half of its third;
// the zeros already in `sum` leave the rest silent.
void TSoundOutput::MixChunk(std::vector<TVoice>& voices, std::vector<std::int16_t>& mix)
{
    std::vector<std::int32_t> sum(ChunkFrames * TPcm::OutputChannels, 0);
    for (TVoice& voice : voices) {
        const std::vector<std::int16_t>& samples = voice.Pcm->Samples;
        const std::size_t frames = std::min(ChunkFrames, voice.Pcm->Frames() - voice.Frame);
        const std::size_t first = voice.Frame * TPcm::OutputChannels;
        for (std::size_t i = 0; i < frames * TPcm::OutputChannels; ++i)
            sum[i] += samples[first + i];
        voice.Frame += frames;
    }
    // Ended voices must go before the next chunk. The unsigned subtraction above relies on Frame
    // staying within Frames(), and Step and Run take an empty voices_ to mean that nothing is
    // playing.
    voices.erase(std::remove_if(voices.begin(), voices.end(),
                                [](const TVoice& voice) { return voice.Frame >= voice.Pcm->Frames(); }),
                 voices.end());
    mix.resize(sum.size());
    for (std::size_t i = 0; i < sum.size(); ++i)
        mix[i] = static_cast<std::int16_t>(std::clamp(sum[i], -32768, 32767));
}

// Requests are taken in the order they were started. If two in one batch share a key, the second
// replaces the first before any of it is heard.
void TSoundOutput::TakeStarted()
{
    for (TVoice& request : pending_) {
        const auto same = std::find_if(voices_.begin(), voices_.end(),
                                       [&](const TVoice& voice) { return voice.Key == request.Key; });
        if (same != voices_.end())
            *same = std::move(request);
        else
            voices_.push_back(std::move(request));
    }
    pending_.clear();
}

bool TSoundOutput::Step(bool& wrote)
{
    wrote = false;
    if (voices_.empty())
        return false;
    if (!sink_) {
        // A failed open can be slow, so it is not repeated for each sound: one due 3 s after the
        // failure is dropped untried, one due after 5 s tries again.
        if (bFailed_ && now_() - failedAt_ < RetryAfter) {
            voices_.clear();
            return false;
        }
        sink_ = sinks_ ? sinks_() : nullptr;
        bFailed_ = !sink_;
        bUnavailable_ = bFailed_;
        if (bFailed_) {
            failedAt_ = now_();
            voices_.clear();
            return false;
        }
        // Sounds asked for while the device opened join before the first chunk.
        return true;
    }
    MixChunk(voices_, mix_);
    wrote = true;
    // bFailed_ stays false here, so the next sound reopens the device without the RetryAfter
    // pause. The failed chunk still counts as written for RunUntilIdle.
    if (!sink_->Write(mix_.data(), ChunkFrames)) {
        // The device went away: drop what plays; the next sound opens it anew.
        sink_.reset();
        voices_.clear();
        return false;
    }
    lastWrite_ = now_();
    return !voices_.empty();
}

void TSoundOutput::CloseIfIdle()
{
    if (sink_ && voices_.empty() && now_() - lastWrite_ >= IdleClose)
        sink_.reset();
}

// For an output made with TRunning::ByTheCaller, since voices_ and sink_ have no lock against a
// running thread. Opening the device takes a step but no chunk, and a limit of 0 still moves
// pending sounds into voices_.
std::size_t TSoundOutput::RunUntilIdle(std::size_t chunks)
{
    std::size_t written = 0;
    CloseIfIdle();
    for (;;) {
        {
            const std::lock_guard lock(mutex_);
            TakeStarted();
        }
        if (written == chunks)
            return written;
        bool wrote = false;
        const bool more = Step(wrote);
        written += wrote ? 1 : 0;
        if (!more) {
            // Step ran without the lock, so a sound may have been queued meanwhile; it is played
            // before returning.
            const std::lock_guard lock(mutex_);
            if (pending_.empty())
                return written;
        }
    }
}

// Holds mutex_ except around Step and CloseIfIdle, so Start waits for neither the device opening
// nor a blocking write.
void TSoundOutput::Run()
{
    std::unique_lock lock(mutex_);
    while (!bStop_) {
        if (voices_.empty() && pending_.empty()) {
            const auto due = [this] { return bStop_ || !pending_.empty(); };
            // With a device open the wait ends after IdleClose at the latest, so that it can be
            // closed; without one there is nothing to time and the thread sleeps until a sound or
            // the stop.
            if (sink_ && !wake_.wait_for(lock, IdleClose, due)) {
                lock.unlock();
                CloseIfIdle();
                lock.lock();
            } else if (!sink_) {
                wake_.wait(lock, due);
            }
            continue;
        }
        TakeStarted();
        lock.unlock();
        bool wrote = false;
        // The result is not needed: the loop looks at voices_ and pending_ itself, under the lock.
        Step(wrote);
        lock.lock();
    }
    lock.unlock();
    // Closes the device on the thread that used it, before the destructor's join returns.
    sink_.reset();
}

} // namespace tarnwick
