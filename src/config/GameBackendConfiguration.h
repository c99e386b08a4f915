/*
 * Declares the tree of records that the configuration document is read into. The root holds a few
 * texts and points to two large sections, Ext and ConfigKv; Ext points on to Game, and ConfigKv to
 * NewLiveOpsEvents. Sections and single records are shared pointers, so one that was not sent can
 * be told from one that was sent with default values. The records are declared from the inside
 * out, because each section names those it contains.
 */
#pragma once

#include "config/records/CascadeOfferRecords.h"
#include "config/records/CollectionRecords.h"
#include "config/records/DiggingEventRecords.h"
#include "config/records/ExtractionModeRecords.h"
#include "config/records/FloorIsLavaRecords.h"
#include "config/records/ObstacleArenaRecords.h"
#include "config/records/RaceRecords.h"
#include "config/records/RunPersonalizationRecords.h"
#include "config/records/ServiceRecords.h"
#include "config/records/SevenDaysSignInRecords.h"
#include "config/records/TokenEventRecords.h"
#include "config/records/WorldRecords.h"
#include "config/records/shop/AdRecords.h"
#include "config/records/shop/EconomyRecords.h"
#include "config/records/shop/RouletteRecords.h"
#include "config/records/shop/SaveMeRecords.h"
#include "config/records/shop/ShopRecords.h"
#include "foundation/json/JsonRecord.h"

#include <memory>

namespace Korvalen::Brisklane::Config {

/// The general switches. Once this section is present, a switch that it leaves out is off.
struct Game {
    Json::Text RateThisAppNativeDialog; // "disabled", "native", or anything else for our own dialog
    // The initialisers are what a field keeps when its key is missing, so a new number or switch
    // needs one too.
    bool DisableVideoPositions = false;
    bool InitialCurrencyOverride = false; // grants the three amounts below, once
    int GoldCoinAdjustAmount = 0;
    int DiamondsAdjustAmount = 0;
    int DynamiteAdjustAmount = 0;
    bool YardUnlockScreenEnabled = false;
    bool UnlockYardWithIap = false;
    bool AdsEnabled = false;
    bool VideoGalleryEnabled = false;
    int NumberOfRunsUntilMultiplayer = 0;
    bool RacingModeEnabled = false;
    // The type is written with Config:: because the member has the same name, which would
    // otherwise hide the type inside this struct. The same holds wherever a field below is named
    // after its type.
    std::shared_ptr<Config::SurvivalHealthDepletion> SurvivalHealthDepletion;
    float FootballSegmentsSpawnProbability = 0;
    float FireworkSegmentsSpawnProbability = 0;
    float TrashSegmentsSpawnProbability = 0;
    std::shared_ptr<Config::BossFightRewards> BossFightRewards;
    // As 0 stands for the default, the document cannot ask for a damage of 0; the same goes for
    // the entrance chance and the number of runs before missions.
    float BossFightBombDamage = 0;             // 0 keeps the default
    float SpecialWorldEntranceSpawnChance = 0; // 0 keeps the default
    bool CheapStarterPackSubmissionTest = false;
    int NumberOfRunsToShowMissions = 0; // 0 keeps the default
    bool ShowLocalReminders = false;
    Json::Text LootboxProbabilitiesUrl;
    Json::Text RouletteProbabilitiesUrl;
    bool UserIsLootHater = false;
    // A value of 1440 is one day.
    int VaultRewardResetTimer = 0; // minutes
    Json::List<std::string> UnlockCharactersList;
    Json::List<std::string> UnlockYardsList;
    bool FullGameEnabled = false;
    bool MegaSaleDialogEnabled = false;
    int FullGameDialogOpenCooldown = 0;
    // Read as a signed number, so code that uses it should not count on its being 0 or more.
    int FullGameAutoPopupIAP = 0;
    std::shared_ptr<Config::MiniStoresData> MiniStoresData;
    bool EnableSportsRunReskins = false;
    std::shared_ptr<Config::BossFightSpawnConfig> BossFightSpawnConfig;

