/*
 * Loads one of several bundled roulette progression configurations and feeds it to the progression
 * manager as if it came from the backend. The slider only selects a configuration; Activate()
 * reads its asset, wraps it in a document and calls OnGridUpdate(), and Deactivate() sends an
 * empty document instead. The section lookups translate the manager's 1-based unlock position into
 * list indexes for the labels, and UpdateDebugLabels() has to follow each change because the
 * labels are plain strings.
 */
#include "devmenu/debug/controllers/RouletteProgressionDebugController.h"

#include "config/GameBackendConfiguration.h"
#include "config/records/shop/RouletteRecords.h"
#include "data/rewards/RouletteProgression.h"
#include "engine/assets/Assets.h"
#include "engine/core/Enum.h"
#include "engine/core/Error.h"
#include "foundation/json/OutsideForms.h"
#include "meta/shop/roulette/RouletteProgressionManager.h"
#include "player/currency/BrskCurrencyManager.h"

#include <fmt/format.h>

namespace Korvalen::Brisklane {

// A new enumerator belongs in this list and, if it has an asset, in DebugConfigurations() as well.
DESCRIBE_ENUM(RouletteProgressionDebugConfiguration, None, Character, CharacterNoFallback, FreeVault, DiamondVault,
              LuckyCards, Min, Max, COUNT);

RouletteProgressionDebugController::RouletteProgressionDebugController(
    Brisklane::RouletteProgressionManager& rouletteProgressionManager)
    : RouletteProgressionManager(rouletteProgressionManager) {}

// Maps each selectable configuration to its asset path. None and COUNT have no entry, which the
// other methods rely on to tell real choices from markers. The map is built on the first call and
// lives until the program ends, so the returned reference stays valid.
const std::map<RouletteProgressionDebugConfiguration, std::string>&
RouletteProgressionDebugController::DebugConfigurations() {
    using C = RouletteProgressionDebugConfiguration;
    static const std::map<C, std::string> paths{
        {C::Character, "Debug/RouletteProgression/Configurations/character"},
        {C::CharacterNoFallback, "Debug/RouletteProgression/Configurations/character_no_fallback"},
        {C::FreeVault, "Debug/RouletteProgression/Configurations/free_vault"},
        {C::DiamondVault, "Debug/RouletteProgression/Configurations/diamond_vault"},
        {C::LuckyCards, "Debug/RouletteProgression/Configurations/lucky_cards"},
        {C::Min, "Debug/RouletteProgression/Configurations/min"},
        {C::Max, "Debug/RouletteProgression/Configurations/max"},
    };
    return paths;
}

// Stores the choice without loading anything; the running configuration stays in place until
// Activate().
void RouletteProgressionDebugController::SetDebugConfigurationSlider(int value) {
    SelectedDebugConfiguration = static_cast<RouletteProgressionDebugConfiguration>(value);
    UpdateDebugLabels();
}

// The position counts from 1, and 0 or less means that nothing is unlocked. Position 3 therefore
// gives sections[2], and a position beyond the list gives null.
std::shared_ptr<RouletteProgressionSection> RouletteProgressionDebugController::LastUnlockedSection() const {
    if (!RouletteProgressionManager.Configuration) return nullptr;
    const int position = RouletteProgressionManager.LastUnlockedSectionPosition();
    if (position <= 0) return nullptr;
    const auto sections = RouletteProgressionManager.GetRouletteProgressionSections(false);
    return position - 1 < std::ssize(sections) ? sections[position - 1] : nullptr;
}

std::shared_ptr<RouletteProgressionSection> RouletteProgressionDebugController::NextSection() const {
    if (!RouletteProgressionManager.Configuration) return nullptr;
    // The 1-based position of the last unlocked section is also the 0-based index of the one after
    // it: position 3 gives sections[3], the fourth. A negative position is raised to 0, so the
    // first section comes next.
    const int index = std::max(RouletteProgressionManager.LastUnlockedSectionPosition(), 0);
    const auto sections = RouletteProgressionManager.GetRouletteProgressionSections(false);
    // When the last section is unlocked, the index equals the list size and the result is null.
    return index < std::ssize(sections) ? sections[index] : nullptr;
}

// Throws std::out_of_range for a selection without a path, such as None, and InvalidOperationError
// when the asset cannot be loaded.
Config::RouletteProgressionBackendConfig RouletteProgressionDebugController::GetDebugConfiguration() const {
    const std::string& path = DebugConfigurations().at(SelectedDebugConfiguration);
    const Engine::TextAsset* text = Engine::Assets::Load<Engine::TextAsset>(path);
    if (!text) throw Engine::InvalidOperationError("No roulette progression configuration at " + path);
    return Json::ReadContent<Config::RouletteProgressionBackendConfig>(*text);
}

// The configuration is read before OnGridUpdate() is called, so if reading throws, the manager
// keeps what it had.
void RouletteProgressionDebugController::Activate() {
    Config::GameBackendConfiguration document;
    document.ConfigKv = std::make_shared<Config::ConfigKv>();
    document.ConfigKv->RouletteProgressionBackendConfig =
        std::make_shared<Config::RouletteProgressionBackendConfig>(GetDebugConfiguration());
    RouletteProgressionManager.OnGridUpdate(document);
    UpdateDebugLabels();
}

void RouletteProgressionDebugController::Deactivate() {
    RouletteProgressionManager.OnGridUpdate(Config::GameBackendConfiguration{});
    UpdateDebugLabels();
}

void RouletteProgressionDebugController::UnlockNextSection() {
    if (!RouletteProgressionManager.Configuration) return;
    RouletteProgressionManager.UnlockNextSection(false);
    UpdateDebugLabels();
}

// Lists the entries as "id, amount" separated by semicolons, for example "(x, 5; y, 1)". An empty
// list gives "()", while a missing configuration gives "None".
std::string RouletteProgressionDebugController::GetRewardsAmountsIncreasesPerIteration() const {
    const auto& configuration = RouletteProgressionManager.Configuration;
    if (!configuration) return "None";
    std::string entries;
    for (const auto& [type, amount] : configuration->RewardsAmountIterationIncrease)
        entries +=
            (entries.empty() ? "" : "; ") + fmt::format("{}, {}", BrskCurrencyManager::GetCurrencyId(type), amount);
    return "(" + entries + ")";
}

void RouletteProgressionDebugController::UpdateDebugLabels() {
    const auto& configuration = RouletteProgressionManager.Configuration;
    // EnumName() is only asked about values known to be enumerators: the map's keys and the two
    // markers without a path. Any other slider value leaves the name blank.
    const bool named = DebugConfigurations().contains(SelectedDebugConfiguration) ||
                       SelectedDebugConfiguration == RouletteProgressionDebugConfiguration::None ||
                       SelectedDebugConfiguration == RouletteProgressionDebugConfiguration::COUNT;
    DebugConfigurationLabel = "Debug Configuration: " + (named ? Engine::EnumName(SelectedDebugConfiguration) : "");
    CurrentConfigurationLabel = "Current Configuration - " + (configuration ? configuration->ToString() : "None");
    CurrentConfigurationRewardsIterationIncreasesLabel =
        "Rewards Increase Per Iteration: " + GetRewardsAmountsIncreasesPerIteration();
    LastUnlockedSectionPositionLabel =
        fmt::format("Last Unlocked Section Position: {}", RouletteProgressionManager.LastUnlockedSectionPosition());
    IterationLabel = fmt::format("Iteration: {}", RouletteProgressionManager.Iteration());
    // Both lookups return null without a configuration, so the labels fall back to None and need
    // no check of their own.
    const auto last = LastUnlockedSection();
    const auto next = NextSection();
    LastUnlockedSectionLabel = "Last Unlocked Section - " + (last ? last->ToString() : "None");
    NextSectionLabel = "Next Section - " + (next ? next->ToString() : "None");
}

} // namespace Korvalen::Brisklane
