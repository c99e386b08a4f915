#pragma once

#include <span>
#include <vector>

namespace Korvalen::Engine {

/// How a value travels from the key before to a key.
enum class Ease {
    /// A spline through the neighbouring keys that never overshoots, and rests at the ends of a clip that does not
    /// loop.
    Smooth,
    Linear,
    /// Holds the earlier value until the key's time.
    Step,
    In,
    Out,
    InOut,
    InBack,
    OutBack,
    OutBounce,
    OutElastic,
};

/// The share of the way that is covered at `t`, from 0 to 1.
float Eased(Ease ease, float t);

struct ClipKey {
    float Time = 0;
    float Value = 0;
    Ease Arrival = Ease::Smooth;
    /// In value per second; only smooth segments use it.
    float Slope = 0;
};

/// The value of sorted keys at `time`: the first and last values outside them, 0 where there are none.
float EvaluateKeys(std::span<const ClipKey> keys, float time);
/// The index of the first key after `time`: where `EvaluateKeys` finds the segment that it evaluates.
size_t KeyAfter(std::span<const ClipKey> keys, float time);
/// `EvaluateKeys` with the key after `time` found already, as it may be for curves whose keys lie at the same times.
float EvaluateKeys(std::span<const ClipKey> keys, size_t next, float time);

/// One animated number. It holds its first and last value outside its keys.
struct ClipCurve {
    std::vector<ClipKey> Keys;
    /// The keys are read at `TimeOffset + TimeScale * time`, which is how a curve is stretched or reversed.
    float TimeOffset = 0;
    float TimeScale = 1;

    explicit operator bool() const { return !Keys.empty(); }
    float Evaluate(float time) const;
    /// Inserts the key at its place, in place of one at the same time.
    void SetKey(ClipKey key);
    /// Leads the last key round to the first, for a clip that repeats every `length` seconds.
    void CloseLoop(float length);
    void ComputeSlopes();
};

} // namespace Korvalen::Engine
