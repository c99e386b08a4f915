#include "modes/race/WeeklyRacingConfig.h"

#include "engine/core/time/Calendar.h"
#include "foundation/json/OutsideForms.h"
#include "foundation/json/TreeForms.h"
#include "foundation/util/OutsideValues.h"
#include "modes/rest/ApiClient.h"
#include "player/currency/PlayerBalances.h"

#include <limits>

namespace Korvalen::Brisklane {

namespace {

/// The whole number that `value` writes, from `least` to `most`. The tree that older games kept these records in wrote
/// every scalar in quotes, a number among them: in what the game kept, a number written as a text is read as the number
/// that it holds (`Json::InText`); from outside it stays a text, which a number's form refuses.
std::int64_t WholeNumber(const Json::Value& value, std::int64_t least, std::int64_t most) {
    if (value.IsString() && Json::Detail::ReadingKept()) return Json::InText::Detail::WholeNumber(value, least, most);
    return value.AsInteger(least, most);
}

constexpr std::int64_t Least = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t Most = std::numeric_limits<std::int64_t>::max();

/// A tier, known by its number, which neither pays nor counts: the dialogs look a tier up by it and analytics are told
/// it. One of another form is read as 0, reported, while its tier or claim stands, as it pays what it pays all the
/// same.
template <class T>
struct TierNumber {
    static constexpr bool SaysWhatItsNumbersAre = true;
    static void Write(Json::Writer& writer, T value) { Json::Form<T>::Write(writer, value); }
    static T Read(const Json::Value& value) {
        T tier = 0;
        Json::Detail::KeepUnlessRefused(tier, [&] {
            return static_cast<T>(WholeNumber(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
        });
        return tier;
    }
    static T Absent() { return 0; }
};

/// The tournament that a claim pays for, by its id: a claim without one is no claim of any race, and is refused. A
/// claim that an older game kept with an id past an id's bound is paid once all the same, and never remembered; from
/// outside, such an id is refused as any other is.
template <class T>
struct ClaimsRace {
    static constexpr bool IsRequired = true;
    static void Write(Json::Writer& writer, const T& value) { Json::Form<T>::Write(writer, value); }
    static T Read(const Json::Value& value) {
        const std::string& id = value.AsString();
        if (id.empty()) throw Outside::RefusedError("The claim names no tournament");
        return Json::Detail::ReadingKept() ? id : Outside::Id(id, "the tournament's id");
    }
};

/// What a prize pays: at least 1, since a prize of 0 would show "0" for a place that the race ranks, and within the
/// cap. A prize without it is refused.
template <class T>
struct PrizeAmount {
    static constexpr bool IsRequired = true;
    static constexpr bool SaysWhatItsNumbersAre = true;
    static void Write(Json::Writer& writer, T value) { Json::Form<T>::Write(writer, value); }
    static T Read(const Json::Value& value) {
        const bool quoted = value.IsString() && Json::Detail::ReadingKept();
        return static_cast<T>(Outside::Paid(
            quoted ? WholeNumber(value, 0, Outside::Cap) : Json::Detail::AmountOf(value, "an amount"), "The prize"));
    }
};

/// A prize's currency, which the game must have: one that names none is no prize, and paying it in some currency
/// would only guess at the server's meaning. A prize without it is refused.
template <class T>
struct PrizeCurrency {
    static constexpr bool IsRequired = true;
    static void Write(Json::Writer& writer, const T& value) { Json::Form<T>::Write(writer, value); }
    static T Read(const Json::Value& value) {
        const std::string& currency = value.AsString();
        if (currency.empty()) throw Outside::RefusedError("The currency is missing");
        Outside::Known(PlayerBalances::HasAccount(currency), "The currency", currency);
        return currency;
    }
};

/// A share of the players in percent, which the dialogs show as the top so many: one outside 1 to 100 says nothing,
/// and is read as none (0), reported, while its tier or claim stands. None sent, or null, is none, and so is the 0 that
/// the game keeps for none.
template <class T>
struct PercentOfPlayers {
    static constexpr bool SaysWhatItsNumbersAre = true;
    static void Write(Json::Writer& writer, T value) { Json::Form<T>::Write(writer, value); }
    static T Read(const Json::Value& value) {
        T share = 0;
        if (value.IsNull()) return share;
        Json::Detail::KeepUnlessRefused(share, [&] {
            const std::int64_t percent = WholeNumber(value, Least, Most);
            if (percent == 0 && Json::Detail::ReadingKept()) return T(0);
            if (percent < 1 || percent > 100)
                throw Outside::RefusedError("The share of players {} is outside 1 to 100", percent);
            return static_cast<T>(percent);
        });
        return share;
    }
    static T Absent() { return 0; }
};

/// A moment of UTC, kept as Unix milliseconds. One off the calendar is refused.
template <class T>
struct UnixMoment {
    static void Write(Json::Writer& writer, const DateTime& value) { writer.Integer(value.ToUnixMilliseconds()); }
    static DateTime Read(const Json::Value& value) {
        const std::int64_t milliseconds = WholeNumber(value, Least, Most);
        const auto date = Engine::Calendar::FromUnixMilliseconds(milliseconds);
        if (!date) throw Outside::RefusedError("{} is no date", milliseconds);
        return *date;
    }
};

/// A list of prizes in the form of `Prize`, or a single one, which counts as a list of one. Each refused prize is
/// reported and left as null in its place, for its record's reader to leave out once it knows what was refused; no
/// more are read than a claim can pay.
template <class Prize>
struct Prizes {
    template <class T>
    struct Form;
};

template <class Prize>
RewardList ReadPrizes(const Json::Value& value) {
    RewardList rewards;
    if (value.IsNull()) return rewards;
    std::vector<std::optional<Prize>> read;
    if (value.IsObject()) {
        std::optional<Prize> one;
        Json::Detail::KeepUnlessRefused(one, [&] { return std::optional(Json::Form<Prize>::Read(value)); });
        read.push_back(std::move(one));
    } else {
        const Json::Detail::ListBound bound(RankingsClient::MostPrizesOfAClaim);
        read = Json::RefusingInPlace<std::vector<std::optional<Prize>>>::Read(value);
    }
    for (const std::optional<Prize>& prize : read)
        rewards.push_back(prize ? std::make_shared<Reward>(prize->Currency, prize->Amount) : nullptr);
    return rewards;
}

template <class Prize>
void WritePrizes(Json::Writer& writer, const RewardList& rewards) {
    writer.BeginArray();
    for (const auto& reward : rewards)
        if (reward) Json::Form<Prize>::Write(writer, Prize{reward->CurrencyId, reward->Amount});
    writer.EndArray();
}

template <class Prize>
template <class T>
struct Prizes<Prize>::Form {
    static void Write(Json::Writer& writer, const T& rewards) {
        if constexpr (std::same_as<T, RewardList>)
            WritePrizes<Prize>(writer, rewards);
        else if (rewards)
            WritePrizes<Prize>(writer, *rewards);
        else
            writer.Null();
    }
    static T Read(const Json::Value& value) {
        if constexpr (std::same_as<T, RewardList>)
            return ReadPrizes<Prize>(value);
        else
            return value.IsNull() ? T() : T(ReadPrizes<Prize>(value));
    }
};

/// Leaves out the prizes that reading refused; whether there were any.
bool LeaveOutRefused(RewardList& rewards) {
    return std::erase(rewards, nullptr) > 0;
}

/// Makes a claim's prizes what its reward's dialog shows, a place for each currency: prizes of one currency are paid as
/// one, their amounts added (up to the cap, said where it cuts them), and a prize of a currency past the places is
/// passed over and said, so that nothing is paid that the player was not shown. Whether any prize changed.
bool FitToTheirPlaces(RewardList& rewards, std::string_view source) {
    RewardList fitted;
    bool changed = false;
    for (const auto& reward : rewards) {
        const auto same = std::ranges::find(fitted, reward->CurrencyId, &Reward::CurrencyId);
        if (same != fitted.end()) {
            const std::int64_t sum = std::int64_t{(*same)->Amount} + reward->Amount;
            if (sum > Outside::Cap)
                Outside::Refuse(fmt::format("A prize of {}", source),
                                Outside::RefusedError("its {} added to the others of {} pass the cap", reward->Amount,
                                                      Outside::Shown(reward->CurrencyId)));
            (*same)->Amount = static_cast<int>(std::min<std::int64_t>(sum, Outside::Cap));
            changed = true;
            continue;
        }
        if (fitted.size() == WeeklyRacingRewardClaim::MostPrizes) {
            Outside::Refuse(fmt::format("A prize of {}", source),
                            Outside::RefusedError("its reward shows {} currencies, and {} would be paid unseen",
                                                  WeeklyRacingRewardClaim::MostPrizes,
                                                  Outside::Shown(reward->CurrencyId)));
            changed = true;
            continue;
        }
        fitted.push_back(std::make_shared<Reward>(reward->CurrencyId, reward->Amount));
    }
    rewards = std::move(fitted);
    return changed;
}

} // namespace

JSON_KEYS(TierPrize) {
    keys.AddAs<PrizeCurrency>("c", &TierPrize::Currency);
    keys.AddAs<PrizeAmount>("a", &TierPrize::Amount);
}

JSON_KEYS(ClaimPrize) {
    keys.AddAs<PrizeCurrency>("v", &ClaimPrize::Currency);
    keys.AddAs<PrizeAmount>("a", &ClaimPrize::Amount);
}

JSON_KEYS(KeptClaim) {
    keys.AddAs<ClaimsRace>("tId", &KeptClaim::TournamentId);
    keys.AddAs<TierNumber>("t", &KeptClaim::Tier);
    keys.AddAs<PercentOfPlayers>("tP", &KeptClaim::TierPercentage);
    keys.AddAs<Prizes<ClaimPrize>::Form>("pRs", &KeptClaim::Rewards);
    keys.AddAs<Prizes<TierPrize>::Form>("rs", &KeptClaim::OlderRewards);
    keys.AddAs<Json::Refusing>("pB", &KeptClaim::PaidBefore);
}

int ShareOfPlayers(std::int64_t percent, std::string_view source) {
    // A share is shown as the top so many percent of the players: "top -5%" or "top 0%" says nothing.
    if (percent >= 1 && percent <= 100) return static_cast<int>(percent);
    Outside::Refuse(fmt::format("The share of players of {}", source),
                    Outside::RefusedError("{} is outside 1 to 100", percent));
    return 0;
}

JSON_KEYS(WeeklyRacingRewardTier) {
    keys.AddAs<TierNumber>("t", &WeeklyRacingRewardTier::Tier);
    keys.AddAs<PercentOfPlayers>("tCP", &WeeklyRacingRewardTier::TierPercentage);
    keys.AddAs<Prizes<TierPrize>::Form>("rs", &WeeklyRacingRewardTier::Rewards);
}

// Dates off the calendar are the defaults' again, as of a tournament over: the next document gives its own.
JSON_KEYS(WeeklyRacingConfig) {
    keys.Add("id", &WeeklyRacingConfig::Id);
    keys.AddAs<UnixMoment>("sD", &WeeklyRacingConfig::StartDate);
    keys.AddAs<UnixMoment>("eD", &WeeklyRacingConfig::EndDate);
    keys.AddAs<Json::Refusing>("rGs", &WeeklyRacingConfig::RewardTiers);
}

std::shared_ptr<WeeklyRacingConfig> WeeklyRacingConfig::ReadKept(std::string_view text, std::string_view what) {
    std::optional<WeeklyRacingConfig> read;
    try {
        read = Json::ReadKept<std::optional<WeeklyRacingConfig>>(text, what);
    } catch (const Engine::FormatError&) {
        return nullptr; // told of by the door
    }
    if (!read) return nullptr;
    for (WeeklyRacingRewardTier& tier : read->RewardTiers) LeaveOutRefused(tier.Rewards);
    return std::make_shared<WeeklyRacingConfig>(std::move(*read));
}

std::string WeeklyRacingConfig::Write() const {
    return Json::Serialize(*this);
}

JSON_KEYS(WeeklyRacingRewardClaim) {
    keys.Add("tId", &WeeklyRacingRewardClaim::TournamentId);
    keys.AddAs<TierNumber>("t", &WeeklyRacingRewardClaim::Tier);
    keys.AddAs<PercentOfPlayers>("tP", &WeeklyRacingRewardClaim::TierPercentage);
    keys.AddAs<Prizes<ClaimPrize>::Form>("pRs", &WeeklyRacingRewardClaim::Rewards);
    keys.Add("pB", &WeeklyRacingRewardClaim::PaidBefore);
}

std::shared_ptr<WeeklyRacingRewardClaim> WeeklyRacingRewardClaim::ReadKept(std::string_view text,
                                                                           std::string_view what) {
    std::optional<KeptClaim> read;
    try {
        read = Json::ReadKept<std::optional<KeptClaim>>(text, what);
    } catch (const Engine::FormatError&) {
        return nullptr; // told of by the door
    }
    // A claim that names no tournament was told of as it was read: it pays no race.
    if (!read || read->TournamentId.empty()) return nullptr;
    auto claim = std::make_shared<WeeklyRacingRewardClaim>();
    claim->TournamentId = std::move(read->TournamentId);
    claim->Tier = read->Tier;
    claim->TierPercentage = read->TierPercentage;
    claim->Rewards = read->Rewards ? std::move(*read->Rewards) : read->OlderRewards.value_or(RewardList());
    claim->RefusedPrizes = LeaveOutRefused(claim->Rewards);
    // A claim that an older game kept with more prizes than its dialog shows pays what it shows, and is saved so.
    if (FitToTheirPlaces(claim->Rewards, what)) claim->RefusedPrizes = true;
    claim->PaidBefore = std::move(read->PaidBefore).value_or(std::vector<std::string>());
    return claim;
}

std::string WeeklyRacingRewardClaim::Write() const {
    return Json::Serialize(*this);
}

// The id is kept among those paid, and compared with every later reply's: a claim of one of no sense is refused.
JSON_KEYS(WeeklyRacingRewardClaimSent) {
    keys.AddAs<Json::Id>("tId", &WeeklyRacingRewardClaimSent::TournamentId);
    keys.AddAs<TierNumber>("t", &WeeklyRacingRewardClaimSent::Tier);
    keys.AddAs<PercentOfPlayers>("tCP", &WeeklyRacingRewardClaimSent::TierPercentage);
    keys.AddAs<Prizes<ClaimPrize>::Form>("pRs", &WeeklyRacingRewardClaimSent::Rewards);
    keys.AddAs<Prizes<TierPrize>::Form>("rs", &WeeklyRacingRewardClaimSent::OlderRewards);
}

std::shared_ptr<WeeklyRacingRewardClaim> WeeklyRacingRewardClaimSent::Claim() const {
    auto claim = std::make_shared<WeeklyRacingRewardClaim>();
    claim->TournamentId = TournamentId;
    claim->Tier = Tier;
    claim->TierPercentage = TierPercentage;
    claim->Rewards = Rewards ? *Rewards : OlderRewards.value_or(RewardList());
    LeaveOutRefused(claim->Rewards);
    FitToTheirPlaces(claim->Rewards, fmt::format("the claim of {:?}", Outside::Shown(TournamentId)));
    return claim;
}

} // namespace Korvalen::Brisklane
