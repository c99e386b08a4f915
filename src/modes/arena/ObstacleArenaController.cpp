/*
 * Owns the arena's bots for a stage: it loads them, gives them lanes, places and strengths,
 * updates them and picks which go out. A bot is a pair, a character in BotInstances and its
 * kinematics in ObstacleArenaBotPathKinematics, and both lists are filled together so that one
 * index means the same bot in each. The order is Init, LoadBots, SetBotsInitialPathMesh,
 * PositionBots and TryStartBots, then TryUpdateBots during the run and ClearBots at the end.
 * Crashes come back through the bots' events and are passed on as BotCrashed.
 */
#include "modes/arena/ObstacleArenaController.h"

#include "bots/arena/ObstacleArenaBotPathKinematics.h"
#include "bots/policy/GlobalRunnerPathTrainingConfig.h"
#include "bots/policy/ObstacleArenaCollisionStack.h"
#include "bots/policy/RunnerPathBlockPolicy.h"
#include "character/animation/MainCharacterAnimationController.h"
#include "character/model/CharacterInstance.h"
#include "character/props/CharacterPropsController.h"
#include "data/collection/TransportData.h"
#include "data/modes/ObstacleArenaConfiguration.h"
#include "data/run/GameTime.h"
#include "engine/assets/Describe.h"
#include "engine/core/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "meta/collection/Character3DManager.h"
#include "modes/arena/ObstacleArenaManager.h"
#include "runner/GameController.h"
#include "runner/GamePhysicsController.h"
#include "runner/camera/CameraFollowPlayer.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/sequences/IntroController.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/blocks/ExtrudeMeshData.h"
#include "runner/world/blocks/LevelBlockBehaviour.h"
#include "runner/world/blocks/LevelBlockWithLane.h"

#include <algorithm>
#include <cmath>

namespace Korvalen::Brisklane {

namespace {

// Used when the configuration offers no character for the bots, so that loading can still go on.
constexpr const char* FallbackBotCharacterId = "agent_orrin";
/// Bots load beside the player's character, out of the way, until they are placed.
const Vector3 BotLoadOffset{10, 0, 0};

} // namespace

DESCRIBE(ObstacleArenaController, Engine::Component) {
    FIELD(GameController);
    FIELD(GamePhysicsController);
    FIELD(IntroController);
    FIELD(ObstacleArenaBotPathKinematicTemplate);
    FIELD(ObstacleArenaBotPropsControllerTemplate);
    FIELD(SpawnedBotsParent);
    FIELD(AirDropSpawnHeight);
    FIELD(AirDropFallSpeed);
}

ObstacleArenaController::ObstacleArenaController() : _collisionStack(std::make_unique<ObstacleArenaCollisionStack>()) {}

// Defined here, where ObstacleArenaCollisionStack is a complete type, as the unique_ptr needs that
// to delete it.
ObstacleArenaController::~ObstacleArenaController() = default;

// Stores the managers and the first lane values. The managers must outlive this component's use of
// them, and the lane values may later be replaced by those of the active block.
void ObstacleArenaController::Init(Brisklane::CharacterManager& characterManager,
                                   Brisklane::Character3DManager& character3DManager,
                                   Brisklane::ObstacleArenaManager& obstacleArenaManager, int numberOfBots,
                                   int numberOfLanes, float laneWidth) {
    CharacterManager = &characterManager;
    Character3DManager = &character3DManager;
    ObstacleArenaManager = &obstacleArenaManager;
    NumberOfBots = numberOfBots;
    NumberOfLanes = numberOfLanes;
    LaneWidth = laneWidth;
    // Bots that exist already get the stack now; those loaded later get it in LoadBots.
    InitBotCollisionStacks();
}

// Gives the bots one shared collision stack. They receive a plain pointer, and this component
// stays the owner.
void ObstacleArenaController::InitBotCollisionStacks() {
    for (const auto& bot : ObstacleArenaBotPathKinematics)
        if (bot) bot->InitCollisionStack(_collisionStack.get());
}

// Bots come and go

void ObstacleArenaController::ClearBots() {
    // Removing the bots here would empty the list that TryUpdateBots is going through and break
    // its loop.
    if (_walkingBots > 0) {
        // An animation event may end the outro while the bots are being updated: they go once the walk is over.
        _clearRequested = true;
        return;
    }
    _clearRequested = false;
    // The handlers go first, so that nothing the bots raise while they are torn down is counted as
    // a crash.
    UnsubscribeFromBotEvents();
    for (const auto& bot : ObstacleArenaBotPathKinematics) {
        if (!bot) continue;
        bot->ResetWobble();
        bot->SetActive(false);
    }
    // The shared stack is emptied before the bots it served are destroyed.
    _collisionStack->Clear();
    if (Character3DManager) Character3DManager->DestroyBots();
    DestroyInstantiatedBotPropsControllers();
    DestroyInstantiatedBotPathKinematics();
    // Cleared along with the kinematics, or the indices of the two lists would no longer match
    // after the next load.
    BotInstances.clear();
}

// Creates NumberOfBots bots, inactive and not yet placed. It adds to the lists without emptying
// them, so call ClearBots first.
void ObstacleArenaController::LoadBots() {
    const std::vector<std::string> ids = ObstacleArenaManager->GetLowFidelityBotCharacterIds();
    const auto selected = Character3DManager->GetSelectedCharacter();
    const Vector3 origin =
        (selected && selected->CharacterData ? selected->CharacterData->GetTransform().LocalPosition() : Math::Zero) +
        BotLoadOffset;
    for (int i = 0; i < NumberOfBots; ++i) {
        // The ids are drawn independently, so several bots may share a character.
        const Ref<CharacterInstance> character = Character3DManager->LoadOrRepositionCharacter(
            GetRandomBotCharacterId(ids), origin, BotType::ObstacleArena, true);
        const auto bot = Engine::Instantiate(ObstacleArenaBotPathKinematicTemplate, SpawnedBotsParent);
        bot->Owner().SetActive(true);
        bot->Init(GameController, GamePhysicsController, IntroController,
                  ObstacleArenaManager->GlobalObstacleArenaConfig.Get());
        bot->InitCollisionStack(_collisionStack.get());
        // A new bot stays switched off until TryStartBots wakes it, so it can't move before it has
        // a lane and a place.
        bot->SetActive(false);
        ObstacleArenaBotPathKinematics.push_back(bot);
        TryAttachBotPropsController(*character, i);
        // Pushed in the same pass as the kinematics above; HandleBotAirDropFinished relies on the
        // equal index.
        BotInstances.push_back(character);
    }
}

// Draws an id at random. The result is used directly as an index, so the upper bound of Range must
// be exclusive, as it is for the size passed here.
std::string ObstacleArenaController::GetRandomBotCharacterId(const std::vector<std::string>& ids) {
    if (ids.empty()) return FallbackBotCharacterId;
    return ids[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(ids.size())))];
}

