#include "modes/arena/ObstacleArenaManager.h"

#include "config/GameBackendConfiguration.h"
#include "config/records/ObstacleArenaRecords.h"
#include "engine/core/Error.h"
#include "engine/core/math/Hash.h"
#include "engine/core/text/Parse.h"
#include "engine/core/text/Unicode.h"
#include "flow/BrskGameStateManager.h"
#include "flow/StateIdentity.h"
#include "foundation/json/JsonSerializer.h"
#include "foundation/util/OutsideValues.h"
#include "meta/collection/CharacterManager.h"
#include "meta/collection/TransportMetaCollectionManager.h"
#include "meta/collection/YardManager.h"
#include "player/currency/BrskCurrencyManager.h"

#include <set>

namespace Korvalen::Brisklane {

namespace {

ObstacleArenaRewardConfiguration FromBackend(const Config::ObstacleArenaRewardBackendConfig& entry) {
    const std::string type = entry.Type.value_or("");
    const std::string value = entry.Value.value_or("");
    if (!entry.Amount && Engine::ToLower(type) == "currency")
        throw Outside::RefusedError("The reward of {} names no amount", value);
    return {.Type = type, .Value = value, .Amount = entry.Amount.value_or(1), .Weight = entry.Weight};
}

std::vector<ObstacleArenaRewardConfiguration>
FromBackend(const Json::List<Config::ObstacleArenaRewardBackendConfig>& entries) {
    std::vector<ObstacleArenaRewardConfiguration> rewards;
    for (const auto& entry : entries.value()) rewards.push_back(FromBackend(entry));
    return rewards;
}

bool IsGrantableFinalReward(RewardType type) {
    switch (type) {
    case RewardType::Currency:
    case RewardType::DiamondVault:
    case RewardType::Character:
    case RewardType::FreeVault:
    case RewardType::Transport: return true;
    default: return false;
    }
}

std::string StageName(ObstacleArenaStage stage) {
    return std::string(Engine::EnumName(stage));
}

} // namespace

void ObstacleArenaManager::OnGridUpdate(const Config::GameBackendConfiguration& configuration) {
    _cachedBackendConfiguration = configuration.ConfigKv ? configuration.ConfigKv->ObstacleArenaBackendConfig : nullptr;
    TryParseAndApplyConfiguration(GameStateManager->CurrentState());
}

void ObstacleArenaManager::OnStateExit(BaseGameState* nextState, const Engine::Payload&) {
    TryParseAndApplyConfiguration(nextState);
}

void ObstacleArenaManager::TryParseAndApplyConfiguration(const BaseGameState* state) {
    // A change waits until no tournament, run or arena yard is on screen.
    if (state && !IsState(state, GameStateManager->HomeState)) return;
    if (YardManager->IsOnObstacleArenaYard()) return;
    auto candidate = ParseBackendConfiguration(_cachedBackendConfiguration);
    if (!candidate) candidate = GetDefaultConfiguration(false, -1);
    if (_configuration && _configuration->Hash == candidate->Hash) return;
    _configuration = std::move(candidate);
    ConfigurationChanged.Raise();
}

std::shared_ptr<ObstacleArenaConfiguration> ObstacleArenaManager::ParseBackendConfiguration(
    const std::shared_ptr<Config::ObstacleArenaBackendConfig>& section) const {
    if (!section) return nullptr;
    try {
        const int hash = Engine::StableHash(Json::Serialize(*section));
        if (!section->Enabled) return GetDefaultConfiguration(false, hash);
        std::vector<ObstacleArenaStageRewardsConfiguration> stages;
        for (const auto& entry : section->StageRewards.value()) {
            const ObstacleArenaStage stage = ParseBackendStage(entry.Stage);
            if (stage == ObstacleArenaStage::Reward) continue;
            stages.push_back({.Stage = stage,
                              .GivenRewardsAmount = entry.GivenRewardsAmount,
                              .Rewards = FromBackend(entry.Rewards)});
        }
        const auto finals =
            section->FinalRewards ? FromBackend(section->FinalRewards) : GlobalObstacleArenaConfig->FinalRewards;
        const auto fallback = section->FinalRewardFallbackReward ? FromBackend(*section->FinalRewardFallbackReward)
                                                                 : GlobalObstacleArenaConfig->FinalRewardFallbackReward;
        return ParseConfiguration(true, hash, stages, finals, fallback, section->RequiredNumberOfRuns);
    } catch (const std::exception& refused) {
        // An unusable section leaves the arena off, on its defaults.
        Outside::Refuse(R"(The obstacle arena's section ("ckv"."oABC"))", refused);
        return nullptr;
    }
}

std::shared_ptr<ObstacleArenaConfiguration> ObstacleArenaManager::GetDefaultConfiguration(bool enabled,
                                                                                          int hash) const {
    const Brisklane::GlobalObstacleArenaConfig& global = *GlobalObstacleArenaConfig;
    if (global.DefaultStageRewards.empty())
        throw Engine::ContentError("No default stage rewards configured for the Obstacle Arena!");
    return ParseConfiguration(enabled, hash, global.DefaultStageRewards, global.FinalRewards,
                              global.FinalRewardFallbackReward, global.DefaultRequiredNumberOfRuns);
}

std::shared_ptr<ObstacleArenaConfiguration> ObstacleArenaManager::ParseConfiguration(
    bool enabled, int hash, const std::vector<ObstacleArenaStageRewardsConfiguration>& stages,
    const std::vector<ObstacleArenaRewardConfiguration>& finals,
    const std::optional<ObstacleArenaRewardConfiguration>& fallback, int requiredRuns) const {
    const auto fallbackReward = ParseReward(fallback);
    RewardList finalRewards = ParseFinalRewards(finals);
    if (!fallbackReward) throw Engine::ContentError("Final reward fallback is not configured");
    if (finalRewards.empty()) throw Engine::ContentError("Final rewards are not configured");
    // The fallback is what the player wins once he owns every final reward, so it must be something that can be
    // given: lucky cards and roulettes cannot.
    if (!IsGrantableFinalReward(fallbackReward->Type)) {
        throw Engine::ContentError("Unsupported final reward fallback type: {}",
                                   Engine::EnumName(fallbackReward->Type));
    }

    std::vector<ObstacleArenaStageRewards> stageRewards;
    std::set<ObstacleArenaStage> seen;
    for (const ObstacleArenaStageRewardsConfiguration& stage : stages) {
        const std::string name = StageName(stage.Stage);
        if (stage.Stage == ObstacleArenaStage::Reward)
            throw Engine::ContentError("Obstacle Arena reward stage configuration is obsolete");
        if (!seen.insert(stage.Stage).second) throw Engine::ContentError("Stage {} is configured more than once", name);
        if (stage.GivenRewardsAmount < 1) {
            throw Engine::ContentError("Stage {} has does not give any rewards. Given rewards amount: {}", name,
                                       stage.GivenRewardsAmount);
        }
        auto rewards = ParseRewards(stage.Rewards);
        if (rewards.empty()) throw Engine::ContentError("Stage {} has no valid rewards configured", name);
        if (std::ssize(rewards) < stage.GivenRewardsAmount) {
            throw Engine::ContentError(
                "Stage {} gives more rewards than configured. Given rewards amount: {}. Configured rewards amount: {}",
                name, stage.GivenRewardsAmount, rewards.size());
        }
        stageRewards.push_back({stage.Stage, stage.GivenRewardsAmount, std::move(rewards)});
    }
    for (const auto stage : {ObstacleArenaStage::Stage1, ObstacleArenaStage::Stage2, ObstacleArenaStage::Stage3})
        if (!seen.contains(stage)) throw Engine::ContentError("Stage {} is not configured", StageName(stage));

    return std::make_shared<ObstacleArenaConfiguration>(enabled, hash, stageRewards, std::move(finalRewards),
                                                        fallbackReward, requiredRuns);
}

ObstacleArenaStage ObstacleArenaManager::ParseBackendStage(int stage) {
    switch (stage) {
    case 1: return ObstacleArenaStage::Stage1;
    case 2: return ObstacleArenaStage::Stage2;
    case 3: return ObstacleArenaStage::Stage3;
    case 4: return ObstacleArenaStage::Reward;
    default: throw Engine::ArgumentError("Unknown stage: {}", stage);
    }
}

std::shared_ptr<ObstacleArenaReward>
ObstacleArenaManager::ParseReward(const std::optional<ObstacleArenaRewardConfiguration>& entry) const {
    if (!entry) return nullptr;
    if (entry->Type.empty()) throw Engine::ContentError("Reward type is empty");
    const std::string type = Engine::ToLower(entry->Type);
    if (type == "currency") {
        int amount = entry->Amount;
        if (amount <= 0) {
            const auto parsed = Engine::TryParseInt(entry->Value);
            if (!parsed) throw Engine::ContentError("Invalid reward amount: {}", entry->Value);
            amount = Outside::Amount(*parsed, "The reward's amount");
        }
        return ParseCurrencyReward(entry->Value, amount, entry->Weight);
    }
    if (type == "addon") return ParseAddOnReward(entry->Value, entry->Weight);
    if (type == "character") return ParseCharacterReward(entry->Value, entry->Weight);
    if (type == "transport") return ParseTransportReward(entry->Value, entry->Weight);
    throw Engine::ContentError("Unknown reward type: {}", entry->Type);
}

std::shared_ptr<ObstacleArenaReward> ObstacleArenaManager::ParseCurrencyReward(const std::string& currencyId,
                                                                               int amount, float weight) const {
    if (!BrskCurrencyManager::IsValidCurrency(currencyId))
        throw Engine::ContentError("Unknown currency reward: {}", currencyId);
    if (amount <= 0) throw Engine::ContentError("Invalid currency reward amount: {}", amount);
    return std::make_shared<ObstacleArenaReward>(currencyId, amount, RewardType::Currency, weight);
}

std::shared_ptr<ObstacleArenaReward> ObstacleArenaManager::ParseAddOnReward(const std::string& rewardId, float weight) {
    if (rewardId == "free-vault")
        return std::make_shared<ObstacleArenaReward>("vault", 1, RewardType::FreeVault, weight);
    if (rewardId == "diamond-vault")
        return std::make_shared<ObstacleArenaReward>("diamond-vault", 1, RewardType::DiamondVault, weight);
    if (rewardId == "lucky-cards")
        return std::make_shared<ObstacleArenaReward>("lucky-cards", 1, RewardType::LuckyCards, weight);
    throw Engine::ContentError("Unknown addon reward: {}", rewardId);
}

std::shared_ptr<ObstacleArenaReward> ObstacleArenaManager::ParseCharacterReward(const std::string& id,
                                                                                float weight) const {
    if (!CharacterManager->CharacterCustomizationExists(id))
        throw Engine::ContentError("Unknown character customization: {}", id);
    return std::make_shared<ObstacleArenaReward>(id, 1, RewardType::Character, weight);
}

std::shared_ptr<ObstacleArenaReward> ObstacleArenaManager::ParseTransportReward(const std::string& id,
                                                                                float weight) const {
    if (!TransportMetaCollectionManager->CheckTransportExists(id))
        throw Engine::ContentError("Unknown transport customization: {}", id);
    return std::make_shared<ObstacleArenaReward>(id, 1, RewardType::Transport, weight);
}

std::vector<std::shared_ptr<ObstacleArenaReward>>
ObstacleArenaManager::ParseRewards(const std::vector<ObstacleArenaRewardConfiguration>& entries) const {
    std::vector<std::shared_ptr<ObstacleArenaReward>> rewards;
    for (const ObstacleArenaRewardConfiguration& entry : entries) {
        auto reward = ParseReward(entry);
        if (!reward || reward->Weight <= 0) continue;
        if (!IsStageReward(*reward))
            throw Engine::ContentError("Unsupported stage reward type: {}", Engine::EnumName(reward->Type));
        rewards.push_back(std::move(reward));
    }
    return rewards;
}

RewardList ObstacleArenaManager::ParseFinalRewards(const std::vector<ObstacleArenaRewardConfiguration>& entries) const {
    RewardList rewards;
    for (const ObstacleArenaRewardConfiguration& entry : entries) {
        const auto reward = ParseReward(entry);
        if (!reward) throw Engine::ContentError("Final reward is not configured");
        if (reward->Type != RewardType::Character && reward->Type != RewardType::Transport)
            throw Engine::ContentError("Unsupported final reward type: {}", Engine::EnumName(reward->Type));
        rewards.push_back(std::make_shared<Reward>(reward->CurrencyId, reward->Amount, reward->Type));
    }
    return rewards;
}

} // namespace Korvalen::Brisklane
