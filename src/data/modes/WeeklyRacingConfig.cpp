/*
 * Converts the weekly race's configuration, reward tiers and reward claims between JSON and
 * objects. Each constructor reads the short keys that the matching ToJson writes, so a key has to
 * be changed in both. Tiers and claims share the reward helpers and pass in the key that holds the
 * currency.
 */
#include "data/modes/WeeklyRacingConfig.h"

namespace Korvalen::Brisklane {

namespace {

// Tiers and claims keep a reward's currency under different keys.
constexpr const char* TierCurrencyKey = "c";
constexpr const char* ClaimCurrencyKey = "v";

// Applied on reading and on writing, so an empty id is replaced in both directions.
std::string CurrencyOrDynamite(const std::string& id) {
    return id.empty() ? "dynamite" : id;
}

/// A single value counts as a list of one, and a missing one as an empty list.
std::vector<JSONNode> ElementsOf(const JSONNode& node) {
    return SimpleJsonUtils::EnsureJsonArray(node).Childs();
}

RewardList ReadRewards(const JSONNode& list, const char* currencyKey) {
    RewardList rewards;
    for (const JSONNode& entry : ElementsOf(list)) {
        rewards.push_back(std::make_shared<Reward>(CurrencyOrDynamite(entry[currencyKey].Value()), entry["a"].AsInt()));
    }
    return rewards;
}

JSONArray WriteRewards(const RewardList& rewards, const char* currencyKey) {
    JSONArray list;
    for (const auto& reward : rewards) {
        JSONClass entry;
        entry[currencyKey] = CurrencyOrDynamite(reward->CurrencyId);
        entry["a"] = reward->Amount;
        list.Add(entry);
    }
    return list;
}

} // namespace

WeeklyRacingRewardTier::WeeklyRacingRewardTier(const JSONNode& json) {
    // A missing node leaves the members at their defaults.
    if (!json) return;
    Tier = json["t"].AsInt();
    // The percentage is stored as "tCP" in a tier but as "tP" in a claim, so the two forms are not
    // interchangeable.
    TierPercentage = json["tCP"].AsInt();
    Rewards = ReadRewards(json["rs"], TierCurrencyKey);
}

JSONClass WeeklyRacingRewardTier::ToJson() const {
    JSONClass json;
    json["t"] = Tier;
    json["tCP"] = TierPercentage;
    json["rs"] = WriteRewards(Rewards, TierCurrencyKey);
    return json;
}

WeeklyRacingConfig::WeeklyRacingConfig(const JSONNode& json) {
    if (!json) return;
    Id = json["id"].Value();
    // Both dates travel as milliseconds since the Unix epoch, hence the read as a long.
    StartDate = DateTime::FromUnixMilliseconds(json["sD"].AsLong());
    EndDate = DateTime::FromUnixMilliseconds(json["eD"].AsLong());
    for (const JSONNode& tier : ElementsOf(json["rGs"])) RewardTiers.emplace_back(tier);
}

JSONClass WeeklyRacingConfig::ToJson() const {
    JSONArray tiers;
    for (const WeeklyRacingRewardTier& tier : RewardTiers) tiers.Add(tier.ToJson());

    JSONClass json;
    json["id"] = Id;
    json["sD"] = StartDate.ToUnixMilliseconds();
    json["eD"] = EndDate.ToUnixMilliseconds();
    json["rGs"] = tiers;
    return json;
}

WeeklyRacingRewardClaim::WeeklyRacingRewardClaim(const JSONNode& json) {
    if (!json) return;
    TournamentId = json["tId"].Value();
    Tier = json["t"].AsInt();
    TierPercentage = json["tP"].AsInt();
    // Rewards under "pRs" take precedence. Without them the claim is read from "rs", whose entries
    // have the form used by tiers, with the currency under "c" instead of "v". ToJson writes only
    // "pRs", so a claim read from "rs" is stored in the other form the next time.
    Rewards = json["pRs"] ? ReadRewards(json["pRs"], ClaimCurrencyKey) : ReadRewards(json["rs"], TierCurrencyKey);
}

JSONClass WeeklyRacingRewardClaim::ToJson() const {
    JSONClass json;
    json["tId"] = TournamentId;
    json["t"] = Tier;
    json["tP"] = TierPercentage;
    json["pRs"] = WriteRewards(Rewards, ClaimCurrencyKey);
    return json;
}

} // namespace Korvalen::Brisklane
