#include "config/records/CollectionRecords.h"

#include "foundation/json/OutsideForms.h"

#include <algorithm>

namespace Korvalen::Brisklane::Config {

namespace {

using Ride = TransportMetaCollectionTransportBackendConfig;

/// A ride that sends neither a price nor videos would read as free, so it is refused: a free one sends "p": 0.
Ride ReadRide(const Json::Value& value) {
    Ride ride = Json::Form<Ride>::Read(value);
    const auto namesItsCost = [](const Json::Value& member) { return member.HasKey("p") || member.HasKey("vR"); };
    if (!value.IsObject() || std::ranges::none_of(value.Members(), namesItsCost))
        throw Enterprise::Outside::RefusedError(
            "expected a ride's price \"p\" or its videos \"vR\", and neither was sent");
    return ride;
}

/// The rides, each refused alone, which then keeps the price that the game gives it.
template <class List>
struct Rides {
    static void Write(Json::Writer& writer, const List& rides) { Json::Form<List>::Write(writer, rides); }
    static List Read(const Json::Value& value) {
        if (value.IsNull()) return std::nullopt;
        std::vector<Ride> rides;
        const std::vector<Json::Value>& elements = value.Elements();
        const std::size_t count = Json::Detail::EntriesToRead(value);
        for (std::size_t index = 0; index < count; ++index) {
            const Json::ElementOnPath step(index);
            Ride ride;
            if (Json::Detail::KeepUnlessRefused(ride, [&] { return ReadRide(elements[index]); }))
                rides.push_back(std::move(ride));
        }
        return rides;
    }
};

} // namespace

JSON_KEYS(TransportMetaCollectionTransportBackendConfig) {
    keys.Add("id", &TransportMetaCollectionTransportBackendConfig::Id);
    keys.Add("pCT", &TransportMetaCollectionTransportBackendConfig::PriceCurrencyId);
    // A transport unlocked by videos sends no price, and one that is bought sends no videos; the list refuses one
    // that sends neither.
    keys.AddAs<Json::IfAbsent<0>::Amount>("p", &TransportMetaCollectionTransportBackendConfig::Price);
    keys.AddAs<Json::IfAbsent<0>::Amount>("vR", &TransportMetaCollectionTransportBackendConfig::VideosRequired);
}

JSON_KEYS(TransportMetaCollectionBackendConfig) {
    keys.Add("tO", &TransportMetaCollectionBackendConfig::TransportsOrder);
    keys.AddAs<Rides>("tCs", &TransportMetaCollectionBackendConfig::TransportsConfigurations);
    keys.AddAs<Json::IfAbsent<0>::Amount>("uMRC", &TransportMetaCollectionBackendConfig::UnlockMinRunsCount);
}

JSON_KEYS(TransportMetaCollectionBqEventVideoOffersData) {
    keys.AddAs<Json::Whole>("videosNeeded", &TransportMetaCollectionBqEventVideoOffersData::VideosNeeded);
    keys.AddAs<Json::Whole>("videosLeft", &TransportMetaCollectionBqEventVideoOffersData::VideosLeft);
}

JSON_KEYS(HiddenCharacterBackendConfig) {
    keys.AddAs<Json::Whole>("sT", &HiddenCharacterBackendConfig::StartTime);
    keys.AddAs<Json::Whole>("eT", &HiddenCharacterBackendConfig::EndTime);
    keys.Add("hCA", &HiddenCharacterBackendConfig::HiddenCharacterIds);
}

} // namespace Korvalen::Brisklane::Config
