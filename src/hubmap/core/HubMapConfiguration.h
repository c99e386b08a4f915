#pragma once

#include "foundation/json/JsonRecord.h"
#include "hubmap/core/HubMapTypes.h"

#include <memory>

namespace Korvalen::Engine {
class Texture;
}

namespace Korvalen::Enterprise {

/// One promoted app of the hub document: its plot, picture, store link and trackers. An entry without an app id is
/// ignored by every lookup.
struct HubEntryPointConfig {
    /// The billboard's picture; only a ".webp" address is fetched.
    Json::Text Url;
    /// The store link that Download opens.
    Json::Text ActionUrl;
    Json::List<std::string> ImpTrackers;
    Json::List<std::string> ClickTrackers;
    /// Counted from 1. Read as the server writes it, however large, so that a plot the town lacks costs one building.
    int64_t PlotId = 0;
    /// May be where the camera's opening zoom ends.
    bool ZoomIn = false;
    Json::Text AppId;
    Json::Text AppTitle;
    JSON_RECORD(HubEntryPointConfig);
};

/// The hub document that the native hub plugin delivers.
struct HubMapConfiguration {
    bool ShowAdLabel = false;
    /// Present, even empty, is one of the conditions of the hub's availability.
    Json::List<std::shared_ptr<HubEntryPointConfig>> HubConfig;
    JSON_RECORD(HubMapConfiguration);

    /// Reads the document as the plugin delivers it: an entry that cannot be used is refused alone, and reported.
    /// Throws a FormatError only for text that is no document; on any thread.
    static std::shared_ptr<HubMapConfiguration> Read(std::string_view text);
};

struct EmbeddedAdConfiguration {
    /// "IAP", "OPEN_STORE" or "AD"; handed back to the plugin on a click.
    Json::Text ActionType;
    Json::Text ActionUrl;
    Json::List<std::string> ImpTrackers;
    Json::List<std::string> ClickTrackers;
    /// The banner's ".webp" picture.
    Json::Text Url;
    JSON_RECORD(EmbeddedAdConfiguration);
};

/// The one banner offer of a hub visit.
struct EmbeddedPromotionConfiguration {
    /// Seconds until the close button shows, 0 at once. A promotion that would hide it for good (a negative value,
    /// one past the cap or of another form) is read as 0, and reported.
    int32_t ShowCloseButtonAfter = 0;
    std::shared_ptr<EmbeddedAdConfiguration> AdConfig;
    /// The decoded picture, set while the hub is open; never read from or written to JSON.
    std::shared_ptr<Engine::Texture> DownloadedTexture;
    JSON_RECORD(EmbeddedPromotionConfiguration);

    /// Reads the promotion as the plugin delivers it; throws a FormatError only for text that is no document.
    static std::shared_ptr<EmbeddedPromotionConfiguration> Read(std::string_view text);

    /// Requires `AdConfig`.
    EmbeddedPromotionType GetPromoType() const;
    /// A known kind with its picture.
    bool IsValid() const;
};

} // namespace Korvalen::Enterprise
