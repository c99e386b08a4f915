/*
 * Reads the records about worlds, boss fights and chase loot. The special worlds are driven by one
 * table of names and member pointers, which serves both the reading of the keys and the list of
 * chances, so the two cannot disagree on a name. The other records list their keys directly.
 */
#include "config/records/WorldRecords.h"

#include "foundation/json/OutsideForms.h"

namespace Korvalen::Brisklane::Config {

namespace {

/// A world's key in the document is also its name in the universe.
constexpr std::pair<std::string_view, float SpecialWorldFrequencyConfig::*> SpecialWorlds[] = {
    {"medievalworld", &SpecialWorldFrequencyConfig::MedievalWorld},
    {"wildwestworld", &SpecialWorldFrequencyConfig::WildWestWorld},
    {"candyworld", &SpecialWorldFrequencyConfig::CandyWorld},
    {"waterparkworld", &SpecialWorldFrequencyConfig::WaterParkWorld},
    {"santaworld", &SpecialWorldFrequencyConfig::SantaWorld},
    {"olympicworld", &SpecialWorldFrequencyConfig::OlympicWorld},
    {"wackyplanet", &SpecialWorldFrequencyConfig::WackyPlanet},
    {"futuristicworld", &SpecialWorldFrequencyConfig::FuturisticWorld},
    {"skateworld", &SpecialWorldFrequencyConfig::SkateWorld},
    {"flyingworld", &SpecialWorldFrequencyConfig::FlyingWorld},
    {"underwaterworld", &SpecialWorldFrequencyConfig::UnderwaterWorld},
    {"ancientworld", &SpecialWorldFrequencyConfig::AncientWorld},
    {"spaceworld", &SpecialWorldFrequencyConfig::SpaceWorld},
    {"veniceworld", &SpecialWorldFrequencyConfig::VeniceWorld},
};

} // namespace

JSON_KEYS(SpecialWorldFrequencyConfig) {
    // A new world needs its field and a row in the table: without the row its key is not read here
    // and its chance is missing from the list below. A world left out of the document gets a
    // chance of 0.
    for (const auto& [name, member] : SpecialWorlds) keys.AddAs<Json::IfAbsent<0>::Share>(name, member);
}

std::vector<std::pair<std::string, float>> SpecialWorldFrequencyConfig::Probabilities() const {
    std::vector<std::pair<std::string, float>> probabilities;
    // Worlds with a chance of 0 are listed too, and the chances are passed on as they were read,
    // not scaled to a sum of 1. The order is that of the table's rows.
    for (const auto& [name, member] : SpecialWorlds) probabilities.emplace_back(name, this->*member);
    return probabilities;
}

JSON_KEYS(PredeterminedLevelBlocksConfig) {
    keys.Add("lB", &PredeterminedLevelBlocksConfig::LevelBlocks);
    keys.AddAs<Json::Signed>("rI", &PredeterminedLevelBlocksConfig::RunIndexForPredeterminedLevelBlocks);
}

JSON_KEYS(StartWorldSelectionConfig) {
    keys.Add("e", &StartWorldSelectionConfig::Enabled);
    keys.AddAs<Json::Amount>("p", &StartWorldSelectionConfig::Price);
}

JSON_KEYS(BossFightSpawnConfig) {
    keys.AddAs<Json::Signed>("low", &BossFightSpawnConfig::LowRequiredSpeed);
    keys.AddAs<Json::Signed>("medium", &BossFightSpawnConfig::MediumRequiredSpeed);
    keys.AddAs<Json::Signed>("high", &BossFightSpawnConfig::HighRequiredSpeed);
}

// The currency is a value here, whereas the loot below has a fixed key for each currency.
JSON_KEYS(BossReward) {
    keys.Add("c", &BossReward::CurrencyId);
    keys.AddAs<Json::Amount>("a", &BossReward::Amount);
}

JSON_KEYS(BossFightRewards) {
    keys.Add("win", &BossFightRewards::WinRewards);
    keys.Add("lose", &BossFightRewards::LoseRewards);
}

JSON_KEYS(CoonFightLoot) {
    // A loot names what it pays, and pays none of what it leaves out.
    keys.AddAs<Json::IfAbsent<0>::Amount>("bar-gold", &CoonFightLoot::GoldBars);
    // A loot that sends only a "dynamite" of 5 pays 0 gold bars, 5 dynamite and 0 diamonds.
    keys.AddAs<Json::IfAbsent<0>::Amount>("dynamite", &CoonFightLoot::Dynamite);
    keys.AddAs<Json::IfAbsent<0>::Amount>("diamond", &CoonFightLoot::Diamond);
}

} // namespace Korvalen::Brisklane::Config
