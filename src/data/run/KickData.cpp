/*
 * Describes the kick curves and the assets that group them, field by field, to the engine's asset
 * system.
 */
#include "data/run/KickData.h"

#include "engine/assets/Describe.h"

namespace Korvalen::Brisklane {

DESCRIBE(KickData) {
    FIELD(Xcurve);
    FIELD(Ycurve);
    FIELD(Speed);
}

// Adds only the distance; the curves and the speed belong to KickData, named here as the base.
DESCRIBE(KickMissData, KickData) {
    FIELD(Distance);
}

DESCRIBE(FootballKicksData, Engine::Asset) {
    FIELD(TestingFirstCurves);
    FIELD(ScoreKickData);
    FIELD(ScoreJumpKickData);
    FIELD(MissRightKickData);
    FIELD(MissLeftKickData);
    FIELD(MissUpKickData);
}

DESCRIBE(FireworksKicksData, Engine::Asset) {
    FIELD(TestingFirstCurves);
    FIELD(LeftKickData);
    FIELD(MiddleKickData);
    FIELD(RightKickData);
}

DESCRIBE(TruckPlaneBombKicksData, Engine::Asset) {
    FIELD(TestingFirstCurves);
    FIELD(BombHitKicksData);
}

} // namespace Korvalen::Brisklane
