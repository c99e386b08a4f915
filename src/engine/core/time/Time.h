#pragma once

namespace Korvalen::Engine {

/// The frame clocks, in seconds since the engine started. They change only between frames. (The calendar is `Clock`.)
namespace Time {

constexpr float FixedDelta = 0.02f;
/// A longer frame counts as this long on the scaled clock, so that a stall does not throw the game forward.
constexpr float MaxDelta = 1.0f / 3.0f;

int Frame();
float Now();
float Delta();
float SmoothDelta();
float Unscaled();
float UnscaledDelta();
/// `Unscaled` at full precision. It is the sum of the loop's steps, so a playtest's real time is virtual too.
double Real();

float Scale();
void SetScale(float scale);

/// Starts the next frame; the loop calls it.
void Advance(double realSeconds);

} // namespace Time
} // namespace Korvalen::Engine
