#pragma once

#include "engine/assets/Assets.h"
#include "meta/collection/yard/YardWorlds.h"

namespace Korvalen::Brisklane {

class CheckpointConfig;
class SideWorldSpawnConfig;
class WorldConfig;

/// Every world of the game. The worlds of rare events and modes may be unset.
class UniverseConfig : public Engine::Asset, public YardWorlds {
public:
    WorldConfig* MainWorld = nullptr;
    Brisklane::CheckpointConfig* CheckpointConfig = nullptr;
    /// Each run draws one.
    std::vector<SideWorldSpawnConfig*> TurnsConfig;
    /// The worlds of the yards; see `GetWorldByIndex`. The main world may be among them, but no subway leads there.
    std::vector<WorldConfig*> SideWorlds;
    std::vector<WorldConfig*> SpecialWorlds;
    WorldConfig* RacoonChaseWorld = nullptr;
    WorldConfig* BossFightWorld = nullptr;
    WorldConfig* RaceWorld = nullptr;
    WorldConfig* TimeTrialWorld = nullptr;
    WorldConfig* SurvivalWorld = nullptr;
    WorldConfig* FloorIsLavaWorld = nullptr;
    WorldConfig* ExtractionModeWorld = nullptr;
    WorldConfig* ObstacleArenaWorld = nullptr;
    WorldConfig* ObstacleArenaEasyWorld = nullptr;
    /// The chance that a subway leads back to the start world, by the number of side worlds on offer.
    std::vector<float> LastWorldSpawnChance{1, 0.6f, 0.5f, 0.45f, 0.4f, 0.35f, 0.35f, 0.35f};

    // Derived from the special worlds
    bool IsSkateWorldActive = false;
    bool IsSurfWorldActive = false;
    WorldConfig* SkateWorldConfig = nullptr;

    /// The first universe that is handed in is the answer from then on.
    static UniverseConfig* GetLevelBlockEditorUniverseIfExists(UniverseConfig* universe);

    void OnLoaded() override;
    /// The world of a yard's customisation index.
    WorldConfig* GetWorldByIndex(int index) const;
    bool IsObstacleArenaWorld(const WorldConfig* world) const;
    /// The side and special worlds, and those of rare events and modes that are set.
    std::vector<WorldConfig*> SecondaryWorlds() const;
    /// The worlds of the modes that run one track of stages, and show its progress, in blocks; those that are set.
    std::vector<WorldConfig*> FixedTrackWorlds() const;

    WorldConfig* SideWorldOf(int customizationIndex) const override;
    void YardShown(WorldConfig& world, bool shown) const override;
    Engine::Material* SportsRoadMaterial(const WorldConfig& world) const override;
};

} // namespace Korvalen::Brisklane
