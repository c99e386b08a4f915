#pragma once

#include "runner/placeables/Obstacle.h"
#include "runner/placeables/Prop.h"

namespace Korvalen::Engine {
class ParticleSystem;
}

namespace Korvalen::Brisklane {

class HoleProxyReference : public ObstacleProxyReference {
public:
    bool DontSpawnUnderIgnoreSpawnInterval() const override { return false; }
    bool PreventSpawnOnClearedLevelBlocks() const override { return true; }
};

/// A place where the runner falls, as long as its `ObstacleSize`.
class Hole : public Obstacle {
public:
    /// The hole lies in another obstacle, and the road under that stays whole.
    bool IsInsideDifferentObstacle = false;

    /// The road has a gap here.
    virtual bool CreateGap() const { return true; }
    /// A runner who falls is pulled over its middle.
    virtual bool FixPlayerPositionOnCrash() const { return true; }

    const std::type_info& CorrespondingType() const override { return typeid(HoleProxyReference); }
    bool ForceClear() const override { return true; }
};

class LavaHole : public Hole {};

class LavaFloor : public Hole {
public:
    /// Shown only with the usual skin.
    std::vector<Ref<Engine::ParticleSystem>> ParticleSystems;

    bool CreateGap() const override { return false; }
    bool FixPlayerPositionOnCrash() const override { return false; }

protected:
    void AdjustSkinVisuals(bool disableDefaultSkin) override;
};

class HoleFaceProxyReference : public PlaceableObjectProxyReference {
public:
    bool PreventSpawnOnClearedLevelBlocks() const override { return true; }
};

/// The decoration around a hole.
class HoleFace : public Prop {
public:
    const std::type_info& CorrespondingType() const override { return typeid(HoleFaceProxyReference); }
    bool DontClear() const override { return false; }
    bool BelongsToHole() const override { return true; }
};

} // namespace Korvalen::Brisklane
