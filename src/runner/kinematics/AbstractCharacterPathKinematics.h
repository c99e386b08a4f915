#pragma once

#include "data/run/RunnerMode.h"
#include "engine/core/math/Curve.h"
#include "engine/scene/Component.h"
#include "foundation/util/collections/NonReallocatingList.h"
#include "runner/kinematics/MoveActions.h"
#include "runner/kinematics/RunnerPathArc.h"
#include "runner/kinematics/route/RunnerPathProgressBoundaryStepper.h"
#include "runner/kinematics/route/RunnerPathState.h"
#include "runner/placeables/CollideType.h"

#include <functional>
#include <optional>

namespace Korvalen::Brisklane {

class BouncyPad;
class CameraFollowPlayer;
class Character3DReference;
class CharacterBoostController;
class CharacterInstance;
class CollidableObject;
class GameController;
class GamePhysicsController;
class LevelBlockBehaviour;
class MainCharacterAnimationController;
class ProjectileController;

/// The movement that every runner shares: it follows a lane, glides between lanes, jumps, ducks and wobbles. A
/// subclass supplies the path and decides what obstacles do. Distances are world units, times seconds of the run.
class AbstractCharacterPathKinematics : public Engine::Component {
public:
    static constexpr MoveActions All = MoveActions::All;
    /// Of a free fall; a jump has its own `Gravity`.
    static constexpr float GravityConstant = -20;
    static constexpr float NearGroundDistance = 0.25f;

    // Tuning
    /// From take-off to the apex.
    float JumpTime = 0.5f;
    float JumpHeight = 2;
    float SlamDownSpeed = 5;
    /// The least time between two ducks.
    float DuckTimeout = 0.3f;
    float WobbleTimeout = 5;
    /// The share of a lane change that is done per unit run.
    float LaneJumpSpeed = 1;
    float JetPackLaneJumpSpeed = 1;
    float SlippingLaneJumpSpeed = 1;
    float CorkscrewJumpSpeed = 0.5f;
    float SmoothFactorBase = 3;
    float TunnelTransitionDepth = 3;
    float SubwayBlendSpeed = 0.5f;
    Engine::Curve ACSubwayMovementDescend;
    Engine::Curve ACSubwayMovementAscend;

    Ref<Brisklane::GameController> GameController;
    Ref<Brisklane::GamePhysicsController> GamePhysicsController;
    Ref<Brisklane::CharacterBoostController> CharacterBoostController;
    Ref<Brisklane::ProjectileController> ProjectileController;
    Ref<CameraFollowPlayer> Camera;
    /// Bound by `StartRun`.
    Ref<Brisklane::MainCharacterAnimationController> MainCharacterAnimationController;
    Ref<Character3DReference> ActiveCharacterData;

    Event<> OnLaneChangeEnd;
    Event<> OnFxSubwayDescendStartEvent, OnFxSubwayAscendStartEvent, OnFxSubwayAscendEndEvent;
    Event<> OnFxTunnelTransitionStartEvent, OnFxTunnelTransitionEndEvent;

    // Where the runner is
    Vector3 WorldSpacePosition{0};
    Vector3 PreviousWorldSpacePosition{0};
    Quaternion WorldspaceRotation = Math::Identity;
    Vector3 GroundWorldSpacePosition{0};
    Vector3 GroundNormal = Math::Up;
    bool GroundWorldSpaceIsRoad = false;
    /// What the last clip displaced the graphics by; it decays to zero.
    Vector3 CollisionClipOffset{0};
    float InitialZOffset = 0;
    float CurrentSpeed = 2.5f;

    // Lanes
    /// 0 is the leftmost. During a lane change it is already the target.
    int CurrentLane = 0;
    bool ChangingLane = false;
    bool JumpingLeft = false;
    int NumberOfChangingLanes = 1;
    float LaneWidth = 0;
    float LaneOffsetProgress = 1;
    Vector3 CurrentLanePosition{0};
    /// The same point, in the lane where the change ends.
    Vector3 TargetLanePosition{0};
    Quaternion CurrentPathRotation = Math::Identity;
    Quaternion CurrentRotation = Math::Identity;

