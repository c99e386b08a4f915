/*
 * Decides what the player is offered after a crash: the options for continuing, the boosters, and
 * the counters and days kept in preferences. The backend section is cached by OnGridUpdate, and
 * TrySetConfig turns it into the current config only at home or before there is a state, so the
 * rules hold still elsewhere. Parse builds that config from the section, with defaults from
 * GlobalConfig, and ReadBoosters adds the boosters only if they are valid as a whole. Init must
 * run first, because it builds the default config that the rest falls back on.
 */
#include "meta/shop/SaveMeManager.h"

#include "backend/config/BackendConfigurationManager.h"
#include "backend/persistence/IPreferences.h"
#include "config/GameBackendConfiguration.h"
#include "engine/core/math/Hash.h"
#include "engine/core/math/Random.h"
#include "flow/BrskGameStateManager.h"
#include "foundation/json/JsonSerializer.h"
#include "foundation/util/OutsideValues.h"

namespace Korvalen::Brisklane {

namespace {

using Boosters = std::vector<PickupBoostType>;
using Frequencies = std::map<PickupBoostType, float>;

// These keys name values already stored on players' devices, so renaming one loses its value.
constexpr const char* CrashesKey = "NumberOfPreviousCrashes";
constexpr const char* TutorialKey = "ShouldShowSaveMeTutorial";
/// The older form of the day of the last several boosters: the local midnight after it.
constexpr const char* NextMultipleBoostersKey = "SaveMeManager.NextMultipleBoostersTime";
constexpr const char* MultipleBoostersDayKey = "SaveMeManager.MultipleBoostersDay";

// Turns the exception for an unknown name into an empty result, so that each parser can refuse it
// with a message naming its own key. Other exceptions pass through.
std::optional<PickupBoostType> ParseBooster(std::string_view name) {
    try {
        return SaveMeBoostTypes::GetBoostType(name);
    } catch (const Engine::ArgumentError&) {
        return std::nullopt;
    }
}

/// The `size` different boosters that `names` names; otherwise throws a refusal that says why.
Boosters ParseCombination(const std::vector<std::string>& names, int size, std::string_view key) {
    // The length must match exactly: with a size of 3, both 2 and 4 names are refused. The
    // boosters keep the order in which they were sent.
    if (std::ssize(names) != size)
        throw Enterprise::Outside::RefusedError(R"("{}" names {} boosters, not {})", key, names.size(), size);
    Boosters boosters;
    for (const std::string& name : names) {
        const auto booster = ParseBooster(name);
        if (!booster) throw Enterprise::Outside::RefusedError(R"("{}" names {:?}, no booster)", key, name);
        if (std::ranges::count(boosters, *booster) > 0)
            throw Enterprise::Outside::RefusedError(R"("{}" names {:?} twice)", key, name);
        boosters.push_back(*booster);
    }
    return boosters;
}

/// A weight for each of at least `minSize` different boosters; otherwise throws a refusal that says why.
Frequencies ParseFrequencies(const std::vector<Config::SaveMeBackendSingleBoosterFrequencyConfig>& entries,
                             int minSize) {
    if (std::ssize(entries) < minSize)
        throw Enterprise::Outside::RefusedError(R"("sBF" weighs {} boosters, fewer than {})", entries.size(), minSize);
    Frequencies frequencies;
    for (const auto& entry : entries) {
        const std::string name = Json::OrEmpty(entry.Booster);
        const auto booster = ParseBooster(name);
        // The checks run left to right, so only a known booster with a weight above zero is
        // inserted. The insertion itself finds duplicates: emplace reports false for a booster
        // that is already there.
        if (!booster || entry.Weight <= 0 || !frequencies.emplace(*booster, entry.Weight).second)
            throw Enterprise::Outside::RefusedError(
                R"("sBF" weighs {:?} {}, which is no weight of a booster named once)", name, entry.Weight);
    }
    return frequencies;
}

/// Any mistake in the section leaves all boosters off, reported.
void ReadBoosters(const Config::SaveMeBackendBoostersConfig& section, const GlobalSaveMeConfig& rules,
                  SaveMeConfig& config) {
    // Set before the returns below, so this choice holds even when the boosters are off or
    // refused.
    config.DisableBoostersFreeText = section.DisableFreeText;
    if (section.DisableMultipleBoosters && section.DisableSingleBooster) return;
    // Filled apart from the config and copied only after the try block, so a mistake in the last
    // list cannot leave the first ones half applied.
    Boosters combination;
    Boosters fallback;
    Frequencies frequencies;
    try {
        // All three lists must be present even if one kind of booster is disabled, though the
        // contents of a disabled kind are not checked.
        if (!section.MultipleBoostersCombination || !section.FallbackMultipleBoostersCombination ||
            !section.SingleBoostersFrequency)
            throw Enterprise::Outside::RefusedError(R"(it lacks "mBC", "fMBC" or "sBF")");
        if (!section.DisableMultipleBoosters) {
            combination =
                ParseCombination(*section.MultipleBoostersCombination, rules.TotalMultipleBoostersCombination, "mBC");
            fallback = ParseCombination(*section.FallbackMultipleBoostersCombination,
                                        rules.TotalMultipleBoostersCombination, "fMBC");
        }
        if (!section.DisableSingleBooster)
            frequencies = ParseFrequencies(*section.SingleBoostersFrequency, rules.MinSingleBoostersFrequency);
    } catch (const Enterprise::Outside::RefusedError& refused) {
        Enterprise::Outside::Refuse(R"(The save-me's boosters ("ckv"."sMC"."bC"))", refused);
        return;
    }

    config.AreBoostersEnabled = true;
    config.DisableMultipleBoosters = section.DisableMultipleBoosters;
    config.DisableSingleBooster = section.DisableSingleBooster;
    config.MultipleBoostersCombination = combination;
    config.FallbackMultipleBoostersCombination = fallback;
    config.SingleBoostersFrequency = frequencies;
}

float TotalWeight(const Frequencies& frequencies) {
    float total = 0;
    for (const auto& [booster, weight] : frequencies) total += weight;
    return total;
}

} // namespace

// The stored values and the default config are set before the registration below, because that
// triggers OnGridUpdate at once, and TrySetConfig may then need _defaultConfig.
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

// The section is cached even when the current state does not let it take effect, so a later
// TrySetConfig can still apply it. A null section means the defaults.
void SaveMeManager::OnGridUpdate(const Config::GameBackendConfiguration& configuration) {
    _cachedBackendConfig = configuration.ConfigKv ? configuration.ConfigKv->SaveMeBackendConfig : nullptr;
    TrySetConfig(GameStateManager->CurrentState());
}

// Each further save-me moves one option on, and the last one repeats: with 3 options, counts 0, 1,
// 2 and 7 give indices 0, 1, 2 and 2. An extra life gives a default-made option instead. The check
// for an empty list comes first, as size() - 1 would wrap around.
SaveMeOption SaveMeManager::GetOption(const std::vector<SaveMeOption>& options, int saveMeCount, int extraLives) {
    if (options.empty()) {
        throw Engine::InvalidOperationError("Save config is empty! Invalid - don't know what option to show!");
    }
    if (extraLives > 0) return {};
    return options.at(std::min(static_cast<size_t>(saveMeCount), options.size() - 1));
}

// Saved at once, so the count survives if the game is closed right after the crash.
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
    // A copy, because the candidates are narrowed for this draw only. A booster stays only if both
    // lists contain it.
    Frequencies candidates = Need(Config).SingleBoostersFrequency;
    std::erase_if(candidates, [&](const auto& entry) {
        return std::ranges::count(worldBoosters, entry.first) == 0 ||
               std::ranges::count(levelBlockWorldBoosters, entry.first) == 0;
    });
    if (candidates.empty()) return std::nullopt;

