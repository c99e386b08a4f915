/*
 * Supplies a fixed collection of bikes and boards to the collection manager, or withdraws it. Both
 * directions use the same entry point, OnGridUpdate: SetMockConfig sends a document with the
 * collection in it, and Deactivate sends an empty one. Each then refreshes the hash label from the
 * configuration that the manager reports.
 */
#include "devmenu/debug/controllers/TransportMetaCollectionDebugController.h"

#include "config/GameBackendConfiguration.h"
#include "config/records/CollectionRecords.h"
#include "data/collection/TransportData.h"
#include "devmenu/debug/controllers/DebugControllerSupport.h"
#include "meta/collection/TransportMetaCollectionManager.h"

#include <fmt/format.h>

namespace Korvalen::Brisklane {

using namespace DebugControllers;

namespace {

// A ride is priced either in a currency or in videos. A null Currency marks the second kind.
struct TransportRow {
    const char* Id;
    const char* Currency;
    int Price;
    int Videos;
};

// In each row just one of the two last numbers is above zero: "cool_bike" costs 500 bar-gold and
// no videos, while "harley_bike" has no currency and needs 5 videos. A new row should keep to that
// split.
constexpr TransportRow MockTransports[] = {
    {"cool_bike", "bar-gold", 500, 0},
    {"trip_bike", "bar-gold", 500, 0},
    {"watermelon_bike", "diamond", 5, 0},
    {"futuristic_bike", "diamond", 5, 0},
    {"rainbow_bike", "dynamite", 5, 0},
    {"heart_bike", "dynamite", 5, 0},
    {"volt_bike", nullptr, 0, 1},
    {"harley_bike", nullptr, 0, 5},
    {"magma_ferro_bike", "bar-gold", 500, 0},
    {"storm_nell_bike", "bar-gold", 500, 0},
    {"tarantula_bike", "diamond", 150, 0},
    {"duck_board", "bar-gold", 500, 0},
    {"shark_board", "bar-gold", 500, 0},
    {"flower_board", "diamond", 5, 0},
    {"cool_board", "diamond", 5, 0},
    {"guitar_board", "dynamite", 5, 0},
    {"rocket_board", "dynamite", 5, 0},
    {"fire_board", nullptr, 0, 1},
    {"volt_board", nullptr, 0, 5},
    {"aqua_bodo_board", "bar-gold", 500, 0},
    {"phoenix_lumi_board", "bar-gold", 500, 0},
};

} // namespace

TransportMetaCollectionDebugController::TransportMetaCollectionDebugController(
    Brisklane::TransportMetaCollectionManager& manager)
    : TransportMetaCollectionManager(manager) {}

Config::TransportMetaCollectionBackendConfig TransportMetaCollectionDebugController::CreateMockConfig() {
    Config::TransportMetaCollectionBackendConfig config;
    config.UnlockMinRunsCount = 2;
    for (const TransportRow& row : MockTransports) {
        // The order list and the configurations are filled from the same row, so each id in the
        // order has its matching entry and both follow the table.
        Items(config.TransportsOrder).push_back(row.Id);
        Config::TransportMetaCollectionTransportBackendConfig transport;
        transport.Id = row.Id;
        // Guards against building a string from a null pointer; rides paid in videos keep the
        // default currency id.
        if (row.Currency) transport.PriceCurrencyId = row.Currency;
        transport.Price = row.Price;
        transport.VideosRequired = row.Videos;
        Items(config.TransportsConfigurations).push_back(std::move(transport));
    }
    return config;
}

void TransportMetaCollectionDebugController::SetMockConfig() {
    Config::GameBackendConfiguration document;
    // A new document is filled only as far as this one section, so ConfigKv has to be created
    // before the collection can be attached.
    document.ConfigKv = std::make_shared<Config::ConfigKv>();
    document.ConfigKv->TransportMetaCollectionBackendConfig =
        std::make_shared<Config::TransportMetaCollectionBackendConfig>(CreateMockConfig());
    TransportMetaCollectionManager.OnGridUpdate(document);
    UpdateDebugLabels();
}

void TransportMetaCollectionDebugController::Deactivate() {
    TransportMetaCollectionManager.OnGridUpdate(Config::GameBackendConfiguration{});
    UpdateDebugLabels();
}

void TransportMetaCollectionDebugController::UpdateDebugLabels() {
    // The label shows what the manager holds after the update, not what was sent to it, so a
    // configuration it did not take up shows as a grey dash.
    const auto& config = TransportMetaCollectionManager.Config();
    ConfigurationHashLabel =
        config ? fmt::format("Configuration Hash: {}", config->Hash) : Grey("Configuration Hash: -");
}

} // namespace Korvalen::Brisklane