// Gives the character a props controller if it has none, and resets it to no transport in either
// case, as a reused character may still carry one.
void ObstacleArenaController::TryAttachBotPropsController(Brisklane::CharacterInstance& character, int) {
    if (!character.CharacterPropsController()) {
        const auto props = Engine::Instantiate(ObstacleArenaBotPropsControllerTemplate, SpawnedBotsParent);
        props->Owner().SetActive(true);
        // Controllers made here are remembered, so that clearing destroys these and leaves those
        // the character brought along.
        InstantiatedBotPropsControllers.push_back(props);
        character.AttachPropsController(props);
    }
    character.CharacterPropsController()->Reset(TransportType::None);
}

// Undoes the subscriptions of TryStartBots. Bots that were never started are asked as well.
void ObstacleArenaController::UnsubscribeFromBotEvents() {
    for (const auto& bot : ObstacleArenaBotPathKinematics) {
        if (!bot) continue;
        bot->Crashed.Remove(this, &ObstacleArenaController::HandleBotCrashed);
        bot->AirDropFinished.Remove(this, &ObstacleArenaController::HandleBotAirDropFinished);
    }
}

void ObstacleArenaController::ResetBotPathKinematics() {
    for (const auto& bot : ObstacleArenaBotPathKinematics)
        if (bot) bot->SetActive(false);
}

void ObstacleArenaController::DestroyInstantiatedBotPropsControllers() {
    for (const auto& props : InstantiatedBotPropsControllers) {
        if (!props) continue;
        // Detached from the character before its object is destroyed, so the character isn't left
        // holding it.
        props->Detach(props->GetTransform());
        Engine::Destroy(&props->Owner());
    }
    InstantiatedBotPropsControllers.clear();
}

// Destroys the bots' objects and then drops the references. Pointers handed out by
// GetBotAtRandomizedIndex are of no use after this.
void ObstacleArenaController::DestroyInstantiatedBotPathKinematics() {
    for (const auto& bot : ObstacleArenaBotPathKinematics)
        if (bot) Engine::Destroy(&bot->Owner());
    ObstacleArenaBotPathKinematics.clear();
}

