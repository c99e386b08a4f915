/*
 * Describes the transport assets and their cameras, finds the cameras for a type, and defines the
 * sort order of the collection.
 */
#include "data/collection/TransportData.h"

#include "engine/assets/Describe.h"
#include "engine/core/Enum.h"
#include "engine/core/Error.h"

#include <algorithm>
#include <tuple>

namespace Korvalen::Brisklane {

DESCRIBE_ENUM(TransportMetaCollectionTransportState, Locked, Unlocked, Selected);

DESCRIBE(TransportData, BaseData) {
    FIELD(TransportType);
    FIELD(LocalizationKey);
    FIELD(PriceCurrency);
    FIELD(Price);
    FIELD(IsPremium);
    FIELD(Template);
}

DESCRIBE(TransportCustomizationList, Engine::Asset) {
    FIELD(List);
    // The check gets the items sorted by index, so the list itself may be in a different order.
    type.Check([](const TransportCustomizationList& list) { CheckCatalogue(list.GetCustomizations()); });
}

DESCRIBE(GlobalTransportTypeConfig) {
    FIELD(Type);
    FIELD(IconCameraSetup);
    FIELD(PreviewCameraSetup);
}

DESCRIBE(GlobalTransportMetaCollectionConfig, Engine::Asset) {
    FIELD(GlobalTransportTypeConfigs);
}

// The reference leads into this asset's vector and lasts no longer than its entry there. Should a
// type be listed twice, the first entry is used.
const GlobalTransportTypeConfig&
GlobalTransportMetaCollectionConfig::GetGlobalTypeConfig(TransportType transportType) const {
    const auto config = std::ranges::find(GlobalTransportTypeConfigs, transportType, &GlobalTransportTypeConfig::Type);
    if (config == GlobalTransportTypeConfigs.end()) {
        throw Engine::Error("Could not find global transport type config for type: {}",
                            Engine::EnumName(transportType));
    }
    return *config;
}

int TransportMetaCollectionTransportConfig::CompareTo(const TransportMetaCollectionTransportConfig& other) const {
    const auto rank = [](const TransportMetaCollectionTransportConfig& transport) {
        // Tuples compare from left to right, so a later value matters when the earlier ones are
        // equal. Negative orders are folded into -1: orders -5 and -1 tie and the index decides,
        // and both come before order 0.
        return std::tuple(transport.TransportType, std::max(transport.Order, -1), transport.CustomizationIndex);
    };
    if (rank(*this) == rank(other)) return 0;
    return rank(*this) < rank(other) ? -1 : 1;
}

} // namespace Korvalen::Brisklane
