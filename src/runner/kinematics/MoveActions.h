#pragma once

#include "engine/core/Enum.h"

namespace Korvalen::Brisklane {

/// The moves of a runner, as flags so that a set of them can act as an input filter. The three high ones occur only
/// in recorded runs.
enum class MoveActions {
    None = 0,
    Left = 1,
    Right = 2,
    Jump = 4,
    Down = 8,
    All = Left | Right | Jump | Down,
    SpeedChange = 16,
    Crash = 32,
    Overdrive = 64,
};
FLAGS_ENUM(MoveActions);

enum class JumpMode { Normal, Jetpack };

/// Which animation a crash plays.
enum class CrashMode { Normal, Small, Side, Fall, Large, OutOfBreath, FallLava };

/// Extra moves that a trigger on the track grants.
enum class CustomActions { None = 0, SlingShot = 1 };
FLAGS_ENUM(CustomActions);

enum class HalfPipeSide { Left, Right };

} // namespace Korvalen::Brisklane
