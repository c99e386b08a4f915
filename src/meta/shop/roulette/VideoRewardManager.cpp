#include "meta/shop/roulette/VideoRewardManager.h"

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

CurrencyType CurrencyOf(const JSONNode& id) {
    return BrskCurrencyManager::CurrencyById(id.Value()).CurrencyType;
}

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
            RewardMultipliersPerYard.clear();
            AppendMultipliers(config.Data);
        } else {
            LoadLootTable(config.Data, config.Type == PremiumLootId);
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
        AppendMultipliers(Json::ReadContent<JSONNode>(Need(DefaultGridConfig->MultiplierLootConfig)));
    }
}

void VideoRewardManager::LoadLootTable(const JSONNode& json, bool premium) {
    const auto table = std::make_shared<VideoRewardConfig>();
    auto jackpot = std::make_shared<VideoReward>();
    for (const JSONNode& entry : SimpleJsonUtils::EnsureJsonArray(json).Childs()) {
        const auto weight = static_cast<float>(entry["p"].AsFraction(Outside::AmountBounds, "A video reward's weight"));
        const int amount = entry["a"].AsAmount("A video reward's amount");
        // A weight so near 0 that its float holds none is never drawn, as one of 0 is.
        if (weight <= 0 || amount < 1) {
            Outside::Refuse(
                fmt::format("A slice of the item table, {} {}", amount, Outside::Shown(entry["id"].Value())),
                Outside::RefusedError(weight <= 0 ? "it is never drawn" : "it pays nothing"));
            continue;
        }
        // A reward that pays no tokens leaves them out.
        const int tokens = entry.HasKey("tA") ? entry["tA"].AsAmount("A video reward's tokens") : 0;

        auto reward = std::make_shared<VideoReward>(weight, amount, CurrencyOf(entry["id"]), nullptr, tokens);
        if (entry["r"].Value() == "jackpot") {
            jackpot = reward;
        } else if (const auto yardId = entry["y"].Text()) {
            table->VideoRewardsByYardAbTest[*yardId].push_back(reward);
        } else {
            table->VideoRewards.push_back(reward);
        }
    }

    if (table->VideoRewards.empty() && !VideoRewardsPerYardAbTest(*table))
        throw Engine::FormatError("No Video config found!");
    for (const std::string& yardId : ProgressionYardIds()) {
        if (!table->VideoRewardsByYardAbTest.empty() && !table->VideoRewardsByYardAbTest.contains(yardId)) {
            throw Engine::FormatError("Invalid VideoRewardsByYardAbTest, missing config for: {}", yardId);
        }
    }
    (premium ? _currentPremiumVideoRewardConfig : _currentVideoRewardConfig) = table;
    (premium ? PremiumJackpotVideoReward : JackpotVideoReward) = jackpot;
}

void VideoRewardManager::AppendMultipliers(const JSONNode& json) {
    for (const JSONNode& entry : SimpleJsonUtils::EnsureJsonArray(json).Childs()) {
        if (!entry.IsObject() || !entry["w"] || !entry["cId"]) {
            Outside::Refuse("An entry of the yards' multipliers",
                            Outside::RefusedError("it names no yard or no currency"));
            continue;
        }
        try {
            // A yard's multiplier scales every slice of its wheel: past its bound, one video would fill the balance.
            const auto multiplier =
                static_cast<float>(entry["m"].AsFraction(Outside::FactorBounds, "A yard's reward multiplier"));
            RewardMultipliersPerYard[entry["w"].Value()].push_back({CurrencyOf(entry["cId"]), multiplier});
        } catch (const Outside::RefusedError& refused) {
            Outside::Refuse(fmt::format("The multiplier of the yard {:?}", entry["w"].Value()), refused);
        }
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
        table = &Need(DiggingEventVideoRewardConfig()).VideoRewards;
        const auto event = DiggingEventManager->DiggingEventConfig();
        token = event ? event->TokenCreative : nullptr;
    } else {
        table = &Need(premium ? _currentPremiumVideoRewardConfig : _currentVideoRewardConfig).VideoRewards;
        const auto event = TokenEventManager->Enabled() ? TokenEventManager->Configuration() : nullptr;
        token = event && event->TokenCreative ? event->TokenCreative->Sprite() : nullptr;
    }
    for (const auto& reward : *table)
        if (reward->CurrencyType == CurrencyType::Token) reward->Sprite = token;
    return *table;
}

RandomVideoRewardResult VideoRewardManager::SelectRandomRewards(int count, bool ignoreCurrencyDuplicates,
                                                                bool premium) {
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
        const auto reward = std::make_shared<VideoReward>(drawn ? *drawn : VideoReward(1, 1, CurrencyType::GoldBar));
        // A slice shows what it pays, and no credit passes the cap.
        reward->Value = std::min(Outside::Cap, Math::CeilToInt(static_cast<float>(reward->Value) *
                                                               GetRewardMultiplier(yardId, reward->CurrencyType)));
        result.RandomRewards.push_back(reward);
    }
    result.SelectedReward = result.RandomRewards.at(result.SelectedIndex);
    return result;
}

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