    // Height
    JumpMode CurrentJumpMode = JumpMode::Normal;
    bool AnimateJump = false;
    bool AnimateFlyUp = false;
    /// The height of a jump; in flight, the progress from the ground (0) to full height (1).
    float JumpPosition = 0;
    float JumpSpeed = 0;
    Vector3 JumpVector{0};
    int JumpFromLaneIndex = 0;
    bool JumpedOfAnObstacle = false;
    bool FollowCameraDuringJump = false;
    float InitialJumpSpeed = 0;
    float Gravity = 0;
    /// The vertical speed of a free fall.
    float GravityAcceleration = 0;
    /// From the lane up to the object that the runner stands on, or down into the subway.
    Vector3 ObstacleHeightAdjustment{0};
    Vector3 JetPackLandPosition{0};
    Vector3 JetPackFlyEndPosition{0};

    // State
    NonReallocatingList<MoveActions> MoveQueue{20};
    MoveActions PreviousAcceptedAirSwipeMoveAction = MoveActions::None;
    bool GodMode = false;
    bool CanMove = true;
    bool GameOver = false;
    bool FallenDown = false;
    CrashMode CurrentCrashMode = CrashMode::Normal;
    bool IsOnGround = false;
    bool IsNearGround = false;
    bool IsFalling = false;
    bool IsDucking = false;
    bool IsSlipping = false;
    bool IsInWobble = false;
    bool InATunnel = false;
    bool DescendIntoSubway = false;
    bool AscendFromSubway = false;
    bool IsAirDropActive = false;

    // Set by the special sections of the track
    bool IsOnJumpRamp = false;
    bool IsOnCorkscrewRamp = false;
    bool IsOnGirder = false;
    bool IsInWaterStream = false;
    bool IsInFullPipeLoopAnimation = false;
    std::optional<HalfPipeSide> AscendingHalfPipe;
    CustomActions CustomAction = CustomActions::None;

    virtual std::string_view Tag() const = 0;

    bool IsInJetPack() const { return CurrentJumpMode == JumpMode::Jetpack; }
    bool IsInAJump() const { return AnimateJump; }
    bool IsInMoveAnimation() const;
    bool IsInSubway() const { return DescendIntoSubway || AscendFromSubway; }
    bool IsInObstacleArenaAirDrop() const { return IsAirDropActive; }
    bool IsOnAnObstacle() const;
    bool IsAscendingOnHalfPipe() const { return AscendingHalfPipe.has_value(); }
    bool IsCollisionEnabled() const;
    bool CanDuck() const;
    /// The distance run since the start.
    float RelativeZPosition() const { return WorldSpacePosition.z - InitialZOffset; }
    void SetFollowCameraDuringJump(bool follow) { FollowCameraDuringJump = follow; }

    virtual void StartRun(const Ref<CharacterInstance>& characterInstance, Vector3 position, IntroType introType);
    virtual void Reset(Vector3 position, IntroType introType, JumpMode jumpMode);
    virtual void OnIntroEnd() { CanMove = true; }

    /// Without `canQueue`, a move that cannot start now is dropped instead of waiting for its turn.
    void QueueMoveAction(MoveActions moveAction, bool canQueue);
    bool CanAcceptMoveAction(MoveActions moveAction, bool canQueue) const;
    virtual bool CanQueueMoveAction() const { return true; }

    virtual void Move(float deltaTime);
    void MoveToNextIndexOnLane(float stepDistance);
    /// Advances along the lane, but no further than `maxDistance` from `stretchAnchor`.
    virtual void MoveToNextIndexOnLane(float stepDistance, Vector3 stretchAnchor, float maxDistance) = 0;
    void SetLaneOffset(float stepDistance, int numOfLanes = 1);
    float GetLaneOffset(int numOfLanes) const;
    float GetLaneChangeProgressPerPathUnit() const;
    std::optional<float> TryGetLaneChangeCompletionPathDistance() const;
    virtual void UpdateChangeLaneMesh();
    void ReverseChangeLane();

    void ApplyJumpHeightAndTimeToGravityAndInitialVelocity();
    virtual void Jump(float jumpSpeed, bool triggerAnimation, bool resetJumpPosition);
    void ResetJump();
    void SlamDown();
    void ApplyRegularFreeFallGravity(float deltaTime);
    /// The time until the jump's height is back at 0.
    std::optional<float> TryGetJumpOffsetLandingTime() const;
    virtual void ResetDuck();
    virtual void ResetWobble();

