#pragma once

#include <string>
#include <vector>

namespace Korvalen::Enterprise {

/// The promoted apps' slots of the town: the maker's ten apps, this game first.
enum class HubEntryPointType {
    Brisklane = 0,
    TumbleTown = 1,
    SkyFerry = 2,
    RiverMarket = 3,
    LanternBay = 4,
    PebblePets = 5,
    CloudKite = 6,
    BrambleBakery = 7,
    CometKart = 8,
    PuddlePost = 9,
    None = 32767,
};

/// How the hub was opened.
enum class HubMapEntryPoint { GridButton, GameWall, WelcomeScreen, ColdSessionStart, HotSessionStart, ReturnToHub };

enum class HubMapOrientation { Portrait, Landscape };

/// What the hub's buttons and taps ask for, through `HubMapActionsManager`.
enum class HubMapAction {
    None,
    Play,
    Download,
    CloseButton,
    PrivacyPolicy,
    EmbeddedPromotionClick,
    EmbeddedPromotionClose,
};

/// The outcome of a tap on a building, for analytics.
enum class BuildingClickResolutionEnum { DownloadOverlay, OpenGame, PlayButton, Wobble, NoInternet };

/// The outcome of a tap on the promotion banner, for analytics.
enum class EmbeddedResolutionEnum { OpenedPromotion, PromotionSlideOut, NoInternet };

enum class PromotionCloseType { AutomaticClose, ManualMinimizePan, ManualMinimizeX };

enum class EmbeddedPromotionType { Invalid, Iap, CrossPromo, DirectDeal };

/// Whether one placed app is installed, for the hub's open and exit events.
struct AppStatusData {
    std::string AppName;
    bool IsInstalled = false;
};

using AppStatusList = std::vector<AppStatusData>;

} // namespace Korvalen::Enterprise
