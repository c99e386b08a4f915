/*
 * Describes the universe and two assets it draws on to the content loader, and answers which world
 * stands behind a yard, a mode or a track. `OnLoaded` derives the skate and surf members from the
 * special worlds, so they hold their defaults until it has run. The lookups hand out pointers to
 * the worlds that content has set, and null where a mode's world is unset. Two of them gather
 * worlds into a new list at each call.
 */
#include "runner/world/UniverseConfig.h"

#include "engine/assets/Describe.h"
#include "engine/core/Static.h"
#include "events/RunnerReskinManager.h"
#include "runner/world/CheckpointConfig.h"
#include "runner/world/SideWorldSpawnConfig.h"
#include "runner/world/TrackCheck.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/controllers/DefaultWorldController.h"

namespace Korvalen::Brisklane {

namespace {

// These two yard indices lead to the worlds of modes, so `GetWorldByIndex` answers them before it
// looks into `SideWorlds`.
constexpr int RaceYardIndex = 10;
constexpr int ObstacleArenaYardIndex = 11;

struct Cache {
    UniverseConfig* CachedUniverseConfig = nullptr;
};

} // namespace

DESCRIBE(CheckpointConfig, Engine::Asset) {
    FIELD(CheckpointPositions);
    FIELD(PreTutorialSpawnPosition);
    REQUIRED(RepeatableSpawnPosition);
    REQUIRED(CheckpointRewards);
}

DESCRIBE(SideWorldSpawnPointWithRange) {
    FIELD(StartSpawn);
    FIELD(EndSpawn);
    FIELD(SpawnChance);
    type.Shorthand({"StartSpawn", "EndSpawn", "SpawnChance"});
}

DESCRIBE(SideWorldSpawnConfig, Engine::Asset) {
    FIELD(SideWorldsSpawnPoints);
    FIELD(RepetableSideWorldSpawnPoint);
}

DESCRIBE(UniverseConfig, Engine::Asset) {
    REQUIRED(MainWorld);
    REQUIRED(CheckpointConfig);
    REQUIRED(TurnsConfig);
    FIELD(SideWorlds);
    FIELD(SpecialWorlds);
    FIELD(RacoonChaseWorld);
    FIELD(BossFightWorld);
    FIELD(RaceWorld);
    FIELD(TimeTrialWorld);
    FIELD(SurvivalWorld);
    FIELD(FloorIsLavaWorld);
    FIELD(ExtractionModeWorld);
    FIELD(ObstacleArenaWorld);
    FIELD(ObstacleArenaEasyWorld);
    FIELD(LastWorldSpawnChance);
    type.Check(&TrackCheck::Universe);
}

UniverseConfig* UniverseConfig::GetLevelBlockEditorUniverseIfExists(UniverseConfig* universe) {
    // A reference into the cache, so that the assignment below is kept for later calls. A null
    // that is handed in first does not count: the slot stays open for the next call.
    UniverseConfig*& cached = Engine::Static<Cache>().CachedUniverseConfig;
    if (!cached) cached = universe;
    return cached;
}

void UniverseConfig::OnLoaded() {
    for (WorldConfig* world : SpecialWorlds) {
        if (!world) continue;
        // Of several skate worlds the last in the list is kept. For surf there is just the flag.
        if (world->BoardingWorldType == BoardingWorldType::Skate) SkateWorldConfig = world;
        if (world->BoardingWorldType == BoardingWorldType::Surf) IsSurfWorldActive = true;
    }
    IsSkateWorldActive = SkateWorldConfig != nullptr;
}

WorldConfig* UniverseConfig::GetWorldByIndex(int index) const {
    // The main world answers for a negative index. Yards 10 and 11 may give null, when their mode
    // is unset, whereas an index past the side worlds throws. Yard 3 gives `SideWorlds[3]`.
    if (index < 0) return MainWorld;
    if (index == RaceYardIndex) return RaceWorld;
    if (index == ObstacleArenaYardIndex) return ObstacleArenaWorld;

    const int entry = index < RaceYardIndex ? index : index - 1;
    if (entry >= std::ssize(SideWorlds)) throw Engine::OutOfRangeError("There is no world for yard {}", index);
    return SideWorlds[entry];
}

bool UniverseConfig::IsObstacleArenaWorld(const WorldConfig* world) const {
    // Unset worlds are null as well, so without the first test a null `world` would match one of
    // them.
    return world && (world == ObstacleArenaWorld || world == ObstacleArenaEasyWorld);
}

std::vector<WorldConfig*> UniverseConfig::SecondaryWorlds() const {
    // Both lists are taken over as they are; the test for null below covers the single worlds.
    std::vector<WorldConfig*> worlds = SideWorlds;
    worlds.insert(worlds.end(), SpecialWorlds.begin(), SpecialWorlds.end());
    for (WorldConfig* world : {RacoonChaseWorld, BossFightWorld, RaceWorld, TimeTrialWorld, SurvivalWorld,
                               FloorIsLavaWorld, ExtractionModeWorld, ObstacleArenaWorld, ObstacleArenaEasyWorld}) {
        if (world) worlds.push_back(world);
    }
    return worlds;
}

std::vector<WorldConfig*> UniverseConfig::FixedTrackWorlds() const {
    std::vector<WorldConfig*> worlds;
    for (WorldConfig* world : {RaceWorld, TimeTrialWorld, SurvivalWorld, ExtractionModeWorld}) {
        if (world) worlds.push_back(world);
    }
    return worlds;
}

WorldConfig* UniverseConfig::SideWorldOf(int customizationIndex) const {
    // Reads the list directly, without the two mode yards, and answers null past its end where
    // `GetWorldByIndex` throws.
    return customizationIndex < std::ssize(SideWorlds) ? SideWorlds[customizationIndex] : nullptr;
}

void UniverseConfig::YardShown(WorldConfig& world, bool shown) const {
    if (!world.DefaultWorldController) return;
    if (shown)
        world.DefaultWorldController->OnYardLoad();
    else
        world.DefaultWorldController->OnYardUnLoad();
}

Engine::Material* UniverseConfig::SportsRoadMaterial(const WorldConfig& world) const {
    // Null outside the sports reskins, and also during them for a world that sets no such
    // material.
    return RunnerReskinManager::ShouldShowSportsGameplayReskins() ? world.SummerSportsRoadMaterial : nullptr;
}

} // namespace Korvalen::Brisklane
