/*
 * Binds the cascade offer's records to their JSON keys and sets the rules that a deal must pass.
 * An offer holds deals and a deal holds rewards, so a deal that breaks a rule is settled at its
 * own place in the offer's list.
 */
#include "config/records/CascadeOfferRecords.h"
#include "config/records/BaseLiveOpsEvent.h"
#include "foundation/json/OutsideForms.h"

namespace Korvalen::Brisklane::Config {

JSON_KEYS(LiveOpsCascadeOfferReward) {
    keys.Add("t", &LiveOpsCascadeOfferReward::Type);
    keys.Add("v", &LiveOpsCascadeOfferReward::Value);
    keys.AddAs<Json::Amount>("a", &LiveOpsCascadeOfferReward::Amount);
}

JSON_KEYS(LiveOpsCascadeOfferDeal) {
    keys.AddAs<Json::Amount>("vR", &LiveOpsCascadeOfferDeal::VideosRequired);
    keys.AddAs<Json::Amount>("dR", &LiveOpsCascadeOfferDeal::DynamitesRequired);
    keys.Add("r", &LiveOpsCascadeOfferDeal::Rewards);
    // A list that was not sent fails here just as an empty one does.
    keys.Needs("a reward", [](const LiveOpsCascadeOfferDeal& deal) { return !Json::OrEmpty(deal.Rewards).empty(); });
    keys.Needs("one price, in videos or in dynamite", [](const LiveOpsCascadeOfferDeal& deal) {
        // 3 videos with 0 dynamite pass, 0 with 0 pass as free, and 3 with 5 are refused.
        return deal.VideosRequired == 0 || deal.DynamitesRequired == 0;
    });
}

JSON_KEYS(LiveOpsCascadeOffer) {
    keys.Add("t", &LiveOpsCascadeOffer::Id);
    keys.AddAs<Json::Within<1, LongestEventDays>::Count>("dID", &LiveOpsCascadeOffer::DurationInDays);
    keys.AddAs<Json::Amount>("cSDI", &LiveOpsCascadeOffer::CycleStartDealIndex);
    // With "cSDI" at 2 and deal 1 refused, index 2 still finds the third deal sent.
    keys.AddAs<Json::RefusingInPlace>("d", &LiveOpsCascadeOffer::Deals);
    keys.Inherit<BaseLiveOpsEvent>();
}

JSON_KEYS(CascadeOfferBqEventCustomData) {
    keys.Add("cascadeOfferEventId", &CascadeOfferBqEventCustomData::CascadeOfferEventId);
    keys.AddAs<Json::Signed>("videosNeeded", &CascadeOfferBqEventCustomData::VideosNeeded);
    keys.AddAs<Json::Signed>("videosLeft", &CascadeOfferBqEventCustomData::VideosLeft);
}

} // namespace Korvalen::Brisklane::Config
