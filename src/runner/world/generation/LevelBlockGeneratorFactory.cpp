/*
 * Puts one question to several rules and joins their answers: a block needs the consent of all,
 * while leaving a world or moving to the next stage needs just one in favour. GetTransitionType
 * instead tries the possible destinations in a fixed order and takes the first that applies.
 */
#include "runner/world/generation/LevelBlockGeneratorFactory.h"

#include "runner/GameController.h"
#include "runner/RunMode.h"
#include "runner/world/UniverseConfig.h"

namespace Korvalen::Brisklane {

// The order counts where the first answer wins, as in GetJetPackStage, and any_of stops at the
// first yes, so later rules are then not asked.
std::array<LevelBlockGenerator*, 5> LevelBlockGeneratorFactory::Generators() {
    return {&_specialSegment, &_bossFight, &_raccoonChase, &_specialSideWorld, &_sideWorld};
}

void LevelBlockGeneratorFactory::Initialize(GameController* game) {
    // Sets this object's own _game, which Run and Universe need here, before the members get
    // theirs.
    LevelBlockGenerator::Initialize(game);
    for (LevelBlockGenerator* generator : Generators()) generator->Initialize(game);
}

bool LevelBlockGeneratorFactory::IsLevelBlockValid(const LevelBlockWithLane& block) {
    return std::ranges::all_of(Generators(), [&](auto* generator) { return generator->IsLevelBlockValid(block); });
}

bool LevelBlockGeneratorFactory::CanExitWorld(const WorldConfig* world, bool lastStageSpawned,
                                              bool lastLevelBlockInStageSpawned) {
    return std::ranges::any_of(Generators(), [&](auto* generator) {
        return generator->CanExitWorld(world, lastStageSpawned, lastLevelBlockInStageSpawned);
    });
}

bool LevelBlockGeneratorFactory::CanGoToNextStage(const WorldConfig* world, bool lastLevelBlockInStageSpawned) {
    // The lock overrules even a generator that asks for the next stage.
    if (Run().LockWorldStageForRun) return false;
    const bool isAskedFor = std::ranges::any_of(Generators(), [&](auto* generator) {
        return generator->CanGoToNextStage(world, lastLevelBlockInStageSpawned);
    });
    // With no generator asking, the stage changes after its last block, but not on a fixed track.
    return isAskedFor || (lastLevelBlockInStageSpawned && !Run().RunMode->IsOnFixedTrack());
}

WorldConfig* LevelBlockGeneratorFactory::GetJetPackStage() {
    for (LevelBlockGenerator* generator : Generators()) {
        if (WorldConfig* world = generator->GetJetPackStage()) return world;
    }
    return Universe().MainWorld;
}

// The boss fight is tried before the chase, and both before a special side world. The checks draw
// random numbers, so call this once per decision; NormalSideWorld is the result when nothing else
// applies.
TransitionType LevelBlockGeneratorFactory::GetTransitionType(const WorldStage& stage, const UniverseConfig& universe) {
    using enum TransitionType;
    if (Run().RunMode->IsOnFixedTrack()) return FinishLine;
    if (GameController::Switches().NormalSideWorldDebug) return NormalSideWorld;
    if (_bossFight.CanSpawnBossFightEntrance(stage, RareEventSelector, universe.BossFightWorld)) return BossFightWorld;
    if (_raccoonChase.CanSpawnRaccoonChaseEntrance(stage, RareEventSelector, universe.RacoonChaseWorld))
        return CoonChaseWorld;
    return _specialSideWorld.CanSpawnSpecialWorldEntrance() ? SpecialSideWorld : NormalSideWorld;
}

} // namespace Korvalen::Brisklane