// Lanes and places

void ObstacleArenaController::RefreshLaneConfiguration(Brisklane::LevelBlockBehaviour* block) {
    // Without a block the present lane values stay as they are.
    if (block) {
        // The lane meshes that the block really has count before its configuration: with 3 meshes
        // and a configured 5, there are 3 lanes.
        if (!block->LaneMeshes.IsEmpty())
            NumberOfLanes = block->LaneMeshes.Count();
        else if (block->WorldConfig)
            NumberOfLanes = block->WorldConfig->NumberOfLanes;
        // A width of zero or nearly so would put the lanes on top of each other, so the previous
        // width is kept then.
        if (block->WorldConfig && block->WorldConfig->ExtrudeMeshData &&
            block->WorldConfig->ExtrudeMeshData->ExtrudeMeshWidth > LaneWidthEpsilon)
            LaneWidth = block->WorldConfig->ExtrudeMeshData->ExtrudeMeshWidth;
    }
    // Leaves at least one lane, which the clamps to NumberOfLanes - 1 need for a valid range.
    if (NumberOfLanes < 2) NumberOfLanes = 1;
}

// Deals the lanes out from the highest to the lowest and starts again. With 3 lanes, bots 0, 1, 2
// and 3 get lanes 2, 1, 0 and 2.
int ObstacleArenaController::GetBotLane(int botIndex) const {
    const int lanes = std::max(NumberOfLanes, 1);
    return lanes - 1 - botIndex % lanes;
}

// Prepares the block's path policy before the bots start. The lanes are refreshed first, since the
// policy is prepared for their number. A block without a policy needs nothing.
void ObstacleArenaController::PrewarmRunnerPathPolicy(Brisklane::LevelBlockBehaviour* activeBlock) {
    if (!activeBlock || !activeBlock->LevelBlock) return;
    RefreshLaneConfiguration(activeBlock);
    if (RunnerPathBlockPolicy* policy = activeBlock->LevelBlock->GetPathPolicy()) {
        std::string error;
        policy->TryPrepareOABotRuntimeUse(NumberOfLanes, error);
    }
}

// Puts each bot on the active block in its lane, with an empty collision stack. It also settles
// the lane values that PositionBots uses.
void ObstacleArenaController::SetBotsInitialPathMesh(Brisklane::LevelBlockBehaviour* activeBlock) {
    RefreshLaneConfiguration(activeBlock);
    _collisionStack->Clear();
    InitBotCollisionStacks();
    for (size_t i = 0; i < ObstacleArenaBotPathKinematics.size(); ++i) {
        const auto& bot = ObstacleArenaBotPathKinematics[i];
        if (!bot) continue;
        const int lane = std::clamp(GetBotLane(static_cast<int>(i)), 0, NumberOfLanes - 1);
        bot->InitLevelBlock(activeBlock, LaneWidth, lane);
    }
}

// Sets the characters out in rows and lanes around the player's position. The lane values must
// have been refreshed before, so SetBotsInitialPathMesh comes first.
void ObstacleArenaController::PositionBots(Vector3 playerWorldPosition) {
    const float spacing = ObstacleArenaManager->VerticalDistanceBetweenBots();
    for (size_t i = 0; i < BotInstances.size(); ++i) {
        const auto& character = BotInstances[i];
        if (!character) continue;
        const int index = static_cast<int>(i);
        const int lane = std::clamp(GetBotLane(index), 0, NumberOfLanes - 1);
        // Lanes are centred on the player's x. With 3 lanes of width 2, lanes 0, 1 and 2 lie at
        // -2, 0 and +2; with 2 lanes they lie at -1 and +1.
        const float x =
            playerWorldPosition.x + LaneWidth * (static_cast<float>(lane) - static_cast<float>(NumberOfLanes - 1) / 2);
        // One is added to the row, so that row 0 stands a full spacing ahead of the player and not
        // beside him.
        const float z = playerWorldPosition.z + spacing * static_cast<float>(GetBotRow(index) + 1);
        Character3DManager->SetCharacterPosition(character, {x, playerWorldPosition.y, z});
    }
}

// A run

