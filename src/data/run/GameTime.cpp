/*
 * Keeps the run's clock in one shared State that the functions here read and change. Advance caps
 * a frame's length, adds it to the unscaled time and adds the scaled step to the scaled time.
 * Pause stops both sums, and Resume sets the scale from which Advance eases back to 1. Reset
 * starts both sums again at full speed and leaves the constant start time alone.
 */
#include "data/run/GameTime.h"

#include "engine/core/Static.h"
#include "engine/core/time/Time.h"

#include <algorithm>

namespace Korvalen::Brisklane {

namespace GameTime {
namespace {

constexpr float LongestStep = 0.1f;

struct State {
    float StartTime = 0;
    float ConstantStartTime = 0;
    float Time = 0;
    float NonScaledTime = 0;
    float DeltaTime = 0;
    float NonScaledDeltaTime = 0;
    float TimeScaling = 1;
    bool Paused = false;
};

State& Current() {
    return Engine::Static<State>();
}

} // namespace

float StartTime() {
    return Current().StartTime;
}
float ConstantStartTime() {
    return Current().ConstantStartTime;
}
float Time() {
    return Current().Time;
}
float NonScaledTime() {
    return Current().NonScaledTime;
}
float DeltaTime() {
    return Current().DeltaTime;
}
float NonScaledDeltaTime() {
    return Current().NonScaledDeltaTime;
}
float TimeScaling() {
    return Current().TimeScaling;
}
bool Paused() {
    return Current().Paused;
}

void SetTimeScaling(float timeScaling) {
    Current().TimeScaling = timeScaling;
}

void SetConstantStartTime() {
    Current().ConstantStartTime = Engine::Time::Now();
}

void Reset() {
    State& clock = Current();
    clock.StartTime = Engine::Time::Now();
    clock.Time = 0;
    clock.NonScaledTime = 0;
    Resume(1);
}

void Pause() {
    Current().Paused = true;
    SetTimeScaling(0);
}

void Resume(float timeScaling) {
    Current().Paused = false;
    SetTimeScaling(timeScaling);
}

void Advance(float deltaTime) {
    State& clock = Current();
    // A scale of 0 alone would not hold the clock, because the easing below would raise it again.
    if (clock.Paused) {
        clock.DeltaTime = 0;
        return;
    }
    // A frame of 0.5 seconds counts as 0.1.
    const float step = std::min(deltaTime, LongestStep);
    clock.NonScaledDeltaTime = step;
    clock.NonScaledTime += step;
    clock.DeltaTime = step * clock.TimeScaling;
    clock.Time += clock.DeltaTime;
    // A scale of 0.5 becomes 0.55 after a step of 0.1; a negative step leaves it unchanged.
    clock.TimeScaling += std::max(step, 0.0f) * (1 - clock.TimeScaling);
}

} // namespace GameTime

} // namespace Korvalen::Brisklane
