#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "foundation/game/DynamicDisposableObject.h"

#include <array>

namespace Korvalen::Brisklane {

/// Finishes a figure's pose after its clips have played: the eyes, hand and foot shapes that two hidden joints encode,
/// the proportions of head and body, and the blob shadow.
class CharacterRigController : public Engine::Component {
public:
    using Renderers = std::vector<Ref<Engine::Renderer>>;

    /// Position x and y are the eye's texture offset and z the hand's index, all in hundredths; scale x and y are the
    /// eye's texture scale and z the foot's index.
    Ref<Engine::Transform> LeftCustomDataJoint, RightCustomDataJoint;
    bool SwitchHands = true;
    bool SwitchFeet = true;
    /// One renderer for each shape.
    Renderers LeftHandRenderers, RightHandRenderers, LeftFootRenderers, RightFootRenderers;
    Engine::Material* EyeMaterial = nullptr;
    Ref<Engine::Renderer> LeftEyeRenderer, RightEyeRenderer;
    Ref<Engine::Transform> HeadJoint, RootJoint, BackJoint, BucketRootJoint, BucketFixJoint, ShadowJoint;
    float DefaultHeadScale = 1;
    float DefaultRootScale = 1;
    float RunnerHeadScale = 1;
    float RunnerRootScale = 1;
    Ref<Engine::Renderer> ShadowRenderer;
    /// While running: how much of the shadow's strength, and of its size, goes for each unit that the figure is above
    /// the ground.
    float RunningShadowFade = 1.5f;
    float RunningShadowShrink = 0;

    /// The shapes that are shown; -1 until the first update.
    int LeftHandIndex = -1, RightHandIndex = -1, LeftFootIndex = -1, RightFootIndex = -1;
    float CurrentHeadScale = 1, CurrentRootScale = 1, TargetHeadScale = 1, TargetRootScale = 1;
    bool AnimateScales = false;
    bool IsRunning = false;
    bool BootsVisible = false;
    bool IsLowFidelity = false;
    Vector3 GroundPosition{0};
    Vector3 GroundNormal = Math::Up;

    /// Does nothing for an index outside the list.
    static void SetRendererActive(const Renderers& renderers, int index, bool active);
    /// The texture's scale, then its offset.
    static Vector4 GetEyeTextureSt(const Engine::Transform& joint);

    void OnUpdate(float deltaTime);
    void Reset();

    void SetRunningMode(bool running) { IsRunning = running; }
    void SetRunnerScales(bool instant) { SetTargetScales(RunnerHeadScale, RunnerRootScale, instant); }
    void SetDefaultScales(bool instant) { SetTargetScales(DefaultHeadScale, DefaultRootScale, instant); }
    void EnableScalesAnimation() { AnimateScales = true; }

    void SetGround(Vector3 position, Vector3 normal, bool isRoad);
    void SetShadowPosition(Vector3 position, Vector3 normal);
    void ToggleShadow(bool visible);
    void SetShadowScaleAndColor(Vector3 scale, Color color);
    void ResetShadowScaleAndColor() { SetShadowScaleAndColor(_defaultShadowScale, _defaultShadowColor); }

    void SetHiJumpBootsVisible(bool visible);
    void OverrideEyeRenderQueue(int renderQueue);
    void RestoreEyeRenderQueue();
    void SetLowFidelity(bool isLow) { IsLowFidelity = isLow; }
    void SetLowFidelityMaterial(const Ref<Engine::Material>& material);

    bool CanUpdateEyes() const;
    bool CanUpdateLowFidelityEyes() const;
    bool CanSwitchHands() const;
    bool CanSwitchFeet() const;

protected:
    void OnCreated() override;
    void OnDestroyed() override { _dynamicObjects.Dispose(); }

private:
    bool HasCustomDataJoints() const { return LeftCustomDataJoint && RightCustomDataJoint; }
    void SetTargetScales(float head, float root, bool instant);
    void UpdateEyes();
    void UpdateLowFidelityEyeTextureSt();
    void UpdateHandsAndFeet();
    void UpdateScales();
    void UpdateBucket();
    void UpdateShadow();

    Vector3 _defaultShadowScale{1};
    Color _defaultShadowColor;
    /// The size that the gear asks for, before the height shrinks it.
    Vector3 _shadowScale{1};
    int _leftEyeRenderQueue = 0;
    int _rightEyeRenderQueue = 0;
    bool _eyeRenderQueueOverridden = false;
    Ref<Engine::Material> _lowFidelityMaterial;
    DynamicDisposableObjectController _dynamicObjects;
};

} // namespace Korvalen::Brisklane