void ObstacleArenaController::TryStartBots(RunnerMode runnerMode, bool isTestMode, IntroType introType, int introIndex,
                                           const std::vector<Ref<Brisklane::CharacterInstance>>& botCharacters) {
    // All bots are switched off before the mode is checked, so a run of another mode or a test
    // leaves none active.
    ResetBotPathKinematics();
    if (runnerMode != RunnerMode::ObstacleArena || isTestMode) return;
    const std::vector<RunnerPathBotStrength> strengths = CreateBotStrengthAssignments(NumberOfBots);
    // One seed for the whole run, from which each bot's own is derived.
    const int runSeed = Engine::Random::Range(1, std::numeric_limits<int>::max());
    // The three sizes can differ, so the smallest bounds the loop and keeps each index below
    // valid.
    const int count = std::min({NumberOfBots, static_cast<int>(ObstacleArenaBotPathKinematics.size()),
                                static_cast<int>(botCharacters.size())});
    for (int i = 0; i < count; ++i) {
        const auto& bot = ObstacleArenaBotPathKinematics[static_cast<size_t>(i)];
        const auto& character = botCharacters[static_cast<size_t>(i)];
        if (!bot || !character) continue;
        bot->SetActive(true);
        // The strength and seed are set before StartRun, so the bot has them from its first step.
        bot->ConfigureRuntimePolicySelection(strengths[static_cast<size_t>(i)], CreateBotRandomSeed(runSeed, i), i);
        // Removing before adding keeps one subscription for each handler when a bot is started
        // again; a second one would count a single crash twice.
        bot->Crashed.Remove(this, &ObstacleArenaController::HandleBotCrashed);
        bot->Crashed.Add(this, &ObstacleArenaController::HandleBotCrashed);
        bot->AirDropFinished.Remove(this, &ObstacleArenaController::HandleBotAirDropFinished);
        bot->AirDropFinished.Add(this, &ObstacleArenaController::HandleBotAirDropFinished);
        bot->StartRun(character, character->CharacterData->GetTransform().LocalPosition(), introType, introIndex);
    }
}

// Mixes the run's seed with the bot's index. For run seed 1, bots 0 and 1 give 397 and 396 after
// the inner step, then 157609 and 157212 before the last XOR. Multiplying by an odd number with
// wrap-around maps no two values to one, so the bots of a run get different seeds. The wrapping is
// explicit because signed overflow is undefined.
int ObstacleArenaController::CreateBotRandomSeed(int runSeed, int botIndex) {
    const int mixed = Math::WrappingMultiply(Math::WrappingMultiply(runSeed, 397) ^ botIndex, 397);
    return mixed ^ 73244475;
}

// Returns the shares of smart, normal and dummy bots, in that order. Negative shares count as 0,
// and without a configuration all bots are smart.
std::vector<float> ObstacleArenaController::GetBotStrengthRatios() const {
    const GlobalObstacleArenaConfig* config =
        ObstacleArenaManager ? ObstacleArenaManager->GlobalObstacleArenaConfig.Get() : nullptr;
    if (!config) return {1, 0, 0};
    std::vector<float> ratios{std::max(config->SmartBotRatio, 0.0f), std::max(config->NormalBotRatio, 0.0f),
                              std::max(config->DummyBotRatio, 0.0f)};
    // The caller divides by the sum, so an all-zero setting is replaced by one with a positive
    // sum.
    if (ratios[0] + ratios[1] + ratios[2] <= 0) return {1, 0, 0};
    return ratios;
}

// Orders the larger remainder first and breaks a tie by the lower index, so that equal shares are
// rounded the same way each time.
int ObstacleArenaController::CompareBotStrengthRemainders(const BotStrengthRemainder& a,
                                                          const BotStrengthRemainder& b) {
    if (a.Value != b.Value) return a.Value > b.Value ? -1 : 1;
    return a.Index < b.Index ? -1 : a.Index > b.Index ? 1 : 0;
}

