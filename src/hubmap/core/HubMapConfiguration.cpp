#include "hubmap/core/HubMapConfiguration.h"

#include "engine/core/Enum.h"
#include "engine/core/Error.h"
#include "engine/render/Texture.h"
#include "foundation/json/JsonSerializer.h"

namespace Korvalen::Enterprise {

DESCRIBE_ENUM(HubEntryPointType, Brisklane, TumbleTown, SkyFerry, RiverMarket, LanternBay, PebblePets, CloudKite,
              BrambleBakery, CometKart, PuddlePost, None);
DESCRIBE_ENUM(HubMapEntryPoint, GridButton, GameWall, WelcomeScreen, ColdSessionStart, HotSessionStart, ReturnToHub);
DESCRIBE_ENUM(HubMapOrientation, Portrait, Landscape);
DESCRIBE_ENUM(HubMapAction, None, Play, Download, CloseButton, PrivacyPolicy, EmbeddedPromotionClick,
              EmbeddedPromotionClose);
DESCRIBE_ENUM(BuildingClickResolutionEnum, DownloadOverlay, OpenGame, PlayButton, Wobble, NoInternet);
DESCRIBE_ENUM(EmbeddedResolutionEnum, OpenedPromotion, PromotionSlideOut, NoInternet);
DESCRIBE_ENUM(PromotionCloseType, AutomaticClose, ManualMinimizePan, ManualMinimizeX);
DESCRIBE_ENUM(EmbeddedPromotionType, Invalid, Iap, CrossPromo, DirectDeal);

JSON_KEYS(HubEntryPointConfig) {
    keys.Add("url", &HubEntryPointConfig::Url);
    keys.Add("actionUrl", &HubEntryPointConfig::ActionUrl);
    keys.Add("imptrackers", &HubEntryPointConfig::ImpTrackers);
    keys.Add("clicktrackers", &HubEntryPointConfig::ClickTrackers);
    keys.Add("plotId", &HubEntryPointConfig::PlotId);
    keys.Add("zoomIn", &HubEntryPointConfig::ZoomIn);
    keys.Add("appId", &HubEntryPointConfig::AppId);
    keys.Add("appTitle", &HubEntryPointConfig::AppTitle);
}

JSON_KEYS(HubMapConfiguration) {
    keys.Add("showAdLabel", &HubMapConfiguration::ShowAdLabel);
    keys.Add("hubConfig", &HubMapConfiguration::HubConfig);
}

JSON_KEYS(EmbeddedAdConfiguration) {
    keys.Add("actionType", &EmbeddedAdConfiguration::ActionType);
    keys.Add("actionUrl", &EmbeddedAdConfiguration::ActionUrl);
    keys.Add("imptrackers", &EmbeddedAdConfiguration::ImpTrackers);
    keys.Add("clicktrackers", &EmbeddedAdConfiguration::ClickTrackers);
    keys.Add("url", &EmbeddedAdConfiguration::Url);
}

JSON_KEYS(EmbeddedPromotionConfiguration) {
    keys.Add("showCloseButtonAfter", &EmbeddedPromotionConfiguration::ShowCloseButtonAfter);
    keys.Add("embeddedAdConfig", &EmbeddedPromotionConfiguration::AdConfig);
}

EmbeddedPromotionType EmbeddedPromotionConfiguration::GetPromoType() const {
    if (!AdConfig) throw Engine::InvalidOperationError("The embedded promotion has no ad configuration");
    const std::string& type = Json::OrEmpty(AdConfig->ActionType);
    if (type == "IAP") return EmbeddedPromotionType::Iap;
    if (type == "OPEN_STORE") return EmbeddedPromotionType::CrossPromo;
    if (type == "AD") return EmbeddedPromotionType::DirectDeal;
    return EmbeddedPromotionType::Invalid;
}

bool EmbeddedPromotionConfiguration::IsValid() const {
    return AdConfig && GetPromoType() != EmbeddedPromotionType::Invalid && DownloadedTexture;
}

} // namespace Korvalen::Enterprise
