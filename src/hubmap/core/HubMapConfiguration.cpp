/*
 * Maps the hub's two JSON documents, the map's configuration and the embedded promotion, onto
 * their structs, and gives the hub's enums their names. Each Read passes its text to
 * Json::ReadOutside with a label for the document, and the key tables decide which key fills which
 * field and under which rule. The promotion then turns its action type into an
 * EmbeddedPromotionType and counts as valid only once a picture is attached too.
 */
#include "hubmap/core/HubMapConfiguration.h"

#include "engine/core/Enum.h"
#include "engine/core/Error.h"
#include "engine/render/Texture.h"
#include "foundation/json/OutsideForms.h"

namespace Korvalen::Enterprise {

DESCRIBE_ENUM(HubEntryPointType, Brisklane, TumbleTown, SkyFerry, RiverMarket, LanternBay, PebblePets, CloudKite,
              BrambleBakery, CometKart, PuddlePost, None);
DESCRIBE_ENUM(HubMapEntryPoint, GridButton, GameWall, WelcomeScreen, ColdSessionStart, HotSessionStart, ReturnToHub);
DESCRIBE_ENUM(HubMapOrientation, Portrait, Landscape);
DESCRIBE_ENUM(HubMapAction, None, Play, Download, CloseButton, PrivacyPolicy, EmbeddedPromotionClick,
              EmbeddedPromotionClose);
DESCRIBE_ENUM(BuildingClickResolutionEnum, DownloadOverlay, OpenGame, PlayButton, Wobble, NoInternet);
// Promotion events report the values of this enum and the next two through Engine::EnumName, so
// renaming one changes what analytics receives.
DESCRIBE_ENUM(EmbeddedResolutionEnum, OpenedPromotion, PromotionSlideOut, NoInternet);
DESCRIBE_ENUM(PromotionCloseType, AutomaticClose, ManualMinimizePan, ManualMinimizeX);
DESCRIBE_ENUM(EmbeddedPromotionType, Invalid, Iap, CrossPromo, DirectDeal);

// What names the building and where it stands refuses the entry alone; a building does without the rest.
JSON_KEYS(HubEntryPointConfig) {
    keys.AddAs<Json::RefusingWhole>("url", &HubEntryPointConfig::Url);
    keys.AddAs<Json::RefusingWhole>("actionUrl", &HubEntryPointConfig::ActionUrl);
    keys.AddAs<Json::RefusingWhole>("imptrackers", &HubEntryPointConfig::ImpTrackers);
    keys.AddAs<Json::RefusingWhole>("clicktrackers", &HubEntryPointConfig::ClickTrackers);
    keys.AddAs<Json::Signed>("plotId", &HubEntryPointConfig::PlotId);
    keys.AddAs<Json::RefusingWhole>("zoomIn", &HubEntryPointConfig::ZoomIn);
    keys.Add("appId", &HubEntryPointConfig::AppId);
    keys.Add("appTitle", &HubEntryPointConfig::AppTitle);
}

// The town has nine plots, and each app one house: a document may name a few more, but not thousands.
JSON_KEYS(HubMapConfiguration) {
    keys.Add("showAdLabel", &HubMapConfiguration::ShowAdLabel);
    keys.AddAs<Json::AtMost<32>::Refusing>("hubConfig", &HubMapConfiguration::HubConfig);
}

std::shared_ptr<HubMapConfiguration> HubMapConfiguration::Read(std::string_view text) {
    return Json::ReadOutside<std::shared_ptr<HubMapConfiguration>>(text, "The hub's document");
}

JSON_KEYS(EmbeddedAdConfiguration) {
    keys.Add("actionType", &EmbeddedAdConfiguration::ActionType);
    keys.Add("actionUrl", &EmbeddedAdConfiguration::ActionUrl);
    keys.Add("imptrackers", &EmbeddedAdConfiguration::ImpTrackers);
    keys.Add("clicktrackers", &EmbeddedAdConfiguration::ClickTrackers);
    keys.Add("url", &EmbeddedAdConfiguration::Url);
}

// DownloadedTexture has no key here: it does not come from the document and has to be set after
// reading.
JSON_KEYS(EmbeddedPromotionConfiguration) {
    keys.AddAs<Json::Amount>("showCloseButtonAfter", &EmbeddedPromotionConfiguration::ShowCloseButtonAfter);
    keys.Add("embeddedAdConfig", &EmbeddedPromotionConfiguration::AdConfig);
}

std::shared_ptr<EmbeddedPromotionConfiguration> EmbeddedPromotionConfiguration::Read(std::string_view text) {
    return Json::ReadOutside<std::shared_ptr<EmbeddedPromotionConfiguration>>(text, "The hub's promotion");
}

// The match is exact and case-sensitive: "OPEN_STORE" gives CrossPromo, while "open_store" gives
// Invalid. An unknown or missing action type is thus an ordinary result, and only a missing ad
// configuration throws.
EmbeddedPromotionType EmbeddedPromotionConfiguration::GetPromoType() const {
    if (!AdConfig) throw Engine::InvalidOperationError("The embedded promotion has no ad configuration");
    const std::string& type = Json::OrEmpty(AdConfig->ActionType);
    if (type == "IAP") return EmbeddedPromotionType::Iap;
    if (type == "OPEN_STORE") return EmbeddedPromotionType::CrossPromo;
    if (type == "AD") return EmbeddedPromotionType::DirectDeal;
    return EmbeddedPromotionType::Invalid;
}

// AdConfig is tested first because GetPromoType throws without it. A promotion just read stays
// invalid until its texture is set, even when its type is known.
bool EmbeddedPromotionConfiguration::IsValid() const {
    return AdConfig && GetPromoType() != EmbeddedPromotionType::Invalid && DownloadedTexture;
}

} // namespace Korvalen::Enterprise
