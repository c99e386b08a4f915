#pragma once

#include <string>

namespace Korvalen::Brisklane {

class CascadeOfferConfig;
struct CascadeOfferDeal;

/// The analytics of the cascade offer. The group ids, event ids and keys are the wire format.
struct CascadeOfferBqEvents {
    static constexpr const char* Group = "cascade-offer";

    /// Without an offer the id is left out and the count is 0.
    static void AddBqEventEventStart(const CascadeOfferConfig* offer);
    static void AddBqEventRewardReady(const CascadeOfferConfig& offer, const CascadeOfferDeal& deal);
    static void AddBqEventRewardClaim(const CascadeOfferConfig& offer, const CascadeOfferDeal& deal);
    static void AddBqEventCharacterUnlock(const CascadeOfferConfig& offer, const std::string& characterId);
    /// `eventId` is "object-show", "object-click" or "object-no-fill"; sent only while "video-offers" is recorded.
    static void AddBqEventVideoOffers(const CascadeOfferConfig& offer, const std::string& eventId, int sequenceNumber,
                                      int dealPosition, int videosWatched, int videosRequired);
};

} // namespace Korvalen::Brisklane
