/*
 * Turns the arena's backend section into the configuration that the manager plays by, and falls
 * back on the game's own content where the section is absent or unusable. A grid update only
 * caches the section; it is applied at once or on a later state exit, when the next state and the
 * yard allow it. Sent entries pass two steps: a lenient one that reports and skips each bad stage
 * or reward, then a strict one, shared with the game's own defaults, that throws on anything
 * wrong. A hash of the section decides whether listeners hear of a change.
 */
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

// A missing type or value becomes an empty string here, and ParseReward then throws on the empty
// type. Only a currency must name its amount; any other type without one takes 1. The type is
// compared in lower case, so "Currency" is held to the same rule as "currency".
ObstacleArenaRewardConfiguration FromBackend(const Config::ObstacleArenaRewardBackendConfig& entry) {
    const std::string type = entry.Type.value_or("");
    const std::string value = entry.Value.value_or("");
    if (!entry.Amount && Engine::ToLower(type) == "currency")
        throw Outside::RefusedError("The reward of {} names no amount", value);
    return {.Type = type, .Value = value, .Amount = entry.Amount.value_or(1), .Weight = entry.Weight};
}

// Lists what may be granted, so a reward type added later is refused until it is named here. Both
// the lenient check of a sent fallback and the strict check in ParseConfiguration use it, which
// keeps the two in agreement.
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

// The section is kept through a shared pointer, so it can still be parsed on a later state exit if
// it cannot be applied now. Without a key-value configuration the cache becomes null, which leads
// to the defaults with the arena off.
void ObstacleArenaManager::OnGridUpdate(const Config::GameBackendConfiguration& configuration) {
    _cachedBackendConfiguration = configuration.ConfigKv ? configuration.ConfigKv->ObstacleArenaBackendConfig : nullptr;
    TryParseAndApplyConfiguration(GameStateManager->CurrentState());
}

// Judges by the state being entered, not the one being left: going from a run to the home state
// lets a waiting section through, while going from home into a run does not.
void ObstacleArenaManager::OnStateExit(BaseGameState* nextState, const Engine::Payload&) {
    TryParseAndApplyConfiguration(nextState);
}

// A null state does not hold the change back; only a state other than home, or the arena yard,
// does.
void ObstacleArenaManager::TryParseAndApplyConfiguration(const BaseGameState* state) {
    // A change waits until no tournament, run or arena yard is on screen.
    if (state && !IsState(state, GameStateManager->HomeState)) return;
    if (YardManager->IsOnObstacleArenaYard()) return;
    auto candidate = ParseBackendConfiguration(_cachedBackendConfiguration);
    // No section and an unusable one both end here, with the arena off and the hash -1. As the
    // hash is the same each time, a second missing or unusable section in a row raises no event. A
    // throw from the game's own defaults is not caught here.
    if (!candidate) candidate = GetDefaultConfiguration(false, -1);
    if (_configuration && _configuration->Hash == candidate->Hash) return;
    // The new configuration is stored before the event is raised, so listeners that read it back
    // get the new one.
    _configuration = std::move(candidate);
    ConfigurationChanged.Raise();
}

