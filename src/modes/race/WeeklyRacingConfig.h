#pragma once

#include "data/rewards/Reward.h"
#include "engine/core/Payload.h"
#include "engine/core/time/DateTime.h"
#include "foundation/json/JSONNode.h"

#include <string>
#include <vector>

namespace Korvalen::Brisklane {

/// What the players in the top `TierPercentage` percent win.
struct WeeklyRacingRewardTier {
    WeeklyRacingRewardTier() = default;
    explicit WeeklyRacingRewardTier(const JSONNode& json);

    int Tier = 0;
    int TierPercentage = 0;
    RewardList Rewards;

    JSONClass ToJson() const;
};

/// A weekly tournament. Its dates are UTC.
struct WeeklyRacingConfig {
    WeeklyRacingConfig() = default;
    explicit WeeklyRacingConfig(const JSONNode& json);

    std::string Id;
    DateTime StartDate;
    DateTime EndDate;
    std::vector<WeeklyRacingRewardTier> RewardTiers;

    JSONClass ToJson() const;
};

/// The prize of a finished tournament, until the player claims it.
struct WeeklyRacingRewardClaim : Engine::Record {
    WeeklyRacingRewardClaim() = default;
    explicit WeeklyRacingRewardClaim(const JSONNode& json);

    std::string TournamentId;
    int Tier = 0;
    /// The share of the players, in percent, that the tier holds: from 1 to 100, or 0 where none is known, which the
    /// reward shows without a share.
    int TierPercentage = 0;
    RewardList Rewards;
    /// Whether reading it refused a prize, which is then left out. Not saved.
    bool RefusedPrizes = false;

    JSONClass ToJson() const;
};

/// Reads a list of prizes, or a single one, from a server's reply or a save, whose currency each entry keeps under
/// `currencyKey` ("dynamite" when it names none). A prize of a currency that has no account, or whose amount is not
/// one, is refused alone and reported as a prize of `source`.
RewardList ReadWeeklyRacingPrizes(const JSONNode& list, const char* currencyKey, std::string_view source);

/// A share of the players in percent that a tier or a claim names, from 1 to 100; 0 for one outside them, which is
/// refused and reported as the share of `source`, and which the dialogs show without a share.
int ShareOfPlayers(std::int64_t percent, std::string_view source);
/// `ShareOfPlayers` of what a claim sent; 0 for none sent.
int ReadShareOfPlayers(const JSONNode& share, std::string_view source);

struct WeeklyRacingDialogData : Engine::Record {
    std::vector<WeeklyRacingRewardTier> WeeklyRacingRewardTiers;
};

} // namespace Korvalen::Brisklane
