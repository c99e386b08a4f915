#pragma once

#include "platform/native/NativePlugin.h"

#include <optional>

namespace Korvalen::Enterprise {

/// The game's end of the native cross-promotion hub: its enabled flag, its documents and its store pages. The native
/// side answers on the object named "HubMapPlugin".
class HubMapPlugin : public NativePlugin {
public:
    static constexpr const char* ObjectName = "HubMapPlugin";

    /// The hub document as text, possibly empty.
    Event<const std::string&> OnHubConfigDownloaded;
    Event<const std::string&> OnEmbeddedPromotionConfigDownloaded;
    Event<> OnHubConfigDownloadFailed;

    HubMapPlugin();

    void CacheIsHubEnabled();
    /// Asks the native side on first use.
    bool IsHubEnabled();
    void RequestHubConfig() { Call("requestHubConfig"); }
    void RequestEmbeddedPromotionConfig() { Call("requestEmbeddedPromotion"); }
    void ShowEmbeddedPromotion(const std::string& actionType) { Call("showEmbeddedPromotion", {actionType}); }
    void OpenPromotedAppStore(const std::string& actionUrl) { Call("openPromotedAppStore", {actionUrl}); }

private:
    std::optional<bool> _isHubEnabled;
};

} // namespace Korvalen::Enterprise
