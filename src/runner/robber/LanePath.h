#pragma once

#include "engine/core/Enum.h"
#include "engine/core/math/Math.h"
#include "foundation/util/collections/NonReallocatingList.h"

namespace Korvalen::Brisklane {

/// What a lane's probe met in its last step. `Jump` and `Duck` mark the first step of each.
enum class LanePositionAttributes {
    None = 0,
    FrontCollision = 1,
    DownCollision = 2,
    Jump = 4,
    Duck = 8,
    Ramp = 16,
    Ground = 32,
    Ducking = 64,
    Jumping = 128,
    Falling = 256,
    Hole = 512,
};
FLAGS_ENUM(LanePositionAttributes);

struct LanePosition {
    Vector3 Position{0};
    LanePositionAttributes Attributes = LanePositionAttributes::None;
};

/// A probe that runs along one lane as the robber would, so that he knows what each lane holds.
struct LanePath {
    LanePosition PathPosition;
    Vector3 GroundPosition{0};
    Vector3 GroundNormal = Math::Up;
    float GravityVelocity = 0;
    LanePositionAttributes LastAttributes = LanePositionAttributes::None;
    /// Its recent positions, oldest first.
    NonReallocatingList<LanePosition> Path{100};

    /// Whether the last step had any of them.
    bool Has(LanePositionAttributes attributes) const { return HasAny(LastAttributes, attributes); }
    void Initialize(Vector3 position);
    void SetPosition(Vector3 position, LanePositionAttributes attributes);
    void Offset(Vector3 offset);
    /// Puts it on the road at `z`, without a history.
    void PutOnRoad(float z);
};

} // namespace Korvalen::Brisklane
