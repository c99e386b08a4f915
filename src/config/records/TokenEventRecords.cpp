#include "config/records/TokenEventRecords.h"

#include "foundation/json/JsonSerializer.h"

namespace Korvalen::Brisklane::Config {

JSON_KEYS(TokenEventRewardDataConfiguration) {
    keys.Add("t", &TokenEventRewardDataConfiguration::Type);
    keys.Add("v", &TokenEventRewardDataConfiguration::Value);
    keys.Add("a", &TokenEventRewardDataConfiguration::Amount);
}

JSON_KEYS(TokenEventDealConfiguration) {
    keys.Add("n", &TokenEventDealConfiguration::DealName);
    keys.Add("pA", &TokenEventDealConfiguration::PriceAmount);
    keys.Add("pC", &TokenEventDealConfiguration::PriceCurrency);
    keys.Add("t", &TokenEventDealConfiguration::Title);
    keys.Add("eM", &TokenEventDealConfiguration::ExclamationMark);
    keys.Add("r", &TokenEventDealConfiguration::Reward);
}

JSON_KEYS(TokenEventOverrideConfiguration) {
    keys.Add("tID", &TokenEventOverrideConfiguration::TokenId);
    keys.Add("sP", &TokenEventOverrideConfiguration::SpawnProbability);
    keys.Add("d", &TokenEventOverrideConfiguration::Deals);
    keys.Add("dV", &TokenEventOverrideConfiguration::DealsVariation);
}

JSON_KEYS(ReskinnableWorldTokenEventConfiguration) {
    keys.Add("nOTpJ", &ReskinnableWorldTokenEventConfiguration::NumberOfTokensPerJumpInteractiveObstacle);
    keys.Add("nOTpRB", &ReskinnableWorldTokenEventConfiguration::NumberOfTokensPerRunBelowInteractiveObstacle);
    keys.Add("nOTpBI", &ReskinnableWorldTokenEventConfiguration::NumberOfTokensPerBumpIntoInteractiveObstacle);
}

JSON_KEYS(TokenLiveOpsEvent) {
    keys.Add("sT", &TokenLiveOpsEvent::StartTime);
    keys.Add("eT", &TokenLiveOpsEvent::EndTime);
    keys.Add("t", &TokenLiveOpsEvent::Id);
    keys.Add("dUST", &TokenLiveOpsEvent::DoubleUpStartTime);
    keys.Add("dUET", &TokenLiveOpsEvent::DoubleUpEndTime);
    keys.Add("dID", &TokenLiveOpsEvent::DurationInDays);
    keys.Add("pLE", &TokenLiveOpsEvent::PartnershipLogoEnabled);
    keys.Add("tEOC", &TokenLiveOpsEvent::OverrideConfiguration);
    keys.Add("rWTEC", &TokenLiveOpsEvent::ReskinnableWorldTokenEventConfiguration);
}

JSON_KEYS(TokenEventColorPairConfiguration) {
    keys.Add("fC", &TokenEventColorPairConfiguration::ForegroundColor);
    keys.Add("bC", &TokenEventColorPairConfiguration::BackgroundColor);
}

JSON_KEYS(TokenEventLocalizedHeaderUrl) {
    keys.Add("k", &TokenEventLocalizedHeaderUrl::Key);
    keys.Add("u", &TokenEventLocalizedHeaderUrl::Url);
}

} // namespace Korvalen::Brisklane::Config