    void PrepareForSubwayDescend(float length, Vector3 subwayPosition);
    void PrepareForSubwayAscend();
    virtual void OnSubwayStart() { OnFxSubwayDescendStartEvent.Raise(); }
    virtual void OnSubwayAscendEnd() { OnFxSubwayAscendEndEvent.Raise(); }
    virtual void OnSubwayEnd() {}
    void EnterTunnel(float maxCameraHeight);
    void ExitTunnel();
    void OnTunnelTransitionStart() { OnFxTunnelTransitionStartEvent.Raise(); }
    void OnTunnelTransitionEnd() { OnFxTunnelTransitionEndEvent.Raise(); }

    virtual void BeginAirDrop(float heightOffset, float fallSpeed, const std::string& parachuteOutroTrigger);
    /// True while the runner is still dropping.
    bool UpdateAirDrop(float deltaTime);
    void ForceGroundedForRunEnd(float groundY);
    /// Puts the character's model where the runner is.
    void PlaceGraphics(Vector3 position) const;

    virtual void EvaluateActiveObjectsOnLand(int playerJumpLaneIndex, bool landedOnObject) {}
    virtual void ResetMissionLogicFromCurrentPosition() {}

    // Deterministic mode, in which route policies drive a runner
    /// A remaining time at or below this counts as elapsed.
    static constexpr float DeterministicKinematicEventTimeTolerance = 0.000001f;
    /// Path distances at or below this count as none.
    static constexpr float DeterministicPathDistanceTolerance = 0.0001f;

    /// What one slice of a deterministic frame moved, as the slice's end reports it.
    struct MovementSliceRecord {
        int SliceIndex = 0;
        float SliceDeltaTime = 0;
        RunnerPathBlockZMovementSliceReason Reason = RunnerPathBlockZMovementSliceReason::Fallback;
        float TargetWorldZ = 0;
        float PendingPathDistanceBefore = 0, PendingPathDistanceAfter = 0;
        float WorldZBefore = 0, WorldZAfter = 0;
        Vector3 WorldPositionBefore{0}, WorldPositionAfter{0};
        Vector3 PreviousWorldPositionBefore{0}, PreviousWorldPositionAfter{0};
        Vector3 CurrentLanePositionBefore{0}, CurrentLanePositionAfter{0};
        Vector3 TargetLanePositionBefore{0}, TargetLanePositionAfter{0};
        float LaneOffsetProgressBefore = 0, LaneOffsetProgressAfter = 0;
        bool ChangingLaneBefore = false, ChangingLaneAfter = false;
    };

    bool IsRunnerPathDeterministicKinematicsEnabled() const { return _isDeterministic; }
    void SetRunnerPathDeterministicKinematicsEnabled(bool enabled);
    /// Turns the mode on, without the clearing that turning it off does, and leaves it on.
    void RunWithRunnerPathDeterministicKinematics(const std::function<void()>& action);
    /// The delta time of the slice being moved; the clock's outside any slice.
    float CurrentMovementSliceDeltaTime() const;
    void RunWithMovementSliceDeltaTime(float deltaTime, const std::function<void()>& action);
    void RunMovementSlice(float deltaTime, const std::function<void(float)>& moveSlice);
    /// Moves one frame of travel in slices that end on boundaries, lattice points and kinematic events. False only
    /// when the handler failed to evaluate a boundary.
    bool RunDeterministicBlockZMovementLattice(IRunnerPathProgressBoundaryHandler& progressBoundaryHandler,
                                               float deltaTime, const std::function<void(float)>& moveSlice,
                                               const std::function<void()>& executeSelectedMovementAction,
                                               bool includeBlockLattice);
    /// The path distance to the nearest jump apex, landing, pad trigger or end of a duck, cooldown or wobble.
    bool TryGetDeterministicKinematicEventPathDistance(const LevelBlockBehaviour* levelBlockBehaviour,
                                                       float& pathDistance,
                                                       RunnerPathBlockZMovementSliceReason& reason);
    void AdvanceDeterministicKinematicTimers(float deltaTime);
    /// Jump arcs and fall arcs: heights as functions of the path distance since the arc began.
    static constexpr float RunnerPathBoostedJumpSpeedMultiplier = 1.05f;
    static constexpr int DeterministicJumpLandingBinarySearchIterations = 12;
    static constexpr float DeterministicJumpLandingFallbackScanDistance = 64;
    static constexpr float DeterministicArcScanStep = 0.25f;

