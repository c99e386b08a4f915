#pragma once

#include "data/collection/Customization.h"
#include "data/collection/TransportType.h"
#include "data/common/CurrencyType.h"
#include "engine/assets/Assets.h"
#include "engine/core/Payload.h"
#include "foundation/util/AssetReference.h"

#include <memory>
#include <string>
#include <vector>

namespace Korvalen::Brisklane {

/// A bicycle or a skateboard.
struct TransportData : BaseData {
    Brisklane::TransportType TransportType{};
    std::string LocalizationKey;
    CurrencyType PriceCurrency{};
    int Price = 0;
    bool IsPremium = false;
    AssetReference Template;
};

struct TransportCustomizationList : BaseCustomizationList<TransportData> {};

/// The cameras that picture one type of transport.
struct GlobalTransportTypeConfig {
    TransportType Type{};
    AssetReference IconCameraSetup;
    AssetReference PreviewCameraSetup;
};

struct GlobalTransportMetaCollectionConfig : Engine::Asset {
    std::vector<GlobalTransportTypeConfig> GlobalTransportTypeConfigs;

    const GlobalTransportTypeConfig& GetGlobalTypeConfig(TransportType transportType) const;
};

enum class TransportMetaCollectionTransportState { Locked, Unlocked, Selected };

/// One transport as the collection offers it.
struct TransportMetaCollectionTransportConfig {
    std::string Id;
    TransportMetaCollectionTransportState State = TransportMetaCollectionTransportState::Locked;
    std::string PriceCurrencyId;
    int Price = 0;
    int VideosRequired = 0;
    /// Its place in the backend's order; -1 when it has none.
    int Order = -1;
    Brisklane::TransportType TransportType{};
    int CustomizationIndex = 0;
    bool IsPremium = false;
    std::string LocalizationKey;

    bool IsVideo() const { return VideosRequired > 0; }
    /// -1, 0 or 1: by type, then those without an order before those with one, by order, and by index.
    int CompareTo(const TransportMetaCollectionTransportConfig& other) const;
};

/// The collection in force.
struct TransportMetaCollectionConfig {
    int Hash = 0;
    /// Sorted by `CompareTo`.
    std::vector<std::shared_ptr<TransportMetaCollectionTransportConfig>> TransportsConfigurations;
};

/// Enter data of the collection's screen.
struct TransportMetaCollectionStateData : Engine::Record {
    std::string PreviewedTransportId;
};

} // namespace Korvalen::Brisklane
