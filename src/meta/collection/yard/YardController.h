#pragma once

#include "animation/assets/AssetManager.h"
#include "data/collection/Customization.h"
#include "data/collection/YardData.h"
#include "engine/assets/JoinedFields.h"
#include "engine/core/math/Curve.h"
#include "engine/scene/SceneObject.h"

namespace Korvalen::Engine {
class Material;
class Renderer;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class CharacterInstance;
class YardElementController;
class YardVfxController;

/// The pictures of a yard's elements for the builder's screen.
struct YardElementImages : Engine::Asset {
    std::vector<YardData::YardElement> YardElements;
    /// For the levels that are built, and for those that are not.
    Engine::Material* Material = nullptr;
    Engine::Material* GrayedOutMaterial = nullptr;

    std::array<Engine::Material*, 2> GetAllMaterials() const { return {Material, GrayedOutMaterial}; }
};

/// The scenery behind a yard, which is drawn only while the camera is in front of it.
class YardBackgroundController : public Engine::Component {
public:
    std::vector<Ref<Engine::Renderer>> Renderers;

    void SetVisibility(bool visible);

private:
    bool _backgroundVisible = false;
};

/// The root of one yard's scene object.
class YardController : public Engine::Component {
public:
    /// The local z at which it stands when it is the first to be shown.
    float WorldCenter = 0;
    /// Its extent along z.
    float WorldWidth = 14.25f;
    /// From its position to the middle of that extent.
    float MiddleOffset = -7.125f;
    /// The pieces that join it to the road of a run, with their colours when unlocked and when locked.
    std::vector<Ref<Engine::Renderer>> TransitionElements;
    std::vector<Color> TransitionElementsColor;
    std::vector<Color> TransitionElementsGrayColor;

    // All of these are optional.
    /// Stands in for content that is not downloaded.
    Ref<Engine::SceneObject> Preview;
    Ref<Engine::Renderer> RoadMeshRenderer;
    Engine::Material* DefaultRoadMaterial = nullptr;
    Ref<Engine::SceneObject> RunningTrackNumbers;
    /// What a mode's file adds to the yard under keys of its own (the arena yard's lobby of rivals).
    Engine::JoinedFields Joined;
    Ref<Engine::Component> ChopperTimelineDirector;
    YardElementImages* ElementImages = nullptr;

    /// The camera's short move when the player leaves for a run.
    bool IsCameraGoOutroMovementEnabled = true;
    float CameraGoOutroMovementDuration = 0.3f;
    Engine::Curve CameraGoOutroMovementCurve;
    Ref<Engine::Transform> CameraGoOutroEndPosition;

    // Filled by the yard loader.
    /// By track index.
    std::vector<Ref<YardElementController>> YardElements;
    std::vector<Ref<YardVfxController>> VfxControllers;
    Ref<YardBackgroundController> YardBackground;
    bool HasComponentsLoaded = false;

    void Init(bool locked, const CustomizationStateData& state);
    void OnUpdate();
    /// In its parent's space.
    float MiddleZ() const { return GetTransform().LocalPosition().z + MiddleOffset; }

    void SetActiveCharacter(const Ref<CharacterInstance>& character);
    void SetBundle(const std::shared_ptr<Animation::AssetManager::Bundle>& bundle);
    void SetElementLevel(int index, int level);
    void SetYardLocked(bool locked);
    void SetYardDownloaded(bool downloaded) { SetPreviewVisibility(!downloaded); }
    void SetPreviewVisibility(bool visible);
    void SetBackgroundVisibility(bool visible);
    void SetTransitionElementsVisiblity(bool visible);
    void SetRoadMaterial(Engine::Material* material);
    void ResetRoadMaterial();
    void SetRunningTrackNumbers(bool enable);
};

} // namespace Korvalen::Brisklane
