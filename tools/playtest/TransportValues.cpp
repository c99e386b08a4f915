#include "engine/core/Enum.h"
#include "engine/scene/SceneObject.h"
#include "flow/BrskGameStateManager.h"
#include "meta/collection/TransportMetaCollectionManager.h"
#include "playtest/Extensions.h"
#include "states/events/TransportMetaCollectionState.h"
#include "ui/toolkit/buttons/GameActionButtonPlus.h"

#include <algorithm>

// The transport collection as the player meets it.
namespace Korvalen::Playtest {
namespace {

using namespace Brisklane;

TransportMetaCollectionState* Collection() {
    const auto states = BrskGameStateManager::Instance();
    return states ? states->TransportMetaCollectionState.Get() : nullptr;
}

/// What the open screen's action row offers: riding, select, buy, watch, watch-many, locked or arena.
Reading ShownAction(const TransportMetaCollectionUiController& screen) {
    const std::pair<const char*, const Engine::SceneObject*> choices[] = {
        {"riding", screen.SelectedPanel.Get()},
        {"select", &screen.SelectButton->Owner()},
        {"buy", &screen.BuyButton->Owner()},
        {"watch", &screen.WatchAdButton->Owner()},
        {"watch-many", &screen.WatchMultipleAdsButton->Owner()},
        {"locked", screen.LockedButton.Get()},
        {"arena", &screen.ObstacleArenaButton->Owner()},
    };
    for (const auto& [name, object] : choices)
        if (object->IsActiveSelf()) return name;
    return std::nullopt;
}

/// "transports.selected" is the ride in use; "transports.state.ID" is Locked, Unlocked or Selected, and
/// "transports.videos.ID" the videos watched for it. While the collection is open, "transports.previewed" is the ride
/// on show, "transports.action" what its button offers, and "transports.tab" the lit tab's kind.
Reading ReadTransports(std::string_view key) {
    TransportMetaCollectionState* collection = Collection();
    if (!collection) return std::nullopt;
    const TransportMetaCollectionManager& transports = *collection->TransportMetaCollectionManager;
    if (key == "selected") return transports.SelectedTransport->Customization.Id;
    if (key.starts_with("state.") || key.starts_with("videos.")) {
        const std::string id(key.substr(key.find('.') + 1));
        // A misspelt ride would read as one never watched for, or as none.
        if (!transports.CheckTransportExists(id)) throw Engine::ArgumentError("There is no ride {}", id);
        if (key.starts_with("videos.")) return std::to_string(transports.GetWatchedVideosForTransport(id));
        const auto& all = transports.Transports();
        const auto found = std::ranges::find_if(all, [&](const auto& entry) { return entry->Id == id; });
        if (found == all.end()) return std::nullopt;
        return Engine::EnumName((*found)->State);
    }
    const auto screen = collection->UiController();
    if (collection->GameStateManager->CurrentState() != collection || !screen) return std::nullopt;
    const TransportMetaCollectionUiController& ui = *screen->UiController;
    if (key == "previewed") return collection->PreviewedTransport ? collection->PreviewedTransport->Id : "none";
    if (key == "action") return ShownAction(ui);
    if (key == "tab") {
        for (const auto& tab : ui.Tabs)
            if (tab->ActivePanel->IsActiveSelf()) return Engine::EnumName(tab->TransportType);
        return "none";
    }
    return std::nullopt;
}

const Value Transports("transports.", &ReadTransports, {"selected", "state.", "videos.", "previewed", "action", "tab"});

} // namespace
} // namespace Korvalen::Playtest
