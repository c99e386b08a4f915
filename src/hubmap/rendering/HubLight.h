#pragma once

#include "engine/core/time/DateTime.h"
#include "engine/render/Geometry.h"
#include "engine/scene/Component.h"

#include <array>
#include <memory>
#include <optional>
#include <unordered_set>

namespace Korvalen::Engine {
class Camera;
class Component;
class Texture;
class Transform;
} // namespace Korvalen::Engine

namespace Korvalen::Enterprise {

enum class CustomCullType { None, LeftRight, XZ, FrustumSlow };

/// The town's main light: colour, ambient and direction.
struct HubDirectionalLightSettings {
    Engine::Color LightColor{1, 1, 1, 1};
    float LightColorIntensity = 1;
    Engine::Color AmbientColor{1, 1, 1, 1};
    float AmbientColorIntensity = 1;
    /// The light's forward axis, written every frame.
    Engine::Vector3 Direction{0, -1, 0};
    bool BlendingToEvening = false;
    DateTime BlendEndTime;
};

/// What a frame derives for the shadow pass.
struct DynamicShadowPassSettings {
    int ShadowMapResolutionX = 0;
    int ShadowMapResolutionY = 0;
    Engine::Matrix4 ShadowLightEncodeMatrix{1};
    Engine::Matrix4 ShadowLightDecodeMatrix{1};
    float NormalBias = 0;
    float SlopeBias = 0;
};

/// The shadow volume of the main light and the values the pass reads.
struct HubDirectionalLightShadowSettings {
    float Size = 10;
    float NearClipPlane = 0.3f;
    float FarClipPlane = 10;
    int ResolutionX = 1024;
    int ResolutionY = 1024;
    float CullBiasLeft = 0;
    float CullBiasRight = 0;
    Engine::Color ShadowColor{0, 0, 0, 0};
    Engine::Vector4 LightRotationOffset{0};
    float NormalBias = 0;
    float SlopeBias = 0;
    bool LockZPosition = false;
    int SoftShadowsOffsetsWindowSize = 8;
    int SoftShadowsOffsetsSize = 8;
    float SoftShadowsOffsetsRadius = 4;
    float DownscaleXMultiplierValue = 0;
    Engine::Matrix4 LightLocalToWorldMatrix{1};
    float MainCameraAspect = 1;
    DynamicShadowPassSettings Dynamic;
    Engine::Plane Left;
    Engine::Plane Right;
    CustomCullType CullType = CustomCullType::None;
    float ExtraCullOffset = 5;
    Engine::Vector3 CameraPosition{0};
    Engine::Vector3 CameraLeft{0};
    Engine::Vector3 CameraRight{0};
    /// Whether the device's depth runs from far to near.
    bool ReversedDepth = false;

    float DownscaleXMultiplier() const { return 1; }
    void RecomputeDynamicSettings(const Engine::Matrix4& lightLocalToWorld, float aspect);
    Engine::Matrix4 ProjectionMatrix() const;
    Engine::Matrix4 ViewMatrix() const;
    Engine::Matrix4 ShadowLightMatrix() const;
    Engine::Matrix4 DecodeShadowLightMatrix() const;
    /// Moves the world origin onto a texel corner, so that the map does not shimmer as the light moves.
    static Engine::Matrix4 ComputeTexelAlignedMatrix(const Engine::Matrix4& matrix, float resolutionX,
                                                     float resolutionY);
};

/// A renderer that casts a shadow, as the registry holds it.
struct PotentialHubCaster {
    Ref<Engine::Component> Renderer;
    size_t HashCode = 0;

    bool operator==(const PotentialHubCaster& other) const { return Renderer.Get() == other.Renderer.Get(); }
};

struct PotentialHubCasterHash {
    size_t operator()(const PotentialHubCaster& caster) const { return caster.HashCode; }
};

using HubCasterSet = std::unordered_set<PotentialHubCaster, PotentialHubCasterHash>;

/// The registered main light and the enabled shadow casters of the town.
namespace HubDirectionalLightShadowPass {
HubCasterSet& PotentialShadowCasters();
HubCasterSet& PotentialTwoSidedShadowCasters();
void SetMainLight(HubDirectionalLightSettings* light, HubDirectionalLightShadowSettings* shadow);
void RemoveMainLight(HubDirectionalLightSettings* light, HubDirectionalLightShadowSettings* shadow);
HubDirectionalLightSettings* MainLight();
HubDirectionalLightShadowSettings* MainShadow();
/// When set, no caster is added.
bool& ShadowsOff();
} // namespace HubDirectionalLightShadowPass

/// What the light follows, with offsets in the target's space.
struct ShadowmapAnchor {
    Ref<Engine::Transform> Target;
    Engine::Vector3 PositionOffset{0};
    Engine::Vector3 RotationOffset{0};
};

/// The town's sun: it follows its anchor and derives, after each frame's updates, its direction, the shadow camera's
/// matrices and biases and the casters' culling planes.
class HubLight : public Engine::Component {
public:
    Ref<Engine::Camera> ShadowRenderCamera;
    HubDirectionalLightSettings LightSettings;
    HubDirectionalLightShadowSettings ShadowSettings;
    ShadowmapAnchor Anchor;
    bool LockZ = false;
    float LockedZ = 0;
    float LockedZMin = 0;
    bool LockY = false;
    float LockedY = 0;
    std::optional<float> LockedRotationX, LockedRotationY, LockedRotationZ;

    Engine::Vector3 Position() const;
    Engine::Vector3 Direction() const;
    /// The frame's work; also run by the engine after the updates.
    void Refresh();

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnLateFrame() override { Refresh(); }
    void UpdatePosition();
    void UpdateLighting();
    void ApplyLocks();

    std::array<Engine::Plane, 6> _planes;
};

/// Puts its renderer among the casters while it is enabled. The pass lays its blob on the ground along the light.
class HubShadowCasterComponent : public Engine::Component {
public:
    float BoundsSizeMultiplicator = 2;
    Ref<Engine::Component> CRenderer;
    bool InvertCulling = false;
    bool TurnOffOnLowPerf = false;
    /// How high the caster stands: its shadow falls this far along the light from its foot.
    float Height = 3;
    /// The blob that shows its shadow.
    Ref<Engine::Transform> Blob;

    static bool& TurnOffOnLow();
    static void AddCaster(bool invertCulling, const PotentialHubCaster& caster);
    static void RemoveCaster(bool invertCulling, const PotentialHubCaster& caster);

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    PotentialHubCaster _potentialCaster;
};

/// The town's shadow pass: each frame it lays every caster's blob on the ground, offset along the main light.
class HubShadowController : public Engine::Component {
public:
    void LayShadows();

private:
    void OnLateFrame() override { LayShadows(); }
};

} // namespace Korvalen::Enterprise
