/*
 * Turns the configured item tables into the slices of a roulette spin. UpdateItemConfig reads each
 * table as it arrives and swaps it in, or falls back to the default when a loot table is refused.
 * SelectRandomRewards then picks the winning slot, fills the slots from the table that
 * GetVideoRewards chooses, and scales copies by the multipliers of the player's furthest yard. The
 * tables outlive a spin, so scaling must stay on the copies; only the token sprites are written
 * into the tables themselves.
 */
#include "meta/shop/roulette/VideoRewardManager.h"

#include "config/records/ItemTableRecords.h"
#include "data/ItemConfig.h"
#include "data/common/CachedSprite.h"
#include "data/common/DefaultGridConfig.h"
#include "data/events/DiggingEventConfig.h"
#include "data/events/TokenEventConfig.h"
#include "engine/core/math/Random.h"
#include "foundation/json/OutsideForms.h"
#include "meta/MetaDiggingEvent.h"
#include "meta/MetaTokenEvent.h"
#include "meta/collection/YardManager.h"
#include "meta/shop/WeightedDraw.h"
#include "player/ItemConfigEventManager.h"
#include "player/currency/BrskCurrencyManager.h"

namespace Korvalen::Brisklane {

namespace {

constexpr const char* LootId = "QV_VIDEO_LOOT";
constexpr const char* PremiumLootId = "QV_PREMIUM_VIDEO_LOOT";
constexpr const char* MultipliersId = "LOOT_TABLE_MULTIPLIER";

/// The currency that `id` names, or none, reported as the refusal of the table's entry at `index`.
std::optional<CurrencyType> KnownCurrency(const std::string& id, std::size_t index) {
    if (BrskCurrencyManager::IsValidCurrency(id)) return BrskCurrencyManager::CurrencyById(id).CurrencyType;
    Outside::Refuse(fmt::format("The entry [{}]", index),
                    Outside::RefusedError("the currency {:?} is unknown", Outside::Shown(id)));
    return std::nullopt;
}

// Ties keep the earlier entry. A table without tokens gives null, which leaves a forced reward
// pending in TakeForcedTokenReward.
std::shared_ptr<VideoReward> SmallestTokenReward(const VideoRewardList& table) {
    std::shared_ptr<VideoReward> smallest;
    for (const auto& reward : table) {
        if (reward->CurrencyType != CurrencyType::Token) continue;
        if (!smallest || reward->Value < smallest->Value) smallest = reward;
    }
    return smallest;
}

} // namespace

void VideoRewardManager::Init() {
    for (const char* id : {LootId, PremiumLootId, MultipliersId})
        GridDispatcher->AddItemConfigListenerAndUpdate(this, id);
}

void VideoRewardManager::UpdateItemConfig(const ItemConfig& config) {
    try {
        if (config.Type == MultipliersId) {
            // Reading comes before the clear: a text that fails to read throws here and leaves the
            // multipliers in use untouched, which is why the handler below restores no default for
            // them.
            const auto entries = Config::YardMultiplierEntry::Read(config.Text, "The yards' multipliers");
            RewardMultipliersPerYard.clear();
            AppendMultipliers(entries);
        } else {
            LoadLootTable(Config::WheelSliceEntry::Read(config.Text, fmt::format("The item table {:?}", config.Type)),
                          config.Type == PremiumLootId);
        }
        ItemConfigEventManager->AddSuccessEvent(config);
    } catch (const Engine::Error& refused) {
        ItemConfigEventManager->AddRefusedEvent(config, refused);
        if (config.Type != MultipliersId) UpdateItemConfigToDefault(config.Type);
    }
}

void VideoRewardManager::UpdateItemConfigToDefault(const std::string& itemId) {
    if (itemId == LootId) {
        _currentVideoRewardConfig = DefaultGridConfig->VideoRewardConfig;
        JackpotVideoReward = DefaultGridConfig->JackpotVideoReward;
    } else if (itemId == PremiumLootId) {
        _currentPremiumVideoRewardConfig = DefaultGridConfig->PremiumVideoRewardConfig;
        PremiumJackpotVideoReward = DefaultGridConfig->PremiumJackpotVideoReward;
    } else if (itemId == MultipliersId) {
        RewardMultipliersPerYard.clear();
        AppendMultipliers(Json::ReadContent<Config::ItemTable<Config::YardMultiplierEntry>>(
            Need(DefaultGridConfig->MultiplierLootConfig)));
    }
}

// Builds the table and its jackpot aside and assigns both at the end, so a throw on the way leaves
// the pair in use unchanged. Empty entries and unknown currencies are only skipped.
void VideoRewardManager::LoadLootTable(const Config::ItemTable<Config::WheelSliceEntry>& entries, bool premium) {
    const auto table = std::make_shared<VideoRewardConfig>();
    // Without a jackpot entry this default-constructed reward becomes the jackpot, so a load never
    // leaves the pointer null; with several, the last one wins.
    auto jackpot = std::make_shared<VideoReward>();
    for (std::size_t index = 0; index < entries.size(); ++index) {
        if (!entries[index]) continue;
        const Config::WheelSliceEntry& entry = *entries[index];
        const std::optional<CurrencyType> currency = KnownCurrency(entry.Currency, index);
        if (!currency) continue;
        auto reward = std::make_shared<VideoReward>(entry.Weight, entry.Amount, *currency, nullptr, entry.Tokens);
        // The role is tested first, so a jackpot entry that names a yard still becomes the table's
        // one jackpot and joins no list.
        if (entry.Role == "jackpot") {
            jackpot = reward;
        } else if (entry.YardId) {
            table->VideoRewardsByYardAbTest[*entry.YardId].push_back(reward);
        } else {
            table->VideoRewards.push_back(reward);
        }
    }

    // A table needs common rewards or at least as many yard lists as there are progression yards;
    // the jackpot counts for neither.
    if (table->VideoRewards.empty() && !VideoRewardsPerYardAbTest(*table))
        throw Engine::FormatError("No Video config found!");
    // Once one yard has its own list, every progression yard needs one, even beside common
    // rewards. The count above does not ensure this: with progression yards A, B and C, lists for
    // A, B and D number three, yet C is missing and the table is refused.
    for (const std::string& yardId : ProgressionYardIds()) {
        if (!table->VideoRewardsByYardAbTest.empty() && !table->VideoRewardsByYardAbTest.contains(yardId)) {
            throw Engine::FormatError("Invalid VideoRewardsByYardAbTest, missing config for: {}", yardId);
        }
    }
    (premium ? _currentPremiumVideoRewardConfig : _currentVideoRewardConfig) = table;
    (premium ? PremiumJackpotVideoReward : JackpotVideoReward) = jackpot;
}

// Only appends, so callers clear the map first; otherwise a reload would leave the old multiplier
// ahead of the new one, and GetRewardMultiplier takes the first match.
void VideoRewardManager::AppendMultipliers(const Config::ItemTable<Config::YardMultiplierEntry>& entries) {
    for (std::size_t index = 0; index < entries.size(); ++index) {
        if (!entries[index]) continue;
        const Config::YardMultiplierEntry& entry = *entries[index];
        if (const auto currency = KnownCurrency(entry.Currency, index))
            RewardMultipliersPerYard[entry.YardId].push_back({*currency, static_cast<float>(entry.Multiplier)});
    }
}

float VideoRewardManager::GetRewardMultiplier(const std::string& yardId, CurrencyType currencyType) const {
    const auto yard = RewardMultipliersPerYard.find(yardId);
    if (yard == RewardMultipliersPerYard.end()) return 1;
    const auto found = std::ranges::find(yard->second, currencyType, &RewardMultiplier::CurrencyId);
    return found == yard->second.end() ? 1 : found->Amount;
}

const VideoRewardList& VideoRewardManager::GetVideoRewards(bool premium) {
    // A slice of tokens shows the running event's token, which no currency table holds.
    Engine::Sprite* token = nullptr;
    const VideoRewardList* table = nullptr;
    if (DiggingEventManager->Enabled()) {
        // A digging event overrides the premium choice: both kinds of spin draw from its one
        // table.
        table = &Need(DiggingEventVideoRewardConfig()).VideoRewards;
        const auto event = DiggingEventManager->DiggingEventConfig();
        token = event ? event->TokenCreative : nullptr;
    } else {
        table = &Need(premium ? _currentPremiumVideoRewardConfig : _currentVideoRewardConfig).VideoRewards;
        const auto event = TokenEventManager->Enabled() ? TokenEventManager->Configuration() : nullptr;
        token = event && event->TokenCreative ? event->TokenCreative->Sprite() : nullptr;
    }
    // Runs on each call, so that a token whose event has ended loses its sprite: with no event
    // running, `token` is null and is written all the same.
    for (const auto& reward : *table)
        if (reward->CurrencyType == CurrencyType::Token) reward->Sprite = token;
    return *table;
}

RandomVideoRewardResult VideoRewardManager::SelectRandomRewards(int count, bool ignoreCurrencyDuplicates,
                                                                bool premium) {
    // The winner's slot is fixed before any slot is filled, because a forced token has to land on
    // it. Premium spins take no forced token, so a pending one waits for an ordinary spin.
    RandomVideoRewardResult result{.SelectedIndex = Engine::Random::Range(0, count)};
    const VideoRewardList& table = GetVideoRewards(premium);
    const std::string yardId = YardManager->GetHighestUnlockedYardId();

    for (int slot = 0; slot < count; ++slot) {
        auto drawn = slot == result.SelectedIndex && !premium ? TakeForcedTokenReward(table) : nullptr;
        if (drawn) {
            result.ForcedReward = true;
        } else {
            drawn = ignoreCurrencyDuplicates ? DrawByWeight(table) : DrawNewCurrency(table, result.RandomRewards);
        }
        // Copied before scaling, since `drawn` may still belong to the table, and scaling it in
        // place would compound with each spin. Amounts round up: 10 at a multiplier of 1.25 is
        // 12.5 and pays 13. An empty draw becomes one gold bar, scaled likewise.
        const auto reward = std::make_shared<VideoReward>(drawn ? *drawn : VideoReward(1, 1, CurrencyType::GoldBar));
        // A slice shows what it pays, and no credit passes the cap. In double: a float holds no more than 24 bits of
        // the amount, and 999,999,999 would pay a billion.
        reward->Value = std::min(Outside::Cap, Math::CeilToInt(static_cast<double>(reward->Value) *
                                                               GetRewardMultiplier(yardId, reward->CurrencyType)));
        result.RandomRewards.push_back(reward);
    }
    result.SelectedReward = result.RandomRewards.at(result.SelectedIndex);
    return result;
}

// Finds the reward before touching the flags, so a table without tokens leaves them set for a
// later spin. One call clears at most one flag, the digging event's first; if both are set, the
// token event's remains.
std::shared_ptr<VideoReward> VideoRewardManager::TakeForcedTokenReward(const VideoRewardList& table) {
    const auto reward = SmallestTokenReward(table);
    if (!reward) return nullptr;
    if (DiggingEventManager->ForceRouletteTokenReward()) {
        DiggingEventManager->SetForceRouletteTokenReward(false);
        return reward;
    }
    if (!TokenEventManager->ForceRouletteTokenReward()) return nullptr;
    TokenEventManager->SetForceRouletteTokenReward(false);
    return reward;
}

std::shared_ptr<VideoReward> VideoRewardManager::DiggingJackpotVideoReward() const {
    return DefaultGridConfig->DiggingEventJackpotVideoReward;
}

std::shared_ptr<VideoRewardConfig> VideoRewardManager::DiggingEventVideoRewardConfig() const {
    return DefaultGridConfig->DiggingEventVideoRewardConfig;
}

bool VideoRewardManager::VideoRewardsPerYardAbTest(const VideoRewardConfig& config) const {
    return std::ssize(config.VideoRewardsByYardAbTest) >= GetExpectedVideoConfigYardsCount();
}

std::vector<std::string> VideoRewardManager::ProgressionYardIds() const {
    std::vector<std::string> ids = YardManager->YardList->GetAllIds();
    std::erase_if(ids, [](const std::string& id) { return !Brisklane::YardManager::IsProgressionYardId(id); });
    return ids;
}

} // namespace Korvalen::Brisklane
