/*
 * Turns the bytes of a RIFF WAVE file into interleaved 16-bit stereo samples. DecodeWave walks the
 * chunks to find the format and the data, drops what Supported does not accept, and computes each
 * output frame from two neighbouring input frames. Sample brings every stored width to one float
 * scale first, so the resampling is the same for all of them and only the last step rounds to 16
 * bits.
 */
#include "WaveFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tarnwick {

namespace {

// The longest sound worth converting; a bigger file is not one of ours.
constexpr std::uint64_t MaxOutputFrames = 60ull * TPcm::OutputRate;

constexpr std::uint16_t FormatPcm = 1;
constexpr std::uint16_t FormatFloat = 3;
constexpr std::uint16_t FormatExtensible = 0xFFFE;

// Reads a little-endian number from its last byte down: the bytes 44 AC give 0xAC44, which is
// 44100. The caller makes sure that `size` bytes, at most four, lie at `at`.
std::uint32_t Le(std::string_view bytes, std::size_t at, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

struct TFormat {
    std::uint16_t Tag = 0;
    std::uint16_t Channels = 0;
    std::uint32_t Rate = 0;
    std::uint16_t Bits = 0;
};

// One sample scaled to -1 ... 1.
float Sample(std::string_view bytes, std::size_t at, const TFormat& format)
{
    switch (format.Bits) {
    case 8:
        // Eight-bit samples are unsigned with silence at 128: 0 gives -1 and 255 gives about
        // 0.992.
        return (static_cast<float>(static_cast<unsigned char>(bytes[at])) - 128.0f) / 128.0f;
    case 16:
        return static_cast<float>(static_cast<std::int16_t>(Le(bytes, at, 2))) / 32768.0f;
    case 24: {
        // Shifted up into the top of an int so the sign comes along.
        const auto value = static_cast<std::int32_t>(Le(bytes, at, 3) << 8);
        return static_cast<float>(value) / 2147483648.0f;
    }
    default:
        if (format.Tag == FormatFloat) {
            const std::uint32_t raw = Le(bytes, at, 4);
            float value = 0;
            std::memcpy(&value, &raw, sizeof value);
            // An infinite or NaN sample becomes silence, because a NaN would pass the clamps and
            // has no defined rounding later.
            return std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0.0f;
        }
        return static_cast<float>(static_cast<std::int32_t>(Le(bytes, at, 4))) / 2147483648.0f;
    }
}

bool Supported(const TFormat& format)
{
    // DecodeWave divides by the frame size and by the rate, so neither may be zero.
    if (format.Channels == 0 || format.Rate < 1000 || format.Rate > 384000)
        return false;
    if (format.Tag == FormatPcm)
        return format.Bits == 8 || format.Bits == 16 || format.Bits == 24 || format.Bits == 32;
    return format.Tag == FormatFloat && format.Bits == 32;
}

} // namespace

std::optional<TPcm> DecodeWave(std::string_view bytes)
{
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
        return std::nullopt;
    std::optional<TFormat> format;
    std::string_view data;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string_view id = bytes.substr(at, 4);
        const std::size_t size = Le(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        // A size that runs past the end is cut to the bytes present; the loop condition keeps
        // `body` within the file, so the subtraction cannot wrap.
        const std::size_t available = std::min(size, bytes.size() - body);
        if (id == "fmt ") {
            if (available < 16)
                return std::nullopt;
            TFormat f;
            f.Tag = static_cast<std::uint16_t>(Le(bytes, body, 2));
            f.Channels = static_cast<std::uint16_t>(Le(bytes, body + 2, 2));
            f.Rate = Le(bytes, body + 4, 4);
            f.Bits = static_cast<std::uint16_t>(Le(bytes, body + 14, 2));
            // The extensible form names the real format in the first two bytes of its sub-format.
            if (f.Tag == FormatExtensible && available >= 26)
                f.Tag = static_cast<std::uint16_t>(Le(bytes, body + 24, 2));
            format = f;
        } else if (id == "data") {
            data = bytes.substr(body, available);
            // The walk ends at the first data chunk, so a format chunk has to come before it.
            break;
        }
        // Chunks start on even offsets.
        at = body + size + (size & 1u);
    }
    if (!format || !Supported(*format) || data.empty())
        return std::nullopt;

    const std::size_t sampleBytes = format->Bits / 8u;
    const std::size_t frameBytes = sampleBytes * format->Channels;
    const std::uint64_t inFrames = data.size() / frameBytes;
    if (inFrames == 0)
        return std::nullopt;
    // Rounded up, so a started frame still counts: 100 frames at 48000 Hz are 91.875 at 44100 and
    // give 92.
    const std::uint64_t outFrames = std::min<std::uint64_t>(MaxOutputFrames,
                                                            (inFrames * TPcm::OutputRate + format->Rate - 1) /
                                                                format->Rate);

    // Channels beyond the first two (front left and right) are left out; a
    // single channel goes to both sides.
    const int usedChannels = std::min<int>(format->Channels, 2);
    const auto sampleAt = [&](std::uint64_t frame, int channel) {
        const int source = usedChannels == 1 ? 0 : channel;
        return Sample(data,
                      static_cast<std::size_t>(frame * frameBytes + static_cast<std::size_t>(source) * sampleBytes),
                      *format);
    };

    TPcm pcm;
    pcm.Samples.resize(static_cast<std::size_t>(outFrames) * TPcm::OutputChannels);
    // Input frames per output frame: at 22050 Hz the step is 0.5, and output frame 3 lies at 1.5,
    // halfway between input frames 1 and 2.
    const double step = static_cast<double>(format->Rate) / TPcm::OutputRate;
    for (std::uint64_t i = 0; i < outFrames; ++i) {
        // Straight-line interpolation between neighbouring input frames is
        // plenty for short game sounds.
        const double position = static_cast<double>(i) * step;
        const auto frame = static_cast<std::uint64_t>(position);
        // Past the last input frame both neighbours are that frame, so the sound holds its value
        // there.
        const auto next = std::min(frame + 1, inFrames - 1);
        const auto weight = static_cast<float>(position - static_cast<double>(frame));
        for (int channel = 0; channel < TPcm::OutputChannels; ++channel) {
            const float a = sampleAt(std::min(frame, inFrames - 1), channel);
            const float b = sampleAt(next, channel);
            const float value = (a + (b - a) * weight) * 32768.0f;
            // Full scale, 1.0, becomes 32768, one more than 16 bits hold; the clamp makes it 32767
            // instead of letting it wrap.
            pcm.Samples[static_cast<std::size_t>(i) * TPcm::OutputChannels + static_cast<std::size_t>(channel)] =
                static_cast<std::int16_t>(std::lround(std::clamp(value, -32768.0f, 32767.0f)));
        }
    }
    return pcm;
}

} // namespace tarnwick
