#pragma once

#include <vector>

namespace Korvalen::Engine {

struct CurveKey {
    float Time = 0;
    float Value = 0;
    /// Slopes in value per second. An infinite one holds the earlier key's value across the segment.
    float InTangent = 0;
    float OutTangent = 0;
};

/// A number that changes over time, as cubic Hermite segments between keys sorted by time.
/// In content: a constant, `linear`, `ease` (both from 0,0 to 1,1), or keys `[[time, value], [time, value, in, out]]`;
/// keys without tangents are joined by straight lines.
struct Curve {
    enum class Wrap { Clamp, Loop, PingPong };

    std::vector<CurveKey> Keys;
    Wrap BeforeStart = Wrap::Clamp;
    Wrap AfterEnd = Wrap::Clamp;

    static Curve Constant(float value);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    /// 0 for a curve without keys.
    float Evaluate(float time) const;
    /// Inserts the key at its place in time.
    void AddKey(CurveKey key);
    float EndTime() const { return Keys.empty() ? 0 : Keys.back().Time; }
};

} // namespace Korvalen::Engine
