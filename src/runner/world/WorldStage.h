#pragma once

#include "engine/assets/Node.h"
#include "runner/world/environment/EnvironmentConfig.h"

namespace Korvalen::Engine {
class Material;
}

namespace Korvalen::Brisklane {

class LevelBlockEntry;
class WorldConfig;

/// Fog and horizon of a stage that differ from its world's.
struct StageEnvironmentOverrideConfig {
    bool OverrideEnvironmentConfig = false;
    Color NearFogColor{0, 0, 1, 1};
    float FogStartDistance = 5;
    float FirstFogEndDistance = 40;
    float SecondFogEndDistance = 80;
    /// Empty keeps the world's.
    std::vector<EnvironmentConfig::HorizonElement> HorizonElements;

    void ApplyTo(const EnvironmentConfig& source, EnvironmentConfig& destination) const;
};

/// A stretch of level blocks at one speed. Stages belong to their world and are compared by address.
class WorldStage {
public:
    /// 0 keeps the speed the runner has.
    float PlayerSpeed = 0;
    int NumberOfLevels = 0;
    Engine::Material* StageRoadMaterial = nullptr;
    StageEnvironmentOverrideConfig EnvironmentConfigOverride;
    /// The layouts from which the world's kit builds `LevelBlock`.
    Engine::Node Blocks;

    /// None in a stage that the world does not have. The first stage of a world to be asked builds the blocks of all.
    LevelBlockEntry* LevelBlock() const;
    void SetLevelBlock(LevelBlockEntry* entry);

private:
    friend class WorldConfig;

    LevelBlockEntry* _levelBlock = nullptr;
    /// The world whose kit builds the blocks; none for a stage that no world holds.
    WorldConfig* _world = nullptr;
};

/// What replaces the next block when the runner continues after touching lava.
class ContinueWorldStage : public WorldStage {
public:
    std::vector<LevelBlockEntry*> AppearInLevelBlocks;
    /// The same by index into the world's `Stages`, for content.
    std::vector<int> AppearInStages;
};

} // namespace Korvalen::Brisklane