    RunnerPathJumpRegime RunnerPathActiveJumpRegime() const { return _runnerPathJumpRegime; }
    RunnerPathJumpRegime GetRunnerPathJumpRegime(float launchJumpSpeed) const;
    bool IsInRunnerPathUnsupportedVerticalMode() const;
    void SetRunnerPathPendingDeterministicJumpArcLaunchProgressBucket(int progressBucket);
    void ClearRunnerPathPendingDeterministicJumpArcLaunchProgressBucket() { _pendingJumpArcLaunchProgressBucket = -1; }
    std::optional<float> TryGetRunnerPathDeterministicJumpArcLaunchZ() const;
    std::optional<int> TryGetRunnerPathDeterministicJumpArcLaunchProgressBucket() const;
    /// The bucket to stamp on a jump launched here: the pending one, else where the launch lies in the block.
    int GetRunnerPathDeterministicJumpArcLaunchProgressBucket(float launchZ, int pendingLaunchProgressBucket) const;
    virtual LevelBlockBehaviour* RunnerPathCurrentLevelBlockBehaviour() const;
    bool IsDeterministicJumpArcActive() const { return _jumpArc.Active; }
    /// Moves the points along Z that a deterministic runner measures his jump, his fall and his slices from, when the
    /// world moves back to the origin under him.
    void OffsetRunnerPathDeterministicZ(float offsetZ);
    bool IsDeterministicFallArcActive() const { return _fallArc.Active; }
    float GetRunnerPathDeterministicJumpArcPathDistance() const;
    float GetRunnerPathDeterministicJumpArcElapsed() const;
    float GetRunnerPathDeterministicFallArcPathDistance() const;
    float GetRunnerPathDeterministicFallArcElapsed() const;
    float GetRunnerPathDeterministicForwardSign() const;
    float GetRunnerPathDeterministicHorizontalSpeed() const;
    float GetRunnerPathCurrentJumpBaseWorldY() const { return WorldSpacePosition.y - JumpVector.y; }
    virtual float GetRunnerPathJumpBaseWorldY() const;

    float GetRunnerPathPredictionWorldZ(float pathDistance) const;
    bool TryGetRunnerPathPredictedWorldY(float pathDistance, float& predictedWorldY,
                                         float& predictedVerticalSpeed) const;
    bool TryGetRunnerPathDeterministicJumpPrediction(float pathDistance, float& predictedWorldY,
                                                     float& predictedVerticalSpeed) const;
    bool TryGetRunnerPathDeterministicFallPrediction(float pathDistance, float& predictedWorldY,
                                                     float& predictedVerticalSpeed) const;
    bool TryGetRunnerPathLandingPrediction(float pathDistance, RunnerPathLandingPrediction& prediction);
    bool TryGetRunnerPathLandingPrediction(float pathDistance, float worldZ, RunnerPathLandingPrediction& prediction);
    static bool CanRunnerPathLandOnGround(float worldY, float verticalSpeed, float groundY);
    bool TryGetRunnerPathLandingGround(float worldZ, float& groundY, bool& groundIsHole);
    virtual bool CanUseExactRunnerPathLandingBucket() const { return true; }
    virtual bool CanRejectRunnerPathUnstableTimedSupportLanding() const { return false; }

    /// What lies under the runner at a world Z, found from a height; false where nothing does.
    virtual bool TryGetRunnerPathGroundProbe(float worldZ, float& groundY, bool& groundIsHole);
    virtual bool TryGetRunnerPathGroundProbe(float worldZ, float referenceWorldY, float& groundY, bool& groundIsHole);
    virtual bool TryGetRunnerPathGroundProbe(float worldZ, float referenceWorldY, float& groundY, bool& groundIsHole,
                                             CollidableObject*& groundCollidableObject);