// Splits the bots by their shares so that the counts add up to `botCount`, by the largest
// remainder. For 5 bots and shares 2:1:1 the exact parts are 2.5, 1.25 and 1.25; rounding down
// gives 2, 1 and 1, and the bot left over goes to the largest remainder, giving 3, 1 and 1.
std::vector<RunnerPathBotStrength> ObstacleArenaController::CreateBotStrengthAssignments(int botCount) const {
    if (botCount <= 0) return {};
    const std::vector<float> ratios = GetBotStrengthRatios();
    const float sum = ratios[0] + ratios[1] + ratios[2];
    std::array<int, 3> counts{};
    std::array<BotStrengthRemainder, 3> remainders{};
    for (int s = 0; s < 3; ++s) {
        const float exact = ratios[static_cast<size_t>(s)] * static_cast<float>(botCount) / sum;
        counts[static_cast<size_t>(s)] = Math::FloorToInt(exact);
        remainders[static_cast<size_t>(s)] = {s, exact - static_cast<float>(counts[static_cast<size_t>(s)])};
    }
    std::ranges::sort(remainders, [](const BotStrengthRemainder& a, const BotStrengthRemainder& b) {
        return CompareBotStrengthRemainders(a, b) < 0;
    });
    // Hands out what rounding down left over, one to each strength in the order of the remainders.
    // It would start over after the third.
    for (int given = counts[0] + counts[1] + counts[2], k = 0; given < botCount; ++given, k = (k + 1) % 3)
        ++counts[static_cast<size_t>(remainders[static_cast<size_t>(k)].Index)];

    std::vector<RunnerPathBotStrength> assignments;
    assignments.reserve(static_cast<size_t>(botCount));
    // The index becomes the enumerator by a cast, so RunnerPathBotStrength must keep the order of
    // the ratios.
    for (int s = 0; s < 3; ++s)
        assignments.insert(assignments.end(), static_cast<size_t>(counts[static_cast<size_t>(s)]),
                           static_cast<RunnerPathBotStrength>(s));
    // The list is grouped by strength at this point, and lanes follow the bot's index; without the
    // shuffle the same places would go to the same strengths.
    ShuffleBotStrengthAssignments(assignments);
    return assignments;
}

// Shuffles in place from the back: position k - 1 is swapped with one from 0 to k - 1, itself
// included. Lists of none or one are left alone.
void ObstacleArenaController::ShuffleBotStrengthAssignments(std::vector<RunnerPathBotStrength>& assignments) {
    for (int k = static_cast<int>(assignments.size()); k >= 2; --k)
        std::swap(assignments[static_cast<size_t>(k - 1)],
                  assignments[static_cast<size_t>(Engine::Random::Range(0, k))]);
}

// Drops the active bots from the same height and speed as the player. Bots that TryStartBots did
// not wake are passed over.
void ObstacleArenaController::BeginAirDrop() {
    for (const auto& bot : ObstacleArenaBotPathKinematics)
        if (bot && bot->IsEnabled())
            bot->BeginAirDrop(AirDropSpawnHeight, AirDropFallSpeed, AirDropParachuteOutroShortTrigger);
}

// Updates the bots for one frame and carries out a clearing that was asked for meanwhile.
void ObstacleArenaController::TryUpdateBots(float deltaTime, RunnerMode runnerMode, bool isTestMode, Engine::Camera*) {
    if (runnerMode != RunnerMode::ObstacleArena || isTestMode) return;
    const float playerZ = GameController->CharacterPathKinematics->WorldSpacePosition.z;
    const Ref<CameraFollowPlayer> camera = GameController->CameraFollowPlayer;
    // While this is above zero, ClearBots only notes the request, so the list keeps its elements
    // during the loop.
    ++_walkingBots;
    for (const auto& bot : ObstacleArenaBotPathKinematics) {
        if (!bot) continue;
        // Scheduled eliminations are looked at for inactive bots too. Whether the bot is enabled
        // is asked afterwards, so a change made by this call takes effect in the same frame.
        bot->TryUpdateScheduledElimination(GameTime::Time(), playerZ);
        if (bot->IsEnabled()) bot->OnUpdate(deltaTime, camera);
    }
    --_walkingBots;
    // The counter must be back at zero before this call, or ClearBots would put the request off
    // again.
    if (_clearRequested && _walkingBots == 0) ClearBots();
}

void ObstacleArenaController::SetBotsActive(bool active) {
    for (const auto& bot : ObstacleArenaBotPathKinematics)
        if (bot) bot->SetActive(active);
}

// Eliminations

int ObstacleArenaController::PendingScheduledEliminationCount() const {
    return CountPendingScheduledEliminations();
}

// Counts the bots that are marked but not yet out. The elimination timer subtracts them, and the
// end of a stage waits for them.
int ObstacleArenaController::CountPendingScheduledEliminations() const {
    const int n = std::min(NumberOfBots, static_cast<int>(ObstacleArenaBotPathKinematics.size()));
    int pending = 0;
    for (int i = 0; i < n; ++i) {
        const auto& bot = ObstacleArenaBotPathKinematics[static_cast<size_t>(i)];
        if (bot && bot->HasPendingScheduledElimination()) ++pending;
    }
    return pending;
}

