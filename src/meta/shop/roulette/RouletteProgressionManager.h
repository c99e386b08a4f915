#pragma once

#include "config/records/shop/RouletteRecords.h"
#include "data/rewards/RouletteProgression.h"
#include "engine/core/Dep.h"
#include <optional>
#include <utility>

namespace Korvalen::Enterprise {
class BackendConfigurationManager;
class IPreferences;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane::Config {

struct GameBackendConfiguration;
} // namespace Korvalen::Brisklane::Config

namespace Korvalen::Brisklane {

class BaseGameState;
class BrskCurrencyManager;
class BrskGameStateManager;
class CharacterManager;
class VaultManager;

/// The bar under the roulette, of which every spin fills one section. A full bar starts over with larger rewards.
class RouletteProgressionManager : public Engine::Trackable {
public:
    using Section = std::shared_ptr<RouletteProgressionSection>;
    using Sections = std::vector<Section>;
    using RewardPtr = RouletteProgressionSection::RewardPtr;

    Dep<Enterprise::BackendConfigurationManager> BackendConfigurationManager;
    Dep<BrskGameStateManager> GameStateManager;
    Dep<Brisklane::CharacterManager> CharacterManager;
    Dep<BrskCurrencyManager> CurrencyManager;
    Dep<Brisklane::VaultManager> VaultManager;
    Dep<Enterprise::IPreferences> Preferences;
    Dep<GlobalRouletteProgressionConfig> GlobalConfiguration;

    /// None while the backend describes no valid bar. It changes only at home.
    std::shared_ptr<RouletteProgressionConfiguration> Configuration;

    void Init();
    bool Enabled() const { return Configuration != nullptr; }
    int SectionCount() const { return Configuration ? static_cast<int>(Configuration->Sections.size()) : 0; }
    bool ShouldShowCurrencyVolume() const { return _improvementConfig && _improvementConfig->ShowRewardVolume; }

    /// Counted from 1; 0 before the first spin.
    int LastUnlockedSectionPosition() const;
    /// The passes that were completed.
    int Iteration() const;
    bool IsFull() const { return LastUnlockedSectionPosition() >= SectionCount(); }
    /// Fills the next section and pays its reward at once, so that no screen can do one without the other: a currency
    /// is credited (twice over with `isDouble`), a character unlocked and a vault added. Lucky cards are dealt by their
    /// own screen. Returns a copy of the section as it was paid, which the screens show; without a bar, none, and
    /// nothing is filled.
    Section UnlockNextSection(bool isDouble);
    /// The currency that the next spin's section would pay (twice over with `isDouble`), with its amount; none where
    /// that section pays no currency, or there is no bar.
    std::optional<std::pair<std::string, int>> NextSectionCurrency(bool isDouble);
    /// Whether the next spin's section lands whole on the player's balance, so that the spin may be offered.
    bool NextSectionLandsWhole(bool isDouble);

    /// Copies of the sections as the player sees them. A full bar shows as empty, unless `showPreviousState` is set.
    Sections GetRouletteProgressionSections(bool showPreviousState);
    std::map<CurrencyType, int> GetCurrentIterationCurrencyIncrease() const;
    /// The final reward of the pass under way, or with `completedBar` of the pass that the last spin completed. Each
    /// completed pass moves one step along the list, until it rests on the last entry. None without a list.
    Section GetNextFinalRewardSection(bool completedBar = false);
    std::vector<std::string> GetSectionsRewardsCharactersSkinsIds();

    /// None when either text is empty. Throws for an unknown type.
    RewardPtr GetReward(const std::string& rewardType, const std::optional<Json::AmountOrName>& rewardValue) const;
    RewardPtr GetDefaultFallbackReward() const;

    /// Takes up the document's bar for the current state; the developer menu hands it mocks.
    void OnGridUpdate(const Config::GameBackendConfiguration& configuration);

private:
    void SetConfig(const BaseGameState* gameState);
    void OnImprovementConfigChanged();
    void Pay(RouletteProgressionReward& reward, bool isDouble);
    std::shared_ptr<RouletteProgressionConfiguration> GetNewConfig() const;
    Sections ReadSections() const;
    Section ReadSection(const Config::RouletteProgressionBackendConfigReward& configured, int position) const;
    std::map<CurrencyType, int> ReadIncreases() const;
    int FinalRewardCount() const;
    /// The entry of the final rewards that the pass under way pays, or with `completedBar` the one that the last pass
    /// paid; -1 where none can be paid.
    int FinalRewardIndex(bool completedBar) const;
    bool IsFinalRewardPayable(int index) const;
    /// Reads each final reward as the bar will pay it: one that cannot be paid is passed over, reported.
    void CheckFinalRewards();
    void TrySetSectionRewardsCreatives();
    void TrySetRewardCreative(const RewardPtr& reward);

    std::shared_ptr<Config::RouletteProgressionBackendConfig> _backendConfig;
    std::shared_ptr<Config::RouletteProgressionImprovementConfig> _improvementConfig;
    /// Whether each final reward, by its place in the list, can be paid.
    std::vector<bool> _payableFinalRewards;
};

} // namespace Korvalen::Brisklane
