/*
 * Declares the bot's movement class and the plain records that carry its state between steps:
 * probe results, cached ground answers, move counts and an undo snapshot. OnUpdate drives it;
 * through the progress boundary methods the stepper asks for decisions, which end up as queued
 * moves, and the support methods settle what the bot stands on. _crashForwardActive selects
 * between following the ground and colliding fully. The fields taken from the current block depend
 * on one another and are refreshed together when the block changes.
 */
#pragma once

#include "engine/core/math/Random.h"
#include "runner/kinematics/AbstractCharacterPathKinematics.h"
#include "runner/kinematics/route/RunnerPathProgressBoundaryStepper.h"
#include "runner/kinematics/route/RunnerPathState.h"

#include <array>
#include <limits>
#include <vector>

namespace Korvalen::Brisklane {

class BotAnimationController;
class GlobalObstacleArenaConfig;
class GlobalRunnerPathTrainingConfig;
class IntroController;
class ObstacleArenaCollisionStack;
class RunnerPathBlockPolicy;
struct RunnerPathRuntimeActionSelection;
// A scoped enum is an int unless told otherwise, so this declaration is enough to hold
// _runtimeStrength by value. If the definition ever names another underlying type, this line has
// to name it too.
enum class RunnerPathBotStrength;

/// Where a bot stands with the elimination that the arena may have chosen it for.
enum class ScheduledEliminationState { NotMarked, PendingElimination, Resolved };

/// The last support probe of a normal slice; all zero when cleared.
struct RunnerPathNoCrashSupportProbeResult {
    // False means that no probe is recorded, and the other fields then say nothing about the
    // ground.
    bool Valid = false;
    Vector3 DownOrigin{0};
    float RayDistance = 0;
    // A valid result without a hit is a real answer, that the ray met no support, and is not the
    // same as having no result.
    bool HasGroundHit = false;
    Vector3 GroundPosition{0};
    Vector3 GroundNormal{0};
    // Not owned, and a plain pointer, so it must not be used after the object is gone.
    CollidableObject* GroundCollidableObject = nullptr;
    bool GroundIsHole = false;
    float GroundY = 0;
};

/// One answer of the ground probe, good only within the frame that cast it.
struct RunnerPathGroundProbeCacheEntry {
    bool Valid = false;
    int Frame = 0;
    int BlockId = 0;
    // Whole numbers on the scale of QuantizeRunnerPathGroundProbeValue, so that nearly equal rays
    // match: 1.2341 and 1.2344 both become 1234, where comparing floats would call them different.
    int XKey = 0, YKey = 0, ZKey = 0, DistanceKey = 0;
    // A failed probe is kept as well: the entry is then valid with this false, which saves casting
    // the same useless ray again.
    bool ProbeResult = false;
    float GroundY = 0;
    bool GroundIsHole = false;
};

/// What a bot has done since its run started, for whoever watches it.
struct ObstacleArenaBotMoveCounts {
    int Decisions = 0;
    int Jumps = 0;
    int Ducks = 0;
    int LaneChanges = 0;
    /// Slices that ended on top of an obstacle.
    int SlicesOnObstacles = 0;
    /// Crashes of a bot that the arena had not marked.
    int UnmarkedCrashes = 0;
};

/// What a bot stood on before it was put back on a support it had just lost, to undo that.
struct OABotStableSupportGraceSnapshot {
    Vector3 WorldSpacePosition{0};
    float JumpBaseY = 0;
    float GravityAcceleration = 0;
    Vector3 GroundWorldSpacePosition{0};
    Vector3 GroundNormal{0};
    bool GroundWorldSpaceIsRoad = false;
    // The bot itself holds this object through a Ref, the snapshot only through a plain pointer,
    // so a snapshot has to be used up while the object still exists.
    CollidableObject* CurrentGroundSupportObject = nullptr;
    bool IsOnGround = false, IsNearGround = false, IsFalling = false;
    RunnerPathGroundContactKind GroundContactKind = RunnerPathGroundContactKind::TrueContact;
};

/// A rival of the obstacle arena. It always moves deterministically, stopping on every progress boundary of its block
/// to take the block's route policy's choice, and it tests no obstacle in its way: it only follows the ground. It
/// crashes only once the arena has marked it for elimination; then it runs straight on, colliding as the player does,
/// until it hits something, falls into a hole or, far enough behind the player, is crashed by a deadline. Times are
/// `GameTime` seconds, distances world units. The bots of a run share their collision stack and the policies' scratch
/// lists, so they are updated one after another on the main thread.
class ObstacleArenaBotPathKinematics : public AbstractCharacterPathKinematics,
                                       public IRunnerPathProgressBoundaryHandler {
public:
    static constexpr float FrontRayHeight = 0.65f;
    static constexpr float FrontRayPadding = 0.35f;
    static constexpr float GroundRayStartHeight = 3;
    static constexpr float GroundRayDistance = 3;
    static constexpr float GroundRayVerticalPadding = 1;
    static constexpr float GroundRayMinimumY = -1;
    /// Lower obstacles can be stepped onto; a taller one gives a normal crash.
    static constexpr float LowObstacleHeight = 1;
    static constexpr float NearObjectPadding = 2;
    static constexpr float SideRayPadding = 0.05f;
    static constexpr float NoCrashSupportProbeZPadding = 4;
    static constexpr float BouncyPadFootprintOverlapTolerance = 0.02f;
    static constexpr float VisualStaticHazardProbeDistance = 4.5f;
    static constexpr float VisualStaticHazardTargetXDelta = 0.05f;
    static constexpr int RunnerPathGroundProbeCacheSize = 32;
    // Keys tell apart steps of 0.001 units, and a 32-bit key reaches only to about 2,147,483 units
    // from the origin.
    static constexpr float RunnerPathGroundProbeCachePrecision = 1000;
    // Very nearly exact equality. Neighbouring floats between 8 and 16 lie about 0.00000095 apart
    // and those from 16 to 32 about 0.0000019, so above height 16 the tolerance is smaller than
    // one float step.
    static constexpr float RunnerPathJumpLandingSupportTolerance = 0.000001f;
    // About seven frames at 60 frames per second.
    static constexpr float RunnerPathLaneChangeSupportGraceDuration = 0.12f;
    static constexpr float RunnerPathExpectedCursorStableSupportGraceZTolerance = 0.5f;
    static constexpr int MaxBlocksToSearch = 5;
    static constexpr int NearCollidableCapacity = 60;
    static constexpr int NoCrashSupportCollidableCapacity = 30;
    static constexpr float DefaultTimingPeriodSeconds = 6;

    /// The bot's animation glue.
    Ref<BotAnimationController> CharacterAnimationController;
    /// The bots' chances and timing period; the defaults of each strength apply without it.
    GlobalRunnerPathTrainingConfig* RunnerPathConfig = nullptr;

    Event<> Crashed;
    // Raised from OnUpdate when the air drop ends, just after CanMove is set. It passes the bot,
    // so one listener can serve several bots.
    Event<ObstacleArenaBotPathKinematics*> AirDropFinished;

    // What the arena run controller calls
    std::string_view Tag() const override { return "ObstacleArenaBotPathKinematics"; }
    void Init(const Ref<Brisklane::GameController>& gameController,
              const Ref<Brisklane::GamePhysicsController>& gamePhysicsController,
              const Ref<Brisklane::IntroController>& introController, const GlobalObstacleArenaConfig* arenaConfig);
    void InitAnimation(const Ref<Brisklane::GameController>& gameController,
                       const Ref<Brisklane::IntroController>& introController);
    // The stack is borrowed: only the pointer is stored, so the stack has to exist for as long as
    // the bot uses it.
    void InitCollisionStack(ObstacleArenaCollisionStack* stack) { _collisionStack = stack; }
    void InitLevelBlock(LevelBlockBehaviour* levelBlock, float laneWidth, int lane);
    /// Turning a bot off also forgets any elimination it was marked for.
    void SetActive(bool active);
    /// The sign bit of the seed is dropped.
    void ConfigureRuntimePolicySelection(RunnerPathBotStrength strength, int randomSeed, int botIndex);
    using AbstractCharacterPathKinematics::StartRun;
    // The extra introIndex makes this an overload beside the base's StartRun, which would be
    // hidden without the using-declaration. Starting through this one matters: it stores the
    // character, subscribes to the duck events, zeroes the move counts and finds the first block.
    void StartRun(const Ref<CharacterInstance>& characterInstance, Vector3 position, IntroType introType,
                  int introIndex);
    void OnUpdate(float deltaTime, const Ref<CameraFollowPlayer>& cameraFollowPlayer);
    /// Enabled, not over, and not on its way out.
    bool IsActive() const;
    /// From here on the bot takes no move at all.
    void BlockInput();
    void StopMovementForRunEnd();
    void TriggerRunEndAnimation();
    // Holds only until the next OnUpdate that moves the bot, since that derives the speed from the
    // block again whenever a GameController is set.
    void SetCurrentSpeed(float speed) { CurrentSpeed = speed; }
    // Replaces the whole set and adds nothing to it: passing Left alone also forbids Right, Jump
    // and Down.
    void SetAllowedInputFilter(MoveActions flags) { _allowedInputFilter = flags; }
    MoveActions AllowedInputFilter() const { return _allowedInputFilter; }
    void ResetMovement();
    void HandleLevelBlockChanged();
    void InitMovement(int lane);
    void ClearExpectedPolicyStateCursor();
    // Test the result before reading the two values, and do not count on startZ being the smaller
    // one.
    static bool GetLevelBlockRange(const LevelBlockBehaviour* block, float& startZ, float& endZ);
    static int GetLevelBlockLaneCount(const LevelBlockBehaviour* block);
    float GetLaneStartOffset(int laneIndex) const;
    float GetLaneCenterOffset(int laneIndex) const;

    // Scheduled elimination
    bool HasPendingScheduledElimination() const {
        return _scheduledEliminationState == ScheduledEliminationState::PendingElimination;
    }
    // Not the opposite of HasPendingScheduledElimination: a bot that was never marked is neither
    // pending nor resolved.
    bool IsEliminationResolved() const { return _scheduledEliminationState == ScheduledEliminationState::Resolved; }
    bool CanBeMarkedForScheduledElimination() const;
    bool CanBeForcedForScheduledElimination() const;
    /// Times are the game clock's seconds; `playerWorldZ` is where the player is.
    bool TryMarkForScheduledElimination(float currentTime, float playerWorldZ);
    void TryUpdateScheduledElimination(float currentTime, float playerWorldZ);
    /// Crashes the bot once it is far enough behind the player; `reason` is for diagnosis only.
    bool TryForceCrashForScheduledElimination(const std::string& reason, float playerWorldZ);
    bool TryStartCrashForward();
    void ResolveScheduledElimination();
    void ResetScheduledElimination();
    bool IsFarEnoughBehindPlayer(float playerWorldZ, float minDistance) const {
        // With the player at 120 and the bot at 100 the gap is 20, which satisfies a minimum of
        // 15. A bot ahead of the player has a negative gap and fails any minimum of zero or more,
        // while a minimum of 0 is already met when both are level.
        return playerWorldZ - WorldSpacePosition.z >= minDistance;
    }
    ScheduledEliminationState EliminationState() const { return _scheduledEliminationState; }
    float ScheduledEliminationTimeoutDeadline() const { return _scheduledEliminationTimeoutDeadline; }
    // While this is true the bot still moves, although IsActive reports false; code that asks
    // whether a bot is moving must not rely on IsActive alone.
    bool IsCrashForwardActive() const { return _crashForwardActive; }

    // Crashes
    void HandleCrash(CollidableObject* collidable, bool isSideHit, bool didFallDown);
    CrashMode GetCrashMode(const CollidableObject* collidable, bool isSideHit, bool didFallDown) const;
    void Crash(CrashMode crashMode, bool didFallDown, std::string_view fallArcResetReason);
    bool TryStartWobbleOrCrash(CollidableObject* collidable, bool isSideHit);
    bool IsBlockingSideCollision(const CollidableObject* collidable, Vector3 hitNormal) const;
    bool IsBlockingFrontCollision(const CollidableObject* collidable, Vector3 hitNormal) const;

    // What the policy decides with
    Brisklane::RunnerPathBlockPolicy* CurrentPolicy() const { return _currentPolicy; }
    LevelBlockBehaviour* CurrentLevelBlockBehaviour() const { return _currentLevelBlockBehaviour.Get(); }
    RunnerPathBotStrength RuntimeStrength() const { return _runtimeStrength; }
    int RuntimeRandomSeed() const { return _runtimeRandomSeed; }
    int RuntimeBotIndex() const { return _runtimeBotIndex; }
    int BlockLaneCount() const { return _blockLaneCount; }
    // The speed before tiring; CurrentSpeed is this less AccumulatedSpeedLoss, and never below
    // zero.
    float BlockSpeed() const { return _blockSpeed; }
    int CurrentLaneMeshIndex() const { return _currentLaneMeshIndex; }
    float AccumulatedSpeedLoss() const { return _accumulatedSpeedLoss; }
    bool HasExpectedPolicyStateCursor() const { return _hasExpectedPolicyStateCursor; }
    // The reference is returned whether or not there is a cursor, so ask
    // HasExpectedPolicyStateCursor first.
    const RunnerPathState& ExpectedPolicyStateCursor() const { return _expectedPolicyStateCursor; }
    void SetExpectedPolicyStateCursor(const RunnerPathState& state);
    float GetOptionalActionChance() const;
    float GetRunnerPathTimingPeriodSeconds() const;
    int GetActiveTimingPhaseBucketCount(const LevelBlockBehaviour* block) const;
    int GetActiveTriggerBucketCount(const LevelBlockBehaviour* block) const;
    int GetCurrentTriggerBucket(int triggerBucketCount) const;
    static bool AreReplayTriggerObstaclesEnabled(int triggerBucket, int triggerBucketCount) {
        // With two or more buckets only bucket 1 enables the obstacles: of two, bucket 0 gives
        // false and bucket 1 true. With one bucket or none there is nothing to choose between, and
        // the answer is true for any bucket number.
        return triggerBucket == 1 || triggerBucketCount < 2;
    }
    bool TryQueueActionForProgressBucket(int progressBucket);
    bool TryQueueActionFromExpectedPolicyStateCursor(int progressBucket, int lane, bool& selectedMovementAction);
    /// True when the move queue grew; a value outside the actions throws.
    bool QueueAction(RunnerPathAction action, int progressBucket);
    bool TryApplyOABotExpectedCursorStableSupportGrace(const RunnerPathState& expectedState,
                                                       OABotStableSupportGraceSnapshot& snapshot, std::string& details);
    OABotStableSupportGraceSnapshot CaptureOABotStableSupportGraceSnapshot() const;
    // Belongs with TryApplyOABotExpectedCursorStableSupportGrace, whose snapshot it takes. Only
    // what the snapshot records can be put back, so a field newly changed by the grace has to be
    // added to the struct as well.
    void RollBackOABotExpectedCursorStableSupportGrace(const OABotStableSupportGraceSnapshot& snapshot);
    bool IsOABotRuntimeDiagnosticsEnabled() const;
    /// Why a boundary would be skipped now, or "ready".
    std::string GetOABotRuntimePolicyReadinessReason() const;

    // Moves
    void TryDoNextDeterministicAction();
    void TryDoNextAction();
    void JumpSideways(bool left);
    void JumpLeft() { JumpSideways(true); }
    void JumpRight() { JumpSideways(false); }
    void ChangeLane(bool left);
    void JumpUp();
    void DuckOrSlamDown();
    void Jump(float jumpSpeed, bool triggerAnimation, bool resetJumpPosition) override;
    bool CanUseMoveAction(MoveActions action) const;
    bool CanMoveToSideLane(bool left) const;
    bool WasPreviousSidewaysJump(bool left) const { return left ? _previousJumpedLeft : _previousJumpedRight; }
    int GetOABotRuntimeTargetLane() const { return CurrentLane; }
    float ResolveJumpBaseY() const;
    float JumpBaseY() const { return _jumpBaseY; }

    // Ground support
    static bool CanUseObstacleArenaGroundSupport(const CollidableObject* collidable);
    static bool CanUseObstacleArenaStableObstacleSupport(const CollidableObject* collidable);
    static std::string GetObstacleArenaGroundSupportDecisionReason(const CollidableObject* collidable);
    static std::string FormatRunnerPathCollidableSupportKind(const CollidableObject* collidable);
    /// round(value × 1000), halves to even; the smallest int where it does not fit.
    static int QuantizeRunnerPathGroundProbeValue(float value);
    float GetCurrentGroundProbeReferenceY() const;
    static Vector3 BuildGroundRayOrigin(Vector3 origin, float referenceY);
    static float GetGroundRayDistance(Vector3 rayOrigin);
    bool TryRaycastNoCrashSupport(Vector3 origin, float distance, Vector3& groundPosition, Vector3& groundNormal,
                                  CollidableObject*& groundCollidable);
    bool TryRaycastGroundSupport(Vector3 origin, float distance, Vector3& groundPosition, Vector3& groundNormal,
                                 CollidableObject*& groundCollidable);
    // MoveSlice calls either this or UpdateMoveCollision, never both, and always after Move, so
    // both judge the position that the slice has just reached.
    void UpdateNoCrashSupport(float sliceDeltaTime);
    void UpdateMoveCollision(float sliceDeltaTime);
    bool TryPromoteObstacleArenaLaneChangeCompletionSupport();
    bool CanUseRampLaneChangeSupport(bool laneChangeActive, const CollidableObject* groundObject, float groundY) const;
    bool CanUseRampLaneChangeSupport(const CollidableObject* groundObject, float groundY) const {
        // Asks about the lane change as it stands now; the longer overload lets the caller supply
        // that state, for instance one from before the slice changed it.
        return CanUseRampLaneChangeSupport(ChangingLane, groundObject, groundY);
    }
    bool CanUseRunnerPathJumpLandingSupport(float worldY, float verticalSpeed, float groundY) const;
    void UpdateRunnerPathStableSupportGrace(float deltaTime);
    void ClearRunnerPathStableSupportGrace();
    bool TryGetRunnerPathGroundProbeCache(Vector3 origin, float distance, bool& probeResult, float& groundY,
                                          bool& groundIsHole) const;
    void StoreRunnerPathGroundProbeCache(Vector3 origin, float distance, bool probeResult, float groundY,
                                         bool groundIsHole);
    void ClearRunnerPathGroundProbeCache();
    bool TryGetOverlappingBouncyPad(const std::vector<CollidableObject*>& candidates, BouncyPad*& pad) const;
    bool CanTriggerBouncyPadByFootprint(const BouncyPad& pad, float minX, float maxX, float minZ, float maxZ) const;
    // A reference to the live member, whose content changes with later probes and clears; copy it
    // to compare one slice with another.
    const RunnerPathNoCrashSupportProbeResult& LastNoCrashSupportProbeResult() const {
        return _lastNoCrashSupportProbeResult;
    }
    CollidableObject* CurrentGroundSupportObject() const { return _currentGroundSupportObject.Get(); }
    CollidableObject* LastStableGroundSupportObject() const { return _lastStableGroundSupportObject.Get(); }
    float StableGroundSupportGraceRemaining() const { return _stableGroundSupportGraceRemaining; }
    int GroundProbeRayCount() const { return _groundProbeRayCount; }
    const ObstacleArenaBotMoveCounts& MoveCounts() const { return _moveCounts; }

    // The base's slots
    bool CanUseExactRunnerPathLandingBucket() const override { return false; }
    bool CanUseExactRunnerPathJumpLandSlice() const override { return false; }
    // This, CurrentLevelBlockBehaviour and ActiveLevelBlockBehaviour give the same pointer to
    // three callers: the base, outside code and the stepper. It may be null, and the three must
    // not drift apart.
    LevelBlockBehaviour* RunnerPathCurrentLevelBlockBehaviour() const override {
        return _currentLevelBlockBehaviour.Get();
    }
    bool CanUseRunnerPathPromotedStableSupportForJump(std::string& reason) const override;
    bool TryGetRunnerPathRestrictedRampSupport(std::string& reason) const override;
    using AbstractCharacterPathKinematics::TryGetRunnerPathGroundProbe;
    bool TryGetRunnerPathGroundProbe(float worldZ, float& groundY, bool& groundIsHole) override;
    bool TryGetRunnerPathGroundProbe(float worldZ, float referenceWorldY, float& groundY, bool& groundIsHole) override;
    int GetRunnerPathGroundProbeContextVersion() const override;
    void OnDeterministicWobbleEnd() override;
    bool ShouldLogRunnerPathBouncyPadDiagnostics() const override { return IsOABotRuntimeDiagnosticsEnabled(); }
    void OnRunnerPathDeterministicMovementSliceFinished(float sliceDeltaTime,
                                                        const RunnerPathBlockZMovementSlice& slice) override;
    void OnDeterministicBlockZMovementLatticeSliceEnd(const MovementSliceRecord& record) override;
    void Reset(Vector3 position, IntroType introType, JumpMode jumpMode) override;
    using AbstractCharacterPathKinematics::MoveToNextIndexOnLane;
    void MoveToNextIndexOnLane(float stepDistance, Vector3 stretchAnchor, float maxDistance) override;
    void UpdateChangeLaneMesh() override;
    void ResetWobble() override;

    // The stepper's handler
    bool IsProgressBoundarySteppingEnabled() const override;
    LevelBlockBehaviour* ActiveLevelBlockBehaviour() const override { return _currentLevelBlockBehaviour.Get(); }
    int ProgressBucketCount() const override;
    int LastProcessedProgressBucket() const override { return _lastProcessedProgressBucket; }
    // The stepper records its progress here, while the bot sets the value back to -1 on Reset and
    // on every block change. A bucket number therefore counts only within the current block.
    void SetLastProcessedProgressBucket(int progressBucket) override { _lastProcessedProgressBucket = progressBucket; }
    // Hands the stepper's question to a const method, which can also be asked from outside without
    // changing the bot.
    bool CanEvaluateProgressBoundary() override { return CanEvaluateOABotRuntimePolicyDecision(); }
    bool TryEvaluateProgressBoundary(int progressBucket, bool& selectedMovementAction) override;
    bool CanEvaluateOABotRuntimePolicyDecision() const;

protected:
    void OnCreated() override;
    void OnLateFrame() override;

private:
    void SubscribeAnimationEvents(const Ref<CharacterInstance>& characterInstance);
    void OnDuckStart();
    void OnDuckEnd();
    void StartRunLevelBlock();
    void TrySetCurrentLevelBlock(LevelBlockBehaviour* block);
    void TrySetBlockFields();
    void TrySetCurrentPolicy();
    // Runs at the start of a run and in each frame outside an air drop. When no block is found it
    // ends in HandleCrash, so callers have to check GameOver before going on.
    void TryChangeCurrentLevelBlock();
    static bool IsLevelBlockAtWorldZ(const LevelBlockBehaviour* block, float worldZ);
    /// From the current block on, following the track.
    LevelBlockBehaviour* TryFindLevelBlockAtWorldZ(float worldZ) const;
    void UpdateCurrentSpeed(float deltaTime);
    void TryMoveNoCrashFast(float sliceDeltaTime);
    void TryMoveCrashForward(float sliceDeltaTime);
    void TryMove(float sliceDeltaTime);
    // Everything that moves the bot by a slice goes through here; the three TryMove methods differ
    // only in the flag they pass.
    void MoveSlice(float sliceDeltaTime, bool crashForward);
    void SetShadowPosition() const;
    void ResetCollision();
    // Assigning a fresh value also sets Valid to false and the object pointer to null, so nothing
    // of an earlier probe can be read by mistake.
    void ClearRunnerPathNoCrashSupportProbeResult() { _lastNoCrashSupportProbeResult = {}; }
    void DropExpectedPolicyStateCursor();
    void UpdateExpectedPolicyStateCursor(bool keep, const RunnerPathRuntimeActionSelection& selection);
    bool TryChooseExpectedCursorJumpWithStableSupportGrace(const RunnerPathState& expectedState,
                                                           float optionalActionChance,
                                                           RunnerPathRuntimeActionSelection& selection);
    bool TryChooseFromTable(const RunnerPathState& state, RunnerPathRuntimeActionSelection& selection);

    // Sets one side and leaves the other alone: after a jump left and then one right both flags
    // are true, until ResetPreviousSidewaysJump clears the pair.
    void SetPreviousSidewaysJump(bool left) { (left ? _previousJumpedLeft : _previousJumpedRight) = true; }
    void ResetPreviousSidewaysJump() { _previousJumpedLeft = _previousJumpedRight = false; }
    void PlayDuckAnimation() const;
    void PlaySidewaysJumpAnimation(bool left) const;

    void AnalyzeNearObjects(Vector3 position, float frontDistance);
    bool TryGetBlockingSideCollision(CollidableObject*& collidable, bool& movingRight);
    void HandleCrashInput();
    void HandleCrashMovement();
    void PlayCrashAnimation() const;
    void StartOrExtendWobbleAnimation(bool isSideHit);
    void PlayWobbleStartAnimation(bool isSideHit) const;
    void PlayWobbleEndAnimation() const;
    void ForceStopWobbleAnimation() const;
    void PlaySideHitAnimation(bool movingRight) const;

    void Land(float groundY);
    bool TryRaycastSupport(const std::vector<CollidableObject*>& candidates, Vector3 origin, float distance,
                           Vector3& groundPosition, Vector3& groundNormal, CollidableObject*& groundCollidable);
    void UpdateSliceHeight(float sliceDeltaTime, const CollidableObject* ground, bool groundIsHole, float groundY,
                           bool landsOnlyNearGround);
    void ApplyObstacleArenaGroundProbeState(CollidableObject* previousSupport, CollidableObject* groundCollidable,
                                            bool groundIsHole, bool hasGroundHit, Vector3 positionBeforeSupport,
                                            Vector3 groundPosition, Vector3 groundNormal, float groundY);
    // Being const, it can only read the remembered support; what it finds goes back through the
    // reference arguments, which the caller has already filled from its own probe.
    bool TryUseRunnerPathLaneChangeStableSupportGrace(bool& hasGroundHit, Vector3& groundPosition,
                                                      Vector3& groundNormal, CollidableObject*& groundCollidable,
                                                      bool& groundIsHole, float& groundY) const;
    void UpdateRunnerPathStableSupportMemory(Vector3 groundPosition, Vector3 groundNormal, bool groundIsHole);
    void TryTriggerBouncyPadBounce(CollidableObject* groundCollidable,
                                   const std::vector<CollidableObject*>& candidates);
    void CheckCandidateCapacity(const std::vector<CollidableObject*>& list, int capacity) const;

    ObstacleArenaCollisionStack* _collisionStack = nullptr;
    // Cleared by Reset, ResetMovement, SetActive(false) and StopMovementForRunEnd, so that a bot
    // used again does not begin in collision mode.
    bool _crashForwardActive = false;
    // Kept across frames but not across runs: both Reset and SetActive(false) go through
    // ResetScheduledElimination.
    ScheduledEliminationState _scheduledEliminationState = ScheduledEliminationState::NotMarked;
    // Infinity stands for no deadline. No finite game time reaches it, so a plain comparison works
    // without a separate flag.
    float _scheduledEliminationTimeoutDeadline = std::numeric_limits<float>::infinity();
    // This distance and the timeout below come from the arena config in Init and stay zero without
    // one.
    float _forcedEliminationMinBehindPlayerDistance = 0;
    float _eliminationCrashTimeoutSeconds = 0;
    // These lists borrow their objects. ResetCollision empties the near, ground and no-crash
    // lists, so that a new run does not look at objects left from the previous one.
    std::vector<CollidableObject*> _nearCollidableObjects;
    std::vector<CollidableObject*> _groundSupportCollidableObjects;
    std::vector<CollidableObject*> _noCrashSupportCollidableObjects;
    /// Those of them that the support ray may meet.
    std::vector<CollidableObject*> _underRayCollidableObjects;
    // The braces value-initialize the array, so each entry begins with Valid false and cannot
    // match by chance through its zero keys.
    std::array<RunnerPathGroundProbeCacheEntry, RunnerPathGroundProbeCacheSize> _groundProbeCache{};
    Ref<CollidableObject> _currentGroundSupportObject;
    Ref<CollidableObject> _lastStableGroundSupportObject;
    int _groundProbeCacheCursor = 0;
    /// The frame whose answers the cache holds, and how many of them, from its front.
    int _groundProbeCacheFrame = -1;
    int _groundProbeCacheCount = 0;
    int _groundProbeRayCount = 0;
    // ResetCollision sets this to the ground height at the start, so a first jump has a base even
    // before any support has been probed.
    float _jumpBaseY = 0;
    float _lastStableGroundSupportY = 0;
    float _stableGroundSupportGraceRemaining = 0;
    Vector3 _lastStableGroundSupportPosition{0};
    // Starts as up and not as zero, so it is a usable unit normal even before a support has been
    // remembered.
    Vector3 _lastStableGroundSupportNormal = Math::Up;
    RunnerPathNoCrashSupportProbeResult _lastNoCrashSupportProbeResult;
    // Until ConfigureRuntimePolicySelection reseeds them, all bots share seed 0 and would draw the
    // same numbers.
    Engine::RandomSource _runtimeRandom{0};
    // The empty braces give the enumerator with value zero, whichever that is, until a strength is
    // configured.
    RunnerPathBotStrength _runtimeStrength{};
    int _runtimeBotIndex = -1;
    int _runtimeRandomSeed = 0;
    Brisklane::RunnerPathBlockPolicy* _currentPolicy = nullptr;
    int _lastProcessedProgressBucket = -1;
    bool _hasExpectedPolicyStateCursor = false;
    RunnerPathState _expectedPolicyStateCursor;
    // Assign this only through TrySetCurrentLevelBlock. Writing it directly would leave the speed,
    // lane count, policy and last bucket of the old block in force.
    Ref<LevelBlockBehaviour> _currentLevelBlockBehaviour;
    float _blockSpeed = 0;
    // Never below 1, even without a block, so the highest lane index, this less one, is never
    // negative.
    int _blockLaneCount = 1;
    // A new bot may use all four moves; the set then changes only through SetAllowedInputFilter
    // and BlockInput.
    MoveActions _allowedInputFilter = MoveActions::Left | MoveActions::Right | MoveActions::Jump | MoveActions::Down;
    // The lane from whose edge x is measured. It is stored apart from CurrentLane and set equal to
    // it on resets and in UpdateChangeLaneMesh; if it went stale, the bot would be placed in the
    // wrong lane.
    int _currentLaneMeshIndex = 0;
    bool _previousJumpedLeft = false;
    bool _previousJumpedRight = false;
    float _speedLossRate = 0;
    float _speedLossFrontDistance = 0;
    // A speed, not a distance. It is clamped between zero and the block's speed each time it
    // grows, so after a change to a slower block the next growth brings it back into range.
    float _accumulatedSpeedLoss = 0;
    Ref<CharacterInstance> _characterInstance;
    ObstacleArenaBotMoveCounts _moveCounts;
};

} // namespace Korvalen::Brisklane
