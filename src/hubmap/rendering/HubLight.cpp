/*
 * Derives the shadow values of the town's sun and lays blob shadows for the casters. On activation
 * and in each late frame the light takes its anchor's pose, then writes its direction, shadow
 * matrices, biases and culling planes into its own settings. A shared registry holds pointers to
 * those settings and two sets of casters. Caster components enter and leave the sets as they are
 * activated and deactivated, and the controller reads both sets and the light's direction to place
 * the blobs.
 */
#include "hubmap/rendering/HubLight.h"

#include "engine/assets/Describe.h"
#include "engine/core/Static.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

#include <cmath>

namespace Korvalen::Enterprise {
namespace {

// Light and Shadow are set and cleared together. They point into a HubLight's own fields, so they
// must be cleared before that light goes.
struct Registry {
    HubCasterSet Casters;
    HubCasterSet TwoSidedCasters;
    HubDirectionalLightSettings* Light = nullptr;
    HubDirectionalLightShadowSettings* Shadow = nullptr;
    bool ShadowsOff = false;
    bool TurnOffOnLow = false;
};

Registry& TheRegistry() {
    return Engine::Static<Registry>();
}

// Gives zero for a vector too short to have a direction, where dividing by a zero length would
// give NaN.
Engine::Vector3 NormalizedOrZero(Engine::Vector3 vector) {
    const float length = glm::length(vector);
    return length > 0.00001f ? vector / length : Engine::Vector3(0);
}

Engine::Matrix4 Translation(Engine::Vector3 offset) {
    Engine::Matrix4 matrix(1);
    matrix[3] = Engine::Vector4(offset, 1);
    return matrix;
}

Engine::Matrix4 Scaling(Engine::Vector3 scale) {
    Engine::Matrix4 matrix(1);
    matrix[0][0] = scale.x;
    matrix[1][1] = scale.y;
    matrix[2][2] = scale.z;
    return matrix;
}

} // namespace

DESCRIBE_ENUM(CustomCullType, None, LeftRight, XZ, FrustumSlow);

DESCRIBE(HubDirectionalLightSettings) {
    FIELD(LightColor);
    FIELD(LightColorIntensity);
    FIELD(AmbientColor);
    FIELD(AmbientColorIntensity);
}

DESCRIBE(HubDirectionalLightShadowSettings) {
    FIELD(Size);
    FIELD(NearClipPlane);
    FIELD(FarClipPlane);
    FIELD(ResolutionX);
    FIELD(ResolutionY);
    FIELD(CullBiasLeft);
    FIELD(CullBiasRight);
    FIELD(ShadowColor);
    FIELD(NormalBias);
    FIELD(SlopeBias);
    FIELD(CullType);
    FIELD(ExtraCullOffset);
}

DESCRIBE(ShadowmapAnchor) {
    FIELD(Target);
    FIELD(PositionOffset);
    FIELD(RotationOffset);
}

DESCRIBE(HubLight, Engine::Component) {
    FIELD(ShadowRenderCamera);
    FIELD(LightSettings);
    FIELD(ShadowSettings);
    FIELD(Anchor);
    FIELD(LockZ);
    FIELD(LockedZ);
    FIELD(LockY);
    FIELD(LockedY);
}

DESCRIBE(HubShadowCasterComponent, Engine::Component) {
    FIELD(CRenderer);
    FIELD(InvertCulling);
    FIELD(TurnOffOnLowPerf);
    FIELD(Height);
    FIELD(Blob);
}

DESCRIBE(HubShadowController, Engine::Component) {}

namespace HubDirectionalLightShadowPass {

HubCasterSet& PotentialShadowCasters() {
    return TheRegistry().Casters;
}

HubCasterSet& PotentialTwoSidedShadowCasters() {
    return TheRegistry().TwoSidedCasters;
}

// Keeps the pointers without owning them; a later call replaces the earlier light.
void SetMainLight(HubDirectionalLightSettings* light, HubDirectionalLightShadowSettings* shadow) {
    TheRegistry().Light = light;
    TheRegistry().Shadow = shadow;
}

void RemoveMainLight(HubDirectionalLightSettings*, HubDirectionalLightShadowSettings*) {
    TheRegistry().Light = nullptr;
    TheRegistry().Shadow = nullptr;
}

HubDirectionalLightSettings* MainLight() {
    return TheRegistry().Light;
}

HubDirectionalLightShadowSettings* MainShadow() {
    return TheRegistry().Shadow;
}

bool& ShadowsOff() {
    return TheRegistry().ShadowsOff;
}

} // namespace HubDirectionalLightShadowPass

// The pose and the two resolutions are stored first, because the matrix methods called at the end
// read them. Both resolutions must be above zero, since they are divided by.
void HubDirectionalLightShadowSettings::RecomputeDynamicSettings(const Engine::Matrix4& lightLocalToWorld,
                                                                 float aspect) {
    MainCameraAspect = aspect;
    LightLocalToWorldMatrix = lightLocalToWorld;
    Dynamic.ShadowMapResolutionX = ResolutionX;
    Dynamic.ShadowMapResolutionY = ResolutionY;
    Dynamic.SlopeBias = SlopeBias;
    // Scales the bias by the depth range over the larger resolution, times the square root of two.
    // With planes at 0.3 and 10 and a 1024 map, a NormalBias of 1 becomes about 0.0134.
    Dynamic.NormalBias = NormalBias * (FarClipPlane - NearClipPlane) /
                         static_cast<float>(std::max(ResolutionX, ResolutionY)) * 1.4142137f;
    Dynamic.ShadowLightDecodeMatrix = DecodeShadowLightMatrix();
    Dynamic.ShadowLightEncodeMatrix = ShadowLightMatrix();
}

Engine::Matrix4 HubDirectionalLightShadowSettings::ProjectionMatrix() const {
    // Size is half the width, and the height follows the map's shape so that texels stay square:
    // Size 10 on a 1024 by 512 map gives a half height of 5.
    const float halfHeight = Size * (static_cast<float>(ResolutionY) / static_cast<float>(ResolutionX));
    return glm::ortho(-Size, Size, -halfHeight, halfHeight, NearClipPlane, FarClipPlane);
}

Engine::Matrix4 HubDirectionalLightShadowSettings::ViewMatrix() const {
    Engine::Matrix4 pose(1);
    pose[0] = LightLocalToWorldMatrix[0];
    pose[1] = LightLocalToWorldMatrix[1];
    // The light looks along its positive Z axis while glm's default projection looks down negative
    // Z, hence the sign.
    pose[2] = -LightLocalToWorldMatrix[2];
    pose[3] = Engine::Vector4(Engine::Vector3(LightLocalToWorldMatrix[3]), 1);
    return glm::inverse(pose);
}

Engine::Matrix4 HubDirectionalLightShadowSettings::ComputeTexelAlignedMatrix(const Engine::Matrix4& matrix,
                                                                             float resolutionX, float resolutionY) {
    // No divide by w is needed, because an orthographic projection leaves it at 1.
    const Engine::Vector4 origin = matrix * Engine::Vector4(0, 0, 0, 1);
    const float a = resolutionX * 0.5f * origin.x;
    const float c = resolutionY * 0.5f * origin.y;
    // The default rounding mode takes halves to the even neighbour.
    const float b = std::nearbyint(a);
    const float d = std::nearbyint(c);
    // Turns the rounding step from texels back into clip units. At resolution 1024 an origin at x
    // 0.1 lies 51.2 texels from the centre, rounds to 51, and the matrix shifts by -0.2 * 2 /
    // 1024, about -0.0004. Depth is untouched.
    return Translation({(b - a) * 2 / resolutionX, (d - c) * 2 / resolutionY, 0}) * matrix;
}

Engine::Matrix4 HubDirectionalLightShadowSettings::ShadowLightMatrix() const {
    return ComputeTexelAlignedMatrix(ProjectionMatrix() * ViewMatrix(),
                                     static_cast<float>(Dynamic.ShadowMapResolutionX),
                                     static_cast<float>(Dynamic.ShadowMapResolutionY));
}

Engine::Matrix4 HubDirectionalLightShadowSettings::DecodeShadowLightMatrix() const {
    // Maps clip space from -1..1 to texture space 0..1, scaling before moving. With reversed
    // depth, y is also flipped, so clip y 1 lands on 0, and z is kept as it is.
    const Engine::Matrix4 toTexture = ReversedDepth ? Translation({0.5f, 0.5f, 0}) * Scaling({0.5f, -0.5f, 1})
                                                    : Translation({0.5f, 0.5f, 0.5f}) * Scaling(Engine::Vector3(0.5f));
    return toTexture * ShadowLightMatrix();
}

Engine::Vector3 HubLight::Position() const {
    return Owner().GetTransform().Position();
}

Engine::Vector3 HubLight::Direction() const {
    return Owner().GetTransform().Forward();
}

void HubLight::OnActivated() {
    // Without an assigned camera, takes the nearest one on this object or its ancestors. If none
    // is found, UpdateLighting sets just the direction.
    if (!ShadowRenderCamera) {
        for (Ref<Engine::Transform> at = &Owner().GetTransform(); at && !ShadowRenderCamera; at = at->Parent())
            ShadowRenderCamera = at->Owner().GetComponent<Engine::Camera>();
    }
    UpdatePosition();
    UpdateLighting();
    // Registered after the updates, so readers find a direction that matches the current pose.
    HubDirectionalLightShadowPass::SetMainLight(&LightSettings, &ShadowSettings);
}

void HubLight::OnDeactivated() {
    HubDirectionalLightShadowPass::RemoveMainLight(&LightSettings, &ShadowSettings);
}

void HubLight::Refresh() {
    UpdatePosition();
    UpdateLighting();
    ApplyLocks();
}

void HubLight::UpdatePosition() {
    if (!Anchor.Target) return;
    Owner().GetTransform().SetPositionAndRotation(Anchor.Target->TransformPoint(Anchor.PositionOffset),
                                                  Anchor.Target->Rotation() *
                                                      Engine::Math::Euler(Anchor.RotationOffset));
}

void HubLight::UpdateLighting() {
    LightSettings.Direction = Direction();
    if (!ShadowRenderCamera) return;
    ShadowSettings.RecomputeDynamicSettings(Owner().GetTransform().LocalToWorld(), ShadowRenderCamera->Aspect());
    if (ShadowSettings.CullType != CustomCullType::LeftRight) return;
    const Engine::Frustum frustum = ShadowRenderCamera->FrustumPlanes();
    for (size_t i = 0; i < _planes.size(); ++i) _planes[i] = frustum.Planes[i];
    ShadowSettings.Left = _planes[0];
    ShadowSettings.Right = _planes[1];
    const Engine::Transform& camera = ShadowRenderCamera->Owner().GetTransform();
    Engine::Vector3 back = camera.TransformDirection({0, 0, -1});
    // Flattens the back axis to the ground plane. A camera looking almost straight up or down has
    // no usable flat part, so its axis stays unflattened.
    if (back.x * back.x + back.z * back.z > 0.000001f) back = NormalizedOrZero({back.x, 0, back.z});
    const Engine::Vector3 side = Engine::Math::AngleAxis(-90, {0, 1, 0}) * back;
    const Engine::Vector3 offset = -ShadowSettings.Right.Normal * ShadowSettings.ExtraCullOffset;
    // Adds the offset and its mirror image across the view's vertical plane, so the sideways parts
    // cancel. With side along x, an offset of (3, 0, -4) mirrors to (-3, 0, -4) and the point
    // moves by (0, 0, -8).
    ShadowSettings.CameraPosition = camera.Position() + offset + (offset - 2 * glm::dot(side, offset) * side);
    for (Engine::Plane* plane : {&ShadowSettings.Left, &ShadowSettings.Right}) {
        plane->Normal = NormalizedOrZero(plane->Normal);
        // Makes the plane pass through the moved camera point; the normal must be unit length
        // first for this to be a true distance.
        plane->Distance = -glm::dot(plane->Normal, ShadowSettings.CameraPosition);
    }
}

// Must follow UpdatePosition, which rewrites the whole pose from the anchor. Axes without a lock
// keep their current values.
void HubLight::ApplyLocks() {
    Engine::Transform& transform = Owner().GetTransform();
    if (LockZ || LockY) {
        const Engine::Vector3 at = transform.Position();
        transform.SetPosition({at.x, LockY ? LockedY : at.y, LockZ ? LockedZ : at.z});
    }
    if (LockedRotationX || LockedRotationY || LockedRotationZ) {
        Engine::Vector3 angles = transform.EulerAngles();
        if (LockedRotationX) angles.x = *LockedRotationX;
        if (LockedRotationY) angles.y = *LockedRotationY;
        if (LockedRotationZ) angles.z = *LockedRotationZ;
        transform.SetEulerAngles(angles);
    }
}

bool& HubShadowCasterComponent::TurnOffOnLow() {
    return TheRegistry().TurnOffOnLow;
}

// The flag is checked on adding but not on removing, so casters added before it was set can still
// leave.
void HubShadowCasterComponent::AddCaster(bool invertCulling, const PotentialHubCaster& caster) {
    if (HubDirectionalLightShadowPass::ShadowsOff()) return;
    (invertCulling ? TheRegistry().TwoSidedCasters : TheRegistry().Casters).insert(caster);
}

void HubShadowCasterComponent::RemoveCaster(bool invertCulling, const PotentialHubCaster& caster) {
    (invertCulling ? TheRegistry().TwoSidedCasters : TheRegistry().Casters).erase(caster);
}

void HubShadowCasterComponent::OnCreated() {
    if (!CRenderer) CRenderer = Owner().GetComponent<Engine::Renderer>();
}

void HubShadowCasterComponent::OnActivated() {
    // The low-performance flag is read at activation; changing it later does not remove casters
    // already in a set.
    if (TurnOffOnLowPerf && TurnOffOnLow()) return;
    if (!CRenderer) CRenderer = Owner().GetComponent<Engine::Renderer>();
    if (!CRenderer) return;
    // The hash comes from the renderer's address, matching the equality test. The record is kept
    // so that deactivation erases the same entry, even if CRenderer has been reassigned.
    // InvertCulling must stay unchanged meanwhile, because it picks the set.
    _potentialCaster = {CRenderer, std::hash<const void*>()(CRenderer.Get())};
    AddCaster(InvertCulling, _potentialCaster);
}

void HubShadowCasterComponent::OnDeactivated() {
    // An empty record means that this caster was never registered.
    if (_potentialCaster.Renderer || _potentialCaster.HashCode) RemoveCaster(InvertCulling, _potentialCaster);
}

void HubShadowController::LayShadows() {
    const HubDirectionalLightSettings* light = HubDirectionalLightShadowPass::MainLight();
    if (!light) return;
    const Engine::Vector3 direction = light->Direction;
    // Along the light, per unit of height; a light from near the horizon is held to a sensible length.
    const float down = std::max(0.35f, -direction.y);
    // Ground shift per unit of height, with world z held in the vector's y. Direction (0.6, -0.8,
    // 0) gives a lean of (0.75, 0).
    const Engine::Vector2 lean = Engine::Vector2(direction.x, direction.z) / down;
    for (const HubCasterSet* set : {&HubDirectionalLightShadowPass::PotentialShadowCasters(),
                                    &HubDirectionalLightShadowPass::PotentialTwoSidedShadowCasters()}) {
        for (const PotentialHubCaster& caster : *set) {
            if (!caster.Renderer) continue;
            // Looked up on the renderer's own object, so a renderer without the component there,
            // or without a blob, is passed over.
            const auto component = caster.Renderer->Owner().GetComponent<HubShadowCasterComponent>();
            if (!component || !component->Blob) continue;
            const Engine::Vector3 foot = caster.Renderer->Owner().GetTransform().Position();
            const float reach = component->Height * 0.3f;
            // The blob lies just above ground height zero, whatever the foot's height. With the
            // lean above and Height 3, reach is 0.9 and the blob sits 0.675 along x from the foot.
            component->Blob->SetPosition({foot.x + lean.x * reach, 0.03f, foot.z + lean.y * reach});
        }
    }
}

} // namespace Korvalen::Enterprise
