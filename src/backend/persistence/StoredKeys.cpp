/*
 * Sorts preference keys by kind: a constant table pairs each key, or the part that a joined key
 * begins or ends with, with the kind of what it holds. Lookups go through Find, which takes off
 * the copy prefix where there is one and has Named search the table; KindOf turns a miss into an
 * exception. Check runs that lookup only once Hold has set a shared flag, the one piece of state
 * here that changes. Hold must therefore come before the first access that is to be checked.
 */
#include "backend/persistence/StoredKeys.h"

#include "engine/core/Error.h"
#include "engine/core/Static.h"

#include <algorithm>

namespace Korvalen::Enterprise::StoredKeys {
namespace {

using enum Kind;
using enum Match;

// Every key that the game stores, found from the calls that read and write them, an entry a line: tools/scripts/
// stored_keys.py lists them for the sweeps of the save, and a key that the game touches outside the table throws in a
// development build. A key joined from an id and a prefix or a suffix is named by that part.
// clang-format off
constexpr Entry Table[] = {
    {"ActionMissionData.ActionMissionCurrentAmount", Progress},
    {"AdManager.TimeSpentInApp", Cache},
    {"Adjuster.AdjustedIds", PaidList},
    {"Adjuster.PendingAdjustments", Progress},
    {"AppSession.PauseTime", Cache},
    {"AppSession.PreviousStartTime", Cache},
    {"AppSession.SessionId", Cache},
    {"AppSession.SessionIdForCurrentDay", Cache},
    {"AppSession.StartTime", Cache},
    {"AppTiming.ActiveDaysSinceInstall", Cache},
    {"AppTiming.ActiveDuration", Cache},
    {"AppTiming.AppUpdateTime", Cache},
    {"AppTiming.LastActiveDayTimePrefKey", Cache},
    {"AppTiming.LastAppVersion", Cache},
    {"AppTiming.PauseTime", Cache},
    {"AppTiming.RunningTimes", Cache},
    {"AssetBundleManager.UnlockedBundleNames", Progress},
    {"BoosterFetchMissionData.BoosterFetchCachedTargetAmount", Progress},
    {"BoosterFetchMissionData.BoosterFetchCurrentAmount", Progress},
    {"BossFightData.CumulativeBossFightWinData", Progress},
    {"Brsk::RemoteRestoreConflictManager::LocalStateFirstCreatedTimestamp", Cache},
    {"Brsk::RemoteRestoreConflictManager::LocalStateRestoreId", Cache},
    {"Brsk::RemoteRestoreConflictManager::LocalStateSelected", Choice},
    {"Brsk::RemoteRestoreConflictManager::LocalStateSelectedAt", Cache},
    {"CachedHubConfig", Cache},
    {"CascadeOfferHash", EntryMark},
    {"CascadeOfferLastClaimedOfferIndex", PaidList},
    {"CascadeOfferLastVideosWatchedAmount", Progress},
    {"CascadeOfferShouldSendStartEvent", Cache},
    {"CascadeOfferStartTime", Stamp},
    {"ComplianceManager.InitialCollected", DoneOnce},
    {"ConsumableSelectionState.PowerUpsPaid", Progress},
    {"CouponManager.PendingFreeVaultsKey", Progress},
    {"CouponManager.PendingVaultsKey", Progress},
    {"CouponManager.RedeemedCodes", PaidList},
    {"CouponManager.UsedCouponsKey", PaidList},
    {"CurrencyABTest::currencyAdjustmentApplied", DoneOnce},
    {"CurrentlySelectedItemIDForCustomizationGroup", Choice, Prefix},
    {"DeveloperMenuV2.LastHomeChapter", Choice},
    {"DeveloperMenuV2.LastRunnerChapter", Choice},
    {"DeveloperMenuV2.LauncherPositionX", Choice},
    {"DeveloperMenuV2.LauncherPositionY", Choice},
    {"DeveloperMenuV2.RecentActions", Choice},
    {"DeveloperMenuV2.SelectedSection.", Choice, Prefix},
    {"DiamondVaultItemsKey", Cache},
    {"DiggingEventCurrentLevelIndex", Progress},
    {"DiggingEventCurrentLevelState", Progress},
    {"DiggingEventFinished", DoneOnce},
    {"DiggingEventHashId", EntryMark},
    {"DiggingEventId", Cache},
    {"DiggingEventIntro", DoneOnce},
    {"DiggingEventRouletteTokenReward", Progress},
    {"DiggingEventSendStartEventKey", Cache},
    {"DiggingEventTutorialFreeDigs", DoneOnce},
    {"DiggingEventUserStartDate", Stamp},
    {"DontMissionData.DontMissionTargetAmount", Progress},
    {"DoublerHashId", Cache},
    {"DoublerRouletteIntro", DoneOnce},
    {"DownloadManager::StoredDownloads", Cache},
    {"ExtractionMode.AutoOpened", DoneOnce},
    {"ExtractionMode.EventId", Cache},
    {"ExtractionMode.EventStartTime", EntryMark},
    {"ExtractionMode.RewardState", Progress},
    {"ExtractionMode.RunCount", Progress},
    {"ExtractionMode.SuccessCount", Progress},
    {"ExtractionMode.Track0Paid", PaidList},
    {"ExtractionMode.Track1Paid", PaidList},
    {"FarMeeting.", Cache, Prefix},
    {"FilePersistentCacheIndex", Cache},
    {"FloorIsLavaManager.CharacterSkinsClaimedDuringEvent", PaidList},
    {"FloorIsLavaManager.ClaimedMilestoneFreeRewardIndexes", PaidList},
    {"FloorIsLavaManager.ClaimedMilestonePassRewardIndexes", PaidList},
    {"FloorIsLavaManager.FreeCharacterAttemptsDay", Stamp},
    {"FloorIsLavaManager.Hash", EntryMark},
    {"FloorIsLavaManager.Intro", DoneOnce},
    {"FloorIsLavaManager.LastCachedTokensAmount", Progress},
    {"FloorIsLavaManager.LastUnlockedMilestoneIndex", Progress},
    {"FloorIsLavaManager.LavaPassBought", Bought},
    {"FloorIsLavaManager.NextFreeCharacterAttemptsCooldownTime", Stamp},
    {"FloorIsLavaManager.NextFreeCharacterAttemptsResetTime", Stamp},
    {"FloorIsLavaManager.NextNewEventPopupShowTime", Stamp},
    {"FloorIsLavaManager.RemainingFreeCharacterAttempts", Progress},
    {"FloorIsLavaManager.ShouldSendStartEvent", Cache},
    {"FloorIsLavaManager.ShouldShowNewEventPopup", Choice},
    {"FloorIsLavaManager.StartTime", Stamp},
    {"FloorIsLavaManager.TotalFinishedRuns", Cache},
    {"FloorIsLavaManager.TotalRuns", Cache},
    {"FloorIsLavaManager.UnclaimedCharacterSkinIds", Progress},
    {"FloorIsLavaManager.UnclaimedMilestoneFreeRewardIndexes", Progress},
    {"FloorIsLavaManager.UnclaimedMilestonePassRewardIndexes", Progress},
    {"FloorIsLavaManager.UnclaimedRewardAmounts", Progress},
    {"FloorIsLavaManager.UnclaimedRewardsIds", Progress},
    {"FloorIsLavaManager.UnclaimedRewardsTheme", Progress},
    {"FreeVaultAvailableSent", Cache},
    {"FreeVaultItemsKey", Cache},
    {"FullGameUnlocked", DoneOnce},
    {"GachaState.CardsOwed", Bought},
    {"GameController.AverageRunRankList", Cache},
    {"GameController.LooseStreakKey", Progress},
    {"GameController.WinStreakKey", Progress},
    {"GameState.FirstStartDateTime", Cache},
    {"GameWallCellReward-last-reward-time", Stamp},
    {"GoldBarsMissionData.GoldBarsCachedTargetAmount", Progress},
    {"GoldBarsMissionData.GoldBarsCurrentAmount", Progress},
    {"HubMapAutoOpenedPref", DoneOnce},
    {"HubMapDownloadManager::EmbeddedPromotionQueue", Cache},
    {"HubMapDownloadManager::StoredDownloads", Cache},
    {"InfiniteSaveMe.isOfferClickedShop", Choice},
    {"InfiniteSaveMeIAPManager.InitialOfferShown", DoneOnce},
    {"InternalMasterPopUp.", Cache, Prefix},
    {"InterstitialDurationSum", Cache},
    {"ItemFetchMissionData.ItemFetchMissionDataKey", Progress},
    {"Korvalen.Common.Util.MigrationPreferences.AllowMigration", Cache},
    {"Korvalen.Common.Util.MigrationPreferences.MigrationDateStamp", Cache},
    {"Korvalen.Common.Util.MigrationPreferences.VersionId", Cache},
    {"Kv.GameAudio.Mute.MusicSongs", Choice},
    {"Kv.GameAudio.Mute.Sfx", Choice},
    {"LastRareEvent", Cache},
    {"LastSessionStateDuration", Cache},
    {"LastSessionStateName", Cache},
    {"LastSevenDaysStateEnterTime", Stamp},
    {"LastTimeItemsUpdatedKey", Stamp},
    {"LastValidSelectedCharacterBeforeRent", Choice},
    {"LocalState.", Progress, Prefix},
    {"LocalizationManager.OverriddenLanguage", Choice},
    {"LqvVideoClipManager.NumOfVideosForRandomRewardLeft", Progress},
    {"LqvVideoClipManager.VideoForRandomRewardTimeoutEnd", Stamp},
    {"MaxSpeedReachedKey", Cache},
    {"MegaSaleUnlocked", DoneOnce},
    {"MetEvent.", Stamp, Prefix},
    {"MetalVaultItemsKey", Cache},
    {"MigratedToPersistenceManager", DoneOnce},
    {"MissionManager.AutoOpenMissionsPanelKey", Choice},
    {"MissionManager.Day", Stamp},
    {"MissionManager.EasyMissionControllerConfigIdKey", Progress},
    {"MissionManager.EasyMissionRewardsKey", Progress},
    {"MissionManager.EasyMissionStateKey", PaidList},
    {"MissionManager.FreshEasyMissionReadyKey", Progress},
    {"MissionManager.HardMissionControllerConfigIdKey", Progress},
    {"MissionManager.HardMissionRewardsKey", Progress},
    {"MissionManager.HardMissionStateKey", PaidList},
    {"MissionManager.MysteryMissionControllerConfigIdKey", Progress},
    {"MissionManager.MysteryMissionRewardsKey", Progress},
    {"MissionManager.MysteryMissionStateKey", PaidList},
    {"MissionManager.NewMissionEndTimeKey", Stamp},
    {"MissionManager.ShouldShowMissionNotificationKey", Choice},
    {"MissionManager.SuccessfullyCompletedMissionCountKey", Progress},
    {"NumberOfPreviousCrashes", Cache},
    {"NumberOfRunsOnLastCoonChaseFinishKey", Cache},
    {"ObstacleArena.LastActiveDayWhenIntroShown", Stamp},
    {"ObstacleArenaManager.CnPlayerNameResetV1", DoneOnce},
    {"ObstacleArenaManager.FreeSaveMeContinueUsed", DoneOnce},
    {"ObstacleArenaManager.HasPlayedObstacleArena", DoneOnce},
    {"ObstacleArenaManager.PlayerName", Choice},
    {"ObstacleArenaManager.TotalStageRuns", Cache},
    {"ObstacleArenaManager.TotalTournamentsCompleted", Cache},
    {"ObstacleArenaManager.TotalTournamentsStarted", Cache},
    {"ObstacleArenaManager.TournamentRewardSession", Progress},
    {"ObstacleArenaManager.TournamentRunStarted", Progress},
    {"ObstacleArenaManager.TournamentStage", Progress},
    {"ObstacleArenaManager.Unlocked", DoneOnce},
    {"ObstacleArenaTicketManager.InitialTicketsGranted", Granted},
    {"ObstacleArenaTicketManager.LastFreeTicketGrantTime", Stamp},
    {"ObstacleArenaTicketManager.LowSkillBonusGranted", Granted},
    {"OpenVaultsMissionData.OpenVaultsCurrentAmount", Progress},
    {"PREFreeSpin", DoneOnce},
    {"PREHashId", Cache},
    {"PRETutorial", DoneOnce},
    {"PersistenceManager::AvailableUserIds", Cache},
    {"PersistenceManager::CurrentUserId", Cache},
    {"PersistenceManager::OldStoreState", Cache},
    {"PersistenceManager::RestoredAutomaticallyFromCloud", Cache},
    {"PersistenceManager::UnreadableRecord::", Cache, Prefix},
    {"PrivacyPolicyBanner-shown-time", Stamp},
    {"ProgressionTokenEventCachedProgressionEventStartDate", EntryMark},
    {"ProgressionTokenEventFlowersColoredKey", Progress},
    {"ProgressionTokenEventLastRewardClaimedMilestoneIndex", PaidList},
    {"ProgressionTokenEventMaterialSetKey", Progress},
    {"ProgressionTokenEventMaxMilestoneReached", Progress},
    {"ProgressionTokenEventTutorialDone", DoneOnce},
    {"ProgressionTokenEventTutorialRewardReadyEventSent", DoneOnce},
    {"PurchasingWorker.ProcessingPurchases", Cache},
    {"RateThisAppDialogState.HasRated", DoneOnce},
    {"RateThisAppDialogState.NumberOfShowed", Cache},
    {"RegularVaultAvailableSent", Cache},
    {"RemoveAdsManager.LastPopUpOpenedDate", Stamp},
    {"RentedItemDay_", Stamp, Prefix},
    {"RentedItemEndTime_", Stamp, Prefix},
    {"RentedItemIDs", Progress},
    {"Repository.", Progress, Prefix},
    {"Repository.DailyContestOffer", PaidList},
    {"RobberFastIntroCount", Cache},
    {"RouletteProgressionManager.CurrentConfigurationHash", EntryMark},
    {"RouletteProgressionManager.CurrentImprovementConfigId", Cache},
    {"RouletteProgressionManager.Iteration", Progress},
    {"RouletteProgressionManager.LastFinalRewardPosition", PaidList},
    {"RouletteProgressionManager.LastUnlockedSectionPosition", Progress},
    {"RouletteState.SpinOwed", Bought},
    {"RunDurationMaxAverage", Cache},
    {"RunDurationMeasurements", Cache},
    {"RunnerStateData.CumulativeRunDuration", Cache},
    {"SaveMeManager.MultipleBoostersDay", Stamp},
    {"SaveMeManager.NextMultipleBoostersTime", Stamp},
    {"ScoreMissionData.ScoreMissionCurrentAmount", Progress},
    {"SevenDaysSignInEventState", Progress},
    {"SevenDaysSignInGiftsTaken", PaidList},
    {"SevenDaysStateOpenedDay", Stamp},
    {"ShopState.SeenNewCharacterOffers", Choice},
    {"ShouldShowSaveMeTutorial", DoneOnce},
    {"SpecialOffers.ProcessingSpecialOffers", Cache},
    {"StayAliveMissionData.StayAliveMissionTargetAmount", Progress},
    {"TimeOnLastCoonChaseFinishKey", Stamp},
    {"TokenEventFreeDealsClaimed", PaidList},
    {"TokenEventFreeDealsEvent", Cache},
    {"TokenEventHashId", EntryMark},
    {"TokenEventId", Cache},
    {"TokenEventIntro", DoneOnce},
    {"TokenEventManager.ShowGoButtonTutorialHand", DoneOnce},
    {"TokenEventProgressionCurrentMilestone", Progress},
    {"TokenEventRouletteTokenReward", Progress},
    {"TokenEventSendStartEventKey", Cache},
    {"TokenEventStartWindowTime", Stamp},
    {"TokenEventTokenId", Cache},
    {"TokenEventUserStartDate", Stamp},
    {"TransportMetaCollectionManager.ConfigHash", Cache},
    {"TransportMetaCollectionManager.EnterNumber", Cache},
    {"TransportMetaCollectionManager.Unlocked", Progress},
    {"TransportMetaCollectionManager.WatchedVideosPerTransport", Progress},
    {"UserState.CurrencyState", Progress},
    {"VaultManager.FreeVaultReceivedTimestamp", Stamp},
    {"VaultManager.OpenVaultCount", Progress},
    {"VaultManager.OpenVaultSinceLastWatchVideoCount", Progress},
    {"VaultManager.VaultCrackTimestamp", Stamp},
    {"VideoDurationSum", Cache},
    {"WRActiveWeeklyRacingConfigKey", Cache},
    {"WRPaidTournamentsKey", PaidList},
    {"WRPointsRaceKey", Progress},
    {"WRRewardStateKey", Progress},
    {"WRRewardToClaimKey", Progress},
    {"WebMeshManagerUrls", Cache},
    {"YardManager.DiamondsSpentForUpgradeKey", Cache},
    {"YardManager.GoldBarsSpentForUpgrade", Cache},
    {"_discovered", DoneOnce, Suffix},
    {"developerMenuPrefs-opacity", Choice},
    {"isSaveMeInfinitePurchased", Bought},
    {"performancetracker.DeviceInfoSent", DoneOnce},
    {"userIsLootHater", Choice},
    {"was-shop-entered", DoneOnce},
};
// clang-format on

/// Where a bought thing, a grant paid, a list of what was paid or an entry's mark keeps its second copy, so that damage
/// to one value loses none of them.
constexpr std::string_view Copies = "StoredKeys.Copy.";

// Kept in Engine::Static and not in a plain global, so that a reset of the statics puts the flag
// back to false. After one, Check lets unknown keys pass again until Hold is called anew.
struct Held {
    bool IsHeld = false;
};

// Searches in two passes, exact names first, so that the place of a Whole entry in the table does
// not matter. "Repository.DailyContestOffer" meets its own entry in the first pass and is a
// PaidList, although the prefix "Repository." stands one line above it; "Repository.Other" misses
// the first pass and falls to the prefix, which makes it Progress. In a single pass the prefix
// would win both, and a record of what was paid would be treated as progress. Copies are unknown
// here: Find takes their prefix off first.
const Entry* Named(std::string_view key) {
    // An entry that names the key whole outweighs one that names it by a part.
    for (const Entry& entry : Table)
        if (entry.Match == Whole && key == entry.Key) return &entry;
    // Among partial entries the first in table order wins, not the longest.
    // "RentedItemDay_7_discovered" fits both the prefix "RentedItemDay_" and the suffix
    // "_discovered", and is a Stamp because the prefix stands earlier. Where two partial entries
    // can fit one key, the more specific has to come first.
    for (const Entry& entry : Table) {
        // A part must leave room for an id: the bare key "MetEvent." is as long as its entry, 9
        // characters, and is not named by it, while "MetEvent.3" has 10 and is. An empty key finds
        // nothing for the same reason.
        const bool longer = key.size() > entry.Key.size();
        // The last arm takes whatever is neither Whole nor Prefix for a suffix, so a further value
        // of Match would need an arm of its own here, or its entries would silently match by the
        // end of the key.
        if (entry.Match == Whole
                ? key == entry.Key
                : longer && (entry.Match == Prefix ? key.starts_with(entry.Key) : key.ends_with(entry.Key)))
            return &entry;
    }
    return nullptr;
}

} // namespace

// A view of the table itself, in its order and without a copy; it stays valid while the program
// runs, as the table and the literals it points to are constants. Copies have no entries of their
// own, and a partial entry gives only its part, such as "LocalState.", so a caller that goes
// through stored keys must look at Match and Kind as well as Key.
std::span<const Entry> All() {
    return Table;
}

// A copy's key gives the entry of its original, so that both have one kind:
// "StoredKeys.Copy.GachaState.CardsOwed" loses its first 16 characters and finds
// "GachaState.CardsOwed", which is Bought. The pointer leads into the table and is not the
// caller's to free. For a copy or a joined key, the entry's Key differs from the key asked for.
const Entry* Find(std::string_view key) {
    // Keys with the copy prefix never reach the plain search below. The copy key of
    // "hat_discovered" would otherwise match the suffix "_discovered" there and pass as DoneOnce,
    // a kind that keeps no copy.
    if (key.starts_with(Copies)) {
        // The prefix comes off once only, so the copy of a copy finds nothing. A key that is the
        // prefix and no more leaves an empty text, which substr allows and no entry names.
        const Entry* original = Named(key.substr(Copies.size()));
        // Only these four kinds keep a second copy: "StoredKeys.Copy.WRPointsRaceKey" gives null,
        // its original being Progress. A kind that begins to keep one must be added here, or its
        // copy is refused at the first checked read or write. The null test comes first because
        // the original may not be in the table at all.
        return original && (original->Kind == Bought || original->Kind == Granted || original->Kind == PaidList ||
                            original->Kind == EntryMark)
                   ? original
                   : nullptr;
    }
    return Named(key);
}

// Throws whether or not Hold was called, since the flag matters to Check alone. A caller that
// would rather test than catch can use Find, which gives null for exactly the keys that throw
// here. The message carries the key as it was asked for, with a copy's prefix or a joined id still
// on it.
Kind KindOf(std::string_view key) {
    if (const Entry* entry = Find(key)) return entry->Kind;
    throw Engine::ArgumentError("The key \"{}\" is stored outside the table of stored keys (StoredKeys.cpp)", key);
}

// Find recognises copies by this same constant. A copy's key is this text followed by the full
// original key, not by the part that a partial entry names: "WRPaidTournamentsKey" gives
// "StoredKeys.Copy.WRPaidTournamentsKey".
std::string_view CopyPrefix() {
    return Copies;
}

// Calling it again changes nothing. Keys touched before the call are not checked afterwards.
void Hold() {
    Engine::Static<Held>().IsHeld = true;
}

// Until Hold is called this returns without a search, and an unknown key passes unnoticed. After
// it, each call walks the table, twice for a joined or unknown key. The kind that KindOf gives is
// dropped, as only its exception matters here.
void Check(std::string_view key) {
    if (Engine::Static<Held>().IsHeld) KindOf(key);
}

} // namespace Korvalen::Enterprise::StoredKeys
