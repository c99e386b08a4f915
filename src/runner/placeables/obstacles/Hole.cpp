/*
 * Registers the serialized fields of the hole types and lets a lava floor hide its particles when
 * another skin replaces the usual one.
 */
#include "runner/placeables/obstacles/Hole.h"

#include "engine/assets/Describe.h"
#include "engine/render/effects/ParticleSystem.h"

namespace Korvalen::Brisklane {

DESCRIBE(HoleProxyReference, ObstacleProxyReference) {}
DESCRIBE(HoleFaceProxyReference, PlaceableObjectProxyReference) {}

DESCRIBE(Hole, Obstacle) {
    FIELD(IsInsideDifferentObstacle);
}

DESCRIBE(LavaHole, Hole) {}
DESCRIBE(HoleFace, Prop) {}

DESCRIBE(LavaFloor, Hole) {
    FIELD(ParticleSystems);
}

// The base adjusts the skin first; the particle owners then take the opposite of
// disableDefaultSkin.
void LavaFloor::AdjustSkinVisuals(bool disableDefaultSkin) {
    Hole::AdjustSkinVisuals(disableDefaultSkin);
    for (const auto& particles : ParticleSystems) particles->Owner().SetActive(!disableDefaultSkin);
}

} // namespace Korvalen::Brisklane
