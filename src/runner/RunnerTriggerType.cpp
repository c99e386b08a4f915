/*
 * Describes the trigger types to the engine by name.
 */
#include "runner/RunnerTriggerType.h"

#include "engine/core/Enum.h"

namespace Korvalen::Brisklane {

// The header leaves out 7: CoonTunnelEntrance is 6 and RaceFinish, next in this list, is 8, so
// position doesn't give the value.
DESCRIBE_ENUM(RunnerTriggerType, Tutorial, EndOfVanSequence, LookBackTrigger, RobberStopPoint, CoonFightLevelStart,
              Checkpoint, CoonTunnelEntrance, RaceFinish, AudioOutro, TimeTrialCheckpoint, StartBoarding, EndBoarding,
              SurvivalCheckpoint, StartWingsuit, EndWingsuit, StartCart, EndCart, StartSwim, EndSwim, StartSpacesuit,
              EndSpacesuit, StartBicycle, EndBicycle);

} // namespace Korvalen::Brisklane