    // Goes with the JSON_KEYS table of the same name in the source file. A field added here
    // without a key there keeps its initial value whatever the document says.
    JSON_RECORD(Game);
};

/// The document's "ext" section: economy, offers and the general switches.
struct Ext {
    // An "ext" without "gE" leaves this null, while an empty "gE" gives a Game whose switches are
    // all off. Readers have to tell the two apart before they look at a switch.
    std::shared_ptr<Game> GameConfig;
    Json::List<BuilderBannerConfiguration> BuilderBannerConfigurations;
    Json::List<BuildAndUnlockPrice> BuildAndUnlockPrices;
    bool DisableExitScreenPopup = false;
    std::shared_ptr<Config::WeeklyRacingConfigs> WeeklyRacingConfigs;
    Json::List<DoublerRouletteEvent> DoublerRouletteEvents;
    Json::List<AdPlacementConfig> AppAdPlacementConfigs;
    bool UploadGhostRuns = false;
    Json::List<PremiumRouletteEvent> PremiumRouletteEvents;
    std::shared_ptr<Config::PremiumRace> PremiumRace;
    // A list, though its name is singular, as is SpecialIapScreen below: there may be several
    // entries or none.
    Json::List<Config::CoonFightLoot> CoonFightLoot;
    Json::List<BackendRaceReward> BackendRaceRewards;
    Json::List<Config::SpecialIapScreen> SpecialIapScreen;
    std::shared_ptr<Config::RewardedVideoConfig> RewardedVideoConfig;
    Json::List<TokenLiveOpsEvent> TokenLiveOpsEvents;
    int UserSendStateRate = 0;
    std::shared_ptr<Config::VaultSettings> VaultSettings;
    Json::List<RaceConsumablePrice> RaceConsumablePrices;

    JSON_RECORD(Ext);
};

/// The schedules of the timed events.
struct NewLiveOpsEvents {
    Json::List<LiveOpsCascadeOffer> CascadeOffers;
    // Also a list despite its singular name, like the other event fields here, so several
    // schedules of one kind can stand side by side.
    Json::List<LiveOpsDiggingEventBackendConfig> DiggingEvent;
    Json::List<SevenDaysSignInBackendConfig> SevenDaysSignInReward;
    Json::List<Config::MiniWorldFootballReskin> MiniWorldFootballReskin;
    Json::List<LiveOpsFloorIsLavaBackendConfig> LiveOpsFloorIsLavaEvents;
    Json::List<Config::HiddenCharacterBackendConfig> HiddenCharacterBackendConfig;
    Json::List<ExtractionModeBackendConfig> ExtractionModeConfig;

    JSON_RECORD(NewLiveOpsEvents);
};

/// The document's "ckv" section: one record per feature.
struct ConfigKv {
    std::shared_ptr<Config::SpecialWorldFrequencyConfig> SpecialWorldFrequencyConfig;
    std::shared_ptr<Config::InfiniteSaveMeIAPConfig> InfiniteSaveMeIAPConfig;
    // To reach CascadeOffers, a reader checks ConfigKv, then this pointer, then the list itself.
    std::shared_ptr<Config::NewLiveOpsEvents> NewLiveOpsEvents;
    std::shared_ptr<Config::RouletteProgressionBackendConfig> RouletteProgressionBackendConfig;
    std::shared_ptr<Config::RunPersonalizationConfig> RunPersonalizationConfig;
    std::shared_ptr<Config::GoogleImmersiveAdsConfig> GoogleImmersiveAdsConfig;
    std::shared_ptr<Config::Social> Social;
    std::shared_ptr<Config::SaveMeBackendConfig> SaveMeBackendConfig;
    std::shared_ptr<Config::RunnerBannerBackendConfig> RunnerBannerBackendConfig;
    std::shared_ptr<Config::RemoveAdsConfig> RemoveAdsConfig;
    std::shared_ptr<Config::TransportMetaCollectionBackendConfig> TransportMetaCollectionBackendConfig;
    std::shared_ptr<Config::RouletteProgressionImprovementConfig> RouletteProgressionImprovementConfig;
    std::shared_ptr<Config::StartWorldSelectionConfig> StartWorldSelectionConfig;
    std::shared_ptr<Config::IapShopBackendConfig> IapShopBackendConfig;
    std::shared_ptr<Config::RentingConfig> RentingConfig;
    std::shared_ptr<Config::ObstacleArenaBackendConfig> ObstacleArenaBackendConfig;

    JSON_RECORD(ConfigKv);
};

/// The game's view of the configuration document. Any section, list or record may be null, so readers check each step
/// of their path. All listeners share one instance and only read it.
struct GameBackendConfiguration {
    // Copying the root copies this pointer and not the section behind it. A const root does not
    // make the section const either, so a write through it would show up for every holder.
    std::shared_ptr<Config::Ext> Ext;
    Json::Text RateAppUrl;
    Json::List<CdnItem> CdnItemsConfigurations;
    Json::Text Udid; // the player's backend id
    Json::Text CountryCode;
    std::shared_ptr<Config::ServiceDiscoveryClientConfig> ServiceDiscoveryClientConfig;
    std::shared_ptr<Config::PrivacyConfiguration> PrivacyConfiguration;
    Json::Text PrivoCoppaUrl;
    Json::Text PrivoGdprUrl;
    std::shared_ptr<Config::ConfigKv> ConfigKv;

    JSON_RECORD(GameBackendConfiguration);
};

} // namespace Korvalen::Brisklane::Config

namespace Korvalen::Brisklane {
using Config::GameBackendConfiguration;
}
