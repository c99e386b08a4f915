/*
 * Turns what the clips left in the joints into visible details on each update: eye placement, hand
 * and foot shapes, proportions, the bucket and the shadow. The Can... checks decide from the
 * fidelity, the switches and the joints present which of the eye, hand and foot steps run.
 * SetGround and SetTargetScales only store values that the next OnUpdate applies, and OnUpdate
 * must follow the clips, whose joints it reads. OnCreated notes the shadow's scale and colour, to
 * which ResetShadowScaleAndColor returns.
 */
#include "character/model/CharacterRigController.h"

#include "engine/assets/Describe.h"
#include "engine/core/time/Time.h"

namespace Korvalen::Brisklane {
namespace {

const Engine::PropertyId LeftEyeStProperty("LeftEye_ST");
const Engine::PropertyId RightEyeStProperty("RightEye_ST");
const Engine::PropertyId IntensityProperty("_Intensity");

/// Clips keep small numbers in a joint's position as hundredths.
constexpr float CustomDataScale = 100;
// Scale units per second at a constant rate: going from 1 to 1.2 takes two seconds.
constexpr float ScaleEasingPerSecond = 0.1f;
constexpr float ScaleTolerance = 0.001f;
/// Keeps the shadow from flickering against the ground.
constexpr float ShadowLift = 0.01f;
constexpr float HiddenShadowHeight = -500;
constexpr float StandingShadowFade = 0.8f;

void SwitchRenderer(const CharacterRigController::Renderers& renderers, int& shown, int wanted) {
    // Renderers are touched only when the shape changes, not on each update.
    if (wanted == shown) return;
    CharacterRigController::SetRendererActive(renderers, shown, false);
    CharacterRigController::SetRendererActive(renderers, wanted, true);
    shown = wanted;
}

// A z of 0.02 picks hand 2. An index outside the list hides the hand that was shown and shows
// none, because SetRendererActive ignores it.
void SwitchHand(const CharacterRigController::Renderers& hands, int& shown, const Engine::Transform& joint) {
    SwitchRenderer(hands, shown, Math::RoundToInt(joint.LocalPosition().z * CustomDataScale));
}

// The index is the scale itself, without the factor of a hundred: a z of 1 picks foot 1. Unlike
// with hands, an index outside the list leaves the foot that is shown in place.
void SwitchFoot(const CharacterRigController::Renderers& feet, int& shown, const Engine::Transform& joint) {
    const int wanted = Math::RoundToInt(joint.LocalScale().z);
    if (wanted >= 0 && wanted < std::ssize(feet)) SwitchRenderer(feet, shown, wanted);
}

void PlaceEye(const Engine::Renderer& eye, const Engine::Transform& joint) {
    const Vector4 placement = CharacterRigController::GetEyeTextureSt(joint);
    // This writes to the shared material, which is why OnCreated gives each eye a copy of its own.
    eye.SharedMaterial()->SetMainTextureScale({placement.x, placement.y});
    eye.SharedMaterial()->SetMainTextureOffset({placement.z, placement.w});
}

/// Gives the queue that it had.
int ExchangeRenderQueue(const Ref<Engine::Renderer>& renderer, int queue) {
    // Without a renderer the given queue comes back, and putting it back later does nothing
    // either.
    if (!renderer) return queue;
    const int previous = renderer->Material().RenderQueue();
    renderer->Material().SetRenderQueue(queue);
    return previous;
}

} // namespace

DESCRIBE(CharacterRigController, Engine::Component) {
    FIELD(LeftCustomDataJoint);
    FIELD(RightCustomDataJoint);
    FIELD(SwitchHands);
    FIELD(SwitchFeet);
    FIELD(LeftHandRenderers);
    FIELD(RightHandRenderers);
    FIELD(LeftFootRenderers);
    FIELD(RightFootRenderers);
    FIELD(EyeMaterial);
    FIELD(LeftEyeRenderer);
    FIELD(RightEyeRenderer);
    FIELD(HeadJoint);
    FIELD(RootJoint);
    FIELD(BackJoint);
    FIELD(BucketRootJoint);
    FIELD(BucketFixJoint);
    FIELD(ShadowJoint);
    FIELD(DefaultHeadScale);
    FIELD(DefaultRootScale);
    FIELD(RunnerHeadScale);
    FIELD(RunnerRootScale);
    FIELD(ShadowRenderer);
    FIELD(RunningShadowFade);
    FIELD(RunningShadowShrink);
}

void CharacterRigController::SetRendererActive(const Renderers& renderers, int index, bool active) {
    if (index >= 0 && index < std::ssize(renderers) && renderers[index]) renderers[index]->SetEnabled(active);
}

// The horizontal offset changes sign. A joint with scale (0.5, 1) and position (0.002, 0.001)
// gives (0.5, 1, -0.2, 0.1).
Vector4 CharacterRigController::GetEyeTextureSt(const Engine::Transform& joint) {
    const Vector3 scale = joint.LocalScale();
    const Vector3 offset = joint.LocalPosition() * CustomDataScale;
    return {scale.x, scale.y, -offset.x, offset.y};
}

bool CharacterRigController::CanUpdateEyes() const {
    return !IsLowFidelity && LeftEyeRenderer && RightEyeRenderer && HasCustomDataJoints();
}

// At low fidelity both eyes are drawn by one material that takes two vectors, so this and
// CanUpdateEyes are never true together.
bool CharacterRigController::CanUpdateLowFidelityEyes() const {
    return IsLowFidelity && _lowFidelityMaterial && HasCustomDataJoints();
}

bool CharacterRigController::CanSwitchHands() const {
    return !IsLowFidelity && SwitchHands && HasCustomDataJoints();
}

bool CharacterRigController::CanSwitchFeet() const {
    return !IsLowFidelity && SwitchFeet && HasCustomDataJoints();
}

void CharacterRigController::OnCreated() {
    if (CanUpdateEyes()) {
        for (const auto& eye : {LeftEyeRenderer, RightEyeRenderer}) {
            // Without copies, both eyes and other figures with the same material would share one
            // placement.
            const auto copy = (EyeMaterial ? EyeMaterial : eye->SharedMaterial())->Clone();
            eye->SetSharedMaterial(copy.get());
            _dynamicObjects.Add(copy);
        }
    }
    SetDefaultScales(true);
    if (ShadowRenderer) {
        _defaultShadowScale = _shadowScale = ShadowRenderer->GetTransform().LocalScale();
        _defaultShadowColor = ShadowRenderer->Material().MainColor();
    }
}

void CharacterRigController::Reset() {
    SetDefaultScales(true);
    AnimateScales = false;
    IsRunning = false;
}

// Without instant only the targets change, and the current scales stay put until
// EnableScalesAnimation has been called.
void CharacterRigController::SetTargetScales(float head, float root, bool instant) {
    TargetHeadScale = head;
    TargetRootScale = root;
    if (!instant) return;
    CurrentHeadScale = head;
    CurrentRootScale = root;
}

void CharacterRigController::OnUpdate(float) {
    UpdateEyes();
    UpdateLowFidelityEyeTextureSt();
    UpdateHandsAndFeet();
    // The scales come before the bucket, which copies the head's scale; the other way round it
    // would lag an update behind.
    UpdateScales();
    UpdateBucket();
    UpdateShadow();
}

void CharacterRigController::UpdateEyes() {
    if (!CanUpdateEyes()) return;
    PlaceEye(*LeftEyeRenderer, *LeftCustomDataJoint);
    PlaceEye(*RightEyeRenderer, *RightCustomDataJoint);
}

void CharacterRigController::SetLowFidelityMaterial(const Ref<Engine::Material>& material) {
    _lowFidelityMaterial = material;
    // Writes the eyes at once, so that the new material need not wait for the next update. That
    // takes effect only if SetLowFidelity(true) came first.
    UpdateLowFidelityEyeTextureSt();
}

void CharacterRigController::UpdateLowFidelityEyeTextureSt() {
    if (!CanUpdateLowFidelityEyes()) return;
    _lowFidelityMaterial->SetVector(LeftEyeStProperty, GetEyeTextureSt(*LeftCustomDataJoint));
    _lowFidelityMaterial->SetVector(RightEyeStProperty, GetEyeTextureSt(*RightCustomDataJoint));
}

void CharacterRigController::UpdateHandsAndFeet() {
    if (CanSwitchHands()) {
        SwitchHand(LeftHandRenderers, LeftHandIndex, *LeftCustomDataJoint);
        SwitchHand(RightHandRenderers, RightHandIndex, *RightCustomDataJoint);
    }
    // Boots stand in for the feet, so a clip must not switch a foot back on while they show.
    if (CanSwitchFeet() && !BootsVisible) {
        SwitchFoot(LeftFootRenderers, LeftFootIndex, *LeftCustomDataJoint);
        SwitchFoot(RightFootRenderers, RightFootIndex, *RightCustomDataJoint);
    }
}

void CharacterRigController::UpdateScales() {
    if (AnimateScales) {
        // By the engine's clock, so that the proportions also settle while the run's stands still.
        const float step = Engine::Time::Delta() * ScaleEasingPerSecond;
        CurrentHeadScale = Math::MoveTowards(CurrentHeadScale, TargetHeadScale, step);
        CurrentRootScale = Math::MoveTowards(CurrentRootScale, TargetRootScale, step);
        const float left = std::abs(CurrentHeadScale - TargetHeadScale) + std::abs(CurrentRootScale - TargetRootScale);
        // The easing ends once both differences together are below the tolerance; the small
        // remainder is left as it is.
        AnimateScales = left >= ScaleTolerance;
    }
    // Written on each update, even with no easing under way, so these scales win over what a clip
    // set and a Reset shows at the next update.
    if (RootJoint) RootJoint->SetLocalScale(Vector3(CurrentRootScale));
    if (HeadJoint) HeadJoint->SetLocalScale(Vector3(CurrentHeadScale));
}

void CharacterRigController::UpdateBucket() {
    if (!BucketRootJoint) return;
    // A figure with a bucket needs a HeadJoint as well.
    BucketRootJoint->SetLocalScale(HeadJoint->LocalScale());
    if (BucketFixJoint) BucketRootJoint->SetPositionAndRotation(BucketFixJoint->Position(), BucketFixJoint->Rotation());
}

void CharacterRigController::UpdateShadow() {
    if (!ShadowRenderer) return;
    Vector3 position = ShadowJoint->Position();
    // While running, the shadow lies on the ground last given to SetGround; otherwise it lies
    // level at the root joint's height. A figure with a shadow needs both ShadowJoint and
    // RootJoint.
    position.y = IsRunning ? GroundPosition.y : RootJoint->Position().y;
    SetShadowPosition(position, IsRunning ? GroundNormal : Math::Up);
}

void CharacterRigController::SetGround(Vector3 position, Vector3 normal, bool isRoad) {
    GroundPosition = position;
    GroundNormal = normal;
    // Ground at height 0 that is not road counts as a hole and sends the shadow down to -500; road
    // at 0, or anything at height 1, keeps it.
    const bool isOverHole = position.y < ShadowLift && !isRoad;
    if (isOverHole) GroundPosition.y = HiddenShadowHeight;
}

void CharacterRigController::SetShadowPosition(Vector3 position, Vector3 normal) {
    position.y += ShadowLift;
    const float height = std::abs(GetTransform().Position().y - position.y);
    // Running 0.4 above the lifted shadow with a fade of 1.5 gives 0.6, so an intensity of 0.4.
    // Otherwise the root joint's world height counts: 0.5 gives a fade of 0.4 and an intensity of
    // 0.6.
    const float fade = IsRunning ? height * RunningShadowFade : RootJoint->Position().y * StandingShadowFade;
    ShadowRenderer->Material().SetFloat(IntensityProperty, Math::Clamp01(1 - fade));
    const float shrink = IsRunning ? height * RunningShadowShrink : 0;
    // Starts from _shadowScale and not from the current scale, or the shrinking would add up from
    // update to update.
    ShadowRenderer->GetTransform().SetLocalScale(_shadowScale * Math::Clamp01(1 - shrink));

    // The shadow is an upright quad, which a quarter turn lays flat.
    const Quaternion flat = Math::FromToRotation(Math::Up, normal) * Math::Euler(90, 0, 0);
    ShadowRenderer->GetTransform().SetPositionAndRotation(position, flat);
}

void CharacterRigController::ToggleShadow(bool visible) {
    if (ShadowRenderer) ShadowRenderer->SetEnabled(visible);
}

void CharacterRigController::SetShadowScaleAndColor(Vector3 scale, Color color) {
    if (!ShadowRenderer) return;
    _shadowScale = scale;
    ShadowRenderer->GetTransform().SetLocalScale(scale);
    ShadowRenderer->Material().SetMainColor(color);
}

void CharacterRigController::SetHiJumpBootsVisible(bool visible) {
    // The indices are -1 until an update has chosen a foot. They are kept while the boots show, so
    // that taking the boots off brings back the same feet.
    if (CanSwitchFeet() && LeftFootIndex >= 0 && RightFootIndex >= 0) {
        SetRendererActive(LeftFootRenderers, LeftFootIndex, !visible);
        SetRendererActive(RightFootRenderers, RightFootIndex, !visible);
    }
    BootsVisible = visible;
}

void CharacterRigController::OverrideEyeRenderQueue(int renderQueue) {
    // A second override before the restore is ignored, queue and all; otherwise the overriding
    // queue would be saved as the original.
    if (std::exchange(_eyeRenderQueueOverridden, true)) return;
    _leftEyeRenderQueue = ExchangeRenderQueue(LeftEyeRenderer, renderQueue);
    _rightEyeRenderQueue = ExchangeRenderQueue(RightEyeRenderer, renderQueue);
}

void CharacterRigController::RestoreEyeRenderQueue() {
    if (!std::exchange(_eyeRenderQueueOverridden, false)) return;
    ExchangeRenderQueue(LeftEyeRenderer, _leftEyeRenderQueue);
    ExchangeRenderQueue(RightEyeRenderer, _rightEyeRenderQueue);
}

} // namespace Korvalen::Brisklane
