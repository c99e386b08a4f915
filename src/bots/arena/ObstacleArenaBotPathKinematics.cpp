/*
 * Carries one bot through its run: setup, reset, the choice of the track block under it, its
 * speed, and its movement along straight lanes. OnUpdate is the hub. It finds the block, derives
 * the speed, then has the lattice cut the frame into slices, each of which goes through MoveSlice,
 * with queued actions started in between. Every block change goes through TrySetCurrentLevelBlock,
 * so that speed, lane count, policy and progress state stay in step with the block.
 */
#include "bots/arena/ObstacleArenaBotPathKinematics.h"

#include "bots/policy/GlobalRunnerPathTrainingConfig.h"
#include "bots/race/BotAnimationController.h"
#include "character/model/CharacterInstance.h"
#include "data/modes/ObstacleArenaConfiguration.h"
#include "engine/assets/Describe.h"
#include "engine/scene/Transform.h"
#include "runner/GameController.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/WorldStage.h"
#include "runner/world/blocks/LevelBlockBehaviour.h"

namespace Korvalen::Brisklane {

namespace {

/// The straight lane is walked in stretches this long.
constexpr float SegmentLength = 0.15f;
/// A bot this near either end of a block is still on it.
constexpr float BlockEdgeTolerance = 0.25f;

} // namespace

// Only the animation controller is required, and the methods here use it without a null test.
// RunnerPathConfig is a plain field and may stay empty.
DESCRIBE(ObstacleArenaBotPathKinematics, AbstractCharacterPathKinematics) {
    REQUIRED(CharacterAnimationController);
    FIELD(RunnerPathConfig);
}

void ObstacleArenaBotPathKinematics::OnCreated() {
    // Room for 60 objects in each near list and 30 in each support list is taken once, so that
    // filling them during a run allocates nothing until a list outgrows that size.
    _nearCollidableObjects.reserve(NearCollidableCapacity);
    _groundSupportCollidableObjects.reserve(NearCollidableCapacity);
    _noCrashSupportCollidableObjects.reserve(NoCrashSupportCollidableCapacity);
    _underRayCollidableObjects.reserve(NoCrashSupportCollidableCapacity);
    ClearRunnerPathGroundProbeCache();
    AbstractCharacterPathKinematics::OnCreated();
}

void ObstacleArenaBotPathKinematics::Init(const Ref<Brisklane::GameController>& gameController,
                                          const Ref<Brisklane::GamePhysicsController>& gamePhysicsController,
                                          const Ref<Brisklane::IntroController>& introController,
                                          const GlobalObstacleArenaConfig* arenaConfig) {
    GameController = gameController;
    GamePhysicsController = gamePhysicsController;
    // Without a config these four values keep what they had, which is zero on a new bot. A zero
    // _speedLossRate makes UpdateCurrentSpeed run the bot at the full block speed.
    if (arenaConfig) {
        _speedLossRate = arenaConfig->BotSpeedLossRate;
        _speedLossFrontDistance = arenaConfig->BotSpeedLossFrontDistance;
        _eliminationCrashTimeoutSeconds = arenaConfig->BotEliminationCrashTimeoutSeconds;
        _forcedEliminationMinBehindPlayerDistance = arenaConfig->BotForcedEliminationMinBehindPlayerDistance;
    }
    ApplyJumpHeightAndTimeToGravityAndInitialVelocity();
    InitAnimation(gameController, introController);
}

void ObstacleArenaBotPathKinematics::InitAnimation(const Ref<Brisklane::GameController>& gameController,
                                                   const Ref<Brisklane::IntroController>& introController) {
    CharacterAnimationController->Init(gameController, introController);
}

void ObstacleArenaBotPathKinematics::SetActive(bool active) {
    SetEnabled(active);
    CharacterAnimationController->SetEnabled(active);
    // Only switching off clears state; switching on leaves everything as it was.
    if (active) return;
    _crashForwardActive = false;
    _accumulatedSpeedLoss = 0;
    ClearExpectedPolicyStateCursor();
    ResetScheduledElimination();
}

void ObstacleArenaBotPathKinematics::ConfigureRuntimePolicySelection(RunnerPathBotStrength strength, int randomSeed,
                                                                     int botIndex) {
    _runtimeStrength = RunnerPathBotStrengthUtility::Normalize(strength);
    // The mask keeps the seed non-negative: -1 becomes 2147483647, while 5 stays 5. Seeds that
    // differ only in the sign bit therefore give the same bot.
    _runtimeRandomSeed = randomSeed & 0x7fffffff;
    // The random source is rebuilt from the masked seed, so configuring the bot again starts its
    // sequence over.
    _runtimeRandom = Engine::RandomSource(_runtimeRandomSeed);
    _runtimeBotIndex = botIndex;
}

bool ObstacleArenaBotPathKinematics::IsActive() const {
    return IsEnabled() && !GameOver && !_crashForwardActive;
}

void ObstacleArenaBotPathKinematics::BlockInput() {
    // The filter concerns moves still to come, so moves already waiting have to be cleared
    // separately. Reset does not touch the filter; SetAllowedInputFilter has to open it again for
    // a later run.
    _allowedInputFilter = MoveActions::None;
    MoveQueue.Clear();
}

void ObstacleArenaBotPathKinematics::StopMovementForRunEnd() {
    _crashForwardActive = false;
    ClearRunnerPathDeterministicFallArc("runEnd");
    // CanMove is what keeps the bot still. A later OnUpdate may compute CurrentSpeed afresh, but
    // MoveSlice returns at once while CanMove is false.
    CanMove = false;
    CurrentSpeed = 0;
}

void ObstacleArenaBotPathKinematics::TriggerRunEndAnimation() {
    CharacterAnimationController->SetObstacleArenaParameters();
    CharacterAnimationController->SetAnimationAction(BotAnimationController::Action::ObstacleArenaRunEnd);
}

// A run

void ObstacleArenaBotPathKinematics::StartRun(const Ref<CharacterInstance>& characterInstance, Vector3 position,
                                              IntroType introType, int introIndex) {
    AbstractCharacterPathKinematics::StartRun(characterInstance, position, introType);
    _characterInstance = characterInstance;
    // The counts belong to a single run, so they start from zero here and not in Reset, which can
    // also be called on its own.
    _moveCounts = {};
    SubscribeAnimationEvents(characterInstance);
    CharacterAnimationController->StartRun(characterInstance, position, introType, introIndex);
    Reset(position, introType, JumpMode::Normal);
    // The block search reads WorldSpacePosition.z and may end in HandleCrash, so it comes last: a
    // Reset after it would wipe the crash and elimination state again.
    StartRunLevelBlock();
}

void ObstacleArenaBotPathKinematics::SubscribeAnimationEvents(const Ref<CharacterInstance>& characterInstance) {
    CharacterAnimationEvents& events = *characterInstance->CharacterAnimationEvents;
    // Removing first keeps one subscription per handler when the same character starts another
    // run; adding alone would call the handlers twice.
    events.OnDuckStart.Remove(this, &ObstacleArenaBotPathKinematics::OnDuckStart);
    events.OnDuckEnd.Remove(this, &ObstacleArenaBotPathKinematics::OnDuckEnd);
    events.OnDuckStart.Add(this, &ObstacleArenaBotPathKinematics::OnDuckStart);
    events.OnDuckEnd.Add(this, &ObstacleArenaBotPathKinematics::OnDuckEnd);
}

void ObstacleArenaBotPathKinematics::OnDuckStart() {
    // OnUpdate turns deterministic kinematics on at its start, so from then on the duck
    // animation's events no longer change IsDucking. Otherwise animation timing would influence
    // the movement.
    if (!IsRunnerPathDeterministicKinematicsEnabled()) IsDucking = true;
}

void ObstacleArenaBotPathKinematics::OnDuckEnd() {
    if (!IsRunnerPathDeterministicKinematicsEnabled()) IsDucking = false;
}

void ObstacleArenaBotPathKinematics::Reset(Vector3 position, IntroType introType, JumpMode jumpMode) {
    MoveQueue.Clear();
    ClearExpectedPolicyStateCursor();
    // Bucket -1 stands for no boundary handled yet, so that the first one of the block is not
    // taken for a repeat.
    _lastProcessedProgressBucket = -1;
    _currentLaneMeshIndex = CurrentLane;
    _crashForwardActive = false;
    _accumulatedSpeedLoss = 0;
    ResetPreviousSidewaysJump();
    ResetScheduledElimination();
    AbstractCharacterPathKinematics::Reset(position, introType, jumpMode);
    // This follows the base's Reset because _jumpBaseY is copied from GroundWorldSpacePosition,
    // which should belong to the new start and not to the previous run.
    ResetCollision();
}

void ObstacleArenaBotPathKinematics::ResetCollision() {
    _nearCollidableObjects.clear();
    _groundSupportCollidableObjects.clear();
    _noCrashSupportCollidableObjects.clear();
    ClearRunnerPathGroundProbeCache();
    ClearRunnerPathNoCrashSupportProbeResult();
    ClearRunnerPathStableSupportGrace();
    _currentGroundSupportObject = nullptr;
    _jumpBaseY = GroundWorldSpacePosition.y;
    ClearPendingRunnerPathBouncyPadBounce(nullptr);
}

// A lighter reset than Reset: the block, the expected cursor, the elimination mark and the
// collision lists all survive it.
void ObstacleArenaBotPathKinematics::ResetMovement() {
    _crashForwardActive = false;
    _accumulatedSpeedLoss = 0;
    ResetPreviousSidewaysJump();
    _currentLaneMeshIndex = CurrentLane;
}

void ObstacleArenaBotPathKinematics::StartRunLevelBlock() {
    // The controller's active block is only where the search begins; the next call moves on to the
    // block at the bot's own z. Without a controller the block becomes null, nothing is found, and
    // the bot is handed to HandleCrash as fallen.
    TrySetCurrentLevelBlock(GameController ? GameController->ActiveLevelBlockBehaviour.Get() : nullptr);
    TryChangeCurrentLevelBlock();
}

// Blocks

void ObstacleArenaBotPathKinematics::InitLevelBlock(LevelBlockBehaviour* levelBlock, float laneWidth, int lane) {
    // The block has to be set first, because InitMovement clamps the lane against this block's
    // lane count.
    TrySetCurrentLevelBlock(levelBlock);
    LaneWidth = laneWidth;
    InitMovement(lane);
}

void ObstacleArenaBotPathKinematics::InitMovement(int lane) {
    AdjacentVertexRelativePosition = 0;
    CurrentLanePosition = TargetLanePosition = WorldSpacePosition;
    // With three lanes, lane 5 becomes 2 and lane -1 becomes 0. The inner max keeps the upper
    // bound from dropping below the lower one, which std::clamp requires.
    CurrentLane = _currentLaneMeshIndex = std::clamp(lane, 0, std::max(_blockLaneCount - 1, 0));
}

void ObstacleArenaBotPathKinematics::HandleLevelBlockChanged() {
    // The cursor and the last bucket describe progress within the old block and mean nothing in
    // the new one.
    ClearExpectedPolicyStateCursor();
    _lastProcessedProgressBucket = -1;
    TrySetBlockFields();
    TrySetCurrentPolicy();
}

void ObstacleArenaBotPathKinematics::TrySetCurrentLevelBlock(LevelBlockBehaviour* block) {
    // This runs every frame, so an unchanged block must do nothing. Otherwise each frame would
    // drop the cursor and forget which bucket was handled last.
    if (block == _currentLevelBlockBehaviour.Get()) return;
    _currentLevelBlockBehaviour = block;
    HandleLevelBlockChanged();
}

void ObstacleArenaBotPathKinematics::TrySetBlockFields() {
    const LevelBlockBehaviour* block = _currentLevelBlockBehaviour.Get();
    // A missing block or stage gives speed 0, so the bot stands still instead of keeping the old
    // block's speed.
    _blockSpeed = block && block->WorldStage ? block->WorldStage->PlayerSpeed : 0;
    _blockLaneCount = block ? GetLevelBlockLaneCount(block) : 1;
}

bool ObstacleArenaBotPathKinematics::GetLevelBlockRange(const LevelBlockBehaviour* block, float& startZ, float& endZ) {
    return RunnerPathProgressBucket::TryGetRange(block, startZ, endZ);
}

int ObstacleArenaBotPathKinematics::GetLevelBlockLaneCount(const LevelBlockBehaviour* block) {
    // At least one lane is reported even for a configured zero, so that lane 0 is valid and lies
    // centred on x = 0.
    return block && block->WorldConfig ? std::max(block->WorldConfig->NumberOfLanes, 1) : 1;
}

bool ObstacleArenaBotPathKinematics::IsLevelBlockAtWorldZ(const LevelBlockBehaviour* block, float worldZ) {
    float startZ = 0, endZ = 0;
    if (!GetLevelBlockRange(block, startZ, endZ)) return false;
    // The range may come in either direction, hence min and max. A block from 100 to 140 accepts
    // 99.75 to 140.25, so neighbours overlap at their seam; as the search begins with the current
    // block, the bot changes over only past 140.25.
    return worldZ >= std::min(startZ, endZ) - BlockEdgeTolerance &&
           worldZ <= std::max(startZ, endZ) + BlockEdgeTolerance;
}

LevelBlockBehaviour* ObstacleArenaBotPathKinematics::TryFindLevelBlockAtWorldZ(float worldZ) const {
    LevelBlockBehaviour* block = _currentLevelBlockBehaviour.Get();
    // The current block and up to four after it are tried, forward only. The limit also ends the
    // search on a track whose blocks link back to each other.
    for (int searched = 0; block && searched < MaxBlocksToSearch; ++searched) {
        if (IsLevelBlockAtWorldZ(block, worldZ)) return block;
        block = block->Next().Get();
    }
    return nullptr;
}

void ObstacleArenaBotPathKinematics::TryChangeCurrentLevelBlock() {
    if (LevelBlockBehaviour* block = TryFindLevelBlockAtWorldZ(WorldSpacePosition.z))
        return TrySetCurrentLevelBlock(block);
    // The track ahead is gone: the bot has run off into nothing.
    HandleCrash(nullptr, false, true);
}

// Speed

void ObstacleArenaBotPathKinematics::UpdateCurrentSpeed(float deltaTime) {
    if (!GameController) return;
    const Brisklane::CharacterPathKinematics* player = GameController->CharacterPathKinematics.Get();
    // Without a player to compare with, or with tiring switched off, the bot keeps the block's
    // speed and any earlier loss is dropped.
    if (!player || _speedLossRate <= 0) {
        _accumulatedSpeedLoss = 0;
        CurrentSpeed = _blockSpeed;
        return;
    }
    // A bot that has not pulled clear ahead of the player tires, so that the player can catch up with it.
    if (WorldSpacePosition.z <= player->WorldSpacePosition.z + _speedLossFrontDistance)
        _accumulatedSpeedLoss =
            std::clamp(_accumulatedSpeedLoss + _speedLossRate * deltaTime, 0.0f, std::max(_blockSpeed, 0.0f));
    else
        _accumulatedSpeedLoss = 0;
    // With block speed 10 and a loss rate of 0.5, four seconds of tiring give a loss of 2 and a
    // speed of 8; after twenty seconds the bot stands still. Getting more than
    // _speedLossFrontDistance ahead of the player clears the loss at once, so the speed jumps back
    // to 10.
    CurrentSpeed = std::max(_blockSpeed - _accumulatedSpeedLoss, 0.0f);
}

// The frame

void ObstacleArenaBotPathKinematics::OnUpdate(float deltaTime, const Ref<CameraFollowPlayer>& cameraFollowPlayer) {
    SetRunnerPathDeterministicKinematicsEnabled(true);
    if (GameOver) return;
    if (!IsAirDropActive) {
        TryChangeCurrentLevelBlock();
        // The block search can crash the bot, so GameOver is tested a second time before any
        // movement.
        if (GameOver) return;
        UpdateCurrentSpeed(deltaTime);
        RunWithMovementSliceDeltaTime(0, [&] {
            // The flag is read once, so all slices of a frame move in the same mode even if an
            // action or a collision changes it midway.
            const bool crashForward = _crashForwardActive;
            RunDeterministicBlockZMovementLattice(
                *this, deltaTime,
                [this, crashForward](float sliceDeltaTime) {
                    if (crashForward)
                        TryMoveCrashForward(sliceDeltaTime);
                    else
                        TryMoveNoCrashFast(sliceDeltaTime);
                },
                [this] { TryDoNextDeterministicAction(); }, false);
        });
    } else if (!UpdateAirDrop(deltaTime)) {
        // A false result ends the air drop. The bot is released before listeners hear of it, but
        // it runs no movement slice until a later frame.
        CanMove = true;
        AirDropFinished.Raise(this);
    }
    SetShadowPosition();
    if (CharacterAnimationController->MainCharacterAnimationController)
        CharacterAnimationController->OnUpdate(cameraFollowPlayer);
}

void ObstacleArenaBotPathKinematics::TryMoveNoCrashFast(float sliceDeltaTime) {
    MoveSlice(sliceDeltaTime, false);
}

void ObstacleArenaBotPathKinematics::TryMoveCrashForward(float sliceDeltaTime) {
    MoveSlice(sliceDeltaTime, true);
}

void ObstacleArenaBotPathKinematics::TryMove(float sliceDeltaTime) {
    MoveSlice(sliceDeltaTime, true);
}

void ObstacleArenaBotPathKinematics::MoveSlice(float sliceDeltaTime, bool crashForward) {
    // Tested in each slice, so a crash or a stop in one slice also cancels the rest of the frame's
    // movement.
    if (!CanMove || GameOver) return;
    Move(sliceDeltaTime);
    if (crashForward)
        UpdateMoveCollision(sliceDeltaTime);
    else
        UpdateNoCrashSupport(sliceDeltaTime);
    UpdateCollisionClipOffset(sliceDeltaTime);
    // Stored last: until here the collision and support steps can still compare the new position
    // with the one where the slice began.
    PreviousWorldSpacePosition = WorldSpacePosition;
}

// The straight lanes

float ObstacleArenaBotPathKinematics::GetLaneCenterOffset(int laneIndex) const {
    // Lanes are centred on x = 0. With width 2, three lanes lie at -2, 0 and 2, and four at -3,
    // -1, 1 and 3; integer division would shift the even counts by half a lane.
    return LaneWidth * (static_cast<float>(laneIndex) - static_cast<float>(_blockLaneCount - 1) / 2);
}

float ObstacleArenaBotPathKinematics::GetLaneStartOffset(int laneIndex) const {
    return GetLaneCenterOffset(laneIndex) - LaneWidth / 2;
}

void ObstacleArenaBotPathKinematics::MoveToNextIndexOnLane(float stepDistance, Vector3 stretchAnchor,
                                                           float maxDistance) {
    const float edge = GetLaneStartOffset(_currentLaneMeshIndex);
    const float targetOffset = GetLaneOffset(1);
    // A step of 0.4 is walked as 0.15, 0.15 and 0.10, leaving AdjacentVertexRelativePosition at
    // about 0.67. The distance limit is tested only before a stretch, so one that has begun is
    // finished, and whatever step remains at the limit is dropped.
    while (glm::distance(CurrentLanePosition, stretchAnchor) < maxDistance) {
        const float vertexZ = CurrentLanePosition.z + SegmentLength;
        const float toVertex = vertexZ - CurrentLanePosition.z;
        const float step = std::min(stepDistance, toVertex);
        AdjacentVertexRelativePosition = Math::Clamp01(step / SegmentLength);
        CurrentLanePosition = {edge + LaneOffset, 0, CurrentLanePosition.z + step};
        TargetLanePosition = {edge + targetOffset, 0, CurrentLanePosition.z};
        if (stepDistance <= toVertex) break;
        stepDistance -= toVertex;
        AdjacentVertexRelativePosition = 0;
    }
    // The lanes are straight and level, so rotation and up vector are the same wherever the bot
    // stands.
    CurrentPathRotation = Math::Identity;
    LaneUpVector = Math::Up;
}

void ObstacleArenaBotPathKinematics::UpdateChangeLaneMesh() {
    AbstractCharacterPathKinematics::UpdateChangeLaneMesh();
    // MoveToNextIndexOnLane measures x from this index, so it has to follow CurrentLane after the
    // base's update.
    _currentLaneMeshIndex = CurrentLane;
}

// The picture

void ObstacleArenaBotPathKinematics::OnLateFrame() {
    if (!ActiveCharacterData || !ActiveCharacterData->PlayerGraphics) return;
    // The clip offset moves only the picture; WorldSpacePosition stays as it is, so movement and
    // block search are not affected.
    ActiveCharacterData->PlayerGraphics->SetPositionAndRotation(WorldSpacePosition + CollisionClipOffset,
                                                                WorldspaceRotation);
}

void ObstacleArenaBotPathKinematics::SetShadowPosition() const {
    if (ActiveCharacterData && ActiveCharacterData->CharacterRigController)
        ActiveCharacterData->CharacterRigController->SetGround(GroundWorldSpacePosition, GroundNormal,
                                                               GroundWorldSpaceIsRoad);
}

} // namespace Korvalen::Brisklane