    /// How far ahead the jump in progress lands.
    std::optional<float> TryGetRunnerPathJumpLandingPathDistance();
    std::optional<float> TryGetRunnerPathDeterministicJumpSupportLandingPathDistance();
    bool IsRunnerPathDeterministicJumpLandingAtPathDistance(float pathDistance);
    float RefineRunnerPathDeterministicJumpLandingPathDistance(float lowerPathDistance, float upperPathDistance);
    std::optional<float> TryGetRunnerPathJumpApexPathDistance() const;
    /// What is left of the block ahead, or the fallback distance without a block.
    std::optional<float> TryGetRunnerPathDeterministicVerticalArcScanDistance() const;

    bool TryGetRunnerPathDeterministicVerticalArcOutcome(const LevelBlockBehaviour* levelBlockBehaviour,
                                                         RunnerPathDeterministicVerticalArcOutcome& outcome,
                                                         bool includeDiagnostics);
    bool TryGetRunnerPathDeterministicVerticalArcType(RunnerPathDeterministicVerticalArcType& arcType,
                                                      std::string& reason) const;
    std::optional<float> TryGetRunnerPathVerticalArcApexPathDistance() const;
    bool TryGetRunnerPathDeterministicVerticalArcContactOutcome(float limit,
                                                                RunnerPathDeterministicVerticalArcType arcType,
                                                                RunnerPathDeterministicVerticalArcOutcome& outcome);
    bool TryCreateRunnerPathDeterministicVerticalArcContactOutcome(float pathDistance,
                                                                   RunnerPathDeterministicVerticalArcType arcType,
                                                                   RunnerPathDeterministicVerticalArcOutcome& outcome);
    static bool IsRunnerPathDeterministicVerticalArcContact(const RunnerPathLandingPrediction& prediction);
    RunnerPathDeterministicVerticalArcOutcome
    CreateRunnerPathVerticalArcUnsupportedOutcome(RunnerPathDeterministicVerticalArcType arcType, float pathDistance,
                                                  std::string reason) const;

    float DeterministicDuckRemaining() const { return _deterministicDuckRemaining; }
    float DeterministicDuckCooldownRemaining() const { return _deterministicDuckCooldownRemaining; }

    // Ground contact and support
    static constexpr const char* RunnerPathGroundContactNone = "<none>";

    RunnerPathGroundContactKind GetRunnerPathGroundContactKind() const { return _runnerPathGroundContactKind; }
    void SetRunnerPathGroundContactKind(RunnerPathGroundContactKind contactKind);
    void ResetRunnerPathGroundContactKind();
    /// True in free mode.
    bool HasTrueRunnerPathGroundContact() const;
    bool CanStartRunnerPathDeterministicJumpFromCurrentGround() const;
    bool CanStartRunnerPathDeterministicJumpFromCurrentGround(std::string& reason) const;
    bool TryGetRunnerPathManualJumpBlockedSupport(std::string& reason) const;
    virtual bool CanUseRunnerPathPromotedStableSupportForJump(std::string& reason) const;
    /// A ramp that a policy-driven runner may only run up, with why; none for a runner in free mode.
    virtual bool TryGetRunnerPathRestrictedRampSupport(std::string& reason) const { return false; }
    /// Changes whenever cached probes would no longer hold.
    virtual int GetRunnerPathGroundProbeContextVersion() const { return 0; }
    static std::string FormatRunnerPathCollidableName(const CollidableObject* collidable);
    static std::string FormatRunnerPathCollidableType(const CollidableObject* collidable);
    /// A step up that the collision makes just after a jump off flat ground would cut the jump short; true when the
    /// arc's height may stand instead.
    bool TrySuppressRunnerPathDeterministicTransitionClipUp(CollideType collideType,
                                                            const CollidableObject* collidableObject,
                                                            Vector3 collisionOffset, float& deterministicWorldY,
                                                            std::string& diagnostics);
    static bool CanSuppressRunnerPathDeterministicTransitionClipUpContact(const CollidableObject* collidableObject,
                                                                          std::string& rejectionReason);

    // One sideways move in each jump
    bool HasAcceptedRunnerPathAirSwipe() const;
    bool IsRunnerPathAirSwipeBlocked(MoveActions action) const;
    bool TryGetRunnerPathAirSwipeBlockReason(MoveActions action, std::string& reason) const;
    RunnerPathAirSwipeBucket GetRunnerPathAirSwipeBucket() const;

    // Bouncy pads
    static constexpr float RunnerPathBouncyPadSideStepOverlapTolerance = 0.02f;