// Returns null both for no section and for one that cannot be used; the caller puts the defaults
// in its place. A throw inside is reported and does not leave this method.
std::shared_ptr<ObstacleArenaConfiguration> ObstacleArenaManager::ParseBackendConfiguration(
    const std::shared_ptr<Config::ObstacleArenaBackendConfig>& section) const {
    if (!section) return nullptr;
    const std::string where = R"(The obstacle arena's section ("ckv"."oABC"))";
    try {
        // Taken over the whole serialized section, before anything is skipped or filled in, so any
        // edit that alters the serialized text counts towards a change, even one in an entry that
        // is then refused.
        const int hash = Engine::StableHash(Json::Serialize(*section));
        // A disabled section keeps its own hash rather than -1, and its stages and rewards are not
        // read, so nothing in them is reported.
        if (!section->Enabled) return GetDefaultConfiguration(false, hash);
        const Brisklane::GlobalObstacleArenaConfig& global = *GlobalObstacleArenaConfig;
        // Each stage, reward or final reward that the arena cannot give is passed over alone, reported: a stage that
        // is then not sent keeps the game's own, as the final rewards and their fallback do.
        std::vector<ObstacleArenaStageRewardsConfiguration> stages =
            BackendStages(Json::OrEmpty(section->StageRewards), where);
        // Fills the gaps: if stages 1 and 3 were kept, the game's own stage 2 is added behind
        // them, giving the order 1, 3, 2. It is reported only when the section did send stages;
        // sending none at all is a plain choice of the defaults.
        for (const ObstacleArenaStageRewardsConfiguration& own : global.DefaultStageRewards) {
            if (std::ranges::any_of(stages, [&](const auto& sent) { return sent.Stage == own.Stage; })) continue;
            if (section->StageRewards)
                Outside::Refuse(where, Outside::RefusedError("Stage {} is not sent as one that can be played: the "
                                                             "arena's own is played",
                                                             StageName(own.Stage)));
            stages.push_back(own);
        }
        auto finals = section->FinalRewards
                          ? UsableRewards(*section->FinalRewards, where + R"(' final reward "fRS")", RewardUse::Final)
                          : global.FinalRewards;
        // Reached with an empty list either when every sent final reward was refused or when the
        // section sent an empty list. Both take the game's own, since ParseConfiguration throws on
        // an empty list.
        if (finals.empty()) {
            if (section->FinalRewards) Outside::Refuse(where, Outside::RefusedError("No final reward can be given"));
            finals = global.FinalRewards;
        }
        std::optional<ObstacleArenaRewardConfiguration> fallback = global.FinalRewardFallbackReward;
        if (section->FinalRewardFallbackReward) {
            // The single fallback is wrapped in a list to go through the same checks as the
            // others. If it is refused, the list comes back empty and the game's own fallback
            // stays.
            const auto sent = UsableRewards({*section->FinalRewardFallbackReward}, where + R"('s fallback "fRF")",
                                            RewardUse::Fallback);
            if (!sent.empty()) fallback = sent.front();
        }
        return ParseConfiguration(true, hash, stages, finals, fallback, section->RequiredNumberOfRuns);
    } catch (const std::exception& refused) {
        // A section that is still unusable leaves the arena off, on its defaults.
        Outside::Refuse(where, refused);
        return nullptr;
    }
}

std::vector<ObstacleArenaStageRewardsConfiguration>
ObstacleArenaManager::BackendStages(const std::vector<Config::ObstacleArenaStageRewardsBackendConfig>& sent,
                                    const std::string& where) const {
    std::vector<ObstacleArenaStageRewardsConfiguration> stages;
    for (std::size_t index = 0; index < sent.size(); ++index) {
        const Config::ObstacleArenaStageRewardsBackendConfig& entry = sent[index];
        const std::string stageWhere = fmt::format(R"({}' stage "sRs"[{}])", where, index);
        // The try stands inside the loop so that one bad stage costs only itself.
        try {
            const ObstacleArenaStage stage = ParseBackendStage(entry.Stage);
            // Passed over without a report, and it must not reach ParseConfiguration, which throws
            // on this stage.
            if (stage == ObstacleArenaStage::Reward) continue;
            // Compares with the kept stages only. If the first entry for stage 2 was refused, a
            // second one for stage 2 can still be taken; if the first was kept, the second is
            // refused.
            if (std::ranges::any_of(stages, [&](const auto& kept) { return kept.Stage == stage; }))
                throw Outside::RefusedError("Stage {} is sent more than once", StageName(stage));
            auto rewards = UsableRewards(Json::OrEmpty(entry.Rewards), stageWhere + "'s reward", RewardUse::Stage);
            if (entry.GivenRewardsAmount < 1) throw Outside::RefusedError("Stage {} gives no reward", StageName(stage));
            // Counts what is left after the refusals: a stage that gives 3 and sends 4 rewards, 2
            // of them refused, has 2 left and is refused as a whole. The caller then uses the
            // game's own stage.
            if (std::ssize(rewards) < entry.GivenRewardsAmount)
                throw Outside::RefusedError("Stage {} gives {} rewards, of {} that can be given", StageName(stage),
                                            entry.GivenRewardsAmount, rewards.size());
            stages.push_back({.Stage = stage, .GivenRewardsAmount = entry.GivenRewardsAmount, .Rewards = rewards});
        } catch (const std::exception& refused) {
            Outside::Refuse(stageWhere, refused);
        }
    }
    return stages;
}

