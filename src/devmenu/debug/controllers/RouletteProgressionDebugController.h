#pragma once

#include <map>
#include <memory>
#include <string>

namespace Korvalen::Brisklane {

namespace Config {
struct RouletteProgressionBackendConfig;
}

class RouletteProgressionManager;
struct RouletteProgressionSection;

enum class RouletteProgressionDebugConfiguration {
    None = -1,
    Character = 0,
    CharacterNoFallback = 1,
    FreeVault = 2,
    DiamondVault = 3,
    LuckyCards = 4,
    Min = 5,
    Max = 6,
    COUNT = 7
};

/// Loads the roulette's bar from one of the debug configurations, removes it and unlocks its sections.
class RouletteProgressionDebugController {
public:
    explicit RouletteProgressionDebugController(Brisklane::RouletteProgressionManager& rouletteProgressionManager);

    static const std::map<RouletteProgressionDebugConfiguration, std::string>& DebugConfigurations();

    Brisklane::RouletteProgressionManager& RouletteProgressionManager;
    RouletteProgressionDebugConfiguration SelectedDebugConfiguration = RouletteProgressionDebugConfiguration::Character;
    std::string DebugConfigurationLabel;
    std::string CurrentConfigurationLabel;
    std::string CurrentConfigurationRewardsIterationIncreasesLabel;
    std::string LastUnlockedSectionPositionLabel;
    std::string IterationLabel;
    std::string LastUnlockedSectionLabel;
    std::string NextSectionLabel;

    int DebugConfigurationSlider() const { return static_cast<int>(SelectedDebugConfiguration); }
    void SetDebugConfigurationSlider(int value);
    std::shared_ptr<RouletteProgressionSection> LastUnlockedSection() const;
    std::shared_ptr<RouletteProgressionSection> NextSection() const;

    /// Throws for a selection without a resource, or one that does not load; nothing is handed over then.
    void Activate();
    Config::RouletteProgressionBackendConfig GetDebugConfiguration() const;
    void Deactivate();
    void UnlockNextSection();
    std::string GetRewardsAmountsIncreasesPerIteration() const;
    void UpdateDebugLabels();
};

} // namespace Korvalen::Brisklane
