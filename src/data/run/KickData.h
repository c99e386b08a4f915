#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/math/Curve.h"

#include <vector>

namespace Korvalen::Brisklane {

/// The flight of a kicked object: offsets from a straight line, over its progress from 0 to 1.
struct KickData {
    Engine::Curve Xcurve;
    Engine::Curve Ycurve;
    /// Seconds per unit of distance.
    float Speed = 0;
};

/// A flight that has no target.
struct KickMissData : KickData {
    float Distance = 0;
};

struct FootballKicksData : Engine::Asset {
    bool TestingFirstCurves = false;
    std::vector<KickData> ScoreKickData;
    std::vector<KickData> ScoreJumpKickData;
    std::vector<KickMissData> MissRightKickData;
    std::vector<KickMissData> MissLeftKickData;
    std::vector<KickMissData> MissUpKickData;
};

struct FireworksKicksData : Engine::Asset {
    bool TestingFirstCurves = false;
    std::vector<KickMissData> LeftKickData;
    std::vector<KickMissData> MiddleKickData;
    std::vector<KickMissData> RightKickData;
};

struct TruckPlaneBombKicksData : Engine::Asset {
    bool TestingFirstCurves = false;
    std::vector<KickData> BombHitKicksData;
};

} // namespace Korvalen::Brisklane
