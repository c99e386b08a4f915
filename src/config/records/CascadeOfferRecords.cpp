#include "config/records/CascadeOfferRecords.h"

#include "foundation/json/JsonSerializer.h"

namespace Korvalen::Brisklane::Config {

JSON_KEYS(LiveOpsCascadeOfferReward) {
    keys.Add("t", &LiveOpsCascadeOfferReward::Type);
    keys.Add("v", &LiveOpsCascadeOfferReward::Value);
    keys.Add("a", &LiveOpsCascadeOfferReward::Amount);
}

JSON_KEYS(LiveOpsCascadeOfferDeal) {
    keys.Add("vR", &LiveOpsCascadeOfferDeal::VideosRequired);
    keys.Add("dR", &LiveOpsCascadeOfferDeal::DynamitesRequired);
    keys.Add("r", &LiveOpsCascadeOfferDeal::Rewards);
}

JSON_KEYS(LiveOpsCascadeOffer) {
    keys.Add("t", &LiveOpsCascadeOffer::Id);
    keys.Add("dID", &LiveOpsCascadeOffer::DurationInDays);
    keys.Add("cSDI", &LiveOpsCascadeOffer::CycleStartDealIndex);
    keys.Add("d", &LiveOpsCascadeOffer::Deals);
    keys.Inherit<BaseLiveOpsEvent>();
}

JSON_KEYS(CascadeOfferBqEventCustomData) {
    keys.Add("cascadeOfferEventId", &CascadeOfferBqEventCustomData::CascadeOfferEventId);
    keys.Add("videosNeeded", &CascadeOfferBqEventCustomData::VideosNeeded);
    keys.Add("videosLeft", &CascadeOfferBqEventCustomData::VideosLeft);
}

} // namespace Korvalen::Brisklane::Config
