/*
 * Turns what happens in the transport collection into analytics events. Each method fills numbered
 * parameters of a builder and sends the event off with a closing Add. The helpers at the top
 * decide how a ride's id and category are written, so that the events agree on it. Nothing is kept
 * between calls: counts and sequence numbers come from the caller.
 */
#include "meta/collection/TransportMetaCollectionBqEvents.h"

#include "config/records/CollectionRecords.h"
#include "foundation/json/JsonSerializer.h"
#include "platform/analytics/BigQueryEventBuilder.h"

namespace Korvalen::Brisklane {

namespace {

constexpr std::string_view Group = "transport";

// The entry of type None has an id in the catalogue too, but is reported as an empty text, so that
// having no ride is not taken for a ride.
BqText GetTransportId(const std::string& id, TransportType type) {
    return type == TransportType::None ? BqText() : BqText(id);
}

BqText GetTransportId(const TransportData& transport) {
    return GetTransportId(transport.Customization.Id, transport.TransportType);
}

// Any type besides None and Bicycle is reported as "skate", so a type added later falls in there
// until it gets a branch.
BqText GetTransportCategory(TransportType type) {
    if (type == TransportType::None) return {};
    return type == TransportType::Bicycle ? "bicycle" : "skate";
}

} // namespace

void TransportMetaCollectionBqEvents::AddOpenEvent(bool isLocked, const TransportData& selected,
                                                   int numberOfTransportUnlocks, int enterNumber) {
    BigQueryEventBuilder::Create(Group, "open")
        .SetP1(isLocked ? "locked" : "unlocked")
        .SetP2(GetTransportId(selected))
        .SetP3(numberOfTransportUnlocks)
        .SetP4(enterNumber)
        .Add();
}

void TransportMetaCollectionBqEvents::AddUnlockEvent(int multiplier) {
    BigQueryEventBuilder::Create(Group, "unlock", true).SetP3(multiplier).Add();
}

void TransportMetaCollectionBqEvents::AddSelectEvent(const TransportData& previous, const TransportData& selected) {
    BigQueryEventBuilder::Create(Group, "select", true)
        .SetP1(GetTransportId(previous))
        .SetP2(GetTransportId(selected))
        .SetP3(selected.IsPremium ? 1 : 0)
        .SetP5(GetTransportCategory(selected.TransportType))
        .Add();
}

// P2 and P4 belong together: a ride earned with 5 videos gives "video" and 5, one bought for 300
// gives its currency's id and 300.
void TransportMetaCollectionBqEvents::AddPurchaseEvent(const Entry& purchased) {
    BigQueryEventBuilder::Create(Group, "purchase", true)
        .SetP1(GetTransportId(purchased.Id, purchased.TransportType))
        .SetP2(purchased.IsVideo() ? "video" : purchased.PriceCurrencyId)
        .SetP3(purchased.IsPremium ? 1 : 0)
        .SetP4(purchased.IsVideo() ? purchased.VideosRequired : purchased.Price)
        .SetP5(GetTransportCategory(purchased.TransportType))
        .Add();
}

void TransportMetaCollectionBqEvents::AddVideoEvent(const Entry& transport, int videoSequence) {
    BigQueryEventBuilder::Create(Group, "video")
        .SetP1(GetTransportId(transport.Id, transport.TransportType))
        .SetP3(transport.IsPremium ? 1 : 0)
        .SetP4(videoSequence)
        .SetP5(std::to_string(transport.VideosRequired))
        .Add();
}

void TransportMetaCollectionBqEvents::AddVideoOffersEvent(const std::string& eventId, int seqNum,
                                                          const Entry& transport, int videosWatched) {
    Config::TransportMetaCollectionBqEventVideoOffersData data;
    data.VideosNeeded = transport.VideosRequired;
    // With 5 videos needed and 2 watched, 3 are left; videosWatched is the count so far, not the
    // number of this offer.
    data.VideosLeft = transport.VideosRequired - videosWatched;
    BigQueryEventBuilder::Create("video-offers", eventId)
        .SetP1("video")
        .SetP2("transport")
        .SetP3(seqNum)
        .SetP5(GetTransportCategory(transport.TransportType))
        .SetCustomData(Json::Serialize(data))
        .Add();
}

} // namespace Korvalen::Brisklane
