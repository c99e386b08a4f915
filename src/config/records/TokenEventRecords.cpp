#include "config/records/TokenEventRecords.h"

#include "config/records/BaseLiveOpsEvent.h"
#include "foundation/json/TextForms.h"

namespace Korvalen::Brisklane::Config {

JSON_KEYS(TokenEventRewardDataConfiguration) {
    keys.Add("t", &TokenEventRewardDataConfiguration::Type);
    keys.Add("v", &TokenEventRewardDataConfiguration::Value);
    keys.AddAs<Json::AmountIfSent>("a", &TokenEventRewardDataConfiguration::Amount);
}

JSON_KEYS(TokenEventDealConfiguration) {
    keys.Add("n", &TokenEventDealConfiguration::DealName);
    keys.AddAs<Json::Amount>("pA", &TokenEventDealConfiguration::PriceAmount);
    keys.Add("pC", &TokenEventDealConfiguration::PriceCurrency);
    keys.AddAs<Json::TextKeyOrNone>("t", &TokenEventDealConfiguration::Title);
    keys.Add("eM", &TokenEventDealConfiguration::ExclamationMark);
    keys.Add("r", &TokenEventDealConfiguration::Reward);
    // A deal priced for a video is the screen's video row, which offers free tokens: the video spins the wheel, which
    // pays tokens beside its prize. Lucky cards or a vault priced so would be offered as tokens and never paid.
    keys.Needs("a reward of tokens or a spin, as it is priced for a video",
               [](const TokenEventDealConfiguration& deal) {
                   if (deal.PriceCurrency != "video") return true;
                   const TokenEventRewardDataConfiguration* reward = deal.Reward.get();
                   return reward && ((reward->Type == "CURRENCY" && reward->Value == "token") ||
                                     (reward->Type == "ADDON" && reward->Value == "roulette"));
               });
}

JSON_KEYS(TokenEventOverrideConfiguration) {
    keys.Add("tID", &TokenEventOverrideConfiguration::TokenId);
    keys.AddAs<Json::ShareOrNone>("sP", &TokenEventOverrideConfiguration::SpawnProbability);
    keys.AddAs<Json::Refusing>("d", &TokenEventOverrideConfiguration::Deals);
    keys.Add("dV", &TokenEventOverrideConfiguration::DealsVariation);
}

JSON_KEYS(ReskinnableWorldTokenEventConfiguration) {
    keys.AddAs<Json::Amount>("nOTpJ",
                             &ReskinnableWorldTokenEventConfiguration::NumberOfTokensPerJumpInteractiveObstacle);
    keys.AddAs<Json::Amount>("nOTpRB",
                             &ReskinnableWorldTokenEventConfiguration::NumberOfTokensPerRunBelowInteractiveObstacle);
    keys.AddAs<Json::Amount>("nOTpBI",
                             &ReskinnableWorldTokenEventConfiguration::NumberOfTokensPerBumpIntoInteractiveObstacle);
}

JSON_KEYS(TokenLiveOpsEvent) {
    keys.AddAs<Json::Signed>("sT", &TokenLiveOpsEvent::StartTime);
    keys.AddAs<Json::Signed>("eT", &TokenLiveOpsEvent::EndTime);
    keys.Add("t", &TokenLiveOpsEvent::Id);
    // Local times of day; one that is no time is left out, told, and the event runs without its double tokens.
    keys.AddAs<Json::TimeOfDayOrNone>("dUST", &TokenLiveOpsEvent::DoubleUpStartTime);
    keys.AddAs<Json::TimeOfDayOrNone>("dUET", &TokenLiveOpsEvent::DoubleUpEndTime);
    // A player who has met the event runs it to its window's end without it: their tokens are never stranded.
    keys.AddAs<Json::Within<1, LongestEventDays>::CountOrNone>("dID", &TokenLiveOpsEvent::DurationInDays);
    keys.Add("pLE", &TokenLiveOpsEvent::PartnershipLogoEnabled);
    keys.Add("tEOC", &TokenLiveOpsEvent::OverrideConfiguration);
    keys.AddAs<Json::Refusing>("rWTEC", &TokenLiveOpsEvent::ReskinnableWorldTokenEventConfiguration);
    // A time of 0 is none, which the event reports as it looks for the running entry.
    keys.Needs("an end after its start", Json::Before("sT", "eT"), [](const TokenLiveOpsEvent& event) {
        return event.StartTime == 0 || event.EndTime == 0 || event.StartTime < event.EndTime;
    });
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
