#pragma once

#include "character/props/LaserGunRun.h"
#include "engine/core/Dep.h"
#include "runner/kinematics/AbstractCharacterPathKinematics.h"
#include "runner/kinematics/JumpOverTracker.h"
#include "runner/placeables/CollideType.h"
#include "runner/placeables/PlaceableList.h"
#include "services/ServiceSources.h"

#include <functional>
#include <unordered_set>

namespace Korvalen::Brisklane {

class CharacterAnimationController;
class CollidableObject;
class CollisionController;
class HealthController;
class IRunnerPathProgressBoundaryHandler;
class LaneMesh;
class LevelBlockBehaviour;
class LevelBlockWithLane;
class OverdriveController;
class RaceCrashController;
class RunMoveRecorder;
class RunnerStateData;
class SpeedBoosterController;
struct KvHitInfo;

/// The player's runner. It follows the lane meshes of the level blocks, carries out the player's moves, and decides
/// what each contact with an obstacle means: a step up, a wobble, a crash or a fall.
class CharacterPathKinematics : public AbstractCharacterPathKinematics,
                                public ServiceRunnerMovement,
                                public LaserGunWearer {
public:
    static constexpr float MinimumRaceSpeed = 14;
    static constexpr float MaximumRaceSpeed = 30;
    static constexpr float WaterStreamSpeedBoost = 6;

    bool IsRunOver() const override { return GameOver; }

    float JetPackSpeed = 30;
    float FloorisLavaWobbleTimeout = 4;
    /// The runner trips over obstacles up to this height, and runs into higher ones.
    float SmallObstacleHeight = 1;
    float SnapToCameraSpeed = 20;

    Ref<Brisklane::CharacterAnimationController> CharacterAnimationController;
    Ref<Brisklane::CollisionController> CollisionController;
    Ref<Brisklane::OverdriveController> OverdriveController;
    Ref<Brisklane::HealthController> HealthController;
    Ref<Brisklane::SpeedBoosterController> SpeedBoosterController;
    Ref<Brisklane::RaceCrashController> RaceCrashController;
    /// Records the moves; a race hands it the recorder of its runs.
    Dep<Brisklane::RunMoveRecorder> MultiplayerManager;

    /// Raised once the move has been carried out.
    Event<> OnJumpUp, OnJumpLeft, OnJumpRight, OnDuckOrSlamDown;
    Event<> OnFxCrashStartEvent, OnFxCrashEndEvent, OnFxFallStartEvent, OnFxFallEndEvent;
    Event<CharacterPathKinematics*> AirDropFinished;

    Event<>& CrashStarted() override { return OnFxCrashStartEvent; }
    Event<>& FallStarted() override { return OnFxFallStartEvent; }
    Event<>& TunnelTransitionStarted() override { return OnFxTunnelTransitionStartEvent; }

    /// The speed of the stage; `CurrentSpeed` adds the effects of the moment.
    float RunningSpeed = 2.5f;
    Ref<Brisklane::LevelBlockBehaviour> LevelBlockBehaviour;
    MoveActions CurrentInputFilter = All;
    bool Paused = false;
    bool InFullPipeLoopCollider = false;
    bool IsSnappingToCamera = false;
    bool CollisionInDuck = false;
    bool IsInHole = false;
    Vector3 HoleFixPosition{0};
    /// The runner has bounced off lava and not landed since.
    bool IsJumpingAfterTouchingLava = false;
    bool DidTouchLava = false;

    std::string_view Tag() const override { return "CharacterPathKinematics"; }

    // The life of a run
    virtual void Init();
    void StartRun(const Ref<CharacterInstance>& characterInstance, Vector3 position, IntroType introType) override;
    void Reset(Vector3 position, IntroType introType, JumpMode jumpMode) override;
    void OnIntroEnd() override;
    void PayToContinue(Vector3 position) { Reset(position, IntroType::None, CurrentJumpMode); }
    virtual void Pause();
    virtual void Resume();
    void EndRun();
    virtual void OnCrashStart();
    virtual void OnFallStart();
    void OnCrashEnd();
    void OnFallEnd();

    // The frame
    void OnUpdate(float deltaTime);
    /// False when the runner does not move in this frame.
    bool TryBeginPathUpdate(float deltaTime, bool processMoveQueue, bool updateWobble);
    void UpdateMove(float deltaTime);
    void FinishPathUpdate(float deltaTime, bool extendDucking);
    void OffsetCharacterOnStartForSeconds(float time) { UpdateMove(time); }
    void UpdateCamera();
    void SetShadowPosition();

    // Input
    bool CanQueueMoveAction() const override { return !_inputPaused; }
    void SetAllowedInputFilter(MoveActions filter) { CurrentInputFilter = _pausedInputFilter = filter; }
    void ClearAllowedInputFilter() { SetAllowedInputFilter(All); }
    void PauseInput();
    void ResumeInput();
    void ResetInput();
    void ClearInputQueue() { MoveQueue.Clear(); }
    /// Carries out the newest queued move and forgets the others. A move that comes too early queues itself again.
    void UpdateMoveQueue();
    void JumpUp();
    void DuckOrSlamDown();
    /// A forced move ignores the input filter and slipping.
    void JumpLeft(bool forced) { JumpSideways(MoveActions::Left, forced); }
    void JumpRight(bool forced) { JumpSideways(MoveActions::Right, forced); }
    void SaveMove(MoveActions move, int currentLane, float speed);
    void SaveOverdriveStart() { Record(MoveActions::Overdrive); }

    // The path
    void SetInitialPathMesh(const Ref<Brisklane::LevelBlockBehaviour>& block);
    void SetNextPathMesh(const Ref<Brisklane::LevelBlockBehaviour>& block, bool resetCurrentLane);
    void SetStartPosition(Vector3 position);
    LevelBlockWithLane* GetCurrentLevelBlock() const;
    void Move(float deltaTime) override;
    using AbstractCharacterPathKinematics::MoveToNextIndexOnLane;
    void MoveToNextIndexOnLane(float stepDistance, Vector3 stretchAnchor, float maxDistance) override;
    void UpdateChangeLaneMesh() override;
    bool ChangeLane(bool left);
    bool Jump2Lanes(bool left);
    void PositionCharacterOnMiddleLane();
    void JumpToRandomFreeLane();
    void SetCurrentLaneInstant(int lane);
    void RefreshCurrentLanePosition();
    /// True when there is a lane on that side.
    bool TryingToJumpOffRoad(bool jumpLeft) const;
    int GetActiveLaneCount() const;
    float GetCurrentSpeed() const;

    // Jumping, ducking and wobbling
    void Jump(float jumpSpeed, bool triggerAnimation, bool resetJumpPosition) override;
    /// The jump starts in the next frame.
    void ForceJumpUpWithMultiplier(float jumpMultiplier);
    bool TryApplyPendingForceJumpUp(bool deterministicRunnerPath);
    void OnBouncyPadTriggerEnter(BouncyPad* bouncyPad);
    void OnBouncyPadTriggerExit(BouncyPad* bouncyPad);
    void ResetDuck() override;
    void OnDuckStart();
    void OnDuckEnd();
    void OnSlipStart() { IsSlipping = true; }
    void OnSlipEnd() { IsSlipping = false; }
    void ExtendDucking(float deltaTime);
    void StartOrExtendWobbleAnimation(bool shakeCamera);
    void UpdateWobbleAnimation(float deltaTime);
    void ResetWobble() override;

    // Special sections
    void OnSubwayStart() override;
    void OnSubwayAscendEnd() override;
    void OnSubwayEnd() override { ClearAllowedInputFilter(); }
    void BeginAirDrop(float heightOffset, float fallSpeed, const std::string& parachuteOutroTrigger) override;
    bool FullPipeLoopAnimationAvailable() const;
    /// Pulls the crashing character to a point in the camera's own space.
    void OnSnapToCamera(float offsetX, float offsetY, float offsetZ);

    // Missions
    void AddToJumpOverMissionTracking(const Ref<CollidableObject>& obstacle) { _jumpOvers.Track(obstacle); }
    void RemoveFromJumpOverMissionTracking(const Ref<CollidableObject>& obstacle);
    void EvaluateActiveObjectsOnLand(int playerJumpLaneIndex, bool landedOnObject) override;
    void ResetMissionLogic() { _jumpOvers.Clear(); }
    void ResetMissionLogicFromCurrentPosition() override { _jumpOvers.ForgetBehind(CurrentLanePosition.z); }

    // Deterministic mode
    void OnPathTrainingUpdate(float deltaTime, IRunnerPathProgressBoundaryHandler& handler);
    void OnRunnerPathPlaybackUpdate(float deltaTime, IRunnerPathProgressBoundaryHandler& handler);
    void OnRunnerPathDeterministicUpdate(float deltaTime, IRunnerPathProgressBoundaryHandler& handler,
                                         bool trainingUpdate);
    /// Carries out the move chosen at a boundary; a move that would wait for a later one is dropped.
    void ExecuteRunnerPathQueuedAction(bool trainingUpdate);
    float GetDeterministicWobbleTimeout() const override;
    void OnDeterministicWobbleEnd() override;
    void OnRunnerPathDeterministicMovementSliceFinished(float sliceDeltaTime,
                                                        const RunnerPathBlockZMovementSlice& slice) override;

    /// Whether a clip displaces the runner too little to set him wobbling. The route trainer asks for a margin on
    /// top, so that it learns no move that the game's frames and poses could push over the threshold.
    static bool IsClipTooSlightToNotice(CollideType type, Vector3 clipOffset, bool whileTraining);

    // What lies under a policy-driven runner, and what he may collide with
    static constexpr float RunnerPathUnstableSupportHeightEpsilon = 0.01f;
    static constexpr float RunnerPathDeterministicGroundProbeUpPadding = 0.3f;
    static constexpr float RunnerPathDeterministicGroundProbeMinDistance = 10;
    static constexpr float RunnerPathDeterministicCollisionBlockPadding = 4;

    using AbstractCharacterPathKinematics::TryGetRunnerPathGroundProbe;
    bool TryGetRunnerPathGroundProbe(float worldZ, float& groundY, bool& groundIsHole) override;
    bool TryGetRunnerPathGroundProbe(float worldZ, float referenceWorldY, float& groundY, bool& groundIsHole) override;
    /// A ray straight down at the runner's lane; the lane's surface where it hits nothing.
    bool TryGetRunnerPathGroundProbe(float worldZ, float referenceWorldY, float& groundY, bool& groundIsHole,
                                     CollidableObject*& groundCollidableObject) override;
    void SetRunnerPathGroundProbeDiagnostics(std::string_view source, const CollidableObject* hitCollidableObject);
    void SetRunnerPathCollisionContactDiagnostics(CollideType collideType, bool onGround);
    /// In deterministic mode everything placed on and around the block, so that pooling cannot change outcomes.
    const PlaceableList& GetRunnerPathCollisionActiveObjects(bool& usingCanonicalCollisionObjects);
    static bool CanPromoteRunnerPathDeterministicStableGround(const CollidableObject* hitCollidableObject);
    bool CanUseRunnerPathPromotedStableSupportForJump(std::string& reason) const override;
    bool TryGetRunnerPathRestrictedRampSupport(std::string& reason) const override;
    bool TryGetRunnerPathUnstableTimedSupport(std::string& reason) const;
    bool CanRejectRunnerPathUnstableTimedSupportLanding() const override { return true; }
    const std::string& RunnerPathGroundProbeSource() const { return _groundProbeSource; }
    const CollidableObject* RunnerPathPromotedStableJumpSupport() const { return _promotedStableJumpSupport.Get(); }
    std::string FormatRunnerPathLandingGroundProbeDiagnostics() const override;
    std::string FormatRunnerPathGroundContactDiagnostics() const;
    std::string FormatRunnerPathTrainingTraceSnapshot() const;
    static std::string FormatTraceVector(Vector3 vector);

    // Bouncy pads
    bool CanUseRunnerPathBouncyPadSideStepRestriction() const override { return true; }
    bool TryGetRunnerPathDeterministicBouncyPadArcEvent(const Brisklane::LevelBlockBehaviour* levelBlockBehaviour,
                                                        RunnerPathDeterministicVerticalArcOutcome& outcome,
                                                        bool& blocksArcContinuation, bool includeDiagnostics) override;
    bool TryGetRunnerPathDeterministicBouncyPadTriggerSliceCandidate(
        const Brisklane::LevelBlockBehaviour* levelBlockBehaviour, BouncyPad*& bouncyPad, float& pathDistance) override;
    bool CanConsiderRunnerPathBouncyPadPassiveContinuation(const BouncyPad* pad, float blockMinZ, float blockMaxZ,
                                                           float laneMinX, float laneMaxX) const;

    // Traces
    bool ShouldLogRunnerPathBouncyPadDiagnostics() const override;
    void OnRunnerPathBouncyPadDiagnosticEvent(std::string_view eventName, const BouncyPad* pad) override;
    void OnDeterministicKinematicEvent(std::string_view eventName) override;
    void OnDeterministicBlockZMovementLatticeSliceEnd(const MovementSliceRecord& record) override;
    bool ShouldLogRunnerPathLaneChangeCollisionDiagnostics() const;
    /// The kinematics' way into the training trace: the line is built and written only while a trace is on.
    void LogTrainingTraceIfEnabledFromKinematics(const std::function<std::string()>& line) const;
    void LogRunnerPathWobbleEvent(std::string_view eventName);
    /// What a lane change's sweep may meet; initialises the collision cache with the active objects.
    std::string BuildRunnerPathLaneChangeCollisionCandidateTrace(Vector3 originalWorld, Vector3 previousWorld,
                                                                 Vector3 target, Vector3 trigger);
    /// Each of the solver's moves taken alone against the collision cache as it stands. Positions are the runner's.
    std::string BuildRunnerPathLaneChangeSolverProbeTrace(Vector3 previousWorld, Vector3 originalWorld,
                                                          Vector3 target) const;
    /// A wall, or any face of a turning obstacle.
    static bool IsRunnerPathBlockingSurface(const CollidableObject* object, Vector3 normal);
    /// Empty for a pad and for an object without a timed pose.
    std::string FormatRunnerPathTimedObstacleCollisionPoseTrace(const CollidableObject* object) const;
    /// Empty unless a lane-change decision is held.
    std::string FormatRunnerPathLaneChangeCollisionSignatureTrace(const CollidableObject* hitObject) const;

private:
    /// What one sweep through the obstacles found.
    struct CollisionStep {
        /// Where the runner would be had nothing been in the way.
        Vector3 Wanted;
        Vector3 Previous;
        Vector3 LastSafe;
        Vector3 Up;
        Vector3 ClipOffset{0};
        CollideType Type = CollideType::None;
        bool WasOnGround = false;
        bool TouchedLavaFloor = false;
        bool Crashed = false;
    };

    bool ShouldLogRunnerPathCollisionDiagnostics() const;
    void AppendRunnerPathSolverPassHit(std::string& trace, std::string_view pass, Vector3 from, Vector3 to) const;
    void AppendRunnerPathSolverTimedPoseInfo(std::string& trace, const CollidableObject* object) const;
    void LogRunnerPathTrainingCollisionCandidateTrace(const std::string& candidates) const;
    void LogRunnerPathTrainingCollisionTrace(const CollisionStep& step) const;
    void LogRunnerPathTrainingCollisionNoHitTrace(const CollisionStep& step) const;

    void OnLateFrame() override;
    RunnerStateData& Run() const;
    void FinishAirDrop();
    void OnRaceCrashStart();
    void OnGameOver(const Event<>& startEvent);

    bool Allows(MoveActions move) const { return HasFlag(CurrentInputFilter, move) && !IsSlipping; }
    void JumpSideways(MoveActions move, bool forced);
    void NormalJumpSideways(MoveActions move);
    void FullPipeLoop(MoveActions move);
    void AnnounceSidewaysMove(MoveActions move);
    void Record(MoveActions move) { SaveMove(move, CurrentLane, CurrentSpeed); }

    LaneSegment CurrentSegment() const;
    void SelectLaneMesh(int index);
    void AdoptStageSpeed();
    void SetTimeOnPreviousSpeed(int speed);
    void UpdateMoveSubway(float deltaTime);

    void UpdateMoveCollision(float deltaTime);
    void AddJumpMovement();
    CollisionStep Sweep(float deltaTime);
    void RespondToHole(CollisionStep& step);
    void RespondToHit(CollisionStep& step);
    void BounceOffSide(CollisionStep& step);
    void Clip(CollisionStep& step);
    void FindGround(const CollisionStep& step);
    void Land(const CollisionStep& step);
    bool OnCollideCallback(CollidableObject& object, const KvHitInfo& hit, CollideDelegateType contact);
    bool OnPreCollideCheck(const CollidableObject& object, Vector3 hitPosition, Vector3& previous, Vector3& position);
    /// Spends the helmet, if there is one, on the last hit.
    bool TryAbsorbWithHelmet();
    /// True when the clip is one too many.
    bool DetermineWobble(bool sideHit);
    CrashMode GetCrashMode(const CollidableObject& object, bool sideHit);
    CrashMode FallCrashMode() const;
    bool CanUseLargeCrashMode(const CollidableObject& object) const;
    void OnTouchLava();
    void DetermineHoleFixPosition(const CollidableObject* object);
    void UpdateHoleFixPosition(float deltaTime);

    // Deterministic mode
    const PlaceableList& GetRunnerPathCollisionActiveObjects();
    void AddRunnerPathDeterministicCollisionObjects(const PlaceableList& placeables, float minZ, float maxZ);
    void AddRunnerPathDeterministicCollisionObject(PlaceableObject* placeable, float minZ, float maxZ);
    static bool RunnerPathDeterministicCollisionObjectOverlapsZ(const PlaceableObject& placeable, float minZ,
                                                                float maxZ);
    void AddRunnerPathGroundProbeObjects(const PlaceableList& placeables, float worldZ);
    void AddRunnerPathGroundProbeObject(PlaceableObject* placeable, float worldZ);
    void AddRunnerPathGroundProbeCollidable(CollidableObject* collidable);
    void SuppressRunnerPathTransitionClipUp(CollisionStep& step);
    void TryPromoteRunnerPathDeterministicStableGround(const CollidableObject* ground, bool isGroundHole,
                                                       bool wasOnGround);
    void ClearRunnerPathPromotedStableJumpSupport();
    void ResetRunnerPathGroundContactDiagnostics();
    bool TryFormatRunnerPathRestrictedRampSupport(const CollidableObject* collidable, std::string_view evidence,
                                                  bool mayBeStale, std::string& reason) const;
    bool TryFormatRunnerPathUnstableTimedSupport(const CollidableObject* collidable, std::string_view evidence,
                                                 bool mayBeStale, std::string& reason) const;
    std::string FormatSupportTail() const;
    void RegisterPendingBouncyPad(BouncyPad& pad);
    bool TryApplyPendingBouncyPad();
    bool TryGetNearestRunnerPathBouncyPadArcEvent(const Brisklane::LevelBlockBehaviour* levelBlockBehaviour,
                                                  RunnerPathDeterministicVerticalArcOutcome& outcome,
                                                  BouncyPad*& nearestPad, bool& blocksArcContinuation);

    std::vector<CollidableObject*> _groundProbeObjects;
    /// As many as the three lists that it is drawn from can hold.
    PlaceableList _deterministicCollisionObjects{600};
    std::unordered_set<int> _deterministicCollisionObjectIds;
    std::string _groundProbeSource = "reset";
    Ref<CollidableObject> _groundProbeObject;
    std::string _groundProbeObjectName = RunnerPathGroundContactNone;
    std::string _groundProbeObjectType = RunnerPathGroundContactNone;
    float _groundProbeX = 0, _groundProbeReferenceY = 0, _groundProbeOriginY = 0, _groundProbeDistance = 0;
    bool _groundProbeIgnoredAboveReference = false;
    /// Named only when the diagnostics are read, since it is set every frame.
    CollideType _collisionContactResult = CollideType::None;
    bool _collisionContactOnGround = false;
    bool _collisionContactHasCollision = false;
    bool _collisionContactObjectMayBeStale = false;
    float _collisionContactWorldZ = 0;
    Ref<CollidableObject> _collisionContactObject;
    std::string _collisionContactObjectName = RunnerPathGroundContactNone;
    std::string _collisionContactObjectType = RunnerPathGroundContactNone;
    Ref<CollidableObject> _promotedStableJumpSupport;

    MoveActions _pausedInputFilter = All;
    bool _inputPaused = false;
    /// The sideways moves already made during the lane change in progress.
    MoveActions _movesInLaneChange = MoveActions::None;

    Ref<Brisklane::LaneMesh> _laneMesh;
    /// The lane's first edge in the cross-section behind the runner, and how many vertices on its second edge is.
    int _currentIndex = 0;
    int _edgeStride = 0;
    /// Counts lane changes, so that each is bounced back at most once.
    int _changeLaneIndex = 0;
    int _changeLaneHitIndex = -1;
    float _timeSinceSpeedStart = 0;
    int _analyticsCurrentSpeed = 0;

    bool _duckedThroughDuckableObstacle = false;
    float _passedTimeSinceStartedDucking = 0;
    bool _hasPendingForceJumpUp = false;
    float _pendingForceJumpUpMultiplier = 0;
    Ref<BouncyPad> _pendingForceJumpUpBouncyPad;

    bool _placesGraphics = false;
    Vector3 _snapToCameraOffset{0};
    float _snapToCameraBlend = 0;
    Vector3 _hitNormal{0};
    float _lastHoleClipTime = -1;
    bool _isHoleMoveFix = false;
    float _holeFixBlend = 0;
    /// While the route trainer moves the runner: a clip only just too slight to notice counts as noticed.
    bool _isRunnerPathTrainingUpdate = false;

    JumpOverTracker _jumpOvers;
};

} // namespace Korvalen::Brisklane
