#pragma once

#include "data/rewards/GachaConfig.h"
#include "player/ConfigDispatcher.h"

#include <optional>

namespace Korvalen::Brisklane {

namespace Config {
struct LuckyCardEntry;
}

class BrskCurrencyManager;
class CharacterManager;
class ItemConfigEventManager;
struct DefaultGridConfig;

using GachaRewards = std::vector<std::shared_ptr<GachaReward>>;

/// Keeps what lucky cards can hide, draws from it by weight, and gives the prize.
class GachaRewardManager : public Engine::Trackable, public UpdateItemConfigurationListener {
public:
    Dep<ConfigDispatcher> GridDispatcher;
    Dep<Brisklane::DefaultGridConfig> DefaultGridConfig;
    Dep<Brisklane::ItemConfigEventManager> ItemConfigEventManager;
    Dep<Brisklane::CharacterManager> CharacterManager;
    Dep<BrskCurrencyManager> CurrencyManager;

    GachaRewards FillerRewardsList;
    GachaRewards SkinsRewardsList;
    /// For the developer menu.
    bool DbgForceCharacterReward = false;

    void Init();
    void UpdateItemConfig(const ItemConfig& config) override;
    void UpdateItemConfigToDefault(const std::string& itemId) override;

    /// Currencies repeat only when `ignoreCurrencyDuplicates` is set, or the table has run out of others.
    GachaRewards SelectFillerRewards(int rewardsNeeded, bool ignoreCurrencyDuplicates) const;
    /// One gold bar from an empty list. `randomRewards` are those drawn before.
    static std::shared_ptr<GachaReward> SelectRandomReward(const GachaRewards& gachaRewards,
                                                           const GachaRewards& randomRewards,
                                                           bool ignoreCurrencyDuplicates);
    /// A character that is still to be won, or else dynamite.
    std::shared_ptr<GachaReward> SelectRandomSkinReward(const std::vector<std::string>& excludedSkinsIds) const;
    /// The card that a draw gives of those `dealt`, whose last is the character's or the dynamite in its place: one
    /// that lands whole on its balance, or null where none of them would, and the draw is not turned.
    std::shared_ptr<GachaReward> SelectPrize(const GachaRewards& dealt) const;

    void GiveGachaReward(const GachaReward& chosenReward, const JSONNode& bqEventData);
    /// Also selects it.
    void UnlockCharacter(const std::string& characterId, const JSONNode& bqEventData);

private:
    void ParseGachaLootConfig(const std::vector<std::optional<Config::LuckyCardEntry>>& entries);
};

} // namespace Korvalen::Brisklane
