#pragma once

#include "runner/placeables/PlaceableObject.h"

namespace Korvalen::Engine {
class MeshRenderer;
}

namespace Korvalen::Brisklane {

class PropProxyReference : public PlaceableObjectProxyReference {
public:
    bool RenderFlipX = false;

    bool DontSpawnUnderIgnoreSpawnInterval() const override { return false; }
    void WriteTo(PlaceableObject& placeable, Vector3 offset, Quaternion rotation,
                 Vector3 characterPosition) const override;
};

/// Scenery: nothing collides with it.
class Prop : public PlaceableObject {
public:
    /// For the main renderers and then the shadows: the usual material, and the one for a mirrored prop.
    std::vector<Engine::Material*> Materials;
    std::vector<Engine::Material*> FlipMaterials;

    const std::type_info& CorrespondingType() const override { return typeid(PropProxyReference); }
    bool DontClear() const override { return true; }
    void OnSpawn(TemplatePoolManager& pools) override;
    /// It is part of a hole, and goes when that is closed.
    virtual bool BelongsToHole() const { return false; }

    bool RenderFlipX() const { return _renderFlipX; }
    virtual void SetRenderFlipX(bool flip);

private:
    void FlipSkin(const ReskinConfig& skin) const;

    bool _renderFlipX = false;
};

class PropSharkProxyReference : public PropProxyReference {
public:
    bool PreventSpawnOnClearedLevelBlocks() const override { return true; }
};

/// A fin that circles in the water of a hole.
class PropShark : public Prop {
public:
    /// Degrees a second.
    float RotationSpeed = 0;

    const std::type_info& CorrespondingType() const override { return typeid(PropSharkProxyReference); }
    bool DontClear() const override { return false; }
    bool ForceClear() const override { return true; }
    void OnSpawn(TemplatePoolManager& pools) override;
    void OnUpdate(float deltaTime, CharacterPathKinematics& runner) override;
};

class PropShipProxyReference : public PropProxyReference {};

/// A landmark that shows only now and then.
class PropShip : public Prop {
public:
    /// Every so many ships show; -1 for all, and 0 for only the first.
    int ShowInterval = 3;

    const std::type_info& CorrespondingType() const override { return typeid(PropShipProxyReference); }
    void OnPlaced(PlaceableLocation location) override;
};

class PropWithPromo : public Prop {};

class PropWithPromoAndLights : public PropWithPromo {};

/// Scenery with pieces of road that cover its holes once those are cleared.
class PropWithRoad : public Prop {
public:
    std::vector<Ref<Engine::Renderer>> Roads;

    void OnSpawn(TemplatePoolManager& pools) override;
    void EnableRoadsOnCrash() { ShowRenderers(Roads, true); }
};

/// Scenery on the road itself, which is cleared like an obstacle.
class RoadProp : public Prop {
public:
    bool DontClear() const override { return false; }
    Vector3 DeSpawnPosition() const override;
};

} // namespace Korvalen::Brisklane
