/*
 * Maps the short keys of the backend's JSON document to the fields of the configuration records.
 * The root table leads to "ext" and "ckv"; below them, "gE" fills the general switches and "loe"
 * the event schedules. For example, {"ext":{"gE":{"aE":true}}} ends up in Ext, GameConfig,
 * AdsEnabled. Add binds a field as it is, while AddAs also names the form in which its value is
 * read.
 */
#include "config/GameBackendConfiguration.h"

#include "foundation/json/OutsideForms.h"

namespace Korvalen::Brisklane::Config {

JSON_KEYS(Game) {
    keys.Add("rTA", &Game::RateThisAppNativeDialog);
    keys.Add("dVP", &Game::DisableVideoPositions);
    keys.Add("iCO", &Game::InitialCurrencyOverride);
    // The first-run grant adds none of a currency that it leaves out, as one that only gives gold bars does.
    keys.AddAs<Json::IfAbsent<0>::Amount>("gCAA", &Game::GoldCoinAdjustAmount);
    // With "iCO" true, "gCAA" at 500 and no other amount, the grant is 500 gold coins and 0 of
    // both the diamonds and the dynamite.
    keys.AddAs<Json::IfAbsent<0>::Amount>("dAA", &Game::DiamondsAdjustAmount);
    keys.AddAs<Json::IfAbsent<0>::Amount>("dyAA", &Game::DynamiteAdjustAmount);
    keys.Add("yUS", &Game::YardUnlockScreenEnabled);
    // Easily confused with "uYl" further down: this key ends in a capital i and fills a switch,
    // that one ends in a small L and fills a list.
    keys.Add("uYI", &Game::UnlockYardWithIap);
    keys.Add("aE", &Game::AdsEnabled);
    keys.Add("vGE", &Game::VideoGalleryEnabled);
    // Differs from "nORUMs" below by one letter; this one counts runs until multiplayer, the other
    // runs until the missions show. Neither has the IfAbsent<0> that the currency amounts carry.
    keys.AddAs<Json::Amount>("nORUM", &Game::NumberOfRunsUntilMultiplayer);
    keys.Add("rME", &Game::RacingModeEnabled);
    keys.Add("sHD", &Game::SurvivalHealthDepletion);
    // The three segment probabilities are floats read as a Share, and one that the document leaves
    // out becomes 0.
    keys.AddAs<Json::IfAbsent<0>::Share>("fSSP", &Game::FootballSegmentsSpawnProbability);
    keys.AddAs<Json::IfAbsent<0>::Share>("fwSSP", &Game::FireworkSegmentsSpawnProbability);
    keys.AddAs<Json::IfAbsent<0>::Share>("trSSP", &Game::TrashSegmentsSpawnProbability);
    keys.AddAs<Json::Refusing>("bFR", &Game::BossFightRewards);
    // A float like the probabilities around it, but read as an Amount, since damage is not a share
    // of anything.
    keys.AddAs<Json::IfAbsent<0>::Amount>("bFBD", &Game::BossFightBombDamage);
    keys.AddAs<Json::IfAbsent<0>::Share>("sWF", &Game::SpecialWorldEntranceSpawnChance);
    keys.Add("cSPST", &Game::CheapStarterPackSubmissionTest);
    keys.AddAs<Json::Amount>("nORUMs", &Game::NumberOfRunsToShowMissions);
    keys.Add("showLocalReminders", &Game::ShowLocalReminders);
    keys.Add("lPU", &Game::LootboxProbabilitiesUrl);
    keys.Add("rPU", &Game::RouletteProbabilitiesUrl);
    keys.Add("uILH", &Game::UserIsLootHater);
    keys.AddAs<Json::Amount>("vRRT", &Game::VaultRewardResetTimer);
    keys.Add("uCl", &Game::UnlockCharactersList);
    keys.Add("uYl", &Game::UnlockYardsList);
    keys.Add("fGE", &Game::FullGameEnabled);
    keys.Add("mSDE", &Game::MegaSaleDialogEnabled);
    // Kept for the server's sake; the game reads it nowhere.
    keys.AddAs<Json::IfAbsent<0>::Amount>("fGDOC", &Game::FullGameDialogOpenCooldown);
    // The one integer of this table that is read as Signed instead of as an Amount.
    keys.AddAs<Json::Signed>("fGAPI", &Game::FullGameAutoPopupIAP);
    keys.Add("mSDt", &Game::MiniStoresData);
    keys.Add("eSRr", &Game::EnableSportsRunReskins);
    keys.Add("bFSc", &Game::BossFightSpawnConfig);
}

JSON_KEYS(Ext) {
    // The general switches sit one level down, inside "ext", so a document without "ext" brings
    // none of them.
    keys.Add("gE", &Ext::GameConfig);
    keys.AddAs<Json::Refusing>("bBC", &Ext::BuilderBannerConfigurations);
    keys.AddAs<Json::Refusing>("iC", &Ext::BuildAndUnlockPrices);
    keys.Add("dESP", &Ext::DisableExitScreenPopup);
    keys.Add("rC", &Ext::WeeklyRacingConfigs);
    keys.AddAs<Json::Refusing>("dREs", &Ext::DoublerRouletteEvents);
    keys.AddAs<Json::Refusing>("aAPCs", &Ext::AppAdPlacementConfigs);
    keys.Add("uGRs", &Ext::UploadGhostRuns);
    keys.AddAs<Json::Refusing>("rEs", &Ext::PremiumRouletteEvents);
    keys.AddAs<Json::Refusing>("pR", &Ext::PremiumRace);
    // This list and "rRs" are read with RefusingWhole, where the other lists of this table use
    // Refusing. Keep the difference when adding a list beside them.
    keys.AddAs<Json::RefusingWhole>("cFL", &Ext::CoonFightLoot);
    keys.AddAs<Json::RefusingWhole>("rRs", &Ext::BackendRaceRewards);
    keys.AddAs<Json::Refusing>("sIS", &Ext::SpecialIapScreen);
    keys.Add("rVC", &Ext::RewardedVideoConfig);
    keys.AddAs<Json::Refusing>("tLOEs", &Ext::TokenLiveOpsEvents);
    // Kept for the server's sake; the game reads it nowhere.
    keys.AddAs<Json::IfAbsent<0>::Amount>("uSSR", &Ext::UserSendStateRate);
    keys.AddAs<Json::Refusing>("vS", &Ext::VaultSettings);
    keys.AddAs<Json::Refusing>("rCPs", &Ext::RaceConsumablePrices);
}

// Each key holds a list of its own, so one kind of event can be sent without the others. A new
// kind needs both a list in the record and a line here.
JSON_KEYS(NewLiveOpsEvents) {
    keys.AddAs<Json::Refusing>("cOs", &NewLiveOpsEvents::CascadeOffers);
    keys.AddAs<Json::Refusing>("dEC", &NewLiveOpsEvents::DiggingEvent);
    keys.AddAs<Json::Refusing>("7Dsir", &NewLiveOpsEvents::SevenDaysSignInReward);
    keys.AddAs<Json::Refusing>("mWFR", &NewLiveOpsEvents::MiniWorldFootballReskin);
    keys.AddAs<Json::Refusing>("lOFILEs", &NewLiveOpsEvents::LiveOpsFloorIsLavaEvents);
    keys.AddAs<Json::Refusing>("hc", &NewLiveOpsEvents::HiddenCharacterBackendConfig);
    keys.AddAs<Json::Refusing>("eM", &NewLiveOpsEvents::ExtractionModeConfig);
}

JSON_KEYS(ConfigKv) {
    keys.Add("sWFC", &ConfigKv::SpecialWorldFrequencyConfig);
    keys.Add("iSMIAP", &ConfigKv::InfiniteSaveMeIAPConfig);
    // Nests the whole NewLiveOpsEvents table under this one key.
    keys.Add("loe", &ConfigKv::NewLiveOpsEvents);
    keys.AddAs<Json::Refusing>("rPC", &ConfigKv::RouletteProgressionBackendConfig);
    keys.Add("spPC", &ConfigKv::RunPersonalizationConfig);
    keys.Add("gIAC", &ConfigKv::GoogleImmersiveAdsConfig);
    keys.Add("social", &ConfigKv::Social);
    keys.AddAs<Json::Refusing>("sMC", &ConfigKv::SaveMeBackendConfig);
    keys.Add("rBC", &ConfigKv::RunnerBannerBackendConfig);
    keys.Add("rAC", &ConfigKv::RemoveAdsConfig);
    keys.AddAs<Json::Refusing>("tMCC", &ConfigKv::TransportMetaCollectionBackendConfig);
    // Differs from "rPC" above by its last letter, and fills a separate record: the improvement,
    // not the progression itself.
    keys.Add("rPCI", &ConfigKv::RouletteProgressionImprovementConfig);
    keys.AddAs<Json::Refusing>("sWED", &ConfigKv::StartWorldSelectionConfig);
    keys.Add("iSBC", &ConfigKv::IapShopBackendConfig);
    keys.Add("rntC", &ConfigKv::RentingConfig);
    keys.AddAs<Json::Refusing>("oABC", &ConfigKv::ObstacleArenaBackendConfig);
}

JSON_KEYS(GameBackendConfiguration) {
    keys.Add("ext", &GameBackendConfiguration::Ext);
    keys.Add("rateAppUrl", &GameBackendConfiguration::RateAppUrl);
    keys.AddAs<Json::Refusing>("cIsCs", &GameBackendConfiguration::CdnItemsConfigurations);
    // The key does not resemble the field; this is the id that the header describes as the
    // player's backend id.
    keys.Add("uH", &GameBackendConfiguration::Udid);
    keys.Add("clientCountryCode", &GameBackendConfiguration::CountryCode);
    keys.Add("sDL", &GameBackendConfiguration::ServiceDiscoveryClientConfig);
    keys.Add("pC", &GameBackendConfiguration::PrivacyConfiguration);
    keys.Add("pCURL", &GameBackendConfiguration::PrivoCoppaUrl);
    keys.Add("pGURL", &GameBackendConfiguration::PrivoGdprUrl);
    // The per-feature records are bound here at the root, beside "ext" and not within it.
    keys.Add("ckv", &GameBackendConfiguration::ConfigKv);
}

} // namespace Korvalen::Brisklane::Config