    void SetPendingRunnerPathBouncyPadBounce(BouncyPad* pad);
    /// None, or the pending pad, forgets it.
    void ClearPendingRunnerPathBouncyPadBounce(const BouncyPad* pad);
    BouncyPad* PendingRunnerPathBouncyPad() const { return _pendingRunnerPathBouncyPad.Get(); }
    BouncyPad* LastRunnerPathBouncyPad() const { return _lastRunnerPathBouncyPad.Get(); }
    bool HasPendingRunnerPathBouncyPadBounce() const { return static_cast<bool>(_pendingRunnerPathBouncyPad); }
    /// Along the run, from the runner to the pad's trigger; negative once passed.
    bool TryGetRunnerPathBouncyPadTriggerPathDistance(const BouncyPad* pad, float& pathDistance) const;
    static float GetRunnerPathBouncyPadTriggerZ(const BouncyPad& pad);
    /// Only while the trigger is still ahead.
    std::optional<float> TryGetPendingRunnerPathBouncyPadTriggerPathDistance() const;
    bool HasReachedRunnerPathBouncyPadTrigger(const BouncyPad* pad) const;
    bool TryApplyPendingRunnerPathBouncyPadBounce(bool playPadAnimation, RunnerPathBouncyPadBounceStatus& status);
    bool TryApplyPendingRunnerPathBouncyPadBounce(BouncyPad* pad, bool playPadAnimation,
                                                  RunnerPathBouncyPadBounceStatus& status);
    bool TryStartRunnerPathBouncyPadBounce(BouncyPad* pad, bool playPadAnimation,
                                           RunnerPathBouncyPadBounceStatus& status);
    static bool IsRecoverableRunnerPathBouncyPadBounceStatus(RunnerPathBouncyPadBounceStatus status);
    bool CanStartRunnerPathBouncyPadBounceFromCurrentVerticalState() const;
    std::string GetRunnerPathBouncyPadLaunchKind() const;
    /// On the pad, in the runner's lane, at its trigger.
    bool TryGetRunnerPathBouncyPadCanonicalLaunchPose(const BouncyPad* pad, Vector3& canonicalPosition,
                                                      float& canonicalBaseWorldY, std::string& reason) const;
    void ApplyRunnerPathCanonicalBouncyPadLaunchPose(Vector3 canonicalPosition);
    void ClearRunnerPathBouncyPadLaunchMemory(const BouncyPad* pad);
    void ClearRunnerPathBouncyPadBounce(const BouncyPad* pad);
    void ClearRunnerPathBouncyPadLaunchTransientState();
    bool IsCurrentRunnerPathBouncyPadLaunchPad(const BouncyPad* pad, float triggerZ) const;
    /// Whether the jump or fall in progress comes down on the pad and bounces on without any input.
    bool TryGetRunnerPathBouncyPadPassiveContinuation(const BouncyPad* pad, std::string& diagnostics,
                                                      bool includeDiagnostics);
    virtual bool CanUseRunnerPathBouncyPadSideStepRestriction() const { return false; }
    bool IsRunnerPathBouncyPadSideStepBlocked(MoveActions action) const;
    /// A lane change whose sweep would cross a pad's trigger halfway.
    bool TryGetRunnerPathBouncyPadSideStepBlockReason(MoveActions action, std::string& reason) const;
    /// The pad event that the jump or fall in progress meets first; none in the base.
    virtual bool TryGetRunnerPathDeterministicBouncyPadArcEvent(const LevelBlockBehaviour* levelBlockBehaviour,
                                                                RunnerPathDeterministicVerticalArcOutcome& outcome,
                                                                bool& blocksArcContinuation, bool includeDiagnostics) {
        return false;
    }
    /// The nearest pad ahead that the runner will trigger, and how far ahead it is; none in the base.
    virtual bool
    TryGetRunnerPathDeterministicBouncyPadTriggerSliceCandidate(const LevelBlockBehaviour* levelBlockBehaviour,
                                                                BouncyPad*& bouncyPad, float& pathDistance) {
        return false;
    }
    static std::string FormatRunnerPathBouncyPadName(const BouncyPad* pad);
    static std::string FormatRunnerPathBouncyPadInstanceId(const BouncyPad* pad);
    static float GetRunnerPathBouncyPadVisualTopY(const BouncyPad& pad);
    static float GetRunnerPathBouncyPadCenterZ(const BouncyPad& pad);
    /// The pad's X extent, widened by the overlap tolerance.
    float GetRunnerPathBouncyPadHalfWidth(const BouncyPad& pad) const;

