#pragma once

#include "foundation/json/JsonRecord.h"

#include <utility>

namespace Korvalen::Brisklane::Config {

/// The chance of each special side world. The values should add up to 1.
struct SpecialWorldFrequencyConfig {
    float MedievalWorld = 0;
    float WildWestWorld = 0;
    float CandyWorld = 0;
    float WaterParkWorld = 0;
    float SantaWorld = 0;
    float OlympicWorld = 0;
    float WackyPlanet = 0;
    float FuturisticWorld = 0;
    float SkateWorld = 0;
    float FlyingWorld = 0;
    float UnderwaterWorld = 0;
    float AncientWorld = 0;
    float SpaceWorld = 0;
    float VeniceWorld = 0;

    /// Every world's name with its chance, in the order above.
    std::vector<std::pair<std::string, float>> Probabilities() const;

    JSON_RECORD(SpecialWorldFrequencyConfig);
};

/// A fixed sequence of level blocks; no feature reads it.
struct PredeterminedLevelBlocksConfig {
    Json::List<std::string> LevelBlocks;
    int RunIndexForPredeterminedLevelBlocks = 0;

    JSON_RECORD(PredeterminedLevelBlocksConfig);
};

/// A paid choice of the start world; no feature reads it.
struct StartWorldSelectionConfig {
    bool Enabled = false;
    int Price = 0;

    JSON_RECORD(StartWorldSelectionConfig);
};

/// The speed from which the boss fight may appear, by the player's difficulty class.
struct BossFightSpawnConfig {
    int LowRequiredSpeed = 0;
    int MediumRequiredSpeed = 0;
    int HighRequiredSpeed = 0;

    JSON_RECORD(BossFightSpawnConfig);
};

/// One currency reward of the boss fight.
struct BossReward {
    Json::Text CurrencyId;
    int Amount = 0;

    JSON_RECORD(BossReward);
};

/// What the boss fight pays.
struct BossFightRewards {
    Json::List<BossReward> WinRewards;
    Json::List<BossReward> LoseRewards;

    JSON_RECORD(BossFightRewards);
};

/// What one star level of the robber chase pays. The list has exactly three.
struct CoonFightLoot {
    int GoldBars = 0;
    int Dynamite = 0;
    int Diamond = 0;

    JSON_RECORD(CoonFightLoot);
};

} // namespace Korvalen::Brisklane::Config
