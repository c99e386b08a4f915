#pragma once

#include "backend/config/HubBackendConfiguration.h"
#include "backend/config/PromoOffer.h"
#include "foundation/json/JsonRecord.h"

#include <memory>

namespace Korvalen::Enterprise {

/// Another app advertised on the game wall.
struct GameWallCrossPromoOffer : GameWallOfferExternalApp {
    int OfferId = 0;
    Json::Text AppId;
    Json::Text AdvertisedAppIdPrefix;
    Json::Text ActionUrl;
    Json::Text ClickUrl;
    Json::Text IconUrlVal;
    Json::Text VideoUrl;
    Json::Text VideoCreativeUrl;
    Json::Text NameVal;
    Json::Text Signature;
    std::shared_ptr<SKAdNetworkData> SkAdNetworkData;
    Json::Text BadgeType; ///< "notification" puts a badge on the tile.
    JSON_RECORD(GameWallCrossPromoOffer);

    GameWallOfferType OfferType() const override { return GameWallOfferType::CP; }
    std::string Id() const override { return Json::OrEmpty(AppId); }
    Engine::OutsideText Name() const override { return Engine::OutsideText(Json::OrEmpty(NameVal)); }
    /// Without an address of its own, the one the server keeps for the app; empty when there is no server.
    std::string IconUrl() const override;
};

/// An installed app that the game wall can open.
struct GameWallAppOffer : GameWallOfferExternalApp {
    Json::Text OfferId;
    Json::Text IconUrlVal;
    Json::Text LocalizedAppName;
    bool AutoConnectFlag = false;
    JSON_RECORD(GameWallAppOffer);

    GameWallOfferType OfferType() const override { return GameWallOfferType::APP; }
    std::string Id() const override { return Json::OrEmpty(OfferId); }
    Engine::OutsideText Name() const override { return Engine::OutsideText(Json::OrEmpty(LocalizedAppName)); }
    std::string IconUrl() const override { return Json::OrEmpty(IconUrlVal); }
};

/// An icon ad, as the cross-promotion plugin delivers it.
struct GameWallAd : GameWallOffer {
    Json::Text OfferId;
    Json::Text IconUrlVal;
    Json::Text LocalizedAppName;
    JSON_RECORD(GameWallAd);

    /// The ads that the native side lists for the wall's icon tiles, no more than the wall places; throws a
    /// FormatError, reported, for a message that is no list of ads.
    static std::vector<std::shared_ptr<GameWallAd>> ReadList(std::string_view json);

    GameWallOfferType OfferType() const override { return GameWallOfferType::AD; }
    std::string Id() const override { return Json::OrEmpty(OfferId); }
    Engine::OutsideText Name() const override { return Engine::OutsideText(Json::OrEmpty(LocalizedAppName)); }
    std::string IconUrl() const override { return Json::OrEmpty(IconUrlVal); }
};

struct GameWallLayoutItem {
    Json::Text Id;
    int Index = 0;
    JSON_RECORD(GameWallLayoutItem);
};

/// A block of tiles on the game wall.
struct GameWallLayoutUnit {
    Json::Text UnitTypeData;
    Json::List<std::string> PriorityPlansData; ///< Names of offer types, in order of preference.
    int MaxPositions = 0;
    Json::List<GameWallLayoutItem> GameWallLayoutItems;
    GameWallOfferType CurrentPriorityPlanType = GameWallOfferType::NONE;
    JSON_RECORD(GameWallLayoutUnit);

    enum class UnitType { VIDEO, ICONS, BANNER };
    enum class PriorityPlan { RANDOM, NATIVE_AD, AD, CP, MINI_GAME, APP };
};

/// The game wall's part of the promotion section.
struct GameWallBEConfig {
    /// The most tiles that the wall places, whatever its layout asks: its offers of each kind, and the icon ads, are
    /// read no further, since each costs the fetch of an icon.
    static constexpr std::size_t MostTiles = 32;

    Json::List<std::shared_ptr<GameWallCrossPromoOffer>> GameWallCrossPromoOffers;
    Json::List<std::shared_ptr<GameWallAppOffer>> GameWallAppOffers;
    Json::Text ServingDebugInfo;
    Json::Text ImpressionsUrl;
    bool GameWallEnabled = false;
    bool VideoLockTopPosition = false;
    bool ShowAdLabel = false;
    bool VideoFullWidth = false;
    bool ShowAdBanner = false;
    Json::List<GameWallLayoutUnit> GameWallLayoutUnits;
    bool RewardEnabled = false;
    /// Gold bars, and the hours between two rewards; none where the document sent none, or a value that was refused,
    /// which leaves the wall without its reward rather than paying nothing, or paying at every visit.
    std::optional<int> RewardAmount;
    std::optional<int> RewardInterval;
    bool VideoGalleryEnabled = false;
    JSON_RECORD(GameWallBEConfig);
};

/// The badge and the locks on a mini-game's tile.
struct MiniGameProperties {
    bool ShowNotification = false;
    int UnlockLevel = 0;
    int UnlockCurrency = 0;
    bool UnlockVideoAd = false;

    MiniGameProperties() = default;
    /// Throws for a negative level or price.
    MiniGameProperties(bool showNotification, int unlockLevel, int unlockCurrency, bool unlockVideoAd);

    bool IsLocked() const { return UnlockLevel > 0 || UnlockCurrency > 0 || UnlockVideoAd; }

    std::string ToJson() const;
    static MiniGameProperties FromJson(std::string_view json);
};

/// A mini-game's properties as the game wall's documents write them, with the derived `IsLocked`, which reading
/// disregards.
struct MiniGamePropertiesJson {
    bool ShowNotification = false;
    int UnlockLevel = 0;
    int UnlockCurrency = 0;
    bool UnlockVideoAd = false;
    bool IsLocked = false;

    JSON_RECORD(MiniGamePropertiesJson);
};

struct GameWallRewardData {
    int Amount = 0;
    JSON_RECORD(GameWallRewardData);
};

/// One tile that the player saw, as it is posted to the impressions address.
struct GameWallImpressionData {
    Json::Text Id;
    int RowIdx = 0;
    int ColIdx = 0;
    Json::Text Signature;
    JSON_RECORD(GameWallImpressionData);
};

struct GameWallBqData {
    Json::Text CategoryId;
    Json::Text CategoryTitle;
    Json::Text TagId;
    Json::Text TitleId;
    Json::Text CpOfferType;
    JSON_RECORD(GameWallBqData);
};

} // namespace Korvalen::Enterprise