    // What deterministic movement says of itself, for training traces. Nothing is written while tracing is off.
    virtual bool ShouldLogRunnerPathBouncyPadDiagnostics() const { return false; }
    bool CanLogRunnerPathBouncyPadDiagnostics() const;
    void LogRunnerPathBouncyPadDiagnostic(std::string_view eventName, const BouncyPad* pad);
    virtual void OnRunnerPathBouncyPadDiagnosticEvent(std::string_view eventName, const BouncyPad* pad) {}
    std::string FormatRunnerPathDeterministicJumpArcDiagnostics() const;
    std::string FormatRunnerPathDeterministicFallArcDiagnostics() const;
    std::string FormatRunnerPathDeterministicVerticalDiagnostics() const;
    std::string FormatRunnerPathJumpPhaseDiagnostics();
    std::string FormatRunnerPathBouncyPadDiagnostics(const BouncyPad* pad);
    std::string FormatRunnerPathBouncyPadTriggerContext(const BouncyPad* pad) const;
    virtual std::string FormatRunnerPathLandingGroundProbeDiagnostics() const { return "groundProbe=<none>"; }
    bool TryConsumeRunnerPathBouncyPadPostLaunchSliceLog(int& sequence);

    virtual bool CanUseExactRunnerPathJumpLandSlice() const { return true; }
    virtual float GetDeterministicDuckDuration() const { return DuckTimeout; }
    virtual float GetDeterministicWobbleTimeout() const { return WobbleTimeout; }
    virtual void OnDeterministicWobbleEnd() { IsInWobble = false; }
    virtual void OnDeterministicKinematicEvent(std::string_view eventName) {}
    virtual void OnRunnerPathDeterministicMovementSliceFinished(float sliceDeltaTime,
                                                                const RunnerPathBlockZMovementSlice& slice) {}
    virtual void OnDeterministicBlockZMovementLatticeSliceEnd(const MovementSliceRecord& record) {}

protected:
    /// A stretch of lane between two cross-sections, each given by its first and second edge.
    struct LaneSegment {
        Vector3 Start, StartFarEdge, End, EndFarEdge;
    };

    /// Moves up to `stepDistance` along the segment and takes that off it. True when the segment's end was reached.
    bool AdvanceAlong(const LaneSegment& segment, float& stepDistance);
    void StartLaneChange(bool left, int lanes);
    /// Tells the run's missions the lane that the character is in now.
    void TellMissionsOfLane() const;
    /// The first sideways move of a jump.
    void RegisterAcceptedAirSwipeMove(MoveActions moveAction);
    void UpdateCollisionClipOffset(float deltaTime);
    /// Counts a wobble down, and tells whether it has just ended.
    bool AdvanceWobble(float deltaTime, float timeout);

    // Deterministic mode
    void ResetDeterministicBlockZMovementLattice();
    void ResetDeterministicKinematicTimers();
    void StartDeterministicDuck();
    bool HasDeterministicDuckCooledDown() const;
    void StartDeterministicJumpArc(std::string_view reason);
    void ClearDeterministicJumpArc(std::string_view reason);
    bool TryUpdateDeterministicJumpArcPosition();
    std::optional<float> TryGetRunnerPathDeterministicJumpWorldY() const;
    std::optional<float> TryGetRunnerPathDeterministicCurrentJumpSupportLanding();
    void ApplyRunnerPathFreeFallGravity(float deltaTime);
    bool CanUseDeterministicFallArc() const;
    void StartDeterministicFallArc(std::string_view reason);
    void UpdateDeterministicFallArcPosition();
    void ClearRunnerPathDeterministicFallArc(std::string_view reason);
    /// Notes the kind of jump that starts at this speed; none for no jump.
    void SetRunnerPathJumpRegime(std::optional<float> launchJumpSpeed);
    bool CanBlockRunnerPathBouncyPadSideStep(const BouncyPad* pad, float sweepMinX, float sweepMaxX, float forwardSign,
                                             float backwardReach, float forwardReach, std::string& mode) const;
    void LogRunnerPathBouncyPadApplyAttempt(RunnerPathBouncyPadBounceStatus status, const BouncyPad* pad);
    void LogRunnerPathBouncyPadBounceSkipped(RunnerPathBouncyPadBounceStatus status, const BouncyPad* pad);
    void LogRunnerPathBouncyPadSideStepIgnored(std::string_view reason, float triggerZ, float triggerPathDistance,
                                               const BouncyPad* pad) const;
    /// A pad behind the runner that is not the one he was launched from, with why the launch-pad test said no.
    void LogRunnerPathBouncyPadLaunchPadPredicateFailed(const BouncyPad* pad, float triggerZ) const;

