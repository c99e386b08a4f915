#pragma once

#include "data/rewards/Reward.h"
#include "engine/core/Payload.h"
#include "engine/core/time/DateTime.h"
#include "foundation/json/JsonRecord.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Korvalen::Brisklane {

/// A prize of a tier, and of a claim in its older form: `{"c": "diamond", "a": 50}`. Read as its tier's or claim's,
/// into a `Reward`; its currency is one that the game has, and it pays at least 1.
struct TierPrize {
    std::string Currency;
    int Amount = 0;

    JSON_RECORD(TierPrize);
};

/// A prize of a claim: `{"v": "diamond", "a": 50}`, held as a tier's prize is.
struct ClaimPrize {
    std::string Currency;
    int Amount = 0;

    JSON_RECORD(ClaimPrize);
};

/// What the players in the top `TierPercentage` percent win.
struct WeeklyRacingRewardTier {
    int Tier = 0;
    /// From 1 to 100, or 0 where none is known, which the dialogs show without a share.
    int TierPercentage = 0;
    /// The places of the reward's dialog, each for the prize of one currency.
    static constexpr std::size_t MostPrizes = 2;

    /// Each in a currency that the game has, of at least 1, one for each currency, and no more than `MostPrizes`.
    RewardList Rewards;

    JSON_RECORD(WeeklyRacingRewardTier);
};

/// A weekly tournament, as the game keeps a copy of the configuration's. Its dates are UTC.
struct WeeklyRacingConfig {
    std::string Id;
    DateTime StartDate;
    DateTime EndDate;
    std::vector<WeeklyRacingRewardTier> RewardTiers;

    JSON_RECORD(WeeklyRacingConfig);

    /// The copy that the game stored, or none for one that cannot be read at all, which is reported. A date that is
    /// not one is the default's, as of a tournament over, until the next document gives its own; a tier or a prize
    /// that cannot serve is left out, reported.
    static std::shared_ptr<WeeklyRacingConfig> ReadKept(std::string_view text, std::string_view what);
    std::string Write() const;
};

/// The prize of a finished tournament, until the player claims it.
struct WeeklyRacingRewardClaim : Engine::Record {
    /// Within `Outside::MostBytesOfAnId`: it is kept among those paid and compared with every later reply's.
    std::string TournamentId;
    int Tier = 0;
    /// The share of the players, in percent, that the tier holds: from 1 to 100, or 0 where none is known, which the
    /// reward shows without a share.
    int TierPercentage = 0;
    /// The places of the reward's dialog, each for the prize of one currency.
    static constexpr std::size_t MostPrizes = 2;

    /// Each in a currency that the game has, of at least 1, one for each currency, and no more than `MostPrizes`.
    RewardList Rewards;
    /// The tournaments paid before this claim was taken, as the list of those paid held them then: kept with the
    /// claim, so that where neither copy of that list can be read, every week that a replayed reply can still name is
    /// known paid, not only this one.
    std::vector<std::string> PaidBefore;
    /// Whether reading it refused a prize, which is then left out. Not saved.
    bool RefusedPrizes = false;

    JSON_RECORD(WeeklyRacingRewardClaim);

    /// The claim that the game stored, or none for one that cannot be read at all, which is reported. A claim that an
    /// older game wrote with its numbers in quotes still pays.
    static std::shared_ptr<WeeklyRacingRewardClaim> ReadKept(std::string_view text, std::string_view what);
    std::string Write() const;
};

/// A claim as the game kept it until it was paid (`WeeklyRacingRewardClaim::ReadKept`): older games kept its prizes in
/// a claim's older form, under "rs".
struct KeptClaim {
    std::string TournamentId;
    int Tier = 0;
    int TierPercentage = 0;
    std::optional<RewardList> Rewards;
    std::optional<RewardList> OlderRewards;
    /// None in a claim that an older game kept.
    std::optional<std::vector<std::string>> PaidBefore;

    JSON_RECORD(KeptClaim);
};

/// A claim as a rankings reply sends it: the older form lists its prizes under "rs", with their currency under "c".
struct WeeklyRacingRewardClaimSent {
    std::string TournamentId;
    int Tier = 0;
    int TierPercentage = 0;
    std::optional<RewardList> Rewards;
    std::optional<RewardList> OlderRewards;

    JSON_RECORD(WeeklyRacingRewardClaimSent);

    /// The claim that it makes to be kept until it is paid.
    std::shared_ptr<WeeklyRacingRewardClaim> Claim() const;
};

/// The claims of a rankings reply, each one that cannot be paid left as none in its place, reported.
using WeeklyRacingClaimsSent = std::vector<std::optional<WeeklyRacingRewardClaimSent>>;

/// A share of the players in percent that a tier or a claim names, from 1 to 100; 0 for one outside them, which is
/// refused and reported as the share of `source`, and which the dialogs show without a share.
int ShareOfPlayers(std::int64_t percent, std::string_view source);

struct WeeklyRacingDialogData : Engine::Record {
    std::vector<WeeklyRacingRewardTier> WeeklyRacingRewardTiers;
};

} // namespace Korvalen::Brisklane
