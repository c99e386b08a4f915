#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace Korvalen::Engine {

/// Everything is synthesised and mixed at this rate, in frames a second.
inline constexpr int SampleRate = 48000;

inline int64_t SecondsToFrames(double seconds) {
    return std::llround(seconds * SampleRate);
}
inline double FramesToSeconds(double frames) {
    return frames / SampleRate;
}

struct StereoFrame {
    float Left = 0;
    float Right = 0;
};

using Samples = std::vector<StereoFrame>;

/// How loud a stretch of sound is, with 1 as full scale.
struct Loudness {
    float Peak = 0;
    float Rms = 0;

    static Loudness Of(const Samples& samples);
};

/// Leaves ordinary levels alone and bends louder ones so that they stay within full scale.
float SoftLimit(float sample);

/// The bytes of a 16-bit stereo WAV file.
std::string EncodeWav(const Samples& samples);

} // namespace Korvalen::Engine
