#include "config/records/CollectionRecords.h"

#include "foundation/json/OutsideForms.h"

namespace Korvalen::Brisklane::Config {

JSON_KEYS(TransportMetaCollectionTransportBackendConfig) {
    keys.Add("id", &TransportMetaCollectionTransportBackendConfig::Id);
    keys.Add("pCT", &TransportMetaCollectionTransportBackendConfig::PriceCurrencyId);
    keys.AddAs<Json::Amount>("p", &TransportMetaCollectionTransportBackendConfig::Price);
    keys.AddAs<Json::Amount>("vR", &TransportMetaCollectionTransportBackendConfig::VideosRequired);
}

JSON_KEYS(TransportMetaCollectionBackendConfig) {
    keys.Add("tO", &TransportMetaCollectionBackendConfig::TransportsOrder);
    keys.Add("tCs", &TransportMetaCollectionBackendConfig::TransportsConfigurations);
    keys.Add("uMRC", &TransportMetaCollectionBackendConfig::UnlockMinRunsCount);
}

JSON_KEYS(TransportMetaCollectionBqEventVideoOffersData) {
    keys.Add("videosNeeded", &TransportMetaCollectionBqEventVideoOffersData::VideosNeeded);
    keys.Add("videosLeft", &TransportMetaCollectionBqEventVideoOffersData::VideosLeft);
}

JSON_KEYS(HiddenCharacterBackendConfig) {
    keys.Add("sT", &HiddenCharacterBackendConfig::StartTime);
    keys.Add("eT", &HiddenCharacterBackendConfig::EndTime);
    keys.Add("hCA", &HiddenCharacterBackendConfig::HiddenCharacterIds);
}

} // namespace Korvalen::Brisklane::Config
