#include "config/records/CollectionRecords.h"

#include "foundation/json/OutsideForms.h"

namespace Korvalen::Brisklane::Config {

JSON_KEYS(TransportMetaCollectionTransportBackendConfig) {
    keys.Add("id", &TransportMetaCollectionTransportBackendConfig::Id);
    keys.Add("pCT", &TransportMetaCollectionTransportBackendConfig::PriceCurrencyId);
    // A transport unlocked by videos sends no price, and one that is bought sends no videos.
    keys.AddAs<Json::IfAbsent<0>::Amount>("p", &TransportMetaCollectionTransportBackendConfig::Price);
    keys.AddAs<Json::IfAbsent<0>::Amount>("vR", &TransportMetaCollectionTransportBackendConfig::VideosRequired);
}

JSON_KEYS(TransportMetaCollectionBackendConfig) {
    keys.Add("tO", &TransportMetaCollectionBackendConfig::TransportsOrder);
    keys.Add("tCs", &TransportMetaCollectionBackendConfig::TransportsConfigurations);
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
