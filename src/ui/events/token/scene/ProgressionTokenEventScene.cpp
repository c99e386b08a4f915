/*
 * Runs a token event's 3D scene: the draw order of its meshes, the camera's place, the main object
 * that changes with the stage, and the ad gift box. Stage changes go through the scene controller
 * to the main object, which writes them to its animator and to a static store, and activation
 * fills the animator from that store again. Callbacks for climbs and actions are held until a clip
 * event reports the end, so a clip lacking its event leaves the caller waiting. Between actions
 * the gift box jumps on a countdown of its own.
 */
#include "ui/events/token/scene/ProgressionTokenEventScene.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Describe.h"
#include "engine/core/Static.h"
#include "engine/core/time/Time.h"
#include "engine/render/Material.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "foundation/localization/L10n.h"
#include "platform/native/Publishing.h"

namespace Korvalen::Brisklane {

namespace {

namespace MainParameters {
// The strings must match the parameter names in the animator. Some differ from the constants, as
// RepeatableVisuals does from "FlowersColored", so a constant can be renamed but its string can't.
const int Stage = Engine::Animator::StringToHash("Stage");
const int ProgressionTrigger = Engine::Animator::StringToHash("ProgressionTriggered");
const int TappedTree = Engine::Animator::StringToHash("TappedTree");
const int RepeatableVisuals = Engine::Animator::StringToHash("FlowersColored");
const int RepeatableVisualsMaterial = Engine::Animator::StringToHash("MaterialSet");
const int MaxRungReached = Engine::Animator::StringToHash("MaxRungReached");
const int StartIdleLoop = Engine::Animator::StringToHash("StartIdleLoop");
} // namespace MainParameters

// Engine::Static is asked by type, so the count has a type of its own and can't be mixed up with
// another int.
struct RenderQueueCounter {
    int Next = 0;
};

namespace AdParameters {
const int Jump = Engine::Animator::StringToHash("JumpTrigger");
const int Action = Engine::Animator::StringToHash("ActionTrigger");
// The same string as in MainParameters, but set on the gift box's own animator.
const int Stage = Engine::Animator::StringToHash("Stage");
} // namespace AdParameters

} // namespace

DESCRIBE(CameraPositionAngle) {
    FIELD(MaxStage);
    FIELD(Position);
    FIELD(Rotation);
    type.Shorthand({"MaxStage", "Position", "Rotation"});
}

DESCRIBE(ProgressionTokenEventSceneController, Engine::Component) {
    REQUIRED(Background);
    REQUIRED(MainMeshController);
    REQUIRED(AdMeshController);
    REQUIRED(CameraTransform);
    REQUIRED(CameraPositions);
}

// Returns a reference, so callers can raise the count in place. It is shared between scene
// controllers and not reset here, so a second scene goes on from where the first stopped.
int& ProgressionTokenEventSceneController::Counter() {
    return Engine::Static<RenderQueueCounter>().Next;
}

// Numbers the meshes part by part in the listed order, so reordering the list changes their render
// queues. A missing ad object is skipped.
void ProgressionTokenEventSceneController::OnFirstFrame() {
    for (const Engine::SceneObject* part :
         {Background.Get(), &MainMeshController->Owner(), AdMeshController ? &AdMeshController->Owner() : nullptr}) {
        if (!part) continue;
        // The list is reused. Without clearing, the former part's meshes would be numbered again
        // with higher values.
        _tempMeshes.clear();
        GetMeshes(part->GetTransform());
        UpdateRenderQueue();
    }
}

// Walks depth first and tests the children, not the parent itself. A child with a mesh ends its
// branch, so meshes below another mesh keep the queue they had.
void ProgressionTokenEventSceneController::GetMeshes(const Engine::Transform& parent) {
    for (const Engine::Transform* child : parent.Children()) {
        if (const auto mesh = child->Owner().GetComponent<Engine::MeshRenderer>()) {
            _tempMeshes.push_back(mesh);
            continue;
        }
        GetMeshes(*child);
    }
}

void ProgressionTokenEventSceneController::UpdateRenderQueue() {
    for (const Ref<Engine::MeshRenderer>& mesh : _tempMeshes) {
        // Shadows are told by "SHW" anywhere in the object's name, in capitals, so renaming an
        // object can move it to the other base.
        const bool shadow = mesh->Owner().Name.find("SHW") != std::string::npos;
        // One count serves both bases: starting at 0, three meshes of which the second is a shadow
        // get geometry + 0, transparent + 1 and geometry + 2.
        mesh->Material().SetRenderQueue((shadow ? TransparentShaderBase : GeometryShaderBase) + Counter()++);
    }
}

// Places the camera straight away, since there is no climb to wait for.
void ProgressionTokenEventSceneController::InitMainMesh(int stage) {
    MainMeshController->Init(stage);
    FindCurrentCameraPositionIndex(stage);
    SetCameraPositionAndRotation();
}

// Picks the camera entry for the new stage but doesn't move the camera, which keeps its former
// view until something else moves it.
void ProgressionTokenEventSceneController::PlayMainMeshClimbAnimation(int stage, std::function<void()> onEnd,
                                                                      bool maxRungReached) {
    MainMeshController->PlayClimbAnimation(stage, std::move(onEnd), maxRungReached);
    FindCurrentCameraPositionIndex(stage);
}

void ProgressionTokenEventSceneController::SetMainMeshRepeatableVisuals(bool flowersColored, int materialSet) {
    MainMeshController->SetRepeatableVisuals(flowersColored, materialSet);
}

void ProgressionTokenEventSceneController::PlayTreeTapAnimation() {
    MainMeshController->PlayTapTreeAnimation();
}

// Takes the first entry whose MaxStage reaches the stage, so the list has to be in rising order.
// With limits 2, 5 and 8, stage 3 gives index 1. Stage 9 finds none and keeps the index it had.
void ProgressionTokenEventSceneController::FindCurrentCameraPositionIndex(int stage) {
    const auto found =
        std::ranges::find_if(CameraPositions, [&](const auto& entry) { return entry.MaxStage >= stage; });
    if (found != CameraPositions.end()) CurrentCameraSettingsIndex = static_cast<int>(found - CameraPositions.begin());
}

void ProgressionTokenEventSceneController::SetCameraPositionAndRotation() {
    if (CameraPositions.empty()) return;
    // An index outside the list makes at() throw rather than read past the end.
    const CameraPositionAngle& entry = CameraPositions.at(static_cast<size_t>(CurrentCameraSettingsIndex));
    CameraTransform->SetLocalPosition(entry.Position);
    CameraTransform->SetLocalEulerAngles(entry.Rotation);
}

// The main object

DESCRIBE(ProgressionTokenEventMainMeshController, BaseAnimationEvents) {
    // Content may leave ASM out, so the methods below test it before use.
    FIELD(ASM);
    FIELD(SfxProgression);
    METHOD(OnAnimationEnd);
}

// The store belongs to the type, not to one object, so a newly made main object can take up the
// last stage.
ProgressionTokenEventMainMeshController::AnimatorParameters& ProgressionTokenEventMainMeshController::Cached() {
    return Engine::Static<AnimatorParameters>();
}

// Writes the lasting parameters again but no trigger, so switching the object on shows the last
// state without replaying a climb.
void ProgressionTokenEventMainMeshController::OnActivated() {
    if (!ASM) return;
    const AnimatorParameters& cached = Cached();
    ASM->SetInteger(MainParameters::Stage, cached.CachedStage);
    ASM->SetBool(MainParameters::RepeatableVisuals, cached.CachedRepeatableVisualsColored);
    ASM->SetInteger(MainParameters::RepeatableVisualsMaterial, cached.CachedRepeatableVisualsMaterial);
    ASM->SetBool(MainParameters::MaxRungReached, cached.CachedMaxRungReached);
}

// Sets the stage without the progression trigger, so there is no climb sound and no callback.
void ProgressionTokenEventMainMeshController::Init(int stage) {
    if (!ASM) return;
    Cached().CachedStage = stage;
    ASM->SetInteger(MainParameters::Stage, stage);
}

void ProgressionTokenEventMainMeshController::PlayClimbAnimation(int stage, std::function<void()> onEnd,
                                                                 bool maxRungReached) {
    if (!ASM) return;
    Cached().CachedStage = stage;
    Cached().CachedMaxRungReached = maxRungReached;
    // The values are set before the trigger, so the transition it starts already sees the new
    // stage and rung.
    ASM->SetBool(MainParameters::MaxRungReached, maxRungReached);
    ASM->SetInteger(MainParameters::Stage, stage);
    ASM->SetTrigger(MainParameters::ProgressionTrigger);
    PlayStageSound(stage);
    AnimationFinished = std::move(onEnd);
}

// Stage 1 plays entry 0. Stage 0 would turn into a huge index, which the first test stops, and a
// stage past the list stays silent.
void ProgressionTokenEventMainMeshController::PlayStageSound(int stage) {
    const size_t index = static_cast<size_t>(stage - 1);
    if (stage >= 1 && index < SfxProgression.size()) SfxProgression[index].Play();
}

void ProgressionTokenEventMainMeshController::OnAnimationEnd() {
    if (AnimationFinished) AnimationFinished();
}

// Stored ahead of the animator test, so the choice is kept even without an animator and is applied
// at a later activation.
void ProgressionTokenEventMainMeshController::SetRepeatableVisuals(bool flowersColored, int materialSet) {
    Cached().CachedRepeatableVisualsColored = flowersColored;
    Cached().CachedRepeatableVisualsMaterial = materialSet;
    if (!ASM) return;
    ASM->SetBool(MainParameters::RepeatableVisuals, flowersColored);
    ASM->SetInteger(MainParameters::RepeatableVisualsMaterial, materialSet);
}

void ProgressionTokenEventMainMeshController::PlayTapTreeAnimation() {
    if (ASM) ASM->SetTrigger(MainParameters::TappedTree);
}

void ProgressionTokenEventMainMeshController::PlayIdleLoopAnimation() {
    if (ASM) ASM->SetTrigger(MainParameters::StartIdleLoop);
}

// The gift box

DESCRIBE(ProgressionTokenEventAdLabelController, Engine::Component) {
    FIELD(AdLabel);
    FIELD(PlayIcon);
}

// Shows at most one of the two: the icon for the Chinese Android store group or a Chinese
// language, otherwise the label. Passing false hides both, and either may be missing.
void ProgressionTokenEventAdLabelController::ShowAdLabel(bool active) {
    const bool useIcon =
        Enterprise::Publishing::Group() == Enterprise::StoreGroup::ChinaAndroid || L10n::IsLanguage("zh");
    if (AdLabel) AdLabel->SetActive(active && !useIcon);
    if (PlayIcon) PlayIcon->SetActive(active && useIcon);
}

DESCRIBE(ProgressionTokenEventAdMeshController, BaseAnimationEvents) {
    REQUIRED(ASM);
    FIELD(AdLabelController);
    FIELD(JumpUpdateTimeout);
    FIELD(AdMeshActionParticles);
    FIELD(AdMeshJumpParticles);
    FIELD(SfxActionStage13);
    FIELD(SfxActionStage46);
    FIELD(SfxActionStage68);
    FIELD(SfxGiftboxWobble);
    FIELD(SfxGiftboxFall);
    METHOD(OnActionEnd);
    METHOD(OnWobbleStart);
    METHOD(OnFallStart);
}

ProgressionTokenEventAdMeshController::AnimatorParameters& ProgressionTokenEventAdMeshController::Cached() {
    return Engine::Static<AnimatorParameters>();
}

// Starts with a full wait, so with a timeout above zero the box doesn't jump as soon as it is
// made.
void ProgressionTokenEventAdMeshController::OnCreated() {
    BaseAnimationEvents::OnCreated();
    UpdateTimeOut = JumpUpdateTimeout;
}

void ProgressionTokenEventAdMeshController::OnActivated() {
    ASM->SetInteger(AdParameters::Stage, Cached().CachedStage);
}

void ProgressionTokenEventAdMeshController::OnFrame() {
    OnUpdate();
    JumpIfAllowed();
}

// Jumps in the same frame in which the wait runs out: with 0.01 seconds left and a frame of 0.016,
// the rest is -0.006 and PlayJump sets the full wait again. During an action the countdown stands
// still.
void ProgressionTokenEventAdMeshController::JumpIfAllowed() {
    if (ActionIsPlaying) return;
    if (UpdateTimeOut > 0) {
        UpdateTimeOut -= Engine::Time::Delta();
        if (UpdateTimeOut > 0) return;
    }
    PlayJump();
}

void ProgressionTokenEventAdMeshController::PlayJump() {
    ASM->SetTrigger(AdParameters::Jump);
    if (AdMeshJumpParticles) AdMeshJumpParticles->Play();
    UpdateTimeOut = JumpUpdateTimeout;
}

void ProgressionTokenEventAdMeshController::Init(int stage) {
    Cached().CachedStage = stage;
    ASM->SetInteger(AdParameters::Stage, stage);
}

// The callback is stored before the action starts, so it is there whenever the end event comes.
// The form without a callback leaves a stored one in place.
void ProgressionTokenEventAdMeshController::PlayAction(int stage, std::function<void()> onComplete) {
    OnActionAnimationComplete = std::move(onComplete);
    PlayAction(stage);
}

void ProgressionTokenEventAdMeshController::PlayAction(int stage) {
    ASM->SetTrigger(AdParameters::Action);
    ASM->SetInteger(AdParameters::Stage, stage);
    // Holds off jumps until OnActionEnd clears it, so an action clip has to raise that event or
    // the box stops jumping.
    ActionIsPlaying = true;
    if (AdMeshActionParticles) AdMeshActionParticles->Play();
    // Stages up to 3 take the first sound, 4 and 5 the second, and 6 upwards the third, whatever
    // ranges the field names suggest.
    if (stage < 4)
        SfxActionStage13.Play();
    else if (stage < 6)
        SfxActionStage46.Play();
    else
        SfxActionStage68.Play();
    UpdateTimeOut = JumpUpdateTimeout;
}

// The flag and the wait are reset before the callback runs. A callback that starts the next action
// would otherwise have its flag cleared, and emptying the slot first lets it store a new callback.
void ProgressionTokenEventAdMeshController::OnActionEnd() {
    ActionIsPlaying = false;
    UpdateTimeOut = JumpUpdateTimeout;
    if (const auto done = std::exchange(OnActionAnimationComplete, nullptr)) done();
}

void ProgressionTokenEventAdMeshController::ShowAdLabel() {
    if (AdLabelController) AdLabelController->ShowAdLabel(true);
}

} // namespace Korvalen::Brisklane
