/*
 * Places the chase camera behind the runner and applies it to the engine camera. On each frame
 * UpdateCameraPositionAndBlending decides whether the height follows the runner directly or
 * through timed blends, then UpdatePosition lets the current follow mode advance its view and
 * compute a pose. That pose is kept in _currentCameraState, which is also the starting point for
 * the next frame's field of view. StartRun, HeadStart and HardResetToRunningMode clear what
 * earlier movement left behind and place the camera at once, so that nothing slides in from the
 * old position.
 */
#include "runner/camera/CameraFollowPlayer.h"

#include "data/run/GameTime.h"
#include "data/run/IRunnerHud.h"
#include "engine/assets/Describe.h"
#include "engine/core/Cast.h"
#include "engine/core/time/Time.h"
#include "engine/render/Camera.h"
#include "modes/missions/BaseMissionController.h"
#include "runner/GameController.h"
#include "runner/RunMode.h"
#include "runner/camera/CameraShakeController.h"
#include "runner/effects/ScreenDips.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/placeables/collision/CollisionController.h"
#include "runner/placeables/obstacles/rides/FullPipe.h"
#include "runner/placeables/obstacles/rides/Ramp.h"
#include "runner/robber/RobberController.h"
#include "runner/sequences/FinishSequences.h"
#include "runner/world/WorldConfig.h"

