#pragma once
// Mixes and plays decoded sounds on a thread of its own, through the machine's
// sound system loaded when the first sound is due (PulseAudio or PipeWire's
// pulse server, else ALSA's default device). Without one, sounds are dropped.

#include "WaveFile.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace tarnwick {

// Where the mixed samples go: 16-bit stereo at TPcm::OutputRate.
class TSoundSink {
public:
    virtual ~TSoundSink() = default;
    // Blocks until the device has room for the frames; false when it failed.
    virtual bool Write(const std::int16_t* samples, std::size_t frames) = 0;
};

class TSoundOutput {
public:
    using TSinkFactory = std::function<std::unique_ptr<TSoundSink>()>;
    using TClock = std::chrono::steady_clock;
    using TNow = std::function<TClock::time_point()>;

    // Mixed and written in steps of this many frames (10 ms).
    static constexpr std::size_t ChunkFrames = TPcm::OutputRate / 100;
    // A device left idle this long is closed, so that others may use it.
    static constexpr std::chrono::seconds IdleClose{10};
    // After a failed open, sounds are dropped this long before the next try.
    static constexpr std::chrono::seconds RetryAfter{5};

    // PulseAudio, else ALSA's default device; null when neither opens.
    static std::unique_ptr<TSoundSink> OpenSystemSink();
    static std::unique_ptr<TSoundSink> OpenPulseSink();
    static std::unique_ptr<TSoundSink> OpenAlsaSink(const char* device);

    // On a thread of its own, or on the caller's: then nothing plays until
    // RunUntilIdle, and `now` is the only clock asked.
    enum class TRunning { OnItsThread, ByTheCaller };

    explicit TSoundOutput(TSinkFactory sinks = OpenSystemSink, TRunning running = TRunning::OnItsThread,
                          TNow now = TClock::now);
    // Stops at once: a sound still playing is cut off.
    ~TSoundOutput();
    TSoundOutput(const TSoundOutput&) = delete;
    TSoundOutput& operator=(const TSoundOutput&) = delete;

    // Starts `pcm` alongside the sounds playing; one under the same key starts over.
    void Start(const std::string& key, std::shared_ptr<const TPcm> pcm);
    // The last attempt to open a device failed.
    bool IsUnavailable() const { return bUnavailable_; }

    // Run by the caller: what the thread would do, at most `chunks` chunks
    // written; a device idle since IdleClose is closed first. The chunks written.
    std::size_t RunUntilIdle(std::size_t chunks = SIZE_MAX);

private:
    struct TVoice {
        std::string Key;
        std::shared_ptr<const TPcm> Pcm;
        std::size_t Frame = 0;
    };

    void Run();
    // Moves the sounds started into those playing; under mutex_.
    void TakeStarted();
    // One step of playing: the device opened, or one chunk written. False when nothing is left to play.
    bool Step(bool& wrote);
    void CloseIfIdle();
    // Adds one chunk of every voice into `mix`; drops the voices that ended.
    static void MixChunk(std::vector<TVoice>& voices, std::vector<std::int16_t>& mix);

    TSinkFactory sinks_;
    TNow now_;
    bool bOwnThread_;
    // Touched only by the one that plays (the thread, or the caller).
    std::vector<TVoice> voices_;
    std::vector<std::int16_t> mix_;
    std::unique_ptr<TSoundSink> sink_;
    TClock::time_point lastWrite_{};
    TClock::time_point failedAt_{};
    bool bFailed_ = false;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<TVoice> pending_; // guarded by mutex_
    bool bStop_ = false;          // guarded by mutex_
    std::atomic<bool> bUnavailable_{false};
    std::thread thread_;
};

} // namespace tarnwick
