/*
 * Builds the cascade offer's analytics events, each handed over by the `Add` that ends its chain.
 * A deal that becomes ready and one that is claimed share one shape and differ only in the event
 * id, so a change in `AddDealEvent` reaches both.
 */
#include "events/cascade/CascadeOfferBqEvents.h"

#include "config/records/CascadeOfferRecords.h"
#include "data/events/CascadeOfferConfig.h"
#include "engine/core/text/Unicode.h"
#include "foundation/json/JsonSerializer.h"
#include "platform/analytics/BigQueryEventBuilder.h"

namespace Korvalen::Brisklane {

namespace {

// The type goes out in lower case, so a `Video` deal sends "video". The position counts from 1, as
// the parser numbers the deals.
void AddDealEvent(const char* eventId, const CascadeOfferConfig& offer, const CascadeOfferDeal& deal) {
    BigQueryEventBuilder::Create(CascadeOfferBqEvents::Group, eventId, true)
        .SetP1(offer.Id)
        .SetP2(Engine::ToLower(Engine::EnumName(deal.Type)))
        .SetP3(deal.DealPosition)
        .SetP4(offer.TotalRewards())
        .Add();
}

} // namespace

void CascadeOfferBqEvents::AddBqEventEventStart(const CascadeOfferConfig* offer) {
    auto event = BigQueryEventBuilder::Create(Group, "event-start", true);
    if (offer) event.SetP1(offer->Id);
    event.SetP4(offer ? offer->TotalRewards() : 0).Add();
}

void CascadeOfferBqEvents::AddBqEventRewardReady(const CascadeOfferConfig& offer, const CascadeOfferDeal& deal) {
    AddDealEvent("reward-ready", offer, deal);
}

void CascadeOfferBqEvents::AddBqEventRewardClaim(const CascadeOfferConfig& offer, const CascadeOfferDeal& deal) {
    AddDealEvent("reward-claim", offer, deal);
}

void CascadeOfferBqEvents::AddBqEventCharacterUnlock(const CascadeOfferConfig& offer, const std::string& characterId) {
    // The group here is "unlock" and not `Group`, so only the id in P1 ties the event to the
    // offer.
    BigQueryEventBuilder::Create("unlock", "special-character", true).SetP1(offer.Id).SetP2(characterId).Add();
}

void CascadeOfferBqEvents::AddBqEventVideoOffers(const CascadeOfferConfig& offer, const std::string& eventId,
                                                 int sequenceNumber, int dealPosition, int videosWatched,
                                                 int videosRequired) {
    Config::CascadeOfferBqEventCustomData data;
    data.CascadeOfferEventId = offer.Id;
    data.VideosNeeded = videosRequired;
    // With 1 of 3 videos watched, 2 are left. The difference is not held at 0, so the caller has
    // to pass no more watched than required.
    data.VideosLeft = videosRequired - videosWatched;
    BigQueryEventBuilder::Create("video-offers", eventId)
        .SetP1("video")
        .SetP2(Group)
        .SetP3(sequenceNumber)
        .SetP5(std::to_string(dealPosition))
        .SetCustomData(Json::Serialize(data))
        .Add();
}

} // namespace Korvalen::Brisklane
