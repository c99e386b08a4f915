#pragma once

namespace Korvalen::Brisklane {

enum class RunnerMode { InfiniteRun, Race, TimeTrial, Survival, FloorIsLava, Extraction, ObstacleArena, PathTraining };

/// The sequence that opens a run.
enum class IntroType { None, Short, Multiplayer };

/// Whether a run that ended without a crash counts towards the player's skill.
enum class IncludeExitedRunsInAverageBehavior {
    AlwaysIncludeExitedRuns,
    NeverIncludeExitedRuns,
    IncludeExitedRunsIfExceedingAverageRunDuration
};

} // namespace Korvalen::Brisklane
