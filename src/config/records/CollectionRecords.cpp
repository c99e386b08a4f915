#include "config/records/CollectionRecords.h"

#include "foundation/json/OutsideForms.h"

namespace Korvalen::Brisklane::Config {

JSON_KEYS(TransportMetaCollectionTransportBackendConfig) {
    keys.Add("id", &TransportMetaCollectionTransportBackendConfig::Id);
    keys.Add("pCT", &TransportMetaCollectionTransportBackendConfig::PriceCurrencyId);
    // A transport unlocked by videos sends no price, and one that is bought sends no videos; one that sends neither is
    // refused alone, and keeps the price that the game gives it. A free one sends a price of 0.
    keys.AddAs<Json::IfAbsent<0>::Amount>("p", &TransportMetaCollectionTransportBackendConfig::Price);
    keys.AddAs<Json::IfAbsent<0>::Amount>("vR", &TransportMetaCollectionTransportBackendConfig::VideosRequired);
    keys.RequireEither("p", "vR");
}

JSON_KEYS(TransportMetaCollectionBackendConfig) {
    keys.AddAs<Json::Refusing>("tO", &TransportMetaCollectionBackendConfig::TransportsOrder);
    keys.AddAs<Json::Refusing>("tCs", &TransportMetaCollectionBackendConfig::TransportsConfigurations);
    keys.AddAs<Json::IfAbsent<0>::Amount>("uMRC", &TransportMetaCollectionBackendConfig::UnlockMinRunsCount);
}

JSON_KEYS(TransportMetaCollectionBqEventVideoOffersData) {
    keys.AddAs<Json::Signed>("videosNeeded", &TransportMetaCollectionBqEventVideoOffersData::VideosNeeded);
    keys.AddAs<Json::Signed>("videosLeft", &TransportMetaCollectionBqEventVideoOffersData::VideosLeft);
}

JSON_KEYS(HiddenCharacterBackendConfig) {
    keys.AddAs<Json::Signed>("sT", &HiddenCharacterBackendConfig::StartTime);
    keys.AddAs<Json::Signed>("eT", &HiddenCharacterBackendConfig::EndTime);
    keys.Add("hCA", &HiddenCharacterBackendConfig::HiddenCharacterIds);
}

} // namespace Korvalen::Brisklane::Config
