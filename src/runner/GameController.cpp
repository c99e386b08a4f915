/*
 * Sets up the runner scene once and then drives each frame of play. `OnCreated` publishes the
 * controller, and `Init` builds the block pools over several frames and wires up the parts, so it
 * has to finish before a run can use them. After that `OnUpdate` works in three steps: the track
 * around the player, then the player, then the world that reacts. The steps share
 * `RunnerStateData`, the active level block and the position stored at the start of the frame,
 * from which the score is worked out. The small queries on the current world compare config
 * pointers, and some have to allow for there being none.
 */
#include "runner/GameController.h"

#include "bots/agent/RunnerPathAgentController.h"
#include "character/animation/MainCharacterAnimationController.h"
#include "character/model/Character3DReference.h"
#include "character/model/CharacterInstance.h"
#include "character/props/CharacterPropsController.h"
#include "data/run/GameTime.h"
#include "data/run/IRunnerHud.h"
#include "engine/assets/Describe.h"
#include "engine/core/ClassName.h"
#include "engine/core/time/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "meta/shop/InfiniteSaveMeIAPManager.h"
#include "modes/missions/BaseMissionController.h"
#include "runner/CharacterAnimationController.h"
#include "runner/RunMode.h"
#include "runner/boosts/CharacterBoostController.h"
#include "runner/boosts/HealthController.h"
#include "runner/camera/CameraFollowPlayer.h"
#include "runner/effects/ScreenDips.h"
#include "runner/effects/VfxController.h"
#include "runner/input/RunnerInputController.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/placeables/CollidableObject.h"
#include "runner/placeables/collision/CollisionController.h"
#include "runner/placeables/projectiles/DestructibleObjectTracker.h"
#include "runner/placeables/projectiles/ProjectileController.h"
#include "runner/robber/RobberController.h"
#include "runner/sequences/FinishSequences.h"
#include "runner/sequences/IntroController.h"
#include "runner/tutorial/RunTutorials.h"
#include "runner/world/UniverseConfig.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/WorldStreamingController.h"
#include "runner/world/blocks/LaneMesh.h"
#include "runner/world/blocks/LevelBlockBehaviour.h"
#include "runner/world/blocks/LevelBlockEntry.h"
#include "runner/world/blocks/LevelBlockWithLane.h"
#include "runner/world/bossfight/BossFightController.h"
#include "runner/world/controllers/DefaultWorldController.h"
#include "runner/world/environment/EnvironmentShaderController.h"
#include "runner/world/environment/HorizonController.h"
#include "runner/world/generation/LevelBlockGeneratorFactory.h"
#include "runner/world/generation/SpecialModeGeneratorController.h"
#include "runner/world/pools/TemplatePoolManager.h"
#include "services/audio/GameAudioEventManager.h"

