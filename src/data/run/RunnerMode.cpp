/*
 * Lists the run modes and intro types for the engine's enum description, in declaration order.
 */
#include "data/run/RunnerMode.h"

#include "engine/core/Enum.h"

namespace Korvalen::Brisklane {

DESCRIBE_ENUM(RunnerMode, InfiniteRun, Race, TimeTrial, Survival, FloorIsLava, Extraction, ObstacleArena, PathTraining);
DESCRIBE_ENUM(IntroType, None, Short, Multiplayer);

} // namespace Korvalen::Brisklane
