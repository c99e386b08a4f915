/*
 * Keeps one set of frame clocks in a shared record that the getters read and `Advance` moves by
 * one frame. The real clock takes each step whole, while the scaled clock takes it capped and
 * multiplied by the scale.
 */
#include "engine/core/time/Time.h"

#include "engine/core/Static.h"
#include "engine/core/math/Math.h"

#include <algorithm>

namespace Korvalen::Engine::Time {
namespace {

constexpr float Smoothing = 0.2f;

struct Clocks {
    int Frame = 0;
    double Scaled = 0;
    double Real = 0;
    float Delta = 0;
    float SmoothDelta = 0;
    float UnscaledDelta = 0;
    float Scale = 1;
};

} // namespace

int Frame() {
    return Static<Clocks>().Frame;
}

float Now() {
    return static_cast<float>(Static<Clocks>().Scaled);
}

float Delta() {
    return Static<Clocks>().Delta;
}

float SmoothDelta() {
    return Static<Clocks>().SmoothDelta;
}

float Unscaled() {
    return static_cast<float>(Real());
}

float UnscaledDelta() {
    return Static<Clocks>().UnscaledDelta;
}

double Real() {
    return Static<Clocks>().Real;
}

float Scale() {
    return Static<Clocks>().Scale;
}

// A negative scale counts as 0. `Delta` keeps its value until the next `Advance`.
void SetScale(float scale) {
    Static<Clocks>().Scale = std::max(scale, 0.0f);
}

void Advance(double realSeconds) {
    Clocks& clocks = Static<Clocks>();
    clocks.UnscaledDelta = static_cast<float>(realSeconds);
    // The cap comes before the scale: a step of 2 s at scale 0.5 adds about 0.167 s.
    clocks.Delta = std::min(clocks.UnscaledDelta, MaxDelta) * clocks.Scale;
    clocks.SmoothDelta = clocks.Frame == 0 ? clocks.Delta : Math::Lerp(clocks.SmoothDelta, clocks.Delta, Smoothing);
    clocks.Real += realSeconds;
    clocks.Scaled += clocks.Delta;
    ++clocks.Frame;
}

} // namespace Korvalen::Engine::Time
