#include "modes/race/WeeklyRacingConfig.h"

#include "backend/persistence/SavedDataDamage.h"
#include "engine/core/time/Calendar.h"
#include "foundation/util/OutsideValues.h"
#include "player/currency/PlayerBalances.h"

namespace Korvalen::Brisklane {

namespace {

// Tiers and claims keep a reward's currency under different keys.
constexpr const char* TierCurrencyKey = "c";
constexpr const char* ClaimCurrencyKey = "v";

/// A single value counts as a list of one, and a missing one as an empty list.
std::vector<JSONNode> ElementsOf(const JSONNode& node) {
    return SimpleJsonUtils::EnsureJsonArray(node).Childs();
}

std::shared_ptr<Reward> ReadPrize(const JSONNode& entry, const char* currencyKey) {
    // A prize that names no currency is no prize: paying it in some currency would only guess at the server's meaning.
    const std::string currency = entry[currencyKey].Value();
    if (currency.empty()) throw Outside::RefusedError("The currency is missing");
    Outside::Known(PlayerBalances::HasAccount(currency), "The currency", currency);
    return std::make_shared<Reward>(currency, Outside::Paid(entry["a"].AsAmount("The amount"), "The prize"));
}

RewardList ReadRewards(const JSONNode& list, const char* currencyKey) {
    return ReadWeeklyRacingPrizes(list, currencyKey, "a saved weekly race");
}

JSONArray WriteRewards(const RewardList& rewards, const char* currencyKey) {
    JSONArray list;
    for (const auto& reward : rewards) {
        JSONClass entry;
        entry[currencyKey] = reward->CurrencyId;
        entry["a"] = reward->Amount;
        list.Add(entry);
    }
    return list;
}

} // namespace

RewardList ReadWeeklyRacingPrizes(const JSONNode& list, const char* currencyKey, std::string_view source) {
    RewardList rewards;
    for (const JSONNode& entry : ElementsOf(list)) {
        try {
            rewards.push_back(ReadPrize(entry, currencyKey));
        } catch (const Outside::RefusedError& refused) {
            Outside::Refuse(fmt::format("A prize of {}", source), refused);
        }
    }
    return rewards;
}

int ShareOfPlayers(std::int64_t percent, std::string_view source) {
    // A share is shown as the top so many percent of the players: "top -5%" or "top 0%" says nothing.
    if (percent >= 1 && percent <= 100) return static_cast<int>(percent);
    Outside::Refuse(fmt::format("The share of players of {}", source),
                    Outside::RefusedError("{} is outside 1 to 100", percent));
    return 0;
}

int ReadShareOfPlayers(const JSONNode& share, std::string_view source) {
    if (!share.Text()) return 0;
    return ShareOfPlayers(share.AsInt(), source);
}

WeeklyRacingRewardTier::WeeklyRacingRewardTier(const JSONNode& json) {
    if (!json) return;
    Tier = json["t"].AsInt();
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
    // Dates off the calendar are the defaults' again, as of a tournament over: the next document gives its own.
    for (auto [key, date] : {std::pair{"sD", &StartDate}, std::pair{"eD", &EndDate}}) {
        const auto read = Engine::Calendar::FromUnixMilliseconds(json[key].AsLong());
        if (!read)
            Enterprise::SavedDataDamage::Report(fmt::format("weekly race's \"{}\"", key),
                                                fmt::format("{} is no date", json[key].Value()));
        *date = read.value_or(DateTime());
    }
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
    TierPercentage = ReadShareOfPlayers(json["tP"], "the stored reward claim");
    const bool current = static_cast<bool>(json["pRs"]);
    const JSONNode prizes = current ? json["pRs"] : json["rs"];
    Rewards = ReadRewards(prizes, current ? ClaimCurrencyKey : TierCurrencyKey);
    RefusedPrizes = std::ssize(Rewards) != std::ssize(ElementsOf(prizes));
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