    // A weighted draw: each weight is a stretch of the total, and the booster whose stretch brings
    // the rest to zero or below is taken. With weights 1 and 3 and a random value of 0.5, the rest
    // goes from 2 to 1 to -2, so the second is chosen.
    float remaining = Engine::Random::Value() * TotalWeight(candidates);
    for (const auto& [booster, weight] : candidates) {
        remaining -= weight;
        if (remaining <= 0) return booster;
    }
    // Float rounding can leave a tiny rest after the last weight; the last candidate then takes
    // it.
    return candidates.rbegin()->first;
}

// Weights 1 and 3 become 25 and 75. The total is taken before the loop overwrites the weights, and
// an empty map stays empty without a division. These shares cover all configured boosters, not
// just those a world allows.
std::map<PickupBoostType, float> SaveMeManager::GetRandomSingleBoosterFrequencies() const {
    Frequencies percentages = Need(Config).SingleBoostersFrequency;
    const float total = TotalWeight(percentages);
    for (auto& [booster, weight] : percentages) weight = weight / total * 100;
    return percentages;
}

// The newer key wins and the older one is read only when it is empty. Text that cannot be read
// counts as today, as if several boosters had just been given.
Engine::CountedDay SaveMeManager::MultipleBoostersDay() const {
    const std::string day = Preferences->GetString(MultipleBoostersDayKey);
    if (!day.empty()) return Engine::CountedDay::FromText(day).value_or(Engine::CountedDay::Today());
    return Engine::CountedDay::EndingAt(Preferences->GetDateTime(NextMultipleBoostersKey));
}

// A day that is not counted gives a default DateTime, not a real time to wait for.
DateTime SaveMeManager::NextMultipleBoostersTime() const {
    const Engine::CountedDay day = MultipleBoostersDay();
    return day.IsCounted() ? day.NextDay().ToLocalTime() : DateTime();
}

// Removing the older key completes the move to the newer form, so only one record of the day
// remains.
void SaveMeManager::SetNextMultipleBoostersTime() {
    Preferences->Set(MultipleBoostersDayKey, Engine::CountedDay::Today().ToText());
    Preferences->Remove(NextMultipleBoostersKey);
    Preferences->Save();
}

void SaveMeManager::TrySetConfig(const BaseGameState* state) {
    // Away from home the current config stays, so options and boosters do not change under the
    // player.
    if (state && !state->IsHome()) return;
    if (!_cachedBackendConfig) {
        Config = _defaultConfig;
        return;
    }
    SaveMeConfig parsed = Parse(*_cachedBackendConfig);
    // An unchanged section keeps the same config object; only a different hash replaces it.
    if (!Config || Config->Hash != parsed.Hash) Config = std::make_shared<SaveMeConfig>(std::move(parsed));
}

// Both kinds of booster start disabled, and ReadBoosters lifts that only after the whole section
// has passed. A timer of zero or less takes the default duration.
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
    // The order sent is the order offered, since GetOption uses the save-me count as an index.
    for (const auto& step : Json::OrEmpty(section.SaveMeStepsConfig)) {
        config.Options.push_back({step.WatchVideo, step.Price, Json::OrEmpty(step.IapId)});
    }
    // Without steps the default options stand in, because GetOption throws on an empty list.
    if (config.Options.empty()) config.Options = GlobalConfig->DefaultOptions;
    if (section.BoostersConfig) ReadBoosters(*section.BoostersConfig, *GlobalConfig, config);
    return config;
}

} // namespace Korvalen::Brisklane
