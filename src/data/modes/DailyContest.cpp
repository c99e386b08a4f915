/*
 * Describes the daily contest's terms and configuration, works out the rewards a run has earned by
 * its checkpoints, and tells how long it is until the offer opens.
 */
#include "data/modes/DailyContest.h"

#include "engine/assets/Describe.h"
#include "engine/core/time/Countdown.h"

#include <algorithm>

namespace Korvalen::Brisklane {

DESCRIBE_ENUM(DailyContestDifficulty, Easy, Medium, Hard, Survival);

DESCRIBE(DailyContestOfferData) {
    FIELD(PriceAmount);
    FIELD(PriceCurrencyId);
    FIELD(RewardsList);
}

DESCRIBE(TimeTrialOfferData, DailyContestOfferData) {
    FIELD(Difficulty);
    FIELD(Times);
}

// Adds nothing to the base's fields: ObtainedRewards is not described here.
DESCRIBE(SurvivalOfferData, DailyContestOfferData) {}

DESCRIBE(DailyContestConfiguration) {
    FIELD(OfferEnableAtHour);
    FIELD(Enabled);
    FIELD(EasyDifficulty);
    FIELD(MediumDifficulty);
    FIELD(HardDifficulty);
    FIELD(SurvivalDifficulty);
    FIELD(SurvivalHealthDepletionStage1);
    FIELD(SurvivalHealthDepletionStage2);
    FIELD(SurvivalHealthDepletionStage3);
}

RewardList DailyContestOfferData::GetRewardsByNumberOfCheckpointPassed(int checkpointsPassed) const {
    // Tested from the highest step down, and counts in between keep the lower step: 4 checkpoints
    // pay the first two rewards, 2 pay the first.
    if (checkpointsPassed > 4) return RewardsList;
    if (checkpointsPassed > 2) return {RewardsList.at(0), RewardsList.at(1)};
    if (checkpointsPassed > 0) return {RewardsList.at(0)};
    return {};
}

TimeSpan DailyContestOffer::TimeUntilEnabled() const {
    // An opening already past gives zero, not a negative span. IsEnabled asks for a time strictly
    // after OpensAt, so zero alone does not mean that the offer is open.
    return std::max(Engine::Countdown::Until(OpensAt()), TimeSpan::Zero());
}

DailyContestVideoStateData::DailyContestVideoStateData(std::string difficulty, std::string startRestart,
                                                       GameAction success, GameAction failed)
    : Difficulty(std::move(difficulty)), StartRestart(std::move(startRestart)), GameActionSuccess(success),
      GameActionFailed(failed) {}

} // namespace Korvalen::Brisklane
