#pragma once

#include "engine/assets/Assets.h"

namespace Korvalen::Brisklane {

/// A range of level blocks, both ends included, in which an entrance to another world may come.
struct SideWorldSpawnPointWithRange {
    int StartSpawn = 0;
    int EndSpawn = 0;
    /// Percent.
    float SpawnChance = 0;
};

/// One plan for the turns of a run.
class SideWorldSpawnConfig : public Engine::Asset {
public:
    std::vector<SideWorldSpawnPointWithRange> SideWorldsSpawnPoints;
    /// Applies after those, counted from the last transition.
    SideWorldSpawnPointWithRange RepetableSideWorldSpawnPoint;
};

} // namespace Korvalen::Brisklane
