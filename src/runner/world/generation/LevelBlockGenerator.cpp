/*
 * Holds the separate rules on which blocks may be laid, when a world may be left and when an
 * entrance to a rare or special world may open. They read the run's state, the configuration and
 * the universe through _game, so Initialize must come before any of these questions. Entrances and
 * special segments combine fixed conditions with random draws, so asking twice can give two
 * answers. The rare worlds share one test, IsRareWorldDue, which leaves the choice of whose turn
 * it is to the RareEventSelector.
 */
#include "runner/world/generation/LevelBlockGenerator.h"

#include "data/run/RunnerConfiguration.h"
#include "events/RunEvents.h"
#include "events/RunnerReskinManager.h"
#include "foundation/util/StaticRandom.h"
#include "runner/GameController.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/tutorial/RunTutorials.h"
#include "runner/world/UniverseConfig.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/blocks/LevelBlockEntry.h"
#include "runner/world/bossfight/BossFightController.h"
#include "runner/world/generation/RareEventSelector.h"

namespace Korvalen::Brisklane {

namespace {

constexpr std::string_view SpecialSegmentPrefix = "Orrin1_";
// The closing underscore keeps the tags apart: "_F_" is not found in a name that holds "_FW_".
constexpr std::string_view FootballTag = "_F_";
constexpr std::string_view FireworkTag = "_FW_";
constexpr std::string_view TrashTag = "_TRSH_";

bool Happens(float probability) {
    return StaticRandom::NextFloat() < probability;
}

// A stage without a block entry counts as having no transitions.
bool HasTransitions(const WorldStage& stage, TransitionType type) {
    return stage.LevelBlock() && !stage.LevelBlock()->GetTransitionLevelBlockList(type).IsEmpty();
}

} // namespace

RunnerStateData& LevelBlockGenerator::Run() const {
    return *_game->RunnerStateData;
}

const RunnerConfiguration& LevelBlockGenerator::Configuration() const {
    return *_game->RunnerConfiguration;
}

UniverseConfig& LevelBlockGenerator::Universe() const {
    return Need(_game->UniverseConfig);
}

bool LevelBlockGenerator::IsRareWorldDue(float minimumSpeed, RareEventSelector& selector,
                                         const WorldConfig* world) const {
    // The cheap tests come first, so the selector is asked only when the runner is fast enough and
    // the toss has gone the right way.
    return _game->CharacterPathKinematics->RunningSpeed >= minimumSpeed && !RareEventSelector::RandomTrueOrFalse() &&
           selector.RareEventReadyToSpawn(Run(), Configuration(), world);
}

// The prefix's last underscore may also be the tag's first: "Orrin1_F_3" has both the prefix and
// "_F_". Without the prefix a tag means nothing.
bool SpecialSegmentLevelBlockGenerator::HasTag(const LevelBlockWithLane& block, std::string_view tag) {
    return block.Name.starts_with(SpecialSegmentPrefix) && block.Name.find(tag) != std::string::npos;
}

bool SpecialSegmentLevelBlockGenerator::IsSpecialSegment(const LevelBlockWithLane& block) {
    return HasTag(block, FootballTag) || HasTag(block, FireworkTag) || HasTag(block, TrashTag);
}

// Ordinary blocks pass without a draw, and before the builder tutorial is done no special segment
// does. A running event lets its segments through without a draw; otherwise each call draws
// afresh, so a block refused now may pass next time.
bool SpecialSegmentLevelBlockGenerator::IsLevelBlockValid(const LevelBlockWithLane& block) {
    if (!IsSpecialSegment(block)) return true;
    if (!Run().IsBuilderTutorialDone) return false;

    const SpecialSegmentWorldConfiguration& chances = Configuration().SpecialSegmentWorldConfig;
    RunEvents& events = *_game->RunEvents;
    if (HasTag(block, FootballTag)) {
        return events.IsSummerSportsActive() || events.IsSportsLeagueActive() ||
               RunnerReskinManager::EnableMiniWorldFootballReskin() ||
               Happens(chances.FootballSegmentsSpawnProbability);
    }
    if (HasTag(block, FireworkTag)) return Happens(chances.FireworkSegmentsSpawnProbability);
    // Only the trash tag is left here, since IsSpecialSegment has already excluded names with none
    // of the three.
    return events.IsRestoreThePlanetActive() || Happens(chances.TrashSegmentsSpawnProbability);
}

bool BossFightLevelBlockGenerator::CanSpawnBossFightEntrance(const WorldStage& stage, RareEventSelector& selector,
                                                             const WorldConfig* world) {
    if (Run().CurrentSegmentId.empty() || _game->RunnerTutorialController->IsTutorialInProgress) return false;
    if (!HasTransitions(stage, TransitionType::BossFightWorld)) return false;
    // The debug switch skips speed, toss and turn, but still needs a transition block in the stage
    // and allows no second rare world in the run.
    if (GameController::Switches().BossFightDebug && !Run().WasInRareWorld) return true;
    return IsRareWorldDue(Configuration().BossFight.SpawnConfig().MinimumRequiredSpeed, selector, world);
}

// Answering true also tells the BossFightController that the fight is about to end, so this is not
// a plain query: ask only when the exit will be taken.
bool BossFightLevelBlockGenerator::CanExitWorld(const WorldConfig* world, bool lastStageSpawned,
                                                bool lastLevelBlockInStageSpawned) {
    if (world != Universe().BossFightWorld || !IsFightOver(lastStageSpawned, lastLevelBlockInStageSpawned))
        return false;
    _game->BossFightController->WillEndBossFightSequence();
    return true;
}

// The order of the tests matters. A won plane stage ends the fight at once; otherwise the plane
// stage runs to the last block of the last stage, and the jetpack is not considered. Outside the
// plane stage a jetpack flight ends it. The truck stage ends it at the last block of a stage that
// is not the last one.
bool BossFightLevelBlockGenerator::IsFightOver(bool lastStageSpawned, bool lastLevelBlockInStageSpawned) const {
    const BossFightData& fight = Run().BossFightData;
    if (fight.DidWinPlaneStage) return true;
    if (fight.CurrentStage == BossFightStage::Plane) return lastStageSpawned && lastLevelBlockInStageSpawned;
    if (_game->CharacterPathKinematics->IsInJetPack()) return true;
    return fight.CurrentStage == BossFightStage::Truck && lastLevelBlockInStageSpawned && !lastStageSpawned;
}

// The plane stage does not wait for the last block of the current stage, so
// lastLevelBlockInStageSpawned plays no part.
bool BossFightLevelBlockGenerator::CanGoToNextStage(const WorldConfig* world, bool lastLevelBlockInStageSpawned) {
    return world == Universe().BossFightWorld && Run().BossFightData.CurrentStage == BossFightStage::Plane;
}

// Null while no fight stage is set, which lets the factory fall back to the main world.
WorldConfig* BossFightLevelBlockGenerator::GetJetPackStage() {
    return Run().BossFightData.CurrentStage ? Universe().BossFightWorld : nullptr;
}

bool RaccoonChaseLevelBlockGenerator::CanSpawnRaccoonChaseEntrance(const WorldStage& stage, RareEventSelector& selector,
                                                                   const WorldConfig* world) {
    if (!HasTransitions(stage, TransitionType::CoonChaseWorld)) return false;
    // The debug switch replaces speed, toss and turn, but not the need for a transition block
    // checked above.
    return GameController::Switches().CoonChaseDebug || IsRareWorldDue(MinimumRequiredSpeed, selector, world);
}

// Being in the last stage is enough here; its last block need not have been spawned.
bool RaccoonChaseLevelBlockGenerator::CanExitWorld(const WorldConfig* world, bool lastStageSpawned,
                                                   bool lastLevelBlockInStageSpawned) {
    return lastStageSpawned && world == Universe().RacoonChaseWorld;
}

// Unlike the rare worlds, this asks for neither a speed nor a turn, just one draw against the
// configured chance.
bool SpecialSideWorldLevelBlockGenerator::CanSpawnSpecialWorldEntrance() {
    if (Universe().SpecialWorlds.empty()) return false;
    if (GameController::Switches().BossFightDebug || _game->RunnerTutorialController->IsTutorialInProgress)
        return false;
    return StaticRandom::NextFloat() <= Configuration().SpecialWorldEntranceSpawnChance;
}

bool SpecialSideWorldLevelBlockGenerator::CanExitWorld(const WorldConfig* world, bool lastStageSpawned,
                                                       bool lastLevelBlockInStageSpawned) {
    // The count serves as a yes or no: any match means that the world is a special one.
    return lastLevelBlockInStageSpawned && std::ranges::count(Universe().SpecialWorlds, world);
}

bool SideWorldLevelBlockGenerator::CanExitWorld(const WorldConfig* world, bool lastStageSpawned,
                                                bool lastLevelBlockInStageSpawned) {
    // The main world is excluded by itself, so it is not left by this rule even if it is listed
    // among the side worlds.
    return lastLevelBlockInStageSpawned && world != Universe().MainWorld &&
           std::ranges::count(Universe().SideWorlds, world);
}

} // namespace Korvalen::Brisklane
