/*
 * Runs the player's runner through a run: start and reset, the per-frame update, crashes and
 * falls, the air drop and the subway. Each frame, OnUpdate goes through TryBeginPathUpdate,
 * UpdateMove and FinishPathUpdate, and stops after the first if the runner may not move.
 * OnLateFrame then draws the character from the resulting position, so effects such as the snap to
 * the camera leave the path itself untouched. Crashes and falls meet in OnGameOver, and the
 * animation events bound in StartRun finish the sequence later. GameOver, Paused, CanMove and the
 * input filter are the shared state that gates these steps.
 */
#include "runner/kinematics/CharacterPathKinematics.h"

#include "character/model/CharacterInstance.h"
#include "character/props/CharacterPropsController.h"
#include "character/props/transports/BicycleController.h"
#include "character/props/transports/SkateboardController.h"
#include "data/run/GameTime.h"
#include "engine/assets/Describe.h"
#include "engine/core/time/Time.h"
#include "engine/render/Camera.h"
#include "runner/CharacterAnimationController.h"
#include "runner/GameController.h"
#include "runner/GamePhysicsController.h"
#include "runner/RunMode.h"
#include "runner/boosts/CharacterBoostController.h"
#include "runner/boosts/HealthController.h"
#include "runner/boosts/SpeedEffects.h"
#include "runner/camera/CameraFollowPlayer.h"
#include "runner/effects/ScreenDips.h"
#include "runner/effects/VfxController.h"
#include "runner/placeables/CollidableObject.h"
#include "runner/placeables/collision/CollisionController.h"
#include "runner/placeables/projectiles/ProjectileController.h"
#include "runner/robber/RobberController.h"
#include "runner/tutorial/RunTutorials.h"
#include "runner/world/WorldConfig.h"

