/*
 * Moves one lane's probe and keeps a bounded trail of where it has been, which is emptied whenever
 * the probe is placed or shifted rather than stepped.
 */
#include "runner/robber/LanePath.h"

namespace Korvalen::Brisklane {

void LanePath::Initialize(Vector3 position) {
    Path.Clear();
    PathPosition = {position};
    GroundPosition = position;
    GroundNormal = Math::Up;
    GravityVelocity = 0;
    LastAttributes = LanePositionAttributes::None;
}

void LanePath::SetPosition(Vector3 position, LanePositionAttributes attributes) {
    // The list must not grow past its capacity, so the oldest entry goes first.
    if (Path.Count() == Path.Capacity()) Path.RemoveAt(0);
    PathPosition = {position, attributes};
    Path.Add(PathPosition);
}

void LanePath::Offset(Vector3 offset) {
    PathPosition.Position += offset;
    Path.Clear();
}

void LanePath::PutOnRoad(float z) {
    PathPosition.Position.y = 0;
    PathPosition.Position.z = z;
    Path.Clear();
}

} // namespace Korvalen::Brisklane
