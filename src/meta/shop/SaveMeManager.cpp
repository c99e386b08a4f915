#include "meta/shop/SaveMeManager.h"

#include "backend/config/BackendConfigurationManager.h"
#include "backend/persistence/IPreferences.h"
#include "config/GameBackendConfiguration.h"
#include "engine/core/math/Hash.h"
#include "engine/core/math/Random.h"
#include "flow/BrskGameStateManager.h"
#include "foundation/json/JsonSerializer.h"

namespace Korvalen::Brisklane {

namespace {

using Boosters = std::vector<PickupBoostType>;
using Frequencies = std::map<PickupBoostType, float>;

constexpr const char* CrashesKey = "NumberOfPreviousCrashes";
constexpr const char* TutorialKey = "ShouldShowSaveMeTutorial";
/// The older form of the day of the last several boosters: the local midnight after it.
constexpr const char* NextMultipleBoostersKey = "SaveMeManager.NextMultipleBoostersTime";
constexpr const char* MultipleBoostersDayKey = "SaveMeManager.MultipleBoostersDay";

std::optional<PickupBoostType> ParseBooster(std::string_view name) {
    try {
        return SaveMeBoostTypes::GetBoostType(name);
    } catch (const Engine::ArgumentError&) {
        return std::nullopt;
    }
}

/// None unless it names `size` different boosters.
std::optional<Boosters> ParseCombination(const std::vector<std::string>& names, int size) {
    if (std::ssize(names) != size) return std::nullopt;
    Boosters boosters;
    for (const std::string& name : names) {
        const auto booster = ParseBooster(name);
        if (!booster || std::ranges::count(boosters, *booster) > 0) return std::nullopt;
        boosters.push_back(*booster);
    }
    return boosters;
}

/// None unless it gives at least `minSize` different boosters a weight.
std::optional<Frequencies>
ParseFrequencies(const std::vector<Config::SaveMeBackendSingleBoosterFrequencyConfig>& entries, int minSize) {
    if (std::ssize(entries) < minSize) return std::nullopt;
    Frequencies frequencies;
    for (const auto& entry : entries) {
        const auto booster = ParseBooster(Json::OrEmpty(entry.Booster));
        if (!booster || entry.Weight <= 0 || !frequencies.emplace(*booster, entry.Weight).second) return std::nullopt;
    }
    return frequencies;
}

/// Any mistake in the section leaves all boosters off.
void ReadBoosters(const Config::SaveMeBackendBoostersConfig& section, const GlobalSaveMeConfig& rules,
                  SaveMeConfig& config) {
    config.DisableBoostersFreeText = section.DisableFreeText;
    const bool isComplete = section.MultipleBoostersCombination && section.FallbackMultipleBoostersCombination &&
                            section.SingleBoostersFrequency;
    if (!isComplete || (section.DisableMultipleBoosters && section.DisableSingleBooster)) return;

    std::optional<Boosters> combination = Boosters();
    std::optional<Boosters> fallback = Boosters();
    std::optional<Frequencies> frequencies = Frequencies();
    if (!section.DisableMultipleBoosters) {
        combination = ParseCombination(*section.MultipleBoostersCombination, rules.TotalMultipleBoostersCombination);
        fallback =
            ParseCombination(*section.FallbackMultipleBoostersCombination, rules.TotalMultipleBoostersCombination);
    }
    if (!section.DisableSingleBooster) {
        frequencies = ParseFrequencies(*section.SingleBoostersFrequency, rules.MinSingleBoostersFrequency);
    }
    if (!combination || !fallback || !frequencies) return;

    config.AreBoostersEnabled = true;
    config.DisableMultipleBoosters = section.DisableMultipleBoosters;
    config.DisableSingleBooster = section.DisableSingleBooster;
    config.MultipleBoostersCombination = *combination;
    config.FallbackMultipleBoostersCombination = *fallback;
    config.SingleBoostersFrequency = *frequencies;
}

float TotalWeight(const Frequencies& frequencies) {
    float total = 0;
    for (const auto& [booster, weight] : frequencies) total += weight;
    return total;
}

} // namespace

void SaveMeManager::Init() {
    NumberOfPreviousCrashes = Preferences->GetInt(CrashesKey);
    ShouldShowTutorial = Preferences->GetBool(TutorialKey);
    _defaultConfig = std::make_shared<SaveMeConfig>(SaveMeConfig{
        .ContinueRunLocalizedTextEnabled = GlobalConfig->ContinueRunLocalizedTextEnabled,
        .TimerDuration = GlobalConfig->DefaultTimerDuration,
        .DisableDynamites = GlobalConfig->DisableDynamites,
        .NumberOfCrashesBeforeTutorial = GlobalConfig->NumberOfCrashesBeforeTutorial,
        .Options = GlobalConfig->DefaultOptions,
    });
    Config = _defaultConfig;

    BackendConfigurationManager->RegisterAndTriggerConfigurationChanged(this, &SaveMeManager::OnGridUpdate);
    GameStateManager->OnStateExit.Add(this, &SaveMeManager::StateExit);
}

void SaveMeManager::OnGridUpdate(const Config::GameBackendConfiguration& configuration) {
    _cachedBackendConfig = configuration.ConfigKv ? configuration.ConfigKv->SaveMeBackendConfig : nullptr;
    TrySetConfig(GameStateManager->CurrentState());
}

SaveMeOption SaveMeManager::GetOption(const std::vector<SaveMeOption>& options, int saveMeCount, int extraLives) {
    if (options.empty()) {
        throw Engine::InvalidOperationError("Save config is empty! Invalid - don't know what option to show!");
    }
    if (extraLives > 0) return {};
    return options.at(std::min(static_cast<size_t>(saveMeCount), options.size() - 1));
}

void SaveMeManager::UserCrashed() {
    Preferences->Set(CrashesKey, ++NumberOfPreviousCrashes);
    Preferences->Save();
}

void SaveMeManager::EnableTutorial() {
    ShouldShowTutorial = true;
    Preferences->Set(TutorialKey, true);
    Preferences->Save();
}

std::optional<PickupBoostType>
SaveMeManager::GetRandomSingleBooster(std::span<const PickupBoostType> worldBoosters,
                                      std::span<const PickupBoostType> levelBlockWorldBoosters) const {
    Frequencies candidates = Need(Config).SingleBoostersFrequency;
    std::erase_if(candidates, [&](const auto& entry) {
        return std::ranges::count(worldBoosters, entry.first) == 0 ||
               std::ranges::count(levelBlockWorldBoosters, entry.first) == 0;
    });
    if (candidates.empty()) return std::nullopt;

    float remaining = Engine::Random::Value() * TotalWeight(candidates);
    for (const auto& [booster, weight] : candidates) {
        remaining -= weight;
        if (remaining <= 0) return booster;
    }
    return candidates.rbegin()->first;
}

std::map<PickupBoostType, float> SaveMeManager::GetRandomSingleBoosterFrequencies() const {
    Frequencies percentages = Need(Config).SingleBoostersFrequency;
    const float total = TotalWeight(percentages);
    for (auto& [booster, weight] : percentages) weight = weight / total * 100;
    return percentages;
}

Engine::CountedDay SaveMeManager::MultipleBoostersDay() const {
    const std::string day = Preferences->GetString(MultipleBoostersDayKey);
    if (!day.empty()) return Engine::CountedDay::FromText(day).value_or(Engine::CountedDay::Today());
    return Engine::CountedDay::EndingAt(Preferences->GetDateTime(NextMultipleBoostersKey));
}

DateTime SaveMeManager::NextMultipleBoostersTime() const {
    const Engine::CountedDay day = MultipleBoostersDay();
    return day.IsCounted() ? day.NextDay().ToLocalTime() : DateTime();
}

void SaveMeManager::SetNextMultipleBoostersTime() {
    Preferences->Set(MultipleBoostersDayKey, Engine::CountedDay::Today().ToText());
    Preferences->Remove(NextMultipleBoostersKey);
    Preferences->Save();
}

void SaveMeManager::TrySetConfig(const BaseGameState* state) {
    if (state && !state->IsHome()) return;
    if (!_cachedBackendConfig) {
        Config = _defaultConfig;
        return;
    }
    SaveMeConfig parsed = Parse(*_cachedBackendConfig);
    if (!Config || Config->Hash != parsed.Hash) Config = std::make_shared<SaveMeConfig>(std::move(parsed));
}

SaveMeConfig SaveMeManager::Parse(const Config::SaveMeBackendConfig& section) const {
    SaveMeConfig config{
        .ContinueRunLocalizedTextEnabled = section.ContinueRunLocalizedTextEnabled,
        .TimerDuration = section.SaveMeTimer > 0 ? section.SaveMeTimer : GlobalConfig->DefaultTimerDuration,
        .DisableDynamites = section.DisableSaveMeDynamites,
        .NumberOfCrashesBeforeTutorial = section.NumberOfSaveMeBeforeTutorial.value_or(-1), // none sent: never
        .Hash = Engine::StableHash(Json::Serialize(section)),
        .DisableMultipleBoosters = true,
        .DisableSingleBooster = true,
        .IsBe = true,
    };
    for (const auto& step : Json::OrEmpty(section.SaveMeStepsConfig)) {
        config.Options.push_back({step.WatchVideo, step.Price, Json::OrEmpty(step.IapId)});
    }
    if (config.Options.empty()) config.Options = GlobalConfig->DefaultOptions;
    if (section.BoostersConfig) ReadBoosters(*section.BoostersConfig, *GlobalConfig, config);
    return config;
}

} // namespace Korvalen::Brisklane
