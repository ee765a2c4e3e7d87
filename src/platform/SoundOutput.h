#pragma once
// Mixes and plays decoded sounds on a thread of its own, through the machine's
// sound system loaded when the first sound is due (PulseAudio or PipeWire's
// pulse server, else ALSA's default device). Without one, sounds are dropped.

#include "WaveFile.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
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

    explicit TSoundOutput(TSinkFactory sinks = OpenSystemSink);
    // Stops at once: a sound still playing is cut off.
    ~TSoundOutput();
    TSoundOutput(const TSoundOutput&) = delete;
    TSoundOutput& operator=(const TSoundOutput&) = delete;

    // Starts `pcm` alongside the sounds playing; one under the same key starts over.
    void Start(const std::string& key, std::shared_ptr<const TPcm> pcm);
    // The last attempt to open a device failed.
    bool IsUnavailable() const { return bUnavailable_; }

private:
    struct TVoice {
        std::string Key;
        std::shared_ptr<const TPcm> Pcm;
        std::size_t Frame = 0;
    };

    void Run();
    // Adds one chunk of every voice into `mix`; drops the voices that ended.
    static void MixChunk(std::vector<TVoice>& voices, std::vector<std::int16_t>& mix);

    TSinkFactory sinks_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<TVoice> pending_; // guarded by mutex_
    bool bStop_ = false;          // guarded by mutex_
    std::atomic<bool> bUnavailable_{false};
    std::thread thread_;
};

} // namespace tarnwick
