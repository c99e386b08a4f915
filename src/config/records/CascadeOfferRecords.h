#pragma once

#include "config/records/BaseLiveOpsEvent.h"
#include "foundation/json/JsonRecord.h"

#include <optional>

namespace Korvalen::Brisklane::Config {

/// What a deal gives: a "CURRENCY" or an "ADDON".
struct LiveOpsCascadeOfferReward {
    Json::Text Type;
    Json::Text Value;
    int Amount = 0;

    JSON_RECORD(LiveOpsCascadeOfferReward);
};

/// One deal of the chain: paid by videos, by dynamite, or free when both are 0, never by both. A deal gives at least
/// one reward, since the player pays for it or watches for it.
struct LiveOpsCascadeOfferDeal {
    int VideosRequired = 0;
    int DynamitesRequired = 0;
    Json::List<LiveOpsCascadeOfferReward> Rewards;

    JSON_RECORD(LiveOpsCascadeOfferDeal);
};

/// A scheduled chain of deals that unlock one after another. A deal that cannot be claimed is passed over alone,
/// reported, and the chain goes on without it.
struct LiveOpsCascadeOffer : BaseLiveOpsEvent {
    Json::Text Id;
    int DurationInDays = 0;
    int CycleStartDealIndex = 0; // the deal that follows the last one
    /// A deal refused leaves none in its place, so that the cycle's start still names the deal it was sent for.
    Json::List<std::optional<LiveOpsCascadeOfferDeal>> Deals;

    JSON_RECORD(LiveOpsCascadeOffer);
};

/// Analytics data of a video deal.
struct CascadeOfferBqEventCustomData {
    Json::Text CascadeOfferEventId;
    int VideosNeeded = 0;
    int VideosLeft = 0;

    JSON_RECORD(CascadeOfferBqEventCustomData);
};

} // namespace Korvalen::Brisklane::Config
