#pragma once
// Reads a RIFF WAVE file's samples into the one format the sound output plays:
// 16-bit stereo at OutputRate. PCM of 8, 16, 24 or 32 bits and 32-bit float
// are understood; anything else, or a file without a sample, is no sound.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace tarnwick {

struct TPcm {
    static constexpr int OutputRate = 44100;
    static constexpr int OutputChannels = 2;
    std::vector<std::int16_t> Samples; // interleaved left, right
    std::size_t Frames() const { return Samples.size() / OutputChannels; }
};

// `bytes` is the whole file. A data chunk cut short plays what is there.
std::optional<TPcm> DecodeWave(std::string_view bytes);

} // namespace tarnwick