    /// From the first edge of the lane being followed.
    float LaneOffset = 0;
    float PreviousLaneOffset = 0;
    float PreviousLaneOffsetProgress = 1;
    /// How far the runner is between two cross-sections, from 0 to 1.
    float AdjacentVertexRelativePosition = 0;
    Vector3 LaneUpVector{0};
    float LastJumpHeight = 0;
    float DuckStartTime = NeverDucked;
    float WobbleTime = 0;
    bool BlendIntoSubway = false;
    float SubwayBlend = 0;

private:
    static constexpr float NeverDucked = -1000;

    void CalculateHeightOffsets(float step, float deltaTime);
    void CalculateJumpPosition(float deltaTime, Vector3 upVector);
    void LandIfDue();
    void CalculateJetPackPosition(float deltaTime, Vector3 upVector);
    void EndJetPackFlight();
    void CalculateSubwayPosition(float step);
    void ClearArcs(std::string_view reason);
    void HoldAtHeight(float height, float groundY);
    void PlayProp(const std::string& trigger) const;

    float _tunnelLength = 0;
    float _tunnelDistanceDone = 0;
    float _airDropGroundY = 0;
    float _airDropFallSpeed = 0;
    bool _isDeterministic = false;
    float _currentMovementSliceDeltaTime = -1;
    RunnerPathBlockZMovementLattice::State _deterministicBlockZMovementState;
    float _deterministicDuckRemaining = 0;
    float _deterministicDuckCooldownRemaining = 0;
    struct JumpArc {
        bool Active = false;
        float LaunchZ = 0;
        int LaunchProgressBucket = -1;
        float ForwardSign = 1;
        float HorizontalSpeed = 0;
        float LaunchPosition = 0;
        float LaunchSpeed = 0;
        float Gravity = 0;
        float BaseWorldY = 0;
        RunnerPathJumpRegime Regime = RunnerPathJumpRegime::None;
    };
    struct FallArc {
        bool Active = false;
        float StartZ = 0;
        float ForwardSign = 1;
        float HorizontalSpeed = 0;
        float StartWorldY = 0;
        float StartGravityAcceleration = 0;
        float Gravity = 0;
    };
    float ArcPathDistance(bool active, float startZ, float forwardSign) const;
    float ArcElapsed(bool active, float startZ, float forwardSign, float horizontalSpeed) const;

    RunnerPathJumpRegime _runnerPathJumpRegime = RunnerPathJumpRegime::None;
    int _pendingJumpArcLaunchProgressBucket = -1;
    JumpArc _jumpArc;
    FallArc _fallArc;
    RunnerPathGroundContactKind _runnerPathGroundContactKind = RunnerPathGroundContactKind::TrueContact;

    /// The pad of the last bounce, which cannot bounce the runner again before he lands.
    Ref<BouncyPad> _lastRunnerPathBouncyPad;
    /// A pad whose bounce waits for its trigger.
    Ref<BouncyPad> _pendingRunnerPathBouncyPad;
    int _runnerPathBouncyPadPostLaunchSliceLogsRemaining = 0;
    /// Taken by the next jump arc: the bounce starts on the pad at its trigger.
    bool _hasRunnerPathCanonicalBouncyPadLaunchPose = false;
    float _runnerPathCanonicalBouncyPadLaunchBaseWorldY = 0;
    float _runnerPathCanonicalBouncyPadLaunchZ = 0;
    /// The pad that the slice being cut is to end at, until that slice has moved.
    Ref<BouncyPad> _predictedBouncyPadTriggerCandidate;
};

} // namespace Korvalen::Brisklane
