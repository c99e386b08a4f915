/*
 * Measures stereo samples, softens their peaks and packs them into a WAV file in memory.
 */
#include "engine/audio/Samples.h"

#include <algorithm>

namespace Korvalen::Engine {
namespace {

void AppendLittleEndian(std::string& bytes, uint32_t value, int size) {
    // Low byte first: 0x1234 in 2 bytes becomes 34 12.
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

void AppendSample(std::string& bytes, float sample) {
    // Clamping keeps the number within 16 bits. For a negative sample the cast wraps, so the low
    // two bytes are its two's complement: -0.5 becomes -16384, or 0xC000.
    AppendLittleEndian(bytes, static_cast<uint32_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767)), 2);
}

} // namespace

Loudness Loudness::Of(const Samples& samples) {
    Loudness loudness;
    double energy = 0;
    for (const StereoFrame& frame : samples) {
        loudness.Peak = std::max({loudness.Peak, std::abs(frame.Left), std::abs(frame.Right)});
        // The mean of both sides: 1 left and 0 right adds 0.5.
        energy += (frame.Left * frame.Left + frame.Right * frame.Right) / 2;
    }
    if (!samples.empty()) loudness.Rms = static_cast<float>(std::sqrt(energy / static_cast<double>(samples.size())));
    return loudness;
}

float SoftLimit(float sample) {
    constexpr float Knee = 0.8f;
    const float excess = std::abs(sample) - Knee;
    if (excess <= 0) return sample;
    // The tanh keeps the result within 1 and joins the straight part smoothly: 1.0 becomes 0.8 +
    // 0.2 * tanh(1), about 0.95.
    return std::copysign(Knee + (1 - Knee) * std::tanh(excess / (1 - Knee)), sample);
}

std::string EncodeWav(const Samples& samples) {
    constexpr uint32_t Pcm = 1, Channels = 2, Bits = 16, FrameBytes = Channels * Bits / 8;
    const auto dataBytes = static_cast<uint32_t>(samples.size() * FrameBytes);

    std::string bytes = "RIFF";
    // The size of all that follows this field: 36 bytes of header and the data, so 100 frames give
    // 436.
    AppendLittleEndian(bytes, 36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, 16, 4);
    AppendLittleEndian(bytes, Pcm, 2);
    AppendLittleEndian(bytes, Channels, 2);
    AppendLittleEndian(bytes, SampleRate, 4);
    AppendLittleEndian(bytes, SampleRate * FrameBytes, 4);
    AppendLittleEndian(bytes, FrameBytes, 2);
    AppendLittleEndian(bytes, Bits, 2);
    bytes += "data";
    AppendLittleEndian(bytes, dataBytes, 4);
    for (const StereoFrame& frame : samples) {
        AppendSample(bytes, frame.Left);
        AppendSample(bytes, frame.Right);
    }
    return bytes;
}

} // namespace Korvalen::Engine
