/*
 * Moves and turns the home camera through separate pieces of state that OnUpdate advances in
 * order: the outro movement, the framing blend, then the travel to the current yard. SetYard sets
 * the travel's target. The framing setters record which screen wants the camera and start a blend,
 * whose goal TargetShot picks again in each step. The obstacle arena's outro runs in its own state
 * machine and reports its end through a stored callback.
 */
#include "ui/home/BuilderCameraController.h"

#include "engine/anim/Animator.h"
#include "engine/core/time/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "meta/collection/yard/DeliveryPackageController.h"
#include "meta/collection/yard/YardController.h"
#include "ui/home/HomeAnimationEvents.h"
#include "ui/toolkit/adapt/CameraAspectRatio.h"

namespace Korvalen::Brisklane {

namespace {

constexpr float FramedDistance = 3.25f;
// The travel covers a share of the remaining distance in each step, so it needs a threshold to
// end.
constexpr float ArrivedDistance = 0.001f;
/// The share of a yard's width before its middle at which a move counts as finished.
constexpr float EarlyArrival = 0.05f;

} // namespace

DESCRIBE(BuilderCameraController, Engine::Component) {
    REQUIRED(Camera);
    REQUIRED(CameraAspectController);
    REQUIRED(PackageController);
    FIELD(ObstacleArenaOutroCameraAnimationStateMachine);
    FIELD(HomeBackground);
    FIELD(HomeLight);
    FIELD(BackgroundAnimatorController);
    FIELD(CameraSpeed);
    FIELD(CameraRotationSpeed);
    FIELD(CharacterSelectionRotationCurve);
    FIELD(WorldCenterOffset);
    FIELD(NormalRotation);
    FIELD(CharacterSelectionRotations);
    FIELD(BuilderScreenRotations);
    FIELD(BuilderScreenFovs);
    METHOD(OnObstacleArenaOutroCameraAnimationFinished);
}

void BuilderCameraController::SetSceneGrayout(float amount) {
    static const Engine::PropertyId Grayout("_Grayout");
    // The value is global to the shaders and outlasts this camera, which is why OnCreated sets it
    // back to 0.
    Engine::Shader::Globals().SetFloat(Grayout, amount);
}

Engine::Transform& BuilderCameraController::Moved() const {
    return GetTransform();
}

void BuilderCameraController::OnCreated() {
    Camera->OpaqueSort = Engine::OpaqueSortMode::FrontToBack;
    TargetCameraPosition = Moved().LocalPosition();
    const CameraAspectRatioViewportRect& lens = *CameraAspectController;
    // Read before any framing is applied, because ApplyFraming overwrites these lens values. The
    // slot order here must match the one there.
    _normalFovs = {lens.Fov169, lens.Fov23, lens.Fov43, lens.Fov54};
    _shown = NormalShot();
    SetSceneGrayout(0);
}

void BuilderCameraController::SetYard(const Ref<YardController>& yard, std::vector<Ref<YardController>> yardControllers,
                                      bool animated, bool grayoutEnabled) {
    // An outro may have carried the camera away. Its old position must return first, since the
    // target below takes its x and y from where the camera stands.
    if (const auto saved = std::exchange(_positionBeforeGoMovement, std::nullopt)) Moved().SetLocalPosition(*saved);
    _yardControllers = std::move(yardControllers);
    _currentYard = yard;
    GrayoutEnabled = grayoutEnabled;

    TargetCameraPosition = Moved().LocalPosition();
    // Only z follows the yard: a yard at 20 puts the camera at 20 - 7.127 = 12.873 by default.
    TargetCameraPosition.z = yard->GetTransform().LocalPosition().z + WorldCenterOffset;
    _hasAnnouncedArrival = false;
    _isMoving = true;
    if (!animated) Moved().SetLocalPosition(TargetCameraPosition);
    // An animated move starts grey even for an unlocked yard; OnUpdate sets the final value once
    // the yard is in focus.
    SetSceneGrayout(animated || GrayoutEnabled ? 1 : 0);
    // Without animation the camera is already at its target, so this one step refreshes the yards'
    // visibility and ends the move.
    OnUpdate();
}

void BuilderCameraController::OnUpdate() {
    UpdateGoMovement();
    UpdateFraming();
    // The outro and the framing come first because framing must also work before a yard is set.
    if (!_currentYard) return;
    UpdateYardMove();

    const bool isFocused = IsYardFocused(*_currentYard);
    _currentYard->SetBackgroundVisibility(isFocused);
    if (!isFocused) return;
    PackageController->UpdatePosition();
    SetSceneGrayout(GrayoutEnabled ? 1 : 0);
}

bool BuilderCameraController::IsYardFocused(const YardController& yard) const {
    // For a yard 10 wide, the camera must be less than 5 from its middle along z.
    return std::abs(Moved().Position().z - yard.MiddleZ()) < yard.WorldWidth / 2;
}

void BuilderCameraController::UpdateYardMove() {
    if (!_isMoving) return;
    const Vector3 position =
        Math::Lerp(Moved().LocalPosition(), TargetCameraPosition, Engine::Time::Delta() * CameraSpeed);
    Moved().SetLocalPosition(position);

    const float distance = glm::distance(position, TargetCameraPosition);
    if (distance < FramedDistance) OnYardFrammedEvent.Raise();
    if (distance < ArrivedDistance) _isMoving = false;

    for (const auto& yard : _yardControllers) {
        if (!yard) continue;
        const bool isFocused = IsYardFocused(*yard);
        // The current yard's background is left to OnUpdate, which sets it in every step, moving
        // or not.
        if (yard != _currentYard) yard->SetBackgroundVisibility(isFocused);
        yard->SetPreviewVisibility(isFocused);
    }

    if (!_hasAnnouncedArrival && HasReachedYard()) {
        // Set before the event, so that a handler calling SetYard can clear it for the new move.
        _hasAnnouncedArrival = true;
        MovingYardCameraFinished();
    }
}

bool BuilderCameraController::HasReachedYard() const {
    // For a yard 10 wide this means less than 0.5 from the middle, well inside the range that
    // counts as focused.
    return std::abs(Moved().Position().z - _currentYard->MiddleZ()) < EarlyArrival * _currentYard->WorldWidth;
}

// Framing

void BuilderCameraController::SetCharacterSelection(bool isCharacterSelection, bool instant) {
    _isCharacterSelection = isCharacterSelection;
    StartFramingBlend(instant);
}

void BuilderCameraController::SetModeScreen(const ScreenFraming& screen, bool instant) {
    // Only the address is kept, so a screen must be forgotten before it is destroyed.
    _modeScreen = &screen;
    StartFramingBlend(instant);
}

void BuilderCameraController::ForgetModeScreen(const ScreenFraming& screen) {
    // A screen that has already been replaced cannot remove its successor. No blend starts here,
    // so the picture stays until the next one.
    if (_modeScreen == &screen) _modeScreen = nullptr;
}

void BuilderCameraController::SetBuilderScreen(bool builderScreen, bool instant) {
    // Repeating the same value neither restarts a blend nor raises its end event.
    if (builderScreen == _isBuilderScreen) return;
    _isBuilderScreen = builderScreen;
    StartFramingBlend(instant);
}

void BuilderCameraController::StartFramingBlend(bool instant) {
    // From wherever the camera is, so that leaving one framing for another never jumps.
    _blendStart = _shown;
    // An instant change is not applied here: the next UpdateFraming goes straight to the end and
    // raises the event as usual.
    _framingProgress = instant ? 1.0f : 0.0f;
}

BuilderCameraController::Shot BuilderCameraController::NormalShot() const {
    return {.Rotations = {NormalRotation, NormalRotation, NormalRotation, NormalRotation}, .Fovs = _normalFovs};
}

BuilderCameraController::Shot BuilderCameraController::FramingFor(const Framing& rotations, const Lenses& fovs) const {
    Shot shot{.Rotations = rotations, .Fovs = _normalFovs};
    // Lenses of {0, 50, 0, 0} change only the 2:3 slot and keep the normal field of view in the
    // others.
    for (size_t slot = 0; slot < shot.Fovs.size(); ++slot)
        if (fovs[slot] > 0) shot.Fovs[slot] = fovs[slot];
    return shot;
}

BuilderCameraController::Shot BuilderCameraController::TargetShot() const {
    // The character screen wins over a mode's screen, and that over the builder. A mode's screen
    // that does not frame the camera now lets the next one through.
    if (_isCharacterSelection) return {.Rotations = CharacterSelectionRotations, .Fovs = _normalFovs};
    if (_modeScreen && _modeScreen->FramesCamera()) {
        const Framing* rotations = _modeScreen->Rotations();
        const Lenses* fovs = _modeScreen->Fovs();
        return FramingFor(rotations ? *rotations : Framing{}, fovs ? *fovs : Lenses{});
    }
    if (_isBuilderScreen) return FramingFor(BuilderScreenRotations, BuilderScreenFovs);
    return NormalShot();
}

void BuilderCameraController::UpdateFraming() {
    if (!_framingProgress) return;
    // At the default speed of 4 a blend takes a quarter of a second; steps of 0.1 give 0.4, 0.8
    // and then 1, capped.
    const float progress = std::min(*_framingProgress + Engine::Time::Delta() * CameraRotationSpeed, 1.0f);
    _framingProgress = progress;

    const float eased = Math::Clamp01(CharacterSelectionRotationCurve.Evaluate(progress));
    const Shot target = TargetShot();
    Shot shot;
    for (size_t slot = 0; slot < shot.Rotations.size(); ++slot) {
        shot.Rotations[slot] = Math::Lerp(_blendStart.Rotations[slot], target.Rotations[slot], eased);
        shot.Fovs[slot] = Math::Lerp(_blendStart.Fovs[slot], target.Fovs[slot], eased);
    }
    ApplyFraming(shot);

    if (progress < 1) return;
    // Cleared before the event, so a handler may start another blend without losing it.
    _framingProgress.reset();
    OnSizeSettingEnded.Raise();
}

void BuilderCameraController::ForceCameraToNormal() {
    // The recorded screens stay as they are; a blend started after this sets out from the normal
    // framing.
    ApplyFraming(NormalShot());
}

void BuilderCameraController::ApplyFraming(const Shot& shot) {
    // Remembered so that the next blend can start from it.
    _shown = shot;
    CameraAspectRatioViewportRect& lens = *CameraAspectController;
    lens.Rotation169 = shot.Rotations[0];
    lens.Rotation23 = shot.Rotations[1];
    lens.Rotation43 = shot.Rotations[2];
    lens.Rotation54 = shot.Rotations[3];
    lens.Fov169 = shot.Fovs[0];
    lens.Fov23 = shot.Fovs[1];
    lens.Fov43 = shot.Fovs[2];
    lens.Fov54 = shot.Fovs[3];
    lens.SetCorrectSize();
}

// Outros

void BuilderCameraController::PlayCameraGoMovement(Callback onCompleted) {
    const YardController* yard = _currentYard.Get();
    // A duration of zero or less is turned away here because UpdateGoMovement divides by it.
    if (!yard || !yard->IsCameraGoOutroMovementEnabled || yard->CameraGoOutroMovementDuration <= 0 ||
        !yard->CameraGoOutroEndPosition) {
        if (onCompleted) onCompleted();
        return;
    }
    const Vector3 end = yard->CameraGoOutroEndPosition->Position();
    const auto parent = Moved().Parent();
    // Kept after the movement ends, until the next SetYard puts the camera back.
    _positionBeforeGoMovement = Moved().LocalPosition();
    _goMovement = GoMovement{.Start = Moved().LocalPosition(),
                             .Target = parent ? parent->InverseTransformPoint(end) : end,
                             .Duration = yard->CameraGoOutroMovementDuration,
                             .Curve = yard->CameraGoOutroMovementCurve,
                             .Completed = std::move(onCompleted)};
}

void BuilderCameraController::UpdateGoMovement() {
    if (!_goMovement) return;
    GoMovement& move = *_goMovement;
    move.Time += Engine::Time::Delta();
    const float progress = Math::Clamp01(move.Time / move.Duration);
    // A curve without keys means a steady, linear movement.
    const float eased = move.Curve.Keys.empty() ? progress : move.Curve.Evaluate(progress);
    Moved().SetLocalPosition(Math::Lerp(move.Start, move.Target, eased));
    if (progress < 1) return;

    // The callback is taken out before the movement is cleared, and called last, so it may start a
    // new movement.
    const Callback completed = std::move(move.Completed);
    _goMovement.reset();
    if (completed) completed();
}

void BuilderCameraController::PlayObstacleArenaOutroCameraAnimation(Callback onCompleted) {
    _outroCompleted = std::move(onCompleted);
    const auto& machine = ObstacleArenaOutroCameraAnimationStateMachine;
    const int trigger = machine ? machine->FindParameterIndex("PlayOutro") : -1;
    // With no machine or no such parameter, finishing at once still calls the callback stored
    // above.
    if (trigger < 0) return OnObstacleArenaOutroCameraAnimationFinished();

    machine->Reset();
    machine->SetBoolTriggerParameter(trigger);
    machine->CustomUpdate(0);
}

void BuilderCameraController::OnObstacleArenaOutroCameraAnimationFinished() {
    // The callback is emptied before it runs, so a repeated finish event does nothing and the
    // handler may start another outro.
    if (const Callback completed = std::exchange(_outroCompleted, nullptr)) completed();
}

} // namespace Korvalen::Brisklane
