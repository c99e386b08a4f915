/*
 * Lets content fill in stages, and ties a stage's block to the building of its world. Reading or
 * setting a block first has the world, if the stage has one, build its blocks. ApplyTo lays a
 * stage's own fog and horizon over a copy of the world's environment.
 */
#include "runner/world/WorldStage.h"

#include "engine/assets/Describe.h"
#include "engine/render/Material.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/blocks/LevelBlockEntry.h"

namespace Korvalen::Brisklane {

DESCRIBE(StageEnvironmentOverrideConfig) {
    FIELD(OverrideEnvironmentConfig);
    FIELD(NearFogColor);
    FIELD(FogStartDistance);
    FIELD(FirstFogEndDistance);
    FIELD(SecondFogEndDistance);
    FIELD(HorizonElements);
}

DESCRIBE(WorldStage) {
    FIELD(PlayerSpeed);
    FIELD(NumberOfLevels);
    // Goes through the accessors, so that content which sets a block follows the same order of
    // building as code does.
    type.Property("LevelBlock", &WorldStage::LevelBlock, &WorldStage::SetLevelBlock);
    FIELD(Blocks);
    FIELD(StageRoadMaterial);
    FIELD(EnvironmentConfigOverride);
    type.Shorthand({"PlayerSpeed", "Blocks", "NumberOfLevels"});
}

DESCRIBE(ContinueWorldStage, WorldStage) {
    FIELD(AppearInLevelBlocks);
    FIELD(AppearInStages);
}

LevelBlockEntry* WorldStage::LevelBlock() const {
    if (_world) _world->BuildBlocks();
    return _levelBlock;
}

void WorldStage::SetLevelBlock(LevelBlockEntry* entry) {
    // Built first, so that the world's own blocks never come to replace this one.
    if (_world) _world->BuildBlocks();
    _levelBlock = entry;
}

void StageEnvironmentOverrideConfig::ApplyTo(const EnvironmentConfig& source, EnvironmentConfig& destination) const {
    // The whole copy comes first, or it would undo the values below. OverrideEnvironmentConfig is
    // not read here: whether to override is the caller's choice.
    destination = source;
    destination.NearFogColor = NearFogColor;
    destination.FogStartDistance = FogStartDistance;
    destination.FirstFogEndDistance = FirstFogEndDistance;
    destination.SecondFogEndDistance = SecondFogEndDistance;
    if (!HorizonElements.empty()) destination.HorizonElements = HorizonElements;
}

} // namespace Korvalen::Brisklane
