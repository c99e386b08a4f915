#pragma once

#include "engine/audio/Samples.h"

/// The audio clock and the way out to the speakers. The clock and every source move with the frames' real time,
/// whether or not there is a device; a device only listens in.
namespace Korvalen::Engine::Audio {

/// Seconds on the audio clock, which never runs backwards and ignores the time scale.
double DspTime();

/// False when the machine has no sound, in which case the game is silent. Call it before content is loaded.
bool OpenDevice();
bool HasDevice();

/// Keeps the mixed output of every frame from now on, for tests and tools.
void StartRecording();
Samples StopRecording();

} // namespace Korvalen::Engine::Audio