// Returns the entries that pass, in the order sent, and reports the rest by index. The parsed
// reward serves only as a trial here; the plain entry is returned, and ParseConfiguration parses
// it again.
std::vector<ObstacleArenaRewardConfiguration>
ObstacleArenaManager::UsableRewards(const std::vector<Config::ObstacleArenaRewardBackendConfig>& entries,
                                    const std::string& where, RewardUse use) const {
    std::vector<ObstacleArenaRewardConfiguration> usable;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        try {
            const ObstacleArenaRewardConfiguration entry = FromBackend(entries[index]);
            // Never null here, since an entry is always given; an entry that cannot be parsed
            // throws instead. That is why it is dereferenced below without a check.
            const auto reward = ParseReward(entry);
            if (use == RewardUse::Stage && !IsStageReward(*reward))
                throw Outside::RefusedError("A stage cannot give {}", Engine::EnumName(reward->Type));
            // ParseRewards drops such rewards silently. Refusing them here keeps the count that
            // BackendStages compares equal to the count that ParseConfiguration later finds. Final
            // and fallback rewards are not held to a weight.
            if (use == RewardUse::Stage && reward->Weight <= 0)
                throw Outside::RefusedError("The reward {} is never drawn, at a weight of {}", entry.Value,
                                            reward->Weight);
            if (use == RewardUse::Final && reward->Type != RewardType::Character &&
                reward->Type != RewardType::Transport)
                throw Outside::RefusedError("A final reward cannot be {}", Engine::EnumName(reward->Type));
            if (use == RewardUse::Fallback && !IsGrantableFinalReward(reward->Type))
                throw Outside::RefusedError("The fallback cannot be {}", Engine::EnumName(reward->Type));
            usable.push_back(entry);
        } catch (const std::exception& refused) {
            Outside::Refuse(fmt::format("{} [{}]", where, index), refused);
        }
    }
    return usable;
}

std::shared_ptr<ObstacleArenaConfiguration> ObstacleArenaManager::GetDefaultConfiguration(bool enabled,
                                                                                          int hash) const {
    const Brisklane::GlobalObstacleArenaConfig& global = *GlobalObstacleArenaConfig;
    if (global.DefaultStageRewards.empty())
        throw Engine::ContentError("No default stage rewards configured for the Obstacle Arena!");
    return ParseConfiguration(enabled, hash, global.DefaultStageRewards, global.FinalRewards,
                              global.FinalRewardFallbackReward, global.DefaultRequiredNumberOfRuns);
}

// The strict step, for the game's own content and for sent entries that were already sifted. It
// skips no faulty stage or reward type but throws, so a returned configuration has a fallback, at
// least one final reward and stages 1 to 3.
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
        // Measured after ParseRewards has dropped the rewards without a positive weight, so a
        // stage cannot promise more rewards than it can draw from.
        if (std::ssize(rewards) < stage.GivenRewardsAmount) {
            throw Engine::ContentError(
                "Stage {} gives more rewards than configured. Given rewards amount: {}. Configured rewards amount: {}",
                name, stage.GivenRewardsAmount, rewards.size());
        }
        stageRewards.push_back({stage.Stage, stage.GivenRewardsAmount, std::move(rewards)});
    }
    // Together with the check for duplicates above, this leaves each of the three stages present
    // exactly once, in the order they were passed in.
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

// Returns null only when no entry is given; an entry with an empty or unknown type, or an id that
// its parser does not know, throws. The type is matched in any case, but the value is passed on as
// written.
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
    // From here on the entry's amount is not passed along: these rewards are always made with an
    // amount of 1, so a character entry with an amount of 5 still gives one.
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

// The value must match exactly, in lower case. The id stored can differ from the one configured:
// "free-vault" is kept as "vault", and the reward type is what sets it apart.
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

// The weight is looked at before the type, so a reward of weight 0 is left out even if a stage
// could not give it, while the same reward with a positive weight throws. An unknown id throws
// whatever its weight.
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

// Final rewards are rebuilt as plain rewards without their weight, so one with a weight of 0 still
// stays in the list. One bad entry throws and fails the whole configuration, which is why sent
// lists go through UsableRewards first.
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