namespace Korvalen::Brisklane {

namespace {

/// Moving obstacles are stopped this many half-widths of the runner ahead of it.
constexpr float PhysicsPinMargin = 1.1f;

} // namespace

DESCRIBE(CharacterPathKinematics, AbstractCharacterPathKinematics) {
    FIELD(JetPackSpeed);
    FIELD(FloorisLavaWobbleTimeout);
    FIELD(SmallObstacleHeight);
    FIELD(SnapToCameraSpeed);
    // The components listed from here on are dereferenced without null checks, from Reset onwards,
    // so a runner cannot work without them.
    REQUIRED(CharacterAnimationController);
    REQUIRED(CollisionController);
    REQUIRED(OverdriveController);
    REQUIRED(HealthController);
    REQUIRED(SpeedBoosterController);
    REQUIRED(RaceCrashController);
}

// Looks the state up on every call instead of keeping a reference, so a state replaced on the game
// controller is picked up at once. Needs both the controller and its state to exist.
RunnerStateData& CharacterPathKinematics::Run() const {
    return *GameController->RunnerStateData;
}

void CharacterPathKinematics::Init() {
    ApplyJumpHeightAndTimeToGravityAndInitialVelocity();
    GodMode = false;
}

void CharacterPathKinematics::StartRun(const Ref<CharacterInstance>& characterInstance, Vector3 position,
                                       IntroType introType) {
    AbstractCharacterPathKinematics::StartRun(characterInstance, position, introType);

    const auto listen = [this](auto& event, auto handler) {
        // StartRun can be called again with the same character. Dropping this object's earlier
        // handlers first keeps an event from calling its handler twice, which would for instance
        // complete one crash two times.
        event.RemoveAll(this);
        event.Add(this, handler);
    };
    CharacterAnimationEvents& events = *characterInstance->CharacterAnimationEvents;
    listen(events.OnCrashEnd, &CharacterPathKinematics::OnCrashEnd);
    listen(events.OnFallEnd, &CharacterPathKinematics::OnFallEnd);
    listen(events.OnDuckStart, &CharacterPathKinematics::OnDuckStart);
    listen(events.OnDuckEnd, &CharacterPathKinematics::OnDuckEnd);
    listen(events.OnSlipStart, &CharacterPathKinematics::OnSlipStart);
    listen(events.OnSlipEnd, &CharacterPathKinematics::OnSlipEnd);
    listen(events.OnSnapToCamera, &CharacterPathKinematics::OnSnapToCamera);
    ProjectileController->SetDependencies(this, GameController);

    _analyticsCurrentSpeed = 0;
    _timeSinceSpeedStart = Engine::Time::Unscaled();
    RunningSpeed = 0;
    _placesGraphics = true;
    ClearInputQueue();
    // Comes last because Reset sets the input filter and the lane and effect state that the run
    // begins with.
    Reset(position, introType, JumpMode::Normal);
}

// Also serves PayToContinue, which passes IntroType::None, so it must clear whatever a crash left
// behind and not rely on StartRun having run just before.
void CharacterPathKinematics::Reset(Vector3 position, IntroType introType, JumpMode jumpMode) {
    AbstractCharacterPathKinematics::Reset(position, introType, jumpMode);
    ResetRunnerPathGroundContactDiagnostics();
    ClearRunnerPathPromotedStableJumpSupport();

    IsSnappingToCamera = IsInFullPipeLoopAnimation = IsInWaterStream = IsSlipping = false;
    IsJumpingAfterTouchingLava = DidTouchLava = false;
    _hasPendingForceJumpUp = _isHoleMoveFix = false;
    HoleFixPosition = Math::Zero;
    _holeFixBlend = 0;
    _lastHoleClipTime = -1;
    // No lane change is ever numbered -1, so the first one after a reset still has its bounce
    // available.
    _changeLaneHitIndex = -1;
    _changeLaneIndex = 0;

    SpeedBoosterController->DeactivateSpeedBoost();
    OverdriveController->Reset();
    HealthController->Reset(Run());
    RaceCrashController->DeactivateCrashEffect();

    const bool hasIntro = introType != IntroType::None;
    // With an intro, input stays blocked until OnIntroEnd clears the filter. Without one, nothing
    // would call OnIntroEnd, so all moves are allowed at once.
    SetAllowedInputFilter(hasIntro ? MoveActions::None : All);
    // A continued run has no intro and therefore keeps the jump-overs it is tracking.
    if (hasIntro) ResetMissionLogic();
}

void CharacterPathKinematics::OnIntroEnd() {
    AbstractCharacterPathKinematics::OnIntroEnd();
    Camera->OnIntroEnd();
    ClearAllowedInputFilter();
    GameController->RunnerTutorialController->TryToStartTutorial();
}

void CharacterPathKinematics::Pause() {
    Paused = true;
    CharacterBoostController->PauseMultiplierAnimation();
    MainCharacterAnimationController->Pause();
}

void CharacterPathKinematics::Resume() {
    Paused = false;
    MainCharacterAnimationController->Resume();
}

void CharacterPathKinematics::EndRun() {
    SetTimeOnPreviousSpeed(_analyticsCurrentSpeed);
    // From here on the screens place the character.
    _placesGraphics = false;
}

void CharacterPathKinematics::OnUpdate(float deltaTime) {
    SetRunnerPathDeterministicKinematicsEnabled(false);
    _isRunnerPathTrainingUpdate = false;
    if (!TryBeginPathUpdate(deltaTime, true, true)) return;
    // When the runner can't move, the step still runs with a time of zero, so collisions and
    // triggers are evaluated on the spot.
    UpdateMove(CanMove ? deltaTime : 0);
    FinishPathUpdate(deltaTime, true);
}

// The two flags let a caller leave out the queued input and the wobble. The order matters: boosts
// are updated before the speed is read, and the speed is settled before anything moves.
bool CharacterPathKinematics::TryBeginPathUpdate(float deltaTime, bool processMoveQueue, bool updateWobble) {
    if (IsAirDropActive) {
        // UpdateAirDrop returns false once the drop is over. Even that frame ends here, so running
        // starts with the next update.
        if (!UpdateAirDrop(deltaTime)) FinishAirDrop();
        SetShadowPosition();
        return false;
    }

    SpeedBoosterController->OnUpdate(deltaTime);
    OverdriveController->OnUpdate(deltaTime);
    HealthController->OnUpdate(deltaTime);
    RaceCrashController->OnUpdate(deltaTime);
    if (processMoveQueue) UpdateMoveQueue();
    // Comes after the boosts and the move queue, so both are still processed while paused; speed,
    // wobble and movement are not.
    if (Paused) return false;

    const float speed = GetCurrentSpeed();
    // The new speed is passed explicitly because CurrentSpeed still holds the old one: going from
    // 14 to 20 records 20.
    if (speed != CurrentSpeed) SaveMove(MoveActions::SpeedChange, CurrentLane, speed);
    CurrentSpeed = speed;
    if (updateWobble) UpdateWobbleAnimation(GameTime::DeltaTime());
    // Applied before UpdateMove, so the jump takes part in this frame's movement. While the runner
    // can't move, the request stays pending.
    if (!GameOver && CanMove) TryApplyPendingForceJumpUp(IsRunnerPathDeterministicKinematicsEnabled());
    return true;
}

// GameOver is read again at each stage, so a run that ends partway through the frame skips the
// remaining obstacle physics.
void CharacterPathKinematics::UpdateMove(float deltaTime) {
    if (!GameOver) Move(deltaTime);
    if (!GameOver) {
        // Measured from the position before this frame's move. With a half-width of 0.5 and a
        // previous z of 100, the line lies at 100.55.
        const float frontZ = PreviousWorldSpacePosition.z + CollisionController->BoxExtents.x * PhysicsPinMargin;
        GamePhysicsController->OnPhysicsPreUpdatePlaceables(frontZ, WorldSpacePosition, deltaTime);
    }

    if (IsInSubway())
        UpdateMoveSubway(deltaTime);
    else
        UpdateMoveCollision(deltaTime);
    UpdateCollisionClipOffset(deltaTime);

    if (!GameOver) GamePhysicsController->OnPhysicsPostUpdatePlaceables();
    // Must stay last: the pin line above and the collision sweeps need the position from the frame
    // before.
    PreviousWorldSpacePosition = WorldSpacePosition;
}

void CharacterPathKinematics::FinishPathUpdate(float deltaTime, bool extendDucking) {
    TellMissionsOfLane();
    CharacterBoostController->OnUpdate(deltaTime);
    ProjectileController->OnUpdate(deltaTime);
    UpdateHoleFixPosition(deltaTime);
    SetShadowPosition();
    if (extendDucking) ExtendDucking(deltaTime);
}

void CharacterPathKinematics::OnLateFrame() {
    if (!_placesGraphics || !ActiveCharacterData) return;
    Vector3 position = WorldSpacePosition + CollisionClipOffset;
    if (IsSnappingToCamera) {
        // Capped at 1, where the character stays fixed to the camera point. At a speed of 20, a
        // frame of 0.0125 seconds adds 0.25.
        _snapToCameraBlend = std::min(_snapToCameraBlend + SnapToCameraSpeed * GameTime::DeltaTime(), 1.0f);
        // Recomputed every frame, so the character follows a camera that is still moving.
        const Vector3 beforeCamera = Camera->Camera->GetTransform().TransformPoint(_snapToCameraOffset);
        // The square root makes the pull quick at first and gentle at the end: a blend of 0.25
        // already covers half the way.
        position = Math::Lerp(position, beforeCamera, std::sqrt(_snapToCameraBlend));
    }
    ActiveCharacterData->PlayerGraphics->SetPositionAndRotation(position, WorldspaceRotation);
}

void CharacterPathKinematics::OnSnapToCamera(float offsetX, float offsetY, float offsetZ) {
    const Vector3 worldsOffset = GameController->CurrentWorld().LargeCrashOffset;
    IsSnappingToCamera = true;
    // An offset set on the world overrides the one from the animation event; zero means the world
    // has none.
    _snapToCameraOffset = worldsOffset != Math::Zero ? worldsOffset : Vector3(offsetX, offsetY, offsetZ);
    _snapToCameraBlend = 0;
}

void CharacterPathKinematics::UpdateCamera() {
    Camera->UpdateCameraPositionAndBlending(*this);
    Camera->DipToWhiteController->OnUpdate();
    Camera->DipToWhiteHeadStartEndController->OnUpdate();
    Camera->DipToWhiteFinishLineController->OnUpdate();
}

void CharacterPathKinematics::SetShadowPosition() {
    ActiveCharacterData->CharacterRigController->SetGround(GroundWorldSpacePosition, GroundNormal,
                                                           GroundWorldSpaceIsRoad && !IsInHole);
}

// Decides whether a hit ends the run. A run mode that bumps is asked first, then the helmet and
// god mode; a runner out of breath skips all three and goes straight to game over.
void CharacterPathKinematics::OnCrashStart() {
    const Ref<CollidableObject> hit = CollisionController->LastCollidableObjectHit;
    GameController->LastCollidedObject = hit;
    if (const auto& props = MainCharacterAnimationController->CharacterPropsController) {
        props->BicycleController->StopVfx();
        props->SkateboardController->StopVfx();
    }

    if (!HealthController->RanOutOfBreath) {
        if (Run().RunMode->BumpsOnHit(*GameController, hit.Get())) return OnRaceCrashStart();
        if (CharacterBoostController->CheckHelmetCrash() || GodMode) return;
        // The hit can be null, in which case the id is left empty.
        Run().CrashedObstacleId = hit ? hit->Name() : "";
        Run().SpeedAtCrash = RunningSpeed;
        // A finish already marked as "clip" is the more specific cause and is kept.
        if (Run().FinishType != "clip") Run().FinishType = "crash";
    }
    OnGameOver(OnFxCrashStartEvent);
}

void CharacterPathKinematics::OnRaceCrashStart() {
    // Counted before the helmet check, so a crash that the helmet absorbs still adds to the race's
    // total.
    ++Run().RaceData.NumberOfCrashes;
    if (CharacterBoostController->HelmetOn) return CharacterBoostController->OnHelmetEnd(true);

    RaceCrashController->ActivateCrashEffect();
    GameController->VfxController->CrashVfxController->PlayVfx();
    StartOrExtendWobbleAnimation(true);
    SpeedBoosterController->DeactivateSpeedBoost();
    OverdriveController->DeactivateOverdrive();
}

void CharacterPathKinematics::OnFallStart() {
    FallenDown = true;
    GameController->LastCollidedObject = CollisionController->LastCollidableObjectHit;
    // Set before OnGameOver, so listeners to the fall event already see the right crash mode.
    CurrentCrashMode = FallCrashMode();
    OnGameOver(OnFxFallStartEvent);
}

// The shared end of crashes and falls; the caller passes the event that tells them apart. It is
// raised last, when the state is already that of a finished run.
void CharacterPathKinematics::OnGameOver(const Event<>& startEvent) {
    if (GodMode) return;
    GameOver = true;
    ResetJump();
    ResetWobble();
    SetAllowedInputFilter(MoveActions::None);
    CurrentLanePosition.z = WorldSpacePosition.z;
    GameController->OnCrash();
    startEvent.Raise();
}

void CharacterPathKinematics::OnCrashEnd() {
    Run().CrashEnded = true;
    OnFxCrashEndEvent.Raise();
    GameController->OnCrashAnimationCompleted();
}

void CharacterPathKinematics::OnFallEnd() {
    if (FallCrashMode() == CrashMode::FallLava) GameController->VfxController->LavaFallVfxController->StopVfx();
    // Set before OnCrashEnd, which reports completion to the game controller, so that "fall" is in
    // place by then.
    Run().FinishType = "fall";
    OnCrashEnd();
    OnFxFallEndEvent.Raise();
}

void CharacterPathKinematics::BeginAirDrop(float heightOffset, float fallSpeed,
                                           const std::string& parachuteOutroTrigger) {
    SetAllowedInputFilter(MoveActions::None);
    AbstractCharacterPathKinematics::BeginAirDrop(heightOffset, fallSpeed, parachuteOutroTrigger);
}

void CharacterPathKinematics::FinishAirDrop() {
    AirDropFinished.Raise(this);
    // Gives back the input that BeginAirDrop blocked, before the game controller hears that the
    // intro is over.
    OnIntroEnd();
    GameController->OnIntroEnd();
}

void CharacterPathKinematics::OnSubwayStart() {
    // Input stays blocked for the whole subway section, until OnSubwayEnd clears the filter.
    SetAllowedInputFilter(MoveActions::None);
    GameController->RobberController->Stop();
    AbstractCharacterPathKinematics::OnSubwayStart();
    CharacterAnimationController->OnSubwayStart();
}

void CharacterPathKinematics::OnSubwayAscendEnd() {
    AbstractCharacterPathKinematics::OnSubwayAscendEnd();
    CharacterAnimationController->OnSubwayAscendEnd();
}

void CharacterPathKinematics::UpdateMoveSubway(float deltaTime) {
    Vector3 target = CurrentLanePosition + ObstacleHeightAdjustment;
    if (BlendIntoSubway) {
        // Scaled by the speed as well as the time, so a faster runner blends in sooner but over
        // about the same distance.
        SubwayBlend = std::min(SubwayBlend + SubwayBlendSpeed * deltaTime * CurrentSpeed, 1.0f);
        BlendIntoSubway = SubwayBlend < 1;
    }
    // Each frame blends from the position already reached, so the approach is faster than linear.
    // With steps of 0.25 and a fixed target, the gap shrinks to 0.75, 0.375 and about 0.09 of its
    // size, then closes.
    WorldSpacePosition = BlendIntoSubway ? Math::Lerp(WorldSpacePosition, target, SubwayBlend) : target;

    // Only for the triggers: nothing underground stops the runner.
    Vector3 lastSafe = target;
    // The runner's position is already set, so whatever the sweep writes to these locals is
    // dropped.
    Vector3 offset{0};
    bool onGround = true;
    CollisionController->Collide(GameController->NearObstacles, target, target, lastSafe, PreviousWorldSpacePosition,
                                 PreviousWorldSpacePosition, onGround, offset, nullptr, nullptr);
}

} // namespace Korvalen::Brisklane