namespace Korvalen::Brisklane {

namespace {

constexpr int PoolsPerFrame = 40;

// A local static is built on the first call, so it does not depend on the order in which other
// files set up their globals. It stays empty until `OnCreated` fills it.
Ref<GameController>& LiveController() {
    static Ref<GameController> controller;
    return controller;
}

/// Totals stay at the largest value instead of wrapping.
int64_t SaturatingAdd(int64_t total, int64_t factor, int64_t count) {
    int64_t sum = 0;
    // The second built-in runs only if the product fitted, so a wrapped product never reaches the
    // addition. With a total of max - 1, a factor of 2 and a count of 3, the product 6 fits, the
    // addition does not, and the result is max.
    const bool overflows = __builtin_mul_overflow(factor, count, &sum) || __builtin_add_overflow(total, sum, &sum);
    return overflows ? std::numeric_limits<int64_t>::max() : sum;
}

} // namespace

DESCRIBE(GameController, StateControllerBehaviour) {
    REQUIRED(UniverseConfig);
    FIELD(UiController);
    REQUIRED(RunnerInputController);
    REQUIRED(FightInputController);
    REQUIRED(CharacterPathKinematics);
    REQUIRED(CharacterAnimationController);
    REQUIRED(CharacterBoostController);
    REQUIRED(HealthController);
    REQUIRED(CameraFollowPlayer);
    REQUIRED(CollisionController);
    REQUIRED(ProjectileController);
    REQUIRED(TemplatePoolManager);
    REQUIRED(HorizonController);
    REQUIRED(BossFightController);
    REQUIRED(RobberController);
    REQUIRED(VfxController);
    REQUIRED(IntroController);
    REQUIRED(FinishLineSequenceController);
    FIELD(HeadStartEffect);
    FIELD(HeadStartAudio);
    FIELD(TutorialVanLevel);
    FIELD(CheckerRoadMaterial);
    FIELD(MaxPlayerPositionBeforeOffset);
    FIELD(LevelBlockRemoveDistance);
}

// Members are built in the order of their declaration, so `_modeState` is still null when the path
// agent and the special mode generator receive `*this`. Their constructors cannot use
// `ModeState()`. The `Brisklane::` prefix is needed because the members have the same names as
// their types and hide them inside the class.
GameController::GameController()
    : WorldStreamingController(std::make_unique<Brisklane::WorldStreamingController>()),
      LevelBlockGeneratorFactory(std::make_unique<Brisklane::LevelBlockGeneratorFactory>()),
      DestructibleObjectTracker(std::make_unique<Brisklane::DestructibleObjectTracker>()),
      RunnerTutorialController(std::make_unique<Brisklane::RunnerTutorialController>()),
      BossFightTutorialController(std::make_unique<Brisklane::BossFightTutorialController>()),
      RunnerPathAgentController(std::make_unique<Brisklane::RunnerPathAgentController>(*this)),
      _specialModeGeneratorController(std::make_unique<SpecialModeGeneratorController>(*this)),
      _modeState(std::make_unique<RunModeState>()) {}

// Defined here because the header only forward-declares most of the types held by `unique_ptr`,
// and deleting them needs the full definitions.
GameController::~GameController() = default;

Ref<GameController> GameController::Instance() {
    return LiveController();
}

GameController::DeveloperSwitches& GameController::Switches() {
    static DeveloperSwitches switches;
    return switches;
}

void GameController::OnCreated() {
    StateControllerBehaviour::OnCreated();
    LiveController() = this;
    GameAudioEventManager = ActiveComponentFactory::GetActiveComponent<Brisklane::GameAudioEventManager>();
    // Has to happen before `Init`, which hands this pointer to the world streaming and the
    // horizon.
    UniverseConfig = Brisklane::UniverseConfig::GetLevelBlockEditorUniverseIfExists(UniverseConfig);
}

// Builds one original under this controller, registers it as a pool and returns the id of that
// pool's objects. A type without a `LaneMeshHashId` ignores the argument. For the others the id is
// set before registration, so the pool is given an original that already knows its lane mesh.
template <class Pooled>
int GameController::CreateBlockPool(int laneMeshHashId) {
    const std::string name = Engine::Demangle(typeid(Pooled).name());
    const Ref<Pooled> original = Engine::SceneObject::Create(name, &GetTransform())->AddComponent<Pooled>();
    if constexpr (requires { original->LaneMeshHashId; }) original->LaneMeshHashId = laneMeshHashId;
    TemplatePoolManager->CreateSpecialPool(original);
    return original->HashId;
}

Engine::Task<> GameController::Init() {
    co_await TemplatePoolManager->Init(PoolsPerFrame);
    if (CameraFollowPlayer->Camera) CameraFollowPlayer->Camera->PreRender.Add(this, &GameController::FitRoadToView);
    EnvironmentShaderController = ActiveComponentFactory::GetActiveComponent<Brisklane::EnvironmentShaderController>();
    WorldStreamingController->Init(UniverseConfig, EnvironmentShaderController, CharacterPathKinematics, !TestMode,
                                   this);

    // Comes first because both kinds of block below store this id.
    const int laneMeshHashId = CreateBlockPool<LaneMesh>();
    co_await Engine::NextFrame();
    LevelBlockBehaviourHashId = CreateBlockPool<LevelBlockBehaviour>(laneMeshHashId);
    co_await Engine::NextFrame();
    JetPackLevelBlockBehaviourHashId = CreateBlockPool<JetPackLevelBlockBehaviour>(laneMeshHashId);

    CollisionController->RefreshStaticColliderField();
    DestructibleObjectTracker->Init(this);
    // The timer is advanced at the end of `UpdateWorld`, so the delay stands still while the game
    // is paused.
    _delayedStartSkatingTimer.OnComplete.Add(this, [this] { TryActivateTransports(false); });
    CharacterPathKinematics->Init();
    CheckpointRewardController.Init(this);
    HorizonController->Init(*UniverseConfig);
    OnLevelBlockChanged.Add(RunnerPathAgentController.get(),
                            &Brisklane::RunnerPathAgentController::OnLevelBlockChanged);
}

WorldConfig& GameController::CurrentWorld() const {
    return Need(WorldStreamingController->CurrentWorldConfig);
}

// Compares the pointers instead of calling `CurrentWorld`, so it does not need a world to be set.
bool GameController::IsInMainWorld() const {
    return WorldStreamingController->CurrentWorldConfig == UniverseConfig->MainWorld;
}

// Also true while the runner is still on a block of the boss world after the streaming has gone on
// to another one.
bool GameController::IsInBossFight() const {
    const WorldConfig* bossWorld = UniverseConfig->BossFightWorld;
    // Without this, a universe with no boss world would match a current world that is not set, as
    // both pointers are null.
    if (!bossWorld) return false;
    return WorldStreamingController->CurrentWorldConfig == bossWorld ||
           (ActiveLevelBlockBehaviour && ActiveLevelBlockBehaviour->WorldConfig == bossWorld);
}

bool GameController::WasJustInBossFight() const {
    // May be null, and is checked first so that two missing worlds do not count as a match. The
    // same holds for the skate world below.
    const WorldConfig* previous = WorldStreamingController->PreviousWorldConfig;
    return previous && previous == UniverseConfig->BossFightWorld;
}

bool GameController::WasJustInSkateWorld() const {
    const WorldConfig* previous = WorldStreamingController->PreviousWorldConfig;
    return previous && previous == UniverseConfig->SkateWorldConfig;
}

// Asks the world of the block under the runner, while the next query asks the world being
// streamed. The two can differ around a change of world. Without an active block the answer is no.
bool GameController::CanUseSelectedTransportInLevelBlock() const {
    return ActiveLevelBlockBehaviour && ActiveLevelBlockBehaviour->WorldConfig->CanUseSelectedTransport;
}

bool GameController::CanUseSelectedTransportInWorld() const {
    return CurrentWorld().CanUseSelectedTransport;
}

bool GameController::IsTutorialSegment() const {
    // Matches the text anywhere in the id, so "Tutorial_01_B" counts as well.
    return RunnerStateData->CurrentSegmentId.find("Tutorial_01") != std::string::npos;
}

// Needs an active character, as does `CharacterTransform`. `CharacterProps` is the one that can be
// asked before a run.
MainCharacterAnimationController& GameController::CharacterAnimation() const {
    return *Character().MainCharacterAnimationController;
}

Engine::Transform& GameController::CharacterTransform() const {
    return Character().CharacterData->GetTransform();
}

Ref<CharacterPropsController> GameController::CharacterProps() const {
    return RunnerStateData && RunnerStateData->ActiveCharacter ? Character().CharacterPropsController() : nullptr;
}

// In normal play the robber is updated from `UpdateWorld`, which a pause skips.
void GameController::PreUpdate() {
    // The robber keeps moving behind the offer to continue, while the run's clock stands still.
    if (InSaveMe) RobberController->OnUpdate(Engine::Time::Delta());
}

void GameController::OnUpdate() {
    // The mode is asked first, even during a pause, so it can take over the frame. When it does,
    // nothing below runs.
    if (_modeState->TryUpdateInstead(Paused) || Paused) return;

    const float deltaTime = GameTime::DeltaTime();
    UpdateTrack();
    UpdatePlayer(deltaTime);
    UpdateWorld(deltaTime);
}

void GameController::UpdateTrack() {
    TryToSwitchToSideWorld();
    TryToOffsetTheGameTo000();
    // Taken after the shift to the origin. Taken before it, a shift of 4000 would be scored as
    // 4000 metres run.
    PreviousWorldSpacePosition = CharacterPathKinematics->WorldSpacePosition;

    CheckAndDeleteUnusedLevelBlocks();
    CheckAndCreateNewLevelBlock();

    // Spawning precedes the moves to the near lists, and both precede the player's own move in
    // `UpdatePlayer`.
    TryToSpawnPlaceables();
    MoveObstaclesToNearObstaclesPool();
    MoveObstaclesToBotNearObstaclesPool();
    RemoveObstaclesFromTracking();
    DestructibleObjectTracker->RemoveDestroyedObjectsFromTracking();

    // Prepares the route that `TryMovePlayerByRouteAgent` may follow later in this frame.
    RunnerPathAgentController->PrepareRouteAgent();
    OnUpdatePlacables();
    _modeState->UpdateTrack();
}

void GameController::UpdatePlayer(float deltaTime) {
    // Just one of the two moves the player in a frame: the kinematics run only if the route agent
    // declines.
    if (!RunnerPathAgentController->TryMovePlayerByRouteAgent(deltaTime)) CharacterPathKinematics->OnUpdate(deltaTime);
    CharacterAnimationController->OnUpdate(CameraFollowPlayer);
    _modeState->UpdateBots(deltaTime);
    IntroController->OnUpdate(deltaTime);
    _modeState->UpdateSequences(deltaTime);

    const Vector3 position = CharacterPathKinematics->WorldSpacePosition;
    EnvironmentShaderController->UpdateEnvironment(CharacterTransform().Forward(), position,
                                                   CharacterPathKinematics->GameOver);
    // Follows the move and the animation, so the camera works from this frame's position.
    CharacterPathKinematics->UpdateCamera();
    if (RunMode().IsEndless()) CalculateScore(PreviousWorldSpacePosition, position);
}

void GameController::UpdateWorld(float deltaTime) {
    RobberController->OnUpdate(deltaTime);
    // The hooks belong to the world of the block under the runner, and a world may have none. The
    // block itself is not checked, so the first one must be in place before frames are updated.
    if (const auto hooks = ActiveLevelBlockBehaviour->WorldConfig->DefaultWorldController) hooks->OnUpdate(deltaTime);
    HorizonController->OnUpdate(deltaTime);
    BossFightController->OnUpdate(deltaTime);

    FinishLineSequenceController->OnUpdate(deltaTime);
    _modeState->UpdateWorld(deltaTime);
    UpdateRoadBend(deltaTime);
    _delayedStartSkatingTimer.Update(deltaTime);
}

void GameController::UpdateRoadBend(float deltaTime) {
    const LevelBlockEntry* entry = WorldStreamingController->GetCurrentStage().LevelBlock();
    const float trackLength = RunnerStateData->RaceData.TrackLength;
    // An empty curve would make `size() - 1` wrap to a huge number, and a length of zero would
    // divide by zero.
    if (!entry || entry->ChangeCurve.empty() || trackLength <= 0) return;
    const float progress = Math::Clamp01(CharacterPathKinematics->RelativeZPosition() / trackLength);
    // Rounds down to a point of the curve. At 600 of 1000 with 5 points, 0.6 * 4 = 2.4 gives point
    // 2. The last point is reached only at the very end of the track.
    const auto point = static_cast<size_t>(progress * static_cast<float>(entry->ChangeCurve.size() - 1));
    EnvironmentShaderController->LerpToNextBendIfPossible(entry->ChangeCurve[point], deltaTime);
}

// Takes the active block's lane as the length of every block: 10 blocks with lanes from z 0 to 120
// give 1200. The check comes first, so a run without a fixed track needs no active block and does
// not reach the throw below.
float GameController::GetTrackLength(RunnerMode mode) const {
    if (RunMode::Of(mode).BlocksInTrack() <= 0) return -1;
    const LaneMesh& lane = *ActiveLevelBlockBehaviour->GetCurrentLaneMesh();
    return GetNumberOfLevelBlocksInTrack(mode) * (lane.LaneMeshData.EndPosition.z - lane.LaneMeshData.StartPosition.z);
}

float GameController::GetNumberOfLevelBlocksInTrack(RunnerMode mode) const {
    const int blocks = RunMode::Of(mode).BlocksInTrack();
    if (blocks <= 0)
        throw Engine::InvalidOperationError("A run of kind {} has no track of set length", static_cast<int>(mode));
    return static_cast<float>(blocks);
}

void GameController::CalculateScore(Vector3 previous, Vector3 current) {
    Brisklane::RunnerStateData& run = *RunnerStateData;
    // This follows the flag for the display, while the score below is doubled by `MultiplierOn`.
    // The two are separate.
    run.ExtraMultiplier = CharacterBoostController->MultiplierUiOn ? 2 : 1;

    // Only movement along z counts, in either direction; changing lanes adds nothing.
    _accumulatedDistance += std::abs(previous.z - current.z);
    if (_accumulatedDistance > 1) {
        // Scores whole metres and carries the rest over. With 2.7 gathered, a multiplier of 3 and
        // the boost on, the score grows by 3 * 4 = 12, and 0.7 waits for a later frame.
        const auto metres = static_cast<int64_t>(_accumulatedDistance);
        run.DistanceTravelled = SaturatingAdd(run.DistanceTravelled, 1, metres);
        run.Score =
            SaturatingAdd(run.Score, run.Multiplier, CharacterBoostController->MultiplierOn ? 2 * metres : metres);
        _accumulatedDistance -= static_cast<float>(metres);
    }
    // Runs each time, even when no metre was added, so a mission can be told the same score
    // repeatedly.
    ForEachMission(
        [&](BaseMissionController& mission) { mission.ScoreIncreased(run.Score, run.HighScore, run.Multiplier); });
}

void GameController::ActivateSaveMeIAP(InfiniteSaveMeIAPManager& offers) {
    offers.DebugSetupConfigurableAbTest(true, true, 0);
}

void GameController::ForceSwitchWorldDebug() {
    // In a side world of an endless run this asks the streaming to leave it. In all other cases it
    // asks for a transition.
    if (RunMode().IsEndless() && !IsInMainWorld())
        WorldStreamingController->ForceWorldExit = true;
    else
        ForceTransition = true;
}

void GameController::SetPlayerAtNextLevelBlockDebug() {
    // The jump below needs a block to land on, so one is chained after the active block if nothing
    // follows it yet.
    if (!ActiveLevelBlockBehaviour->Next()) GenerateNewLevelBlock(ActiveLevelBlockBehaviour);
    SetPlayerAtNextLevelBlock(true);
}

} // namespace Korvalen::Brisklane
