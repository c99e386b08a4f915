/*
 * Builds the runner's tuning from the backend's configuration, with defaults beneath it. The
 * constructor fills the starting configuration; ParseBackendConfiguration copies it, lets the
 * helpers overlay what the backend sent, and returns the copy. The helpers differ in what a
 * missing value means: some leave the copied value, some lead back to a default, and one empties
 * the setting.
 */
#include "runner/session/RunnerConfigurationManager.h"

#include "backend/config/BackendConfigurationManager.h"
#include "config/GameBackendConfiguration.h"
#include "data/common/DefaultGridConfig.h"
#include "data/modes/RaceRewardConfig.h"
#include "engine/core/Log.h"
#include "foundation/util/OutsideValues.h"
#include "player/currency/BrskCurrencyManager.h"
#include "runner/world/UniverseConfig.h"

namespace Korvalen::Brisklane {

namespace {

constexpr std::size_t RewardTiers = 3;
constexpr float DefaultBombDamage = 4.94f;
constexpr float DefaultSpecialWorldEntranceSpawnChance = 0.5f;

/// A list with any unusable entry is ignored as a whole.
void ParseBossFightPlaneRewards(const Json::List<Config::BossReward>& list, std::vector<CheckpointReward>& rewards,
                                std::string_view key) {
    if (!list) return;
    // Entries gather in a local list, so when the third of three is refused, `rewards` still holds
    // what it had, not the first two.
    std::vector<CheckpointReward> parsed;
    try {
        for (const Config::BossReward& entry : *list) {
            const std::string currencyId = entry.CurrencyId.value_or("");
            Enterprise::Outside::Known(BrskCurrencyManager::IsValidCurrency(currencyId), "The currency", currencyId);
            if (entry.Amount == 0) throw Enterprise::Outside::RefusedError("A reward of \"{}\" pays none", currencyId);
            parsed.push_back({1, entry.Amount, BrskCurrencyManager::CurrencyById(currencyId).CurrencyType});
        }
    } catch (const Enterprise::Outside::RefusedError& refused) {
        // The refusal is reported and ends here, so a bad win list still lets the lose list and
        // the rest of the game config through.
        Enterprise::Outside::Refuse(fmt::format(R"(The boss fight's rewards ("ext"."gE"."bFR"."{}"))", key), refused);
        return;
    }
    rewards = std::move(parsed);
}

void ParseGameConfig(const Config::Game* game, RunnerConfiguration& tuning) {
    // These two are set even when `game` is null, so a value from an earlier parse doesn't linger
    // in the copy. The segment, difficulty and reward settings aren't preset; without `game` they
    // keep what was copied.
    tuning.BossFight.BombDamage = DefaultBombDamage;
    tuning.SpecialWorldEntranceSpawnChance = DefaultSpecialWorldEntranceSpawnChance;
    if (!game) return;

    tuning.SpecialSegmentWorldConfig = {game->FootballSegmentsSpawnProbability, game->FireworkSegmentsSpawnProbability,
                                        game->TrashSegmentsSpawnProbability};
    if (const auto& speeds = game->BossFightSpawnConfig) {
        tuning.BossFight.SetBossFightDifficulties(speeds->LowRequiredSpeed, speeds->MediumRequiredSpeed,
                                                  speeds->HighRequiredSpeed);
    }
    if (const auto& rewards = game->BossFightRewards) {
        ParseBossFightPlaneRewards(rewards->WinRewards, tuning.BossFight.BossFightWinPlaneRewards, "win");
        ParseBossFightPlaneRewards(rewards->LoseRewards, tuning.BossFight.BossFightLosePlaneRewards, "lose");
    }
    // Zero counts as not sent: a damage of 0 leaves 4.94 in place, while 6 replaces it. The spawn
    // chance below works the same way, so 0 gives 0.5.
    if (game->BossFightBombDamage != 0) tuning.BossFight.BombDamage = game->BossFightBombDamage;
    if (game->SpecialWorldEntranceSpawnChance != 0)
        tuning.SpecialWorldEntranceSpawnChance = game->SpecialWorldEntranceSpawnChance;
}

std::map<std::string, float> ParseSpecialWorldProbability(const Config::ConfigKv* section) {
    std::map<std::string, float> probabilities;
    if (!section || !section->SpecialWorldFrequencyConfig) return probabilities;
    for (const auto& [world, probability] : section->SpecialWorldFrequencyConfig->Probabilities()) {
        // A world at 0 or below is left out of the map: 0.3 and 0 for two worlds give one entry.
        if (probability > 0) probabilities.emplace(world, probability);
    }
    return probabilities;
}

/// None unless there is one reward for each number of stars.
std::shared_ptr<RaccoonFightRewardConfig> ParseRacoonFightRewardConfig(const Json::List<Config::CoonFightLoot>& list) {
    if (!list) return nullptr;
    // Two or four entries are refused as a whole; the null result makes ParseBackendConfiguration
    // use the default rewards.
    if (list->size() != RewardTiers) {
        Engine::Log::Warning("Incorrect number of coon fight rewards!");
        return nullptr;
    }
    auto config = std::make_shared<RaccoonFightRewardConfig>();
    for (const auto& loot : *list) config->FightRewards.push_back({loot.GoldBars, loot.Dynamite, loot.Diamond});
    return config;
}

RaceReward ParseRaceReward(const Config::BackendRaceReward& entry) {
    RaceReward reward{.RacePoints = entry.RacePoints};
    const auto add = [&](const char* currencyId, int amount) {
        // Zero amounts add no reward: 50 gold bars, 2 diamonds and nothing else give a list of
        // two, gold bars first.
        if (amount != 0) reward.CurrencyRewards.push_back(std::make_shared<Reward>(currencyId, amount));
    };
    add(BrskCurrencyManager::GoldBarCurrencyId, entry.GoldBars);
    add(BrskCurrencyManager::DynamiteCurrencyId, entry.Dynamite);
    add(BrskCurrencyManager::DiamondCurrencyId, entry.Diamond);
    add(BrskCurrencyManager::VaultCurrencyId, entry.Vault);
    return reward;
}

/// None unless there is one reward for each place.
std::shared_ptr<RaceRewardConfig> ParseRaceRewardConfig(const Json::List<Config::BackendRaceReward>& list) {
    if (!list) return nullptr;
    if (list->size() != RewardTiers) {
        Engine::Log::Warning("Incorrect number of race rewards!");
        return nullptr;
    }
    auto config = std::make_shared<RaceRewardConfig>();
    for (const auto& entry : *list) config->RaceRewards.push_back(ParseRaceReward(entry));
    return config;
}

} // namespace

RunnerConfigurationManager::RunnerConfigurationManager(const DefaultGridConfig& defaults,
                                                       const UniverseConfig& universe)
    : ConfigurationManager(RunnerConfiguration{}), _defaults(defaults) {
    Configuration.RacoonFightRewardConfig = defaults.RaccoonFightRewardConfig;
    Configuration.RaceRewardConfig = defaults.RaceRewardConfig;
    Configuration.BotDifficultyConfig = defaults.BotDifficultyConfig;
    Configuration.CheckpointConfig = universe.CheckpointConfig;
}

RunnerConfiguration
RunnerConfigurationManager::ParseBackendConfiguration(const Config::GameBackendConfiguration& configuration) {
    // Until the backend configuration is ready, or without Ext, the current configuration comes
    // back unchanged.
    if (!BackendConfigurationManager->Ready() || !configuration.Ext) return Configuration;

    // Working on a copy keeps the settings no helper touches, such as the checkpoint and bot
    // difficulty configs from the constructor.
    RunnerConfiguration tuning = Configuration;
    ParseGameConfig(configuration.Ext->GameConfig.get(), tuning);
    // The map is replaced, not merged, so a missing section clears earlier probabilities.
    tuning.ProbabilityForWorld = ParseSpecialWorldProbability(configuration.ConfigKv.get());
    tuning.RareEventSpawnConfig = {};

    const auto fightRewards = ParseRacoonFightRewardConfig(configuration.Ext->CoonFightLoot);
    // The fallback is the default config, not the one in the copy, so a refused list also drops
    // rewards taken from an earlier parse.
    tuning.RacoonFightRewardConfig = fightRewards ? fightRewards : _defaults.RaccoonFightRewardConfig;
    const auto raceRewards = ParseRaceRewardConfig(configuration.Ext->BackendRaceRewards);
    tuning.RaceRewardConfig = raceRewards ? raceRewards : _defaults.RaceRewardConfig;
    return tuning;
}

} // namespace Korvalen::Brisklane
