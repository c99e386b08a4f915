#pragma once

#include "runner/placeables/obstacles/Hole.h"

namespace Korvalen::Brisklane {

class WorldConfig;

/// The way down to a side world, or, seen from the other side, the way up into one. Its sign shows where it leads;
/// the runner's descent and ascent are the kinematics', and this measures them and hands the events on.
class Subway : public Hole {
public:
    /// Units of descent.
    float SubwayLength = 20;
    float StartEndFadeProgress = 0.5f;
    /// Units over which the camera follows the runner out.
    float SubwayExitSegmentLength = 40;
    /// Advanced by the runner.
    float DistanceInTunnelTraveled = 0;
    /// The camera is following the runner out of it.
    bool ReportLerpProgress = false;
    /// Where it leads, or none.
    WorldConfig* SideWorld = nullptr;
    /// The running speed to give back once a world is entered; -1 for none.
    float RestoreSpeed = -1;
    bool WasInAscend = false;
    /// One for each side world, by its `WorldSignRendererIndex`. An entrance that chooses no world has none.
    std::vector<Ref<Engine::Renderer>> SignRenderers;
    Ref<Engine::SceneObject> SubwayOpen;
    Ref<Engine::SceneObject> SubwayClosed;
    std::string SourceWorldName;
    bool CanClear = false;

    WorldConfig* GetSideWorld() const { return SideWorld; }
    /// It chooses its own side world when it spawns.
    virtual bool CanLoadSideWorld() const { return true; }

    void OnSpawn(TemplatePoolManager& pools) override;
    void OnDeSpawn(TemplatePoolManager& pools) override;
    bool DontClear() const override { return !CanClear; }
    bool ForceClear() const override { return CanClear; }
    bool KeepsUpdatingOffRoad() const override { return true; }
    Vector3 DeSpawnPosition() const override;
    void OnCustomTriggerEnter(CollidableObject& collidable) override;
    void OnUpdate(float deltaTime, CharacterPathKinematics& runner) override;
    ObstacleCollisionConfig CollisionConfig() const override { return ObstacleCollisionConfig::Both; }

protected:
    virtual void OnSubwayEntered();
    /// At the bottom. False stops the runner there.
    virtual bool OnTunnelEntered();

    /// The lane that a world x lies in.
    static int LaneOf(float x) { return x < 0 ? 0 : x > 0 ? 2 : 1; }
    void ShowSign(const WorldConfig& world);
    void HideLooks();
    void RecordDetour();

private:
    void UpdateTransition(float progress);
};

/// The way down into the next special world, which shows itself on the entrance instead of on a sign: its mark, and
/// the sign of its `WorldSignRendererIndex` among this entrance's own.
class SpecialWorldEntrance : public Subway {
public:
    /// Takes the world's `SpecialEntranceMesh`.
    Ref<Engine::MeshRenderer> EntranceMesh;

    bool CanLoadSideWorld() const override { return false; }
    void OnSpawn(TemplatePoolManager& pools) override;
};

/// A stretch under a roof, where the camera stays low.
class Tunnel : public Obstacle {
public:
    /// Units into the tunnel at which the camera starts to stay low, and past its end at which it is let go.
    float TunnelCameraStartDistanceTreshold = 0;
    float TunnelCameraEndDistanceTreshold = 0;
    float MaxCameraHeight = 2;
    float TunnelLength = 20;

    Tunnel();

    void OnSpawn(TemplatePoolManager& pools) override;
    void OnDeSpawn(TemplatePoolManager& pools) override;
    Vector3 DeSpawnPosition() const override;
    void OnUpdate(float deltaTime, CharacterPathKinematics& runner) override;
};

/// Marks, by its `ObstacleSize`, where the glowing passage between two worlds begins and ends.
class TunnelTransitionProp : public Prop {
public:
    bool HasEntered = false;
    bool HasExited = false;

    bool DontClear() const override { return true; }
    void OnSpawn(TemplatePoolManager& pools) override;
    void OnDeSpawn(TemplatePoolManager& pools) override;
    void OnUpdate(float deltaTime, CharacterPathKinematics& runner) override;

private:
    void Enter();
    void Exit();
};

/// A visual hole's joints, as its level block stretches it.
class VisualHoleProxyReference : public PropProxyReference {
public:
    float BackJntLocalZ = 0;
    float BackJntLocalScaleX = 1;
    float FrontJntLocalZ = 0;
    float FrontJntLocalScaleX = 1;
    bool HasCullingBounds = false;
    /// Centre and extents, in the renderer's space.
    Engine::Bounds CullingBounds;
    bool HasObstacleSize = false;
    Vector3 ObstacleSize{0};

    void WriteTo(PlaceableObject& placeable, Vector3 offset, Quaternion rotation,
                 Vector3 characterPosition) const override;
};

/// The look of a hole whose front and back edges are joints, stretched to the length that its block asks for.
class VisualHole : public Prop {
public:
    Ref<Engine::Transform> BackJnt;
    Ref<Engine::Transform> FrontJnt;
    /// Its bounds follow the joints.
    Ref<Engine::MeshRenderer> CullingBoundsRenderer;
    float BackJntLocalZ = 0;
    float BackJntLocalScaleX = 1;
    float FrontJntLocalZ = 0;
    float FrontJntLocalScaleX = 1;

    const std::type_info& CorrespondingType() const override { return typeid(VisualHoleProxyReference); }
    void ApplyJoints();
    /// The renderer's own bounds grown to hold both joints.
    void FitCullingBounds();
    /// Reaches as far as the further joint.
    void FitObstacleSize();
};

} // namespace Korvalen::Brisklane