// Fills the list with the indices 0 to botCount - 1 in random order. Each position is swapped with
// itself or a later one, so every index stays in the list once; a count of zero leaves it empty.
void ObstacleArenaController::PrepareRandomBotIndices(int botCount) {
    RandomCrashBotIndices.clear();
    for (int i = 0; i < botCount; ++i) RandomCrashBotIndices.push_back(i);
    for (int k = 0; k < botCount; ++k)
        std::swap(RandomCrashBotIndices[static_cast<size_t>(k)],
                  RandomCrashBotIndices[static_cast<size_t>(Engine::Random::Range(k, botCount))]);
}

// Looks up a bot through the shuffled order. Null means an index out of range or an empty slot, so
// callers check before using it.
Brisklane::ObstacleArenaBotPathKinematics* ObstacleArenaController::GetBotAtRandomizedIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(RandomCrashBotIndices.size())) return nullptr;
    const int bot = RandomCrashBotIndices[static_cast<size_t>(index)];
    if (bot < 0 || bot >= static_cast<int>(ObstacleArenaBotPathKinematics.size())) return nullptr;
    return ObstacleArenaBotPathKinematics[static_cast<size_t>(bot)].Get();
}

// Shuffles the indices and takes the first bot that may be marked, so each bot is tried at most
// once and none is favoured by its place. On failure `bot` is null, not the last one tried.
bool ObstacleArenaController::TryGetNextBotForScheduledElimination(Brisklane::ObstacleArenaBotPathKinematics*& bot) {
    const int n = std::min(NumberOfBots, static_cast<int>(ObstacleArenaBotPathKinematics.size()));
    PrepareRandomBotIndices(n);
    for (int i = 0; i < n; ++i) {
        bot = GetBotAtRandomizedIndex(i);
        if (bot && bot->CanBeMarkedForScheduledElimination()) return true;
    }
    bot = nullptr;
    return false;
}

// The same search with a weaker condition, for when no bot can be marked: it accepts one that may
// be made to crash at once.
bool ObstacleArenaController::TryGetFallbackBotForScheduledElimination(
    Brisklane::ObstacleArenaBotPathKinematics*& bot) {
    const int n = std::min(NumberOfBots, static_cast<int>(ObstacleArenaBotPathKinematics.size()));
    PrepareRandomBotIndices(n);
    for (int i = 0; i < n; ++i) {
        bot = GetBotAtRandomizedIndex(i);
        if (bot && bot->CanBeForcedForScheduledElimination()) return true;
    }
    bot = nullptr;
    return false;
}

const std::vector<Ref<Brisklane::ObstacleArenaBotPathKinematics>>& ObstacleArenaController::BotPathKinematics() const {
    return ObstacleArenaBotPathKinematics;
}

// Events of the bots

void ObstacleArenaController::HandleBotCrashed() {
    BotCrashed.Raise();
}

// Gives a bot a random transport once it has landed, if the arena allows them. A missing
// character, transport or animation leaves it on foot.
void ObstacleArenaController::HandleBotAirDropFinished(Brisklane::ObstacleArenaBotPathKinematics* bot) {
    if (!bot || !ObstacleArenaManager || !ObstacleArenaManager->CanUseTransports()) return;
    const auto& bots = ObstacleArenaBotPathKinematics;
    const auto found = std::ranges::find_if(bots, [bot](const auto& each) { return each.Get() == bot; });
    if (found == bots.end()) return;
    // The position in the kinematics list is also that of the character, as LoadBots fills both in
    // step.
    const auto& character = BotInstances.at(static_cast<size_t>(found - bots.begin()));
    const TransportData* transport = ObstacleArenaManager->GetRandomBotTransport();
    if (!character || !transport || !character->MainCharacterAnimationController) return;
    EquipBotTransport(*character->MainCharacterAnimationController, *transport);
}

// Sets the skin, tells the animation which transport is selected and then mounts it without a
// transition.
void ObstacleArenaController::EquipBotTransport(Brisklane::MainCharacterAnimationController& animation,
                                                const TransportData& transport) {
    const TransportType type = transport.TransportType;
    // Missing props skip the skin alone; the transport is still selected and mounted.
    if (const auto& props = animation.CharacterPropsController) props->TrySetSkin(&transport, false);
    animation.SetHasSelectedTransport(type != TransportType::None);
    animation.SetSelectedTransport(type);
    switch (type) {
    case TransportType::Skate: animation.StartSkateboardingImmediately(); break;
    case TransportType::Bicycle: animation.AttachBicycleImmediately(); break;
    default: break;
    }
}

} // namespace Korvalen::Brisklane
