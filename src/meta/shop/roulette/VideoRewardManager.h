/*
 * Holds the ordinary and premium loot tables, their jackpots and the yards' multipliers between
 * configuration updates and spins. Init comes before the first spin, since the table pointers
 * start out null. A loaded table and its jackpot are replaced together, so that both come from the
 * same configuration.
 */
#pragma once

#include "data/shop/VideoReward.h"
#include "foundation/json/JSONNode.h"
#include "player/ConfigDispatcher.h"

#include <optional>

namespace Korvalen::Brisklane {
namespace Config {
struct WheelSliceEntry;
struct YardMultiplierEntry;
} // namespace Config

class MetaDiggingEvent;
class ItemConfigEventManager;
class MetaTokenEvent;
class YardManager;
struct DefaultGridConfig;

/// Keeps the roulette's loot tables and fills its slices from them.
class VideoRewardManager : public Engine::Trackable, public UpdateItemConfigurationListener {
public:
    Dep<ConfigDispatcher> GridDispatcher;
    Dep<Brisklane::DefaultGridConfig> DefaultGridConfig;
    Dep<Brisklane::YardManager> YardManager;
    Dep<Brisklane::ItemConfigEventManager> ItemConfigEventManager;
    Dep<MetaTokenEvent> TokenEventManager;
    Dep<MetaDiggingEvent> DiggingEventManager;

    /// A jackpot's probability is its chance in a thousand spins.
    std::shared_ptr<VideoReward> JackpotVideoReward;
    std::shared_ptr<VideoReward> PremiumJackpotVideoReward;
    // Keyed by yard id; a yard or currency without an entry counts as a multiplier of 1.
    std::map<std::string, std::vector<RewardMultiplier>> RewardMultipliersPerYard;
    /// For the developer menu.
    bool DbgForceJackpot = false;

    void Init();
    void UpdateItemConfig(const ItemConfig& config) override;
    void UpdateItemConfigToDefault(const std::string& itemId) override;

    /// Fills `count` slices, scaled for the player's furthest yard, and picks the winner among them.
    RandomVideoRewardResult SelectRandomRewards(int count, bool ignoreCurrencyDuplicates, bool premium);
    // The reference points into the table in use, so it must not be kept past an update that
    // replaces that table. The call also refreshes the token sprites, hence it is not const.
    const VideoRewardList& GetVideoRewards(bool premium);
    float GetRewardMultiplier(const std::string& yardId, CurrencyType currencyType) const;
    std::shared_ptr<VideoReward> DiggingJackpotVideoReward() const;
    std::shared_ptr<VideoRewardConfig> DiggingEventVideoRewardConfig() const;
    int GetExpectedVideoConfigYardsCount() const { return static_cast<int>(ProgressionYardIds().size()); }
    bool VideoRewardsPerYardAbTest(const VideoRewardConfig& config) const;

private:
    std::vector<std::string> ProgressionYardIds() const;
    void LoadLootTable(const std::vector<std::optional<Config::WheelSliceEntry>>& entries, bool premium);
    void AppendMultipliers(const std::vector<std::optional<Config::YardMultiplierEntry>>& entries);
    // Null when no event forces a token or the table holds none; otherwise the event's flag is
    // spent.
    std::shared_ptr<VideoReward> TakeForcedTokenReward(const VideoRewardList& table);

    std::shared_ptr<VideoRewardConfig> _currentVideoRewardConfig;
    std::shared_ptr<VideoRewardConfig> _currentPremiumVideoRewardConfig;
};

} // namespace Korvalen::Brisklane