namespace Korvalen::Brisklane {

namespace {

constexpr float RiseSeconds = 0.55f;
constexpr float DropSeconds = 0.5f;
constexpr float DropAfterContinueSeconds = 0.3f;
/// At or below this the runner is back on the road.
constexpr float RoadHeight = 0.1f;

} // namespace

DESCRIBE_ENUM(CameraFollowMode, BigTunelTransition, RunStart, Normal, FlyUp, Flying, FlyDown, TransitionDown,
              TransitionUp, Fighting, FinishLine, Overdrive, FullPipe, ObstacleArenaEnd);

DESCRIBE(CameraFollowPlayer, Engine::Component) {
    REQUIRED(Camera);
    REQUIRED(GameController);
    REQUIRED(CameraShakeController);
    REQUIRED(CameraWobbleController);
    REQUIRED(DipToBlackController);
    REQUIRED(DipToBlackController2);
    REQUIRED(DipToWhiteController);
    REQUIRED(DipToWhiteHeadStartController);
    REQUIRED(DipToWhiteHeadStartEndController);
    REQUIRED(DipToWhiteFinishLineController);
    FIELD(XdelayFactor);
    FIELD(FOVBlendSpeed);
    REQUIRED(BlendingAC);
    REQUIRED(BlendFromCameraPropertyCurve);
    REQUIRED(BigTunnelCameraBlending);
    REQUIRED(SubwayEnterCameraBlending);
    REQUIRED(SubwayExitCameraBlending);
    REQUIRED(SubwayPostExitCameraBlending);
    REQUIRED(SubwayCameraSettings);
}

CameraFollowPlayer::CameraState CameraFollowPlayer::CameraState::Of(const Ref<Engine::Camera>& camera) {
    // Without a camera the state keeps its defaults, which is what a start with no camera to blend
    // from uses.
    if (!camera) return {};
    return {camera->GetTransform().Position(), camera->GetTransform().Rotation(), camera->FieldOfView};
}

void CameraFollowPlayer::CameraState::ApplyToCamera(Engine::Camera& camera) const {
    camera.GetTransform().SetPositionAndRotation(Position, Rotation);
    camera.FieldOfView = FieldOfView;
}

void CameraFollowPlayer::OnCreated() {
    // The easing curve is given only at construction, so the whole controller is replaced to use
    // BlendingAC.
    CameraBlendingController = Brisklane::CameraBlendingController(BlendingAC);
    Camera->OpaqueSort = Engine::OpaqueSortMode::FrontToBack;
    SetCameraToNormal();
}

void CameraFollowPlayer::StartRun(const Ref<Engine::Camera>& blendFromCamera,
                                  const Ref<Engine::Transform>& blendFromTransform, const WorldConfig& startWorld,
                                  Vector3 position, Quaternion rotation) {
    // The mode must be chosen before Reset, because Reset ends by placing the camera according to
    // it.
    CurrentFollowMode = blendFromCamera ? CameraFollowMode::RunStart : CameraFollowMode::Normal;
    Reset(blendFromCamera, blendFromTransform, startWorld, position, rotation);
}

// With no camera to blend from, the run begins in Normal mode and skips the intro.
void CameraFollowPlayer::HeadStart(const WorldConfig& mainWorld, Vector3 position, Quaternion rotation) {
    StartRun(nullptr, nullptr, mainWorld, position, rotation);
}

void CameraFollowPlayer::Reset(const Ref<Engine::Camera>& blendFromCamera,
                               const Ref<Engine::Transform>& blendFromTransform, const WorldConfig& startWorld,
                               Vector3 position, Quaternion rotation) {
    ForgetMovement(position);
    // Makes the next frame compare heights with the new position, so the move itself is not read
    // as a fall or a climb.
    _previousWorldSpacePosition = position;
    _wasFollowingCameraDuringJump = false;
    ApplyCameraElevation(nullptr);
    // The zero speeds leave the stored transition speeds as they are.
    ApplyCameraFollowPlayerConfig(Need(startWorld.CameraFollowPlayerConfig), Vector2(0));

    BlendFromCameraTransform = blendFromTransform;
    _blendFromCameraState = _currentCameraState = CameraState::Of(blendFromCamera);
    // The intro blend starts at 0; -1 marks that there is none.
    BlendFromCameraFactor = blendFromCamera ? 0 : -1;
    // A whole second at once snaps the field of view.
    UpdatePosition(position, rotation, 1, false);

    // Flashes still fading from before would otherwise cover the new start.
    for (const auto& flash : {DipToWhiteController, DipToWhiteHeadStartController, DipToWhiteHeadStartEndController,
                              DipToWhiteFinishLineController})
        flash->ForceStopFade();
}

void CameraFollowPlayer::HardResetToRunningMode(Vector3 position, Quaternion rotation) {
    ForgetMovement(position);
    CurrentFollowMode = CameraFollowMode::Normal;
    SetCameraToNormal();
    // With equal start and end views, nothing is left to blend towards.
    _startCameraConfig = _endCameraConfig = CurrentCameraConfig;
    UpdatePosition(position, rotation, 1, false);
}

// Clears the state that carries over between frames. The previous x has to be set to the new
// position, or the sideways smoothing would drag the camera over from the old lane. A held tunnel
// blend is dropped so that it cannot start later in a place it was not meant for.
void CameraFollowPlayer::ForgetMovement(Vector3 position) {
    _goingUpTheRamp = _isElevated = _wasAnimatingJetPack = false;
    _smoothCameraHorizontalMovement = true;
    _previousCharacterPosX = position.x;
    _delayedBlend.reset();
    _transitionTime = _currentTransitionProgress = 0;
    InternalSubwayExitCameraProgress = SmallTunnelProgress = 0;
    MaxCameraHeight = -1;
    CameraBlendingController.HardReset(0);
    StopDipsToBlack();
}

void CameraFollowPlayer::StopDipsToBlack() {
    DipToBlackController->Stop();
    DipToBlackController2->Stop();
}

// An elevated restart puts the camera at its raised height directly, while the other case eases
// down to 0 from wherever it is. Clearing the ramp flag keeps the move from being reported to the
// missions as a climb.
void CameraFollowPlayer::PayToContinue(bool resetToElevated) {
    DipToWhiteController->Fade();
    _goingUpTheRamp = false;
    if (resetToElevated)
        CameraBlendingController.HardReset(ElevatedCameraHeight);
    else
        CameraBlendingController.AddBlendState(0, DropAfterContinueSeconds);
}

void CameraFollowPlayer::StartHeightBlend(float startHeight, float targetHeight, float duration) {
    CameraBlendingController.HardReset(startHeight);
    CameraBlendingController.AddBlendState(targetHeight, duration);
}

// Hands the camera over to the given transform. OutroUpdatePosition goes back to Normal if there
// is none.
void CameraFollowPlayer::StartOutroCamera(const Ref<Engine::Transform>& outroCamera) {
    BlendFromCameraTransform = outroCamera;
    CurrentFollowMode = CameraFollowMode::ObstacleArenaEnd;
}

void CameraFollowPlayer::UpdateCameraPositionAndBlending(const CharacterPathKinematics& runner) {
    Vector3 position = runner.WorldSpacePosition;
    // A climb ends on the first frame on which the runner no longer gains height. The flag is
    // cleared then, so the missions hear of each climb once.
    if (_goingUpTheRamp && position.y <= _previousWorldSpacePosition.y) {
        _goingUpTheRamp = false;
        GameController->ForEachMission([](BaseMissionController& mission) { mission.ClimbedARamp(); });
    }

    // Drops the blends under way, so the camera keeps the height it last reached instead of
    // finishing a rise or drop after the crash.
    if (runner.GameOver && !GameController->RunMode().KeepsCameraOnCrash())
        CameraBlendingController.HardReset(CameraBlendingController.CurrentHeight);

    const bool blendHeight = !FollowsDirectly(runner);
    if (blendHeight) {
        UpdateElevation(runner);
        // In a subway the camera follows the runner below the road but not above it: -5 stays -5,
        // while 1 becomes 0. Where the mode blends the height, NormalUpdatePosition replaces this
        // y; it counts in the modes that do not, such as the subway transitions and the intro.
        position.y = runner.IsInSubway() ? std::min(position.y, 0.0f) : runner.CurrentLanePosition.y;
    }
    UpdatePosition(position + runner.CollisionClipOffset, runner.WorldspaceRotation, Engine::Time::Delta(),
                   blendHeight);
    // In a subway the limited height is remembered. After a jump to 1 the stored value is 0, so
    // coming back through 0.8 is not taken for a descent.
    _previousWorldSpacePosition = runner.IsInSubway() ? position : runner.WorldSpacePosition;
}

// Returns true while the camera should copy the runner's own height, as in a jet pack or a jump
// flagged for following. The jet pack's hold outlasts the flight itself and ends only when the
// runner is near the ground.
bool CameraFollowPlayer::FollowsDirectly(const CharacterPathKinematics& runner) {
    if (runner.IsInJetPack()) _wasAnimatingJetPack = true;
    if (_wasAnimatingJetPack) {
        if (runner.IsInJetPack() || !runner.IsNearGround) return true;
        _wasAnimatingJetPack = _isElevated = false;
        // Hands over to the blends at ground level, so they do not resume from a height set before
        // the flight.
        CameraBlendingController.HardReset(runner.CollisionClipOffset.y + runner.GroundWorldSpacePosition.y);
    }

    const bool followsJump = runner.FollowCameraDuringJump && !runner.IsOnGround;
    // On the frame the followed jump ends, the blends take over at the runner's present height,
    // which avoids a jump in the picture.
    if (_wasFollowingCameraDuringJump && !followsJump)
        CameraBlendingController.HardReset(runner.WorldSpacePosition.y + runner.CollisionClipOffset.y);
    _wasFollowingCameraDuringJump = followsJump;
    return followsJump;
}

// Decides when the camera rises to an elevated height and when it drops back to the road. It adds
// a blend only when that decision changes or when new ground brings other heights; adding one on
// each frame would soon fill the stack, after which further blends are ignored.
void CameraFollowPlayer::UpdateElevation(const CharacterPathKinematics& runner) {
    const CollidableObject* ground = runner.CollisionController->LastGroundCollidableObjectHit.Get();
    const CollidableObject* elevation = ground && ground->HasCameraElevation() ? ground : nullptr;
    const float height = runner.WorldSpacePosition.y;
    const bool onRamp = Engine::CastTo<const Ramp>(ground) != nullptr;
    const bool onSlope = onRamp || runner.IsOnCorkscrewRamp;
    // Height alone counts only while standing on something, so an ordinary jump does not raise the
    // camera. A jump ramp or lava, tested next, raises it in the air as well.
    const bool elevating =
        runner.IsOnGround && (height >= ElevatedCameraDropHeight || onSlope || runner.IsAscendingOnHalfPipe());
    const bool forced = runner.IsOnJumpRamp || runner.DidTouchLava;

    const bool rises = !_isElevated && (forced || elevating);
    if (rises || (elevating && ShouldApplyCameraElevation(elevation))) {
        ApplyCameraElevation(elevation);
        CameraBlendingController.AddBlendState(_currentElevatedCameraHeight, RiseSeconds);
    }
    // Leaving here keeps a rise and a drop from being started on the same frame.
    if (rises) {
        _isElevated = true;
        _goingUpTheRamp |= onRamp;
        return;
    }

    // The road test is needed for a runner who has already landed: at height 0 on two frames in a
    // row nothing is falling, yet the camera still has to come down.
    const bool isComingDown = height < _previousWorldSpacePosition.y || height <= RoadHeight;
    if (_isElevated && !onSlope && !forced && height < _currentElevatedDropHeight && isComingDown) {
        _isElevated = false;
        CameraBlendingController.AddBlendState(0, DropSeconds);
    }
}

// Ground without an elevation of its own, or no ground, gives the default heights.
void CameraFollowPlayer::ApplyCameraElevation(const CollidableObject* ground) {
    _currentElevatedCameraHeight = ground ? ground->CameraElevationHeight() : ElevatedCameraHeight;
    _currentElevatedDropHeight = ground ? ground->CameraDropHeight() : ElevatedCameraDropHeight;
}

// Without ground heights the answer is no, so an elevated camera keeps the ones in force. The
// comparison allows for rounding.
bool CameraFollowPlayer::ShouldApplyCameraElevation(const CollidableObject* ground) const {
    return ground && !(Math::Approximately(ground->CameraElevationHeight(), _currentElevatedCameraHeight) &&
                       Math::Approximately(ground->CameraDropHeight(), _currentElevatedDropHeight));
}

// A mode's step runs before the follow call, which reads the view that step has just written. If
// the step changes the mode, the new one takes effect on the next frame.
void CameraFollowPlayer::UpdatePosition(Vector3 position, Quaternion rotation, float deltaTime,
                                        bool allowHeightBlending) {
    const auto follow = [&](float fov, bool blendHeight) {
        NormalUpdatePosition(position, rotation, fov, deltaTime, blendHeight);
    };
    // Kept because the follow call overwrites the field of view before ZoomInOnFight needs the old
    // one.
    const float fovBefore = _currentCameraState.FieldOfView;

    switch (CurrentFollowMode) {
    case CameraFollowMode::RunStart: IntroUpdatePosition(position, rotation); break;
    case CameraFollowMode::ObstacleArenaEnd: OutroUpdatePosition(); break;
    case CameraFollowMode::Normal:
    case CameraFollowMode::Flying: follow(CurrentCameraConfig.Fov, allowHeightBlending); break;
    case CameraFollowMode::BigTunelTransition:
        StepBigTunnel();
        follow(CurrentCameraConfig.Fov, true);
        break;
    case CameraFollowMode::FlyUp:
    case CameraFollowMode::FlyDown:
        StepTimedTransition(deltaTime);
        follow(CurrentCameraConfig.Fov, false);
        break;
    case CameraFollowMode::TransitionDown:
        StepSubwayDescent();
        follow(CurrentCameraConfig.Fov, false);
        break;
    case CameraFollowMode::TransitionUp:
        StepSubwayAscent();
        follow(CurrentCameraConfig.Fov, false);
        break;
    case CameraFollowMode::Fighting:
        follow(CurrentCameraConfig.Fov, allowHeightBlending);
        ZoomInOnFight(fovBefore, deltaTime);
        break;
    case CameraFollowMode::FinishLine:
        follow(CurrentCameraConfig.Fov, allowHeightBlending);
        DropBackFromFinishLine(deltaTime);
        break;
    case CameraFollowMode::Overdrive:
        follow(GameController->UiController->OverdriveHud().OverdriveCameraFov(), allowHeightBlending);
        break;
    case CameraFollowMode::FullPipe:
        // Tunnel progress goes on inside a pipe in the main world. StepBigTunnel sets the mode to
        // Normal when its blend is complete, which also ends this mode from the next frame.
        if (GameController->IsInMainWorld()) StepBigTunnel();
        follow(FullPipe::FOV(), allowHeightBlending);
        break;
    }
    _currentCameraState.ApplyToCamera(*Camera);
}

// Height blends advance only when blendHeight is set, and they run on the game clock, not on
// deltaTime. The new field of view has to be worked out before ChasePose replaces the state
// holding the old one. At a blend speed of 5, a step of 0.02 seconds covers a tenth of the gap, so
// 60 moves to 61 on the way to 70.
void CameraFollowPlayer::NormalUpdatePosition(Vector3 position, Quaternion rotation, float targetFov, float deltaTime,
                                              bool blendHeight) {
    if (blendHeight) position.y = CameraBlendingController.UpdateBlendStep();
    const float fov = Math::Lerp(_currentCameraState.FieldOfView, targetFov, FOVBlendSpeed * deltaTime);
    _currentCameraState = ChasePose(position, rotation);
    _currentCameraState.FieldOfView = fov;
}

CameraFollowPlayer::CameraState CameraFollowPlayer::ChasePose(Vector3 position, Quaternion rotation,
                                                              std::optional<Vector3> lookFrom) {
    const CameraConfig& view = CurrentCameraConfig;
    // A negative cap means no limit.
    if (MaxCameraHeight >= 0) position.y = std::min(position.y, MaxCameraHeight);
    // Each side has its own limit. With a clamp of (-2, 2), an x of -3 becomes -2 and an x of 1
    // stays.
    position.x = position.x < 0 ? std::max(position.x, view.CameraClamp.x) : std::min(position.x, view.CameraClamp.y);
    // Covers a fixed share of the gap on each call: with a factor of 0.25, going from 0 to 2 gives
    // 0.5 first. The result is stored as the next call's starting point, even when smoothing is
    // off.
    if (_smoothCameraHorizontalMovement) position.x = Math::Lerp(_previousCharacterPosX, position.x, XdelayFactor);
    _previousCharacterPosX = position.x;

    const Vector3 eye = position + rotation * view.PositionOffset + CameraShakeController->UpdateShakeController();
    const Quaternion wobble = Math::Euler(CameraWobbleController->UpdateWobbleController());
    // The wobble turns only the point looked at, so the view sways while the eye stays put.
    const Vector3 target = position + rotation * wobble * view.LookAtOffset;
    // Built from the runner's forward direction and the world's right, so a roll about the forward
    // axis does not change it.
    const Vector3 up = Math::Normalized(glm::cross(rotation * Math::Forward, Math::Right));
    return {eye, Math::LookRotation(Math::Normalized(target - lookFrom.value_or(eye)), up), view.Fov};
}

// Needs BlendFromCameraTransform to be set. It is read again on each frame, so the blend also
// follows a source that moves, and its rotation is turned half a circle about the up axis.
void CameraFollowPlayer::IntroUpdatePosition(Vector3 position, Quaternion rotation) {
    CameraState& from = _blendFromCameraState;
    from.Position = BlendFromCameraTransform->Position();
    from.Rotation = BlendFromCameraTransform->Rotation() * Math::AngleAxis(180, Math::Up);
    // Only the next frame uses the new mode; this one still finishes the intro blend.
    if (BlendFromCameraFactor >= 1) CurrentFollowMode = CameraFollowMode::Normal;

    // The chase rotation is aimed from where the camera was last frame, not from the chase
    // position it has yet to reach.
    const CameraState chase = ChasePose(position, rotation, _currentCameraState.Position);
    // The clamp keeps a curve that overshoots from carrying the camera past either pose.
    const float weight = Math::Clamp01(BlendFromCameraPropertyCurve.Evaluate(BlendFromCameraFactor));
    _currentCameraState = {Math::Lerp(from.Position, chase.Position, weight),
                           Math::Slerp(from.Rotation, chase.Rotation, weight),
                           Math::Lerp(from.FieldOfView, chase.FieldOfView, weight)};
}

void CameraFollowPlayer::OutroUpdatePosition() {
    if (!BlendFromCameraTransform) {
        CurrentFollowMode = CameraFollowMode::Normal;
        return;
    }
    // Position and rotation are copied directly, while the field of view keeps its last value.
    _currentCameraState.Position = BlendFromCameraTransform->Position();
    _currentCameraState.Rotation = BlendFromCameraTransform->Rotation();
}

// Eases from the field of view before the follow call, so that call's own easing is not added on
// top. Writing the result into the current view makes it the next frame's target too, which stops
// the chase camera from pulling back to the old value.
void CameraFollowPlayer::ZoomInOnFight(float fovBefore, float deltaTime) {
    const RobberController& robber = *GameController->RobberController;
    const float fov = Math::Lerp(fovBefore, robber.FightFov, robber.FightFovBlendSpeed * deltaTime);
    _currentCameraState.FieldOfView = _startCameraConfig.Fov = CurrentCameraConfig.Fov = fov;
    _blendFromCameraState = _currentCameraState;
}

void CameraFollowPlayer::DropBackFromFinishLine(float deltaTime) {
    const FinishLineSequenceController& sequence = *GameController->FinishLineSequenceController;
    const float sinceFinish = GameTime::Time() - GameController->RunnerStateData->RaceData.GameTimeAtFinish;
    if (sinceFinish <= sequence.CameraSlowDownStartTime) return;
    // The distance grows from frame to frame, but the follow call rebuilds the position each time,
    // so the full total is subtracted. With an offset of 3, a step of 0.02 seconds adds 0.06.
    // Clamping the step limits one long frame to a single second's worth.
    FinishLineOffsetDistance += Math::Clamp01(deltaTime) * sequence.CameraSlowDownOffset;
    _currentCameraState.Position.z -= FinishLineOffsetDistance;
}

} // namespace Korvalen::Brisklane
