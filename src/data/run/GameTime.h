#pragma once

namespace Korvalen::Brisklane {

/// The clock of a run, in seconds. Unlike the engine's it can be paused, is guarded against long frames, and eases back
/// to full speed after being slowed.
namespace GameTime {

/// The engine's time at the last `Reset`.
float StartTime();
/// The engine's time at `SetConstantStartTime`.
float ConstantStartTime();
float Time();
float NonScaledTime();
float DeltaTime();
float NonScaledDeltaTime();
float TimeScaling();
bool Paused();

void SetTimeScaling(float timeScaling);
void SetConstantStartTime();
void Reset();
void Pause();
void Resume(float timeScaling);
void Advance(float deltaTime);

} // namespace GameTime

} // namespace Korvalen::Brisklane
