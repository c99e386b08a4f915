#pragma once

#include "backend/net/IDownloadManager.h"
#include "backend/persistence/IPreferences.h"
#include "backend/persistence/MigrationPreferencesConfig.h"
#include "backend/persistence/StoredKeys.h"
#include "backend/persistence/UserPrefs.h"
#include "backend/timing/AppSession.h"
#include "data/common/DefaultGridConfig.h"
#include "data/common/WebImageHelper.h"
#include "data/events/CascadeOfferData.h"
#include "data/events/DiggingEventData.h"
#include "data/modes/ObstacleArenaConfiguration.h"
#include "data/run/ExtractionCharacterPartType.h"
#include "data/run/ExtractionPickupsConfig.h"
#include "engine/core/MainThread.h"
#include "engine/core/text/Parse.h"
#include "engine/io/KeyValueStore.h"
#include "engine/scene/SceneObject.h"
#include "events/cascade/CascadeOfferManager.h"
#include "events/digging/DiggingEventManager.h"
#include "events/lava/FloorIsLavaManager.h"
#include "events/saved/StoredKeyShapes.h"
#include "events/signin/SevenDaysSignInManager.h"
#include "events/token/TokenEventManager.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "foundation/json/JSONNode.h"
#include "foundation/localization/L10n.h"
#include "foundation/threading/MainExecutor.h"
#include "hubmap/core/HubMapDownloadManager.h"
#include "hubmap/core/HubMapManager.h"
#include "hubmap/core/IHubMapHost.h"
#include "meta/collection/CharacterManager.h"
#include "meta/collection/RentManager.h"
#include "meta/collection/TransportMetaCollectionManager.h"
#include "meta/shop/CouponManager.h"
#include "meta/shop/InfiniteSaveMeIAPManager.h"
#include "meta/shop/PurchaseHelper.h"
#include "meta/shop/VaultManager.h"
#include "meta/shop/purchasing/iap/StoreIapPackManager.h"
#include "meta/shop/roulette/DoublerRouletteEventManager.h"
#include "meta/shop/roulette/PremiumRouletteEventManager.h"
#include "meta/shop/roulette/RouletteProgressionManager.h"
#include "modes/arena/ObstacleArenaManager.h"
#include "modes/arena/ObstacleArenaTicketManager.h"
#include "modes/contest/DailyContestManager.h"
#include "modes/extraction/ExtractionModeManager.h"
#include "modes/missions/MissionManager.h"
#include "modes/race/RaceRankingsManager.h"
#include "modes/race/RaceRunState.h"
#include "modes/race/RankingsReply.h"
#include "modes/race/WeeklyRacingManager.h"
#include "platform/native/NativeObject.h"
#include "platform/native/NativePlugin.h"
#include "platform/native/plugins/AdPlugins.h"
#include "platform/native/plugins/PromotionPlugins.h"
#include "player/ItemConfigEventManager.h"
#include "player/TutorialManager.h"
#include "player/UserDifficultyManager.h"
#include "player/currency/CurrencyState.h"
#include "player/record/BrskUser.h"
#include "promo/crosspromo/CrossPromoManager.h"
#include "services/BrskBackendHelper.h"
#include "services/ads/BrskVideoClipManager.h"
#include "services/gamecenter/AchievementManager.h"
#include "services/gamewall/BrskGameWallHelper.h"
#include "states/shop/OwedPick.h"
#include "support/BackendTest.h"
#include "support/EventManagers.h"
#include "support/EventPlayer.h"
#include "support/WiredPlayer.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <map>

namespace Korvalen::Brisklane::SweptKeys {

using Engine::Clock;
using Enterprise::StoredKeys::Kind;

inline int64_t Millis(DateTime time) {
    return time.WithKind(DateTimeKind::Utc).ToUnixMilliseconds();
}

/// A later session than the first, whose start has passed: a launch of a veteran's save.
class LaterSession : public Enterprise::IAppSession {
public:
    int SessionId() const override { return 3; }
    int SessionIdForCurrentDate() const override { return 1; }
    TimeSpan CurrentSessionRunningDuration() const override { return TimeSpan::FromMinutes(1); }
    void RegisterAndTriggerOnNewSessionEvent(std::function<void(int)>) override {}
    void ClearPrefs() override {}
    void DbgForceNewSession() override {}
};

/// On which of the veteran's days a key is held.
enum HeldOn { DiggingDays, TokenDays, Both };

/// Every key that the veteran's save holds, on the digging event's days, the token event's, or both. The sweep fails
/// where its save holds another or lacks one of them, so that the list stays what the save is; tests/play/
/// damaged-key-alone.sh reads it, and leaves the shapes of these keys to this sweep, launching each once for what the
/// screens show.
// clang-format off
constexpr std::pair<std::string_view, HeldOn> VeteransKeys[] = {
    {"ActionMissionData.ActionMissionCurrentAmount", Both},
    {"AppTiming.ActiveDaysSinceInstall", Both},
    {"AppTiming.AppUpdateTime", Both},
    {"AppTiming.LastActiveDayTimePrefKey", Both},
    {"AppTiming.LastAppVersion", Both},
    {"AppTiming.RunningTimes", Both},
    {"CachedHubConfig", Both},
    {"CascadeOfferHash", Both},
    {"CascadeOfferLastClaimedOfferIndex", Both},
    {"CascadeOfferShouldSendStartEvent", Both},
    {"CascadeOfferStartTime", Both},
    {"CouponManager.PendingFreeVaultsKey", Both},
    {"CouponManager.PendingVaultsKey", Both},
    {"CouponManager.RedeemedCodes", Both},
    {"CouponManager.UsedCouponsKey", Both},
    {"CurrentlySelectedItemIDForCustomizationGroupCharacter", Both},
    {"CurrentlySelectedItemIDForCustomizationGroupTransport", Both},
    {"CurrentlySelectedItemIDForCustomizationGroupYard", Both},
    {"DiggingEventCurrentLevelIndex", DiggingDays},
    {"DiggingEventCurrentLevelState", DiggingDays},
    {"DiggingEventHashId", DiggingDays},
    {"DiggingEventId", DiggingDays},
    {"DiggingEventIntro", DiggingDays},
    {"DiggingEventRouletteTokenReward", DiggingDays},
    {"DiggingEventSendStartEventKey", DiggingDays},
    {"DiggingEventUserStartDate", DiggingDays},
    {"DoublerHashId", Both},
    {"DoublerRouletteIntro", Both},
    {"ExtractionMode.AutoOpened", Both},
    {"ExtractionMode.EventId", Both},
    {"ExtractionMode.EventStartTime", Both},
    {"ExtractionMode.RewardState", Both},
    {"ExtractionMode.Track0Paid", Both},
    {"ExtractionMode.Track1Paid", Both},
    {"FloorIsLavaManager.ClaimedMilestoneFreeRewardIndexes", Both},
    {"FloorIsLavaManager.ClaimedMilestonePassRewardIndexes", Both},
    {"FloorIsLavaManager.FreeCharacterAttemptsDay", Both},
    {"FloorIsLavaManager.Hash", Both},
    {"FloorIsLavaManager.Intro", Both},
    {"FloorIsLavaManager.LastCachedTokensAmount", Both},
    {"FloorIsLavaManager.LavaPassBought", Both},
    {"FloorIsLavaManager.NextFreeCharacterAttemptsCooldownTime", Both},
    {"FloorIsLavaManager.NextNewEventPopupShowTime", Both},
    {"FloorIsLavaManager.RemainingFreeCharacterAttempts", Both},
    {"FloorIsLavaManager.ShouldSendStartEvent", Both},
    {"FloorIsLavaManager.ShouldShowNewEventPopup", Both},
    {"FloorIsLavaManager.StartTime", Both},
    {"FloorIsLavaManager.TotalFinishedRuns", Both},
    {"FloorIsLavaManager.TotalRuns", Both},
    {"FloorIsLavaManager.UnclaimedCharacterSkinIds", Both},
    {"FloorIsLavaManager.UnclaimedMilestoneFreeRewardIndexes", Both},
    {"FloorIsLavaManager.UnclaimedMilestonePassRewardIndexes", Both},
    {"FloorIsLavaManager.UnclaimedRewardAmounts", Both},
    {"FloorIsLavaManager.UnclaimedRewardsIds", Both},
    {"FloorIsLavaManager.UnclaimedRewardsTheme", Both},
    {"GachaState.CardsOwed", Both},
    {"GameController.LooseStreakKey", Both},
    {"GameController.WinStreakKey", Both},
    {"GameState.FirstStartDateTime", Both},
    {"GameWallCellReward-last-reward-time", Both},
    {"GoldBarsMissionData.GoldBarsCachedTargetAmount", Both},
    {"GoldBarsMissionData.GoldBarsCurrentAmount", Both},
    {"HubMapAutoOpenedPref", Both},
    {"HubMapDownloadManager::EmbeddedPromotionQueue", Both},
    {"HubMapDownloadManager::StoredDownloads", Both},
    {"Korvalen.Common.Util.MigrationPreferences.VersionId", Both},
    {"LqvVideoClipManager.NumOfVideosForRandomRewardLeft", Both},
    {"LqvVideoClipManager.VideoForRandomRewardTimeoutEnd", Both},
    {"MetEvent.doubler-roulette", Both},
    {"MetEvent.doubler-roulette.Entry", Both},
    {"MetEvent.doubler-roulette.Window", Both},
    {"MetEvent.doubler-roulette.Zone", Both},
    {"MetEvent.token", Both},
    {"MetEvent.token.Entry", Both},
    {"MetEvent.token.Window", Both},
    {"MetEvent.token.Zone", Both},
    {"MigratedToPersistenceManager", Both},
    {"MissionManager.Day", Both},
    {"MissionManager.EasyMissionControllerConfigIdKey", Both},
    {"MissionManager.EasyMissionRewardsKey", Both},
    {"MissionManager.EasyMissionStateKey", Both},
    {"MissionManager.HardMissionControllerConfigIdKey", Both},
    {"MissionManager.HardMissionRewardsKey", Both},
    {"MissionManager.HardMissionStateKey", Both},
    {"MissionManager.MysteryMissionControllerConfigIdKey", Both},
    {"MissionManager.MysteryMissionRewardsKey", Both},
    {"MissionManager.MysteryMissionStateKey", Both},
    {"MissionManager.NewMissionEndTimeKey", Both},
    {"MissionManager.ShouldShowMissionNotificationKey", Both},
    {"MissionManager.SuccessfullyCompletedMissionCountKey", Both},
    {"ObstacleArenaManager.TournamentRewardSession", Both},
    {"ObstacleArenaManager.TournamentRunStarted", Both},
    {"ObstacleArenaManager.TournamentStage", Both},
    {"ObstacleArenaTicketManager.InitialTicketsGranted", Both},
    {"ObstacleArenaTicketManager.LastFreeTicketGrantTime", Both},
    {"PersistenceManager::OldStoreState", Both},
    {"ProgressionTokenEventCachedProgressionEventStartDate", TokenDays},
    {"ProgressionTokenEventFlowersColoredKey", TokenDays},
    {"ProgressionTokenEventLastRewardClaimedMilestoneIndex", TokenDays},
    {"ProgressionTokenEventMaterialSetKey", TokenDays},
    {"ProgressionTokenEventMaxMilestoneReached", TokenDays},
    {"ProgressionTokenEventTutorialDone", TokenDays},
    {"ProgressionTokenEventTutorialRewardReadyEventSent", TokenDays},
    {"RentedItemDay_explorer_bodo", Both},
    {"RentedItemIDs", Both},
    {"Repository.DailyContestOffer", Both},
    {"RouletteProgressionManager.CurrentConfigurationHash", Both},
    {"RouletteProgressionManager.LastUnlockedSectionPosition", Both},
    {"RouletteState.SpinOwed", Both},
    {"SevenDaysSignInEventState", Both},
    {"SevenDaysSignInGiftsTaken", Both},
    {"StayAliveMissionData.StayAliveMissionTargetAmount", Both},
    {"StoredKeys.Copy.CascadeOfferHash", Both},
    {"StoredKeys.Copy.CascadeOfferLastClaimedOfferIndex", Both},
    {"StoredKeys.Copy.CouponManager.RedeemedCodes", Both},
    {"StoredKeys.Copy.CouponManager.UsedCouponsKey", Both},
    {"StoredKeys.Copy.DiggingEventHashId", DiggingDays},
    {"StoredKeys.Copy.ExtractionMode.EventStartTime", Both},
    {"StoredKeys.Copy.ExtractionMode.Track0Paid", Both},
    {"StoredKeys.Copy.ExtractionMode.Track1Paid", Both},
    {"StoredKeys.Copy.FloorIsLavaManager.ClaimedMilestoneFreeRewardIndexes", Both},
    {"StoredKeys.Copy.FloorIsLavaManager.ClaimedMilestonePassRewardIndexes", Both},
    {"StoredKeys.Copy.FloorIsLavaManager.Hash", Both},
    {"StoredKeys.Copy.FloorIsLavaManager.LavaPassBought", Both},
    {"StoredKeys.Copy.GachaState.CardsOwed", Both},
    {"StoredKeys.Copy.MissionManager.EasyMissionStateKey", Both},
    {"StoredKeys.Copy.MissionManager.HardMissionStateKey", Both},
    {"StoredKeys.Copy.MissionManager.MysteryMissionStateKey", Both},
    {"StoredKeys.Copy.ObstacleArenaTicketManager.InitialTicketsGranted", Both},
    {"StoredKeys.Copy.ProgressionTokenEventCachedProgressionEventStartDate", TokenDays},
    {"StoredKeys.Copy.ProgressionTokenEventLastRewardClaimedMilestoneIndex", TokenDays},
    {"StoredKeys.Copy.Repository.DailyContestOffer", Both},
    {"StoredKeys.Copy.RouletteProgressionManager.CurrentConfigurationHash", Both},
    {"StoredKeys.Copy.RouletteState.SpinOwed", Both},
    {"StoredKeys.Copy.SevenDaysSignInGiftsTaken", Both},
    {"StoredKeys.Copy.TokenEventFreeDealsClaimed", TokenDays},
    {"StoredKeys.Copy.TokenEventHashId", TokenDays},
    {"StoredKeys.Copy.WRPaidTournamentsKey", Both},
    {"StoredKeys.Copy.isSaveMeInfinitePurchased", Both},
    {"TokenEventFreeDealsClaimed", TokenDays},
    {"TokenEventFreeDealsEvent", TokenDays},
    {"TokenEventHashId", TokenDays},
    {"TokenEventId", TokenDays},
    {"TokenEventIntro", TokenDays},
    {"TokenEventManager.ShowGoButtonTutorialHand", TokenDays},
    {"TokenEventProgressionCurrentMilestone", TokenDays},
    {"TokenEventRouletteTokenReward", TokenDays},
    {"TokenEventSendStartEventKey", TokenDays},
    {"TokenEventStartWindowTime", Both},
    {"TokenEventUserStartDate", TokenDays},
    {"TransportMetaCollectionManager.WatchedVideosPerTransport", Both},
    {"VaultManager.FreeVaultReceivedTimestamp", Both},
    {"VaultManager.OpenVaultCount", Both},
    {"VaultManager.OpenVaultSinceLastWatchVideoCount", Both},
    {"VaultManager.VaultCrackTimestamp", Both},
    {"WRActiveWeeklyRacingConfigKey", Both},
    {"WRPaidTournamentsKey", Both},
    {"WRRewardStateKey", Both},
    {"WRRewardToClaimKey", Both},
    {"isSaveMeInfinitePurchased", Both},
};
// clang-format on

/// Faults that the sweep found and that are not mended yet, each a key with the shapes that still break a rule and what
/// that costs: the sweep still damages the key in them, and fails once one holds, until it leaves this list.
struct OpenFault {
    std::string_view Key;
    std::vector<std::string_view> Shapes;
    std::string_view Costs;
};
const std::vector<OpenFault> OpenFaults = {};

/// What a launch shows of the save, each figure under a name that says how damage may change it: `bought:` never
/// falls, `runs:` and `ends:` (a running event and its end) never fall, `claimed:` (what was paid or claimed, so that
/// it is not paid again) never falls, `balance:` never rises (nothing is paid by the damage), and `progress:` stays as
/// it was unless the player is told that it was set back.
using Seen = std::map<std::string, int64_t>;

/// A veteran's save: endless save-me bought, a coupon redeemed, two videos watched towards a ride, one of the day's
/// videos watched, the arena's first tickets taken and one spent on an entry, last week's race paid, the sign-in's
/// first gift taken, the extraction's first character paid, floor is lava with its pass bought and a rung claimed, the
/// cascade's first deal taken, and either the digging event with tiles broken or the token event with a rung climbed,
/// all running. Each key of the table of stored keys is damaged alone in each wrong shape, the game is launched on it,
/// and what it shows is held to the rule of the key's kind against the undamaged save.
class StoredKeySweepTest : public BackendTest {
protected:
    enum class Days { Digging, Token };

    StoredKeySweepTest() {
        Clock::Set(DateTime(2031, 5, 5, 12, 0, 0, DateTimeKind::Utc));
        const Engine::Task<> texts = L10n::InitAsync(std::make_shared<ResourcesLocalizationLoader>(), "en");
        EXPECT_TRUE(RunUntil([&] { return texts.IsDone(); }));
        SetUpEventPlayer(Player, Characters, Transports, Tutorials, Persistence());
        Tutorials.SetTutorialDone(TutorialManager::Stage::DiggingEventTutorial);
        Tutorials.SetTutorialDone(TutorialManager::Stage::MissionAutoOpen);
        Backend.BackendConfigurationManager = &Configuration();
        Rankings.BackendHelper = &Backend;
        Rankings.PersistenceManager = &Persistence();
        WebImageHelper::SetLocalSource([](std::string_view url) -> std::optional<Engine::Bytes> {
            if (!url.starts_with("local:")) return std::nullopt;
            return Engine::ToBytes(R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"></svg>)");
        });
        // The hub's pictures, and the platform's side of the hub, which has it on.
        Enterprise::HubMapDownloadManager::SetLocalSource([](std::string_view url) -> std::optional<Engine::Bytes> {
            if (!url.starts_with("local:")) return std::nullopt;
            return Engine::ToBytes("RIFF-picture-of-" + std::string(url));
        });
        const auto hub = std::make_shared<Enterprise::NativeMethodTable>("getHubMapPlugin");
        hub->AnswerWith("isHubEnabled", true);
        hub->Acknowledge({"requestHubConfig", "requestEmbeddedPromotion"});
        Activity->AnswerWith("getHubMapPlugin", std::shared_ptr<Enterprise::NativeObject>(hub));
        Persistence().UserEntity()->NumberOfAllRuns = Persistence().UserEntity()->NumberOfRunsWhenVaultCompleted + 5;
        Defaults.Init();
        Purchases.CurrencyManager = &Player.Currencies;
        Transports.Preferences = &UserPrefs::Preferences();
        Server().AddCoupon("WELCOME", R"([{"t": "CURRENCY", "v": "dynamite", "a": 10}])");
    }
    ~StoredKeySweepTest() override {
        WebImageHelper::SetLocalSource({});
        Enterprise::HubMapDownloadManager::SetLocalSource({});
    }

    std::string Document(Days days) const {
        const DateTime start = WindowStart;
        const DateTime end = start + TimeSpan::FromDays(21);
        const std::string lava = fmt::format(
            R"({{"id": "lava-escape", "iAPID": "lava_pass", "dID": 21, "aFAC": 3, "fCD": 2, "t": "LAVA", "sT": {},
                "eT": {}, "fLMC": [{{"tRTU": 10, "fRT": "bar-gold", "fRA": "100", "sRT": "diamond", "sRA": "5"}},
                {{"tRTU": 20, "fRT": "bar-gold", "fRA": "50", "sRT": "dynamite", "sRA": "3"}},
                {{"tRTU": 30, "fRT": "character", "fRA": "explorer_bodo", "sRT": "character",
                  "sRA": "magma_ferro"}}]}})",
            Millis(start), Millis(end));
        const std::string deal = R"({"vR": 0, "dR": 0, "r": [{"t": "CURRENCY", "v": "bar-gold", "a": 100}]})";
        const std::string cascade = fmt::format(R"({{"t": "reward-track", "sT": {}, "eT": {}, "dID": 7, "cSDI": 2,
                                                    "d": [{}, {}, {}, {}, {}]}})",
                                                Millis(start), Millis(end), deal, deal, deal, deal, deal);
        const std::string digging =
            fmt::format(R"({{"t": "pirate-treasures", "sT": {}, "eT": {}, "dID": 14}})", Millis(start), Millis(end));
        const std::string token =
            fmt::format(R"({{"t": "carnival", "sT": {}, "eT": {}, "dID": 14}})", Millis(start), Millis(end));
        const std::string race = fmt::format(
            R"({{"id": "w2", "sD": {}, "eD": {}, "rGs": [{{"t": 0, "tCP": 5, "pRs": [{{"v": "dynamite", "a": 9}}]}}]}})",
            Millis(start), Millis(end));
        const std::string gift = R"({"t": "CURRENCY", "v": "bar-gold", "a": 500})";
        const std::string signIn = fmt::format(
            R"({{"eId": "week", "sT": {}, "eT": {}, "pUC": 0, "bI": "local:bg", "hTU": "local:h",
                "rS": [{}, {}, {}, {}, {}, {}, {}]}})",
            Millis(start), Millis(end), gift, gift, gift, gift, gift, gift, gift);
        const std::string extraction = fmt::format(
            R"({{"eid": "extraction-heist", "sT": {}, "eT": {}, "tC": "police_orrin", "pO": [0, 1], "r": [
                [{{"t": "ADDON", "v": "police_bodo", "p": 10}}, {{"t": "CURRENCY", "v": "bar-gold", "amt": 500, "p": 5}}],
                [{{"t": "ADDON", "v": "police_lumi", "p": 12}}, {{"t": "CURRENCY", "v": "dynamite", "amt": 5, "p": 4}}]],
                "gP": {{"m": "hybrid", "lG": [{{"sid": 1, "bn": 4, "rn": 2}}, {{"sid": 3, "bn": 6, "rn": -1}}]}}}})",
            Millis(start), Millis(end));
        return fmt::format(
            R"({{"ckv": {{"rntC": {{"rIs": ["explorer_bodo"]}}, "rPC": {{"s": 4, "rs": [{{"sI": 0, "t": "bar-gold", "v": "100"}}, {{"sI": 1, "t": "diamond", "v": "2"}}]}},
                "loe": {{"lOFILEs": [{}], "cOs": [{}], "7Dsir": [{}], "eM": [{}]{}}}}}, "ext": {{
                "cUL": 5, "rCE": true, "pR": {{"hOOS": 12}}, "tLOEs": [{}], "rC": {{"rRC": 30, "cT": {}, "nT": null}},
                "dREs": [{{"sT": {}, "eT": {}}}]}},
                "pc": {{"gWC": {{"gWE": true, "rE": true, "rA": 50, "rIH": 4}}}}}})",
            lava, cascade, signIn, extraction, days == Days::Digging ? R"(, "dEC": [)" + digging + "]" : "",
            days == Days::Token ? token : "", race, Millis(start), Millis(end));
    }

    /// A new launch of the events on the stored preferences, with the day's configuration delivered.
    void Launch(Days days) {
        DailyVideos.reset();
        Weekly.reset();
        SaveMe.reset();
        Arena.reset();
        Tickets.reset();
        Vault.reset();
        Missions.reset();
        Contest.reset();
        Bar.reset();
        SignIn.reset();
        Extraction.reset();
        Lava.reset();
        Cascade.reset();
        Digging.reset();
        Token.reset();
        Rents.reset();
        WallReward.reset();
        Wall.reset();
        Hub.reset();
        DoublerWheel.reset();
        Rents.emplace();
        Rents->BackendConfigurationManager = &Configuration();
        Rents->Init();
        Lava.emplace();
        Lava->BackendConfigurationManager = &Configuration();
        Lava->Preferences = &UserPrefs::Preferences();
        Lava->TutorialManager = &Tutorials;
        Lava->PersistenceManager = &Persistence();
        Lava->GlobalFloorIsLavaConfig = &LavaGlobal;
        Lava->CurrencyManager = &Player.Currencies;
        Lava->CharacterManager = &Characters;
        Lava->Init(nullptr);
        LaunchEvent(Cascade, Wiring(), ItemEvents, CascadeGlobal);
        if (days == Days::Digging) {
            LaunchEvent(Digging, Wiring(), Doubler, DiggingGlobal);
        } else {
            LaunchEvent(Token, Wiring(), Backend, Transports, Vaults);
        }
        Extraction.emplace();
        Extraction->BackendConfigurationManager = &Configuration();
        Extraction->CharacterManager = &Characters;
        Extraction->CurrencyManager = &Player.Currencies;
        Extraction->PersistenceManager = &Persistence();
        Extraction->Preferences = &UserPrefs::Preferences();
        Extraction->DefaultGridConfig = &Defaults;
        Extraction->ExtractionPickupsConfig = &Pickups;
        Extraction->Init(nullptr);
        SignIn.emplace();
        SignIn->BackendConfigurationManager = &Configuration();
        SignIn->CharacterManager = &Characters;
        SignIn->TutorialManager = &Tutorials;
        SignIn->Preferences = &UserPrefs::Preferences();
        SignIn->CurrencyManager = &Player.Currencies;
        SignIn->Init(nullptr);
        Tickets.emplace();
        Tickets->CurrencyManager = &Player.Currencies;
        Tickets->Preferences = &UserPrefs::Preferences();
        Tickets->GlobalObstacleArenaConfig = &ArenaGlobal;
        Tickets->UserDifficultyManager = &Difficulty;
        Tickets->Init();
        Arena.emplace();
        Arena->Preferences = &UserPrefs::Preferences();
        Arena->GlobalObstacleArenaConfig = &ArenaGlobal;
        Arena->TicketManager = &*Tickets;
        Arena->CharacterManager = &Characters;
        Arena->TransportMetaCollectionManager = &Transports;
        Arena->CurrencyManager = &Player.Currencies;
        Arena->TutorialManager = &Tutorials;
        Arena->PersistenceManager = &Persistence();
        Arena->SetConfiguration(Arena->GetDefaultConfiguration(true, -1));
        Vault.emplace();
        Vault->DefaultGridConfig = &Defaults;
        Vault->PurchaseHelper = &Purchases;
        Vault->TutorialManager = &Tutorials;
        Vault->VideoClipManager = &Videos;
        Vault->PersistenceManager = &Persistence();
        Vault->ReadSaved();
        Bar.emplace();
        Bar->BackendConfigurationManager = &Configuration();
        Bar->GameStateManager = &States;
        Bar->CharacterManager = &Characters;
        Bar->CurrencyManager = &Player.Currencies;
        Bar->VaultManager = &*Vault;
        Bar->Preferences = &UserPrefs::Preferences();
        Bar->GlobalConfiguration = &BarGlobal;
        Bar->Init();
        // The ride collection's screen reads the videos watched towards each ride.
        Transports.GetWatchedVideosForTransport("cool_bike");
        // The wheel's screen reads its bar.
        Bar->LastUnlockedSectionPosition();
        Bar->Iteration();
        Contest.emplace(Defaults.DailyContestConfig.get());
        Contest->BackendConfigurationManager = &Configuration();
        Contest->Init();
        Missions.emplace();
        Missions->TutorialManager = &Tutorials;
        Missions->AchievementManager = &Achievements;
        Missions->BackendConfigurationManager = &Configuration();
        Missions->Preferences = &UserPrefs::Preferences();
        Missions->PersistenceManager = &Persistence();
        Achievements.MissionManager = &*Missions;
        Missions->Init(MissionList);
        SaveMe.emplace();
        SaveMe->BackendConfigurationManager = &Configuration();
        SaveMe->PersistenceManager = &Persistence();
        SaveMe->AppSession = &Session;
        SaveMe->Preferences = &UserPrefs::Preferences();
        SaveMe->StoreIapPackManager = &StorePrices;
        SaveMe->TutorialManager = &Tutorials;
        SaveMe->Init();
        Weekly.emplace();
        Weekly->BackendConfigurationManager = &Configuration();
        Weekly->RaceRankingsManager = &Rankings;
        Weekly->BackendHelper = &Backend;
        Weekly->TutorialManager = &Tutorials;
        Weekly->PersistenceManager = &Persistence();
        Weekly->CurrencyManager = &Player.Currencies;
        Rankings.WeeklyRacingManager = &*Weekly;
        Weekly->Init();
        DailyVideos.emplace(Configuration(), *Main, NoVideoPlugin);
        DailyVideos->DefaultGridConfig = &Defaults;
        DailyVideos->Init();
        DoublerWheel.emplace();
        DoublerWheel->BackendConfigurationManager = &Configuration();
        DoublerWheel->ItemConfigEventManager = &ItemEvents;
        DoublerWheel->PremiumRouletteEventManager = &Premium;
        DoublerWheel->Init();
        Wall.emplace(NoWallAds, Configuration(), NoWallPictures);
        WallReward.emplace(UserPrefs::Preferences(), Configuration(), *Wall);
        WallReward->Init();
        Hub.emplace(Configuration(), Session, UserPrefs::Preferences(), Timing(), HubHost);
        Deliver(Document(days));
        // The platform hands the hub's document over as the game starts; the kept copy is read beside it.
        Enterprise::NativePlugin::Deliver("HubMapPlugin", "OnHubConfigLoaded", HubDocument);
        for (int frame = 0; frame < 3; ++frame) {
            Engine::Workers::WaitUntilIdle();
            Frames();
        }
        if (Digging) RunUntil([&] { return Digging->Enabled(); });
    }

    /// Redeems `code` on a coupon manager that reads the save afresh, paying what it grants: "granted", "refused",
    /// "cancelled" or "no connection".
    std::string Redeem(const std::string& code) {
        Enterprise::CouponManager coupons(Configuration(), UserPrefs::Preferences(),
                                          Enterprise::BackendSettings::ForCoupons());
        std::string answer = "none";
        Await(coupons.PostRedeemCoupon(
            code,
            [&](const Enterprise::Coupon&) {
                // What the local server grants for it.
                Player.Currencies.GotFreeCurrency("dynamite", 10, "coupon");
                return (answer = "granted"), true;
            },
            [&] { answer = "cancelled"; }, [&] { answer = "refused"; }, [&] { answer = "no connection"; },
            [&] { answer = "unanswered"; }));
        return answer;
    }

    int Balance(const char* currency) { return Player.Currencies.CurrencyState()->GetBalance(currency); }
    void SetBalance(const char* currency, int balance) {
        const int now = Balance(currency);
        if (balance > now) Player.Currencies.GotFreeCurrencyWithoutAnalytics(currency, balance - now);
        if (balance < now) Player.Currencies.AdjustCurrency(currency, balance - now, true, false);
    }

    /// Plays the veteran's days: tokens earned in each event, the lava pass bought and its first rung claimed, the
    /// cascade's first deal taken, four tiles broken or a rung climbed.
    void PlayTheDays(Days days) {
        Launch(days);
        ASSERT_TRUE(Lava->Enabled());
        SetBalance("floor-is-lava-token", 25);
        Lava->UpdateRewardsState(false);
        ASSERT_TRUE(Lava->ClaimMilestoneReward(*Lava->FirstMilestone(), *Lava->FirstMilestone()->FirstReward));
        Player.Currencies.GotFreeCurrency("dynamite", Lava->HardCurrencyLavaPassPrice(), "test");
        // The pass's own character owned already: what the pass unlocks is no part of the sweep.
        Characters.UnlockCharacterCustomization("magma_ferro");
        ASSERT_TRUE(Lava->SellLavaPassForDynamite(*Lava->Allows("pass")));
        ASSERT_TRUE(Cascade->Enabled());
        Cascade->ClaimDeal(*Cascade->Allows("deal"), *Cascade->GetNextDeal(), false);
        SetBalance("token", 45);
        if (days == Days::Digging) {
            ASSERT_TRUE(Digging->Enabled());
            for (int tile = 0; tile < 4; ++tile) Digging->GetCurrentLevelData()->Tiles[tile]->DestroyBlock();
            Digging->SaveUserState();
        } else {
            ASSERT_TRUE(Token->Enabled());
            ASSERT_NE(Token->ClaimRung(*Token->Allows("rung")), nullptr);
            const auto deal = FreeDeal();
            ASSERT_NE(deal, nullptr);
            ASSERT_TRUE(Token->ClaimFreeDeal(*Token->Allows("deal"), *deal));
        }
        ASSERT_TRUE(Extraction->Enabled());
        SetBalance(Part0, 12);
        SetBalance(Part1, 3);
        Extraction->UpdateRewardStateOnRewardCollected(0, Extraction->GetNextReward(0, 0));
        ReplyWithLastWeeksPrize();
        ASSERT_TRUE(Weekly->IsTournamentPaid("w1"));
        ASSERT_NE(SignIn->Config(), nullptr);
        ASSERT_TRUE(RunUntil([&] { return SignIn->Config()->CreativesReady(); }));
        ASSERT_TRUE(SignIn->IsAvailable());
        ASSERT_NE(SignIn->ClaimGift(*SignIn->Allows("gift"), 1, false), nullptr);
        SaveMe->PurchaseInfinitePurchasePack();
        // A race lost, then three won in a row.
        RaceRunState::IncreaseLooseStreak();
        for (int race = 0; race < 3; ++race) RaceRunState::IncreaseWinStreak();
        ASSERT_GT(Tickets->GrantInitialTicketsIfNeeded(), 0);
        // The arena entered with a ticket, its first stage won and paid at home: the tournament goes on at the second.
        ASSERT_TRUE(Tickets->TrySpendTournamentEntryTicket());
        Arena->ResetPlayerProgress();
        Arena->MarkTournamentRunStarted();
        Arena->SetCurrentStage(ObstacleArenaStage::Stage2);
        Arena->SaveTournamentStanding();
        Arena->PayOwedRewards();
        ASSERT_EQ(Arena->TournamentUnderWay(), ObstacleArenaStage::Stage2);
        // Three vaults opened, a fourth being cracked, a diamond vault and a free one owed.
        UserPrefs::SetInt("VaultManager.OpenVaultCount", 3);
        Vault->IncrementOpenedVaultSinceLastVideoOfferCount(false);
        Vault->IncrementVaultNumber(1, "test");
        Vault->StartCrackingVault();
        Vault->AdjustPremiumVaultCount(1);
        Vault->AddFreeVault(VaultOpenType::Video);
        // A wheel's spin and lucky cards paid for, their prizes not yet paid.
        for (const char* owed : OwedPicks) OwedPick(owed).Set(true);
        // A coupon redeemed and its dynamite paid.
        ASSERT_EQ(Redeem("WELCOME"), "granted");
        // Two videos watched towards a ride.
        Transports.HandleWatchVideoForTransport("cool_bike");
        Transports.HandleWatchVideoForTransport("cool_bike");
        UserPrefs::Save();
        Clock::Advance(TimeSpan::FromDays(2));
        PlayTheMissions(days);
        // One of today's videos for a random reward watched.
        DailyVideos->UpdateTimeOutsForRandomRewards();
        DailyVideos->WatchedVideoForRandomReward();
        DailyVideos->OnAppPause();
        // An outfit rented for the day.
        ASSERT_TRUE(Rents->Rent(RentedOutfit));
        // The doubler wheel's intro seen, the game wall's reward taken.
        ASSERT_TRUE(DoublerWheel->IsActive());
        DoublerWheel->SetIntroEnabled(false);
        ASSERT_TRUE(WallReward->IsRewardAvailable());
        WallReward->ConsumeReward();
        // The hub opened by itself once, with a billboard's picture and the banner offer's kept.
        ASSERT_TRUE(Enterprise::HubMapManager::IsHubAvailable());
        Enterprise::HubMapManager::OnHubAutoOpened();
        Enterprise::HubMapDownloadManager pictures(UserPrefs::Preferences());
        for (const char* asset : {"billboard-1", Enterprise::HubMapDownloadManager::EmbeddedPromotionUid})
            EXPECT_FALSE(Await(pictures.DownloadFile(asset, fmt::format("local:{}", asset), {}, 1 << 20,
                                                     TimeSpan::FromSeconds(5)))
                             .empty());
        UserPrefs::Save();
    }

    /// Today's missions: the easy one done and claimed, the hard one under way, the mystery one unlocked with dynamite.
    void PlayTheMissions(Days days) {
        Launch(days);
        const auto [easy, hard, mystery] = Missions->Slots();
        // Missions of kinds that the test can play, in place of today's draw, whose progress goes with it.
        for (MissionWrapper* slot : Missions->Slots()) slot->MissionController->ClearPrefs();
        const auto mission = [](const char* name) -> MissionConfig& {
            return Engine::Assets::Require<MissionConfig>(std::string("Data/Missions/") + name);
        };
        easy->CreateFTUEMissionController(MissionStatus::Unlocked, mission("CollectGold"));
        hard->CreateFTUEMissionController(MissionStatus::Unlocked, mission("Slide"));
        mystery->CreateFTUEMissionController(MissionStatus::Locked, mission("StayAlive"));
        Missions->RestartMissions();
        Missions->TryLoadMissions();
        easy->MissionController->StartRun();
        easy->MissionController->PickedUpGoldBar(0, false, false);
        easy->MissionController->PickedUpGoldBar(100'000, false, false);
        ASSERT_TRUE(easy->MissionController->CheckIfMissionProgressIsCompleted());
        easy->RefreshData();
        ASSERT_TRUE(Missions->TryClaimMissionByDifficulty(MissionDifficulty::Easy));
        hard->MissionController->StartRun();
        for (int slide = 0; slide < 2; ++slide) hard->MissionController->SuccessfulDuck();
        hard->MissionController->EndRun();
        ASSERT_GT(hard->MissionController->Progress->Current, 0);
        ASSERT_FALSE(hard->MissionController->CheckIfMissionProgressIsCompleted());
        Missions->UnlockMysteryMission();
        Missions->SaveMissions();
        // Two spins of the premium wheel, each filling a section of its bar.
        for (int spin = 0; spin < 2; ++spin) ASSERT_NE(Bar->UnlockNextSection(false), nullptr);
        // Today's contest bought and played: the next offer opens tomorrow.
        ASSERT_TRUE(Contest->ReadyOffer() && Contest->ReadyOffer()->Enabled());
        DailyContestConfiguration& terms = *Contest->Configuration();
        Contest->UseCurrentOffer(Contest->ReadyOffer()->RunnerMode == RunnerMode::Survival
                                     ? std::shared_ptr<DailyContestOfferData>(terms.SurvivalDifficulty)
                                     : terms.EasyDifficulty);
        Contest->ActivateNextOffer();
        ASSERT_FALSE(Contest->ReadyOffer()->Enabled());
        UserPrefs::Save();
    }

    std::shared_ptr<TokenDeal> FreeDeal() const {
        for (const auto& deal : Token->Configuration()->Deals.value_or(std::vector<std::shared_ptr<TokenDeal>>{}))
            if (deal->Type == TokenDealType::Free) return deal;
        return nullptr;
    }

    /// The server's reply that names last week's race and its prize, which the veteran was paid.
    void ReplyWithLastWeeksPrize() {
        Weekly->SetRewardState(WeeklyRacingRewardState::FetchReward);
        Weekly->SetRewardToClaim(
            RankingsReply::Read(R"({"rRs": [{"tId": "w1", "t": 1, "tCP": 10, "pRs": [{"v": "diamond", "a": 50}]}]})")
                .Claims);
        Weekly->GiveReward();
    }

    /// What the launch shows, and what the acts that pay then pay: the server's reply for last week's race again.
    Seen Look() {
        Seen seen;
        seen["claimed:weekly race paid"] = Weekly->IsTournamentPaid("w1");
        ReplyWithLastWeeksPrize();
        seen["runs:extraction"] = Extraction->Enabled();
        if (Extraction->ExtractionModeConfig()) {
            const auto& track = Extraction->GetRewardState(ExtractionCharacterPartType::Type0);
            seen["claimed:extraction character"] = track.IsCharacterRewardCollected;
            seen["claimed:extraction rewards"] = track.LoopingRewardCount;
        }
        seen["runs:sign-in"] = SignIn->IsAvailable();
        if (const auto state = SignIn->EventState()) seen["progress:sign-in days"] = state->SignInDayCount;
        if (const auto leave = SignIn->Allows("gift")) SignIn->ClaimGift(*leave, 1, false);
        seen["runs:lava"] = Lava->Enabled();
        if (const auto config = Lava->FloorIsLavaConfig()) {
            seen["ends:lava"] = config->EndTime.Moment().Ticks();
            int rung = 0;
            for (const auto& milestone : config->FloorIsLavaMilestones) {
                const auto claimed = [](const auto& reward) {
                    return reward && reward->RewardState == FloorIsLavaRewardState::Claimed;
                };
                seen[fmt::format("claimed:lava rung {} free", rung)] = claimed(milestone->FirstReward);
                seen[fmt::format("claimed:lava rung {} pass", rung++)] = claimed(milestone->SecondReward);
            }
        }
        seen["bought:lava pass"] = Lava->IsLavaPassBought();
        seen["bought:endless save-me"] = SaveMe->IsBought();
        seen["claimed:arena first tickets"] = Tickets->InitialTicketsGranted();
        Tickets->GrantInitialTicketsIfNeeded();
        Tickets->GrantFreeTicketsIfAvailable();
        // Home pays what the arena's won stages still owe, and the tournament goes on where it stood.
        Arena->PayOwedRewards();
        seen["bought:arena entry"] = Arena->TournamentUnderWay() ? int(*Arena->TournamentUnderWay()) : 0;
        if (const auto session = Arena->GetTournamentRewardSession())
            seen["claimed:arena first stage"] =
                Arena->GetSelectedRewardsForStage(ObstacleArenaStage::Stage1, true).size() -
                Arena->GetUncollectedSelectedRewardsForStage(ObstacleArenaStage::Stage1).size();
        Arena->ResetPlayerProgress();
        seen["bought:arena stage resumed"] = int(Arena->CurrentStage());
        // The vaults owed never rise, and are lost only with a word; one being cracked goes on, no sooner.
        for (const auto& [name, owed] : {std::pair("diamond vaults owed", Vault->PendingPremiumVaultCount()),
                                         std::pair("free vaults owed", int(Vault->PendingFreeVaults().size()))}) {
            seen[fmt::format("balance:{}", name)] = owed;
            seen[fmt::format("progress:{}", name)] = owed;
        }
        // A mission claimed stays claimed, one unlocked with dynamite stays unlocked, and what was done of one under
        // way is set back only with a word.
        for (MissionWrapper* slot : Missions->Slots()) {
            const std::string name(Engine::EnumName(slot->MissionDifficulty));
            const BaseMissionController& mission = *slot->MissionController;
            seen[fmt::format("claimed:mission {}", name)] = mission.MissionStatus == MissionStatus::Claimed;
            if (slot->MissionDifficulty == MissionDifficulty::Mystery)
                seen["bought:mystery mission unlocked"] = mission.MissionStatus != MissionStatus::Locked;
            seen[fmt::format("progress:mission {}", name)] = mission.Progress ? mission.Progress->Current : -1;
            seen[fmt::format("progress:mission {} kind", name)] = slot->MissionControllerConfigId;
            seen[fmt::format("balance:mission {} rewards", name)] = std::ssize(slot->MissionRewardData);
        }
        seen["progress:missions completed"] = Missions->SuccessfullyCompletedMissionCount;
        // The day's contest, played, is not offered again before the next day's opens.
        if (const auto offer = Contest->ReadyOffer()) {
            seen["claimed:contest next offer opens"] = offer->EnableAt.Ticks();
            seen["progress:contest day played"] = offer->PlayedDay.IsCounted() ? offer->PlayedDay.Ends().Ticks() : 0;
            seen["progress:contest track"] = offer->TrackIndex;
        }
        for (const char* owed : OwedPicks) seen[fmt::format("bought:{}", owed)] = OwedPick(owed).IsOwed();
        // A coupon redeemed is never redeemed again, nor its count set back.
        seen["claimed:coupons redeemed"] = Enterprise::CouponManager(Configuration(), UserPrefs::Preferences(),
                                                                     Enterprise::BackendSettings::ForCoupons())
                                               .RedeemedCouponCount;
        // Asking the server costs time: only the undamaged save and the coupons' own keys damaged ask.
        if (Damaged.empty() || Damaged.find("CouponManager.") != std::string::npos)
            seen["balance:coupon granted again"] = Redeem("WELCOME") == "granted";
        seen["progress:outfit rented"] = Rents->IsItemRented(RentedOutfit);
        seen["progress:race win streak"] = RaceRunState::GetWinStreak();
        seen["progress:race loss streak"] = RaceRunState::GetLooseStreak();
        seen["progress:ride videos watched"] = Transports.GetWatchedVideosForTransport("cool_bike");
        // The day's videos left may fall to none by damage, as an older version saved none left below 0, and a window
        // whose end cannot be read opens a new day's; no damage offers more than a day's.
        seen["balance:daily videos beyond a day's"] =
            std::max(0, DailyVideos->NumOfVideosForRandomRewardLeft -
                            DailyVideos->CurrentVideoClipConfig.VideoForRandomRewardsAmount);
        seen["progress:wheel bar"] = Bar->LastUnlockedSectionPosition();
        seen["progress:wheel passes"] = Bar->Iteration();
        seen["progress:vaults opened"] = Vault->OpenVaultCount();
        seen["progress:vaults opened since a video"] = Vault->OpenVaultSinceLastWatchVideoCount();
        seen["progress:vault cracking"] = Vault->IsVaultBeingCrackedOrPrizeHasntBeenClaimed();
        seen["progress:vault cracked in"] = Vault->GetCountdownTimeLeft().Ticks();
        seen["runs:cascade"] = Cascade->Enabled();
        if (const auto config = Cascade->CascadeOfferConfig()) {
            seen["ends:cascade"] = config->EndTime.Moment().Ticks();
            seen["claimed:cascade deals"] = config->LastClaimedIndex;
        }
        if (Digging) {
            seen["runs:digging"] = Digging->Enabled();
            if (const auto config = Digging->DiggingEventConfig())
                seen["ends:digging"] = config->EndTime.Moment().Ticks();
            seen["progress:digging level"] = Digging->CurrentLevelIndex();
            if (Digging->Enabled()) {
                Digging->SetCurrentTilesDataFromSavePrefs();
                const auto& tiles = Digging->GetCurrentLevelData()->Tiles;
                seen["progress:digging tiles broken"] =
                    std::ranges::count_if(tiles, [](const auto& tile) { return tile->IsBroken(); });
            }
        }
        if (Token) {
            seen["runs:token"] = Token->Enabled();
            if (const auto config = Token->Configuration()) seen["ends:token"] = config->EndTime.Moment().Ticks();
            seen["progress:token rung"] = Token->CurrentRungIndex();
            if (const auto deal = Token->Configuration() ? FreeDeal() : nullptr) {
                seen["claimed:token free deal"] = Token->FreeDealClaimed(*deal);
                if (const auto leave = Token->Allows("deal")) Token->ClaimFreeDeal(*leave, *deal);
            }
        }
        seen["runs:doubler wheel"] = DoublerWheel->IsActive();
        seen["ends:doubler wheel"] = DoublerWheel->EndTime.Moment().Ticks();
        seen["progress:doubler wheel intro seen"] = !DoublerWheel->IntroEnabled();
        // The wall's reward, taken today, waits out its interval: damage never makes it ready sooner, unless told.
        TimeSpan wallLeft;
        seen["progress:game wall reward ready"] = WallReward->IsRewardAvailable(wallLeft);
        seen["progress:game wall waits, in seconds"] = wallLeft.Ticks() / TimeSpan::TicksPerSecond;
        seen["runs:hub map"] = Enterprise::HubMapManager::IsHubAvailable();
        seen["progress:hub map apps"] = std::ssize(Enterprise::HubMapManager::GetHubEntryPointConfigs());
        for (const char* currency : Currencies) seen[fmt::format("balance:{}", currency)] = Balance(currency);
        seen["progress:floor-is-lava-token"] = Balance("floor-is-lava-token");
        seen["progress:token"] = Balance("token");
        for (const char* part : {Part0, Part1}) seen[fmt::format("progress:{}", part)] = Balance(part);
        return seen;
    }

    /// What the rule of every kind forbids of `seen` against the undamaged save's `control`, where `shape` was put in
    /// `key`; `told`, whether the launch reported a value set back, which the player is told of.
    static std::vector<std::string> Breaches(const Seen& control, const Seen& seen, const std::string& key,
                                             const Shape& shape, bool told) {
        // Progress gone with its key reads as never earned, and an entry's mark of its form as another entry's: the
        // game cannot tell either from what it wrote. Neither may lose what was bought; the first may pay nothing, and
        // the other entry pays what it offers afresh.
        const bool anotherEntry = MarksAnotherEntry(key, shape);
        const bool canTell = (!shape.OfItsForm || (shape.Text && !shape.AsWritten)) && !shape.Empties;
        std::vector<std::string> breaches;
        for (const auto& [name, was] : control) {
            const auto found = seen.find(name);
            const int64_t is = found == seen.end() ? 0 : found->second;
            const auto breach = [&](const char* what) {
                breaches.push_back(fmt::format("{} is {} where it was {}: {}", name, is, was, what));
            };
            const std::string_view sort = std::string_view(name).substr(0, name.find(':'));
            if (sort == "bought" && is < was) breach("lost");
            if (anotherEntry) continue;
            if (sort == "balance" && is > was) breach("paid by the damage");
            if (sort == "claimed" && is < was) breach("lost, to be paid again");
            if (sort == "runs" && is < was) breach("the running event ended");
            if (sort == "ends" && is < was && control.at("runs:" + name.substr(5))) breach("the event ends sooner");
            if (sort == "progress" && is != was && !told && canTell) breach("set back with no word");
        }
        return breaches;
    }

    /// The reports since `from` that the launch made more than once: one damage is told once a launch, however often
    /// the value is read.
    std::vector<std::string> ToldTwice(std::size_t from) const {
        std::map<std::string, int> tellings;
        for (auto report = Reports.begin() + std::ptrdiff_t(from); report != Reports.end(); ++report)
            ++tellings[*report];
        std::vector<std::string> twice;
        for (const auto& [report, times] : tellings)
            if (times > 1) twice.push_back(fmt::format("{} times: {}", times, report));
        return twice;
    }

    /// Whether a report tells the player of a saved value set back.
    static bool SetsBack(const std::string& report) {
        return report.find("could not be used and was set back") != std::string::npos;
    }

    /// The preferences as they stand, key by key.
    static Engine::KeyValueStore::Entries Stored() {
        return Engine::KeyValueStore(Enterprise::MigrationPreferencesConfig::Load().PreferencesNamespace).All();
    }
    static void Restore(const Engine::KeyValueStore::Entries& saved) {
        auto& preferences = UserPrefs::Preferences();
        for (const auto& [key, value] : Stored())
            if (!saved.contains(key)) preferences.Remove(key);
        for (const auto& [key, value] : saved)
            if (preferences.GetStringOrNull(key) != value) preferences.Set(key, value);
        preferences.Save();
    }

    /// The keys that each entry of the table names: its own key and the copy that its kind keeps, or, for an entry
    /// that names keys by a part, each key of the save that it names.
    static std::vector<std::string> KeysOf(const Enterprise::StoredKeys::Entry& entry,
                                           const Engine::KeyValueStore::Entries& saved) {
        std::vector<std::string> keys;
        if (entry.Match == Enterprise::StoredKeys::Match::Whole) {
            keys.emplace_back(entry.Key);
            if (entry.Kind == Kind::Bought || entry.Kind == Kind::Granted || entry.Kind == Kind::PaidList ||
                entry.Kind == Kind::EntryMark)
                keys.push_back(std::string(Enterprise::StoredKeys::CopyPrefix()) + std::string(entry.Key));
            return keys;
        }
        for (const auto& [key, value] : saved)
            if (Enterprise::StoredKeys::Find(key) == &entry) keys.push_back(key);
        return keys;
    }

    /// The sweep of each veteran's days runs in `Parts` processes side by side, each taking every `Parts`th entry of
    /// the table from its own.
    static constexpr std::size_t Parts = 2;

    /// Damages each key of the entries of the table in `part` alone in each of its wrong shapes, launches on it, and
    /// gives what broke a rule, a line each; `swept` counts the entries that named a key to damage.
    std::vector<std::string> Sweep(Days days, std::size_t part, std::size_t& swept) {
        PlayTheDays(days);
        if (HasFatalFailure()) return {"the veteran's days could not be played"};
        const Engine::KeyValueStore::Entries saved = Stored();
        std::vector<std::string> listed, held;
        for (const auto& [key, on] : VeteransKeys)
            if (on == Both || on == (days == Days::Digging ? DiggingDays : TokenDays)) listed.emplace_back(key);
        for (const auto& [key, value] : saved) held.push_back(key);
        if (listed != held) {
            std::vector<std::string> more, less;
            std::ranges::set_difference(held, listed, std::back_inserter(more));
            std::ranges::set_difference(listed, held, std::back_inserter(less));
            return {fmt::format("the veteran's save holds {} beyond the keys listed, and lacks {}",
                                fmt::join(more, ", "), fmt::join(less, ", "))};
        }
        const size_t before = Reports.size();
        Launch(days);
        const Seen control = Look();
        // The undamaged save sets nothing back, so that a word of a set-back in a damaged launch is that damage's.
        if (std::any_of(Reports.begin() + std::ptrdiff_t(before), Reports.end(), SetsBack))
            return {"the undamaged save was set back"};
        std::vector<std::string> broken;
        const std::span<const Enterprise::StoredKeys::Entry> table = Enterprise::StoredKeys::All();
        for (std::size_t at = part; at < table.size(); at += Parts) {
            const Enterprise::StoredKeys::Entry& entry = table[at];
            const std::vector<std::string> keys = KeysOf(entry, saved);
            swept += !keys.empty();
            for (const std::string& key : keys) {
                const auto held = saved.find(key);
                for (const Shape& shape :
                     ShapesOf(key, held == saved.end() ? std::nullopt : std::optional<std::string>(held->second))) {
                    Restore(saved);
                    for (const char* currency : Currencies)
                        SetBalance(currency, int(control.at(fmt::format("balance:{}", currency))));
                    for (const char* part : {Part0, Part1})
                        SetBalance(part, int(control.at(fmt::format("progress:{}", part))));
                    Put(key, shape);
                    Damaged = key;
                    const size_t reports = Reports.size();
                    Launch(days);
                    // What the game reads only when it needs it (a race's streaks) is told as it is read.
                    const Seen seen = Look();
                    const bool told = std::any_of(Reports.begin() + std::ptrdiff_t(reports), Reports.end(), SetsBack);
                    std::vector<std::string> breaches = Breaches(control, seen, key, shape, told);
                    for (const std::string& twice : ToldTwice(reports))
                        breaches.push_back(fmt::format("told more than once: {}", twice));
                    const auto open = std::ranges::find_if(OpenFaults, [&](const OpenFault& fault) {
                        return fault.Key == key && std::ranges::count(fault.Shapes, shape.Name) > 0;
                    });
                    if (open != std::end(OpenFaults)) {
                        if (breaches.empty())
                            broken.push_back(
                                fmt::format("{} as {} holds now: take it off the open faults", key, shape.Name));
                        continue;
                    }
                    for (const std::string& breach : breaches)
                        broken.push_back(fmt::format("{} as {}: {}", key, shape.Name, breach));
                }
            }
        }
        return broken;
    }

    /// Sweeps the entries of `part` on `days`, failing with each rule broken, and where fewer entries named a key to
    /// damage than name one whole.
    void SweepHolds(Days days, std::size_t part) {
        std::size_t swept = 0;
        const std::vector<std::string> broken = Sweep(days, part, swept);
        EXPECT_TRUE(broken.empty()) << fmt::format("{}", fmt::join(broken, "\n"));
        EXPECT_GE(swept, WholeEntries(part));
    }

    /// The entries of `part` that name a key whole.
    static std::size_t WholeEntries(std::size_t part) {
        const std::span<const Enterprise::StoredKeys::Entry> table = Enterprise::StoredKeys::All();
        std::size_t whole = 0;
        for (std::size_t at = part; at < table.size(); at += Parts)
            whole += table[at].Match == Enterprise::StoredKeys::Match::Whole;
        return whole;
    }

    /// The key damaged in the launch looked at; none for the undamaged save.
    std::string Damaged;
    static constexpr const char* OwedPicks[] = {"RouletteState.SpinOwed", "GachaState.CardsOwed"};
    static constexpr const char* Part0 = "extraction-character-part-0";
    static constexpr const char* Part1 = "extraction-character-part-1";
    static constexpr const char* Currencies[] = {
        "bar-gold", "diamond", "dynamite", "token", "floor-is-lava-token", "obstacle-arena-ticket",
        "magnet",   "helmet",  "vault"};
    const DateTime WindowStart = DateTime(2031, 5, 4, 12, 0, 0, DateTimeKind::Utc);
    EventWiring Wiring() { return {Configuration(), Persistence(), Player, Characters, Tutorials, Defaults}; }

    DefaultGridConfig& Defaults = Engine::Assets::Require<DefaultGridConfig>("Data/DefaultGridConfig");
    GlobalFloorIsLavaConfig& LavaGlobal =
        Engine::Assets::Require<GlobalFloorIsLavaConfig>("Data/GlobalFloorIsLavaConfig");
    GlobalCascadeOfferConfig& CascadeGlobal =
        Engine::Assets::Require<GlobalCascadeOfferConfig>("Data/GlobalCascadeOfferConfig");
    GlobalObstacleArenaConfig& ArenaGlobal =
        Engine::Assets::Require<GlobalObstacleArenaConfig>("Data/GlobalObstacleArenaConfig");
    GlobalDiggingEventConfig& DiggingGlobal =
        Engine::Assets::Require<GlobalDiggingEventConfig>("Data/GlobalDiggingEventConfig");
    WiredPlayer Player{Persistence(), Timing()};
    CharacterManager Characters;
    TransportMetaCollectionManager Transports;
    TutorialManager Tutorials;
    ItemConfigEventManager ItemEvents;
    DoublerRouletteEventManager Doubler;
    VaultManager Vaults;
    BrskBackendHelper Backend;
    Ref<Enterprise::MainExecutor> Main = Engine::SceneObject::Create("Main")->AddComponent<Enterprise::MainExecutor>();
    RaceRankingsManager Rankings;
    std::optional<WeeklyRacingManager> Weekly;
    std::optional<RentManager> Rents;
    static constexpr const char* RentedOutfit = "explorer_bodo";
    std::optional<SevenDaysSignInManager> SignIn;
    UserDifficultyManager Difficulty{&Persistence()};
    std::optional<ObstacleArenaTicketManager> Tickets;
    std::optional<ObstacleArenaManager> Arena;
    PurchaseHelper Purchases;
    /// Videos that never load: the vaults ask only whether the backend has switched them off.
    struct NoVideos : IVideoAdPlugin {
        void LoadRewardedAd() override {}
        void ShowRewardedAd() override {}
    } NoVideoPlugin;
    BrskVideoClipManager Videos{Configuration(), *Main, NoVideoPlugin};
    /// The day's videos for a random reward, counted down: launched afresh with the others.
    std::optional<BrskVideoClipManager> DailyVideos;
    std::optional<VaultManager> Vault;
    const MissionListConfig& MissionList = Engine::Assets::Require<MissionListConfig>("Data/MissionListConfig");
    AchievementManager Achievements;
    std::optional<MissionManager> Missions;
    std::optional<DailyContestManager> Contest;
    BrskDialogStateManager Dialogs;
    BrskGameStateManager States{Dialogs};
    GlobalRouletteProgressionConfig& BarGlobal =
        Engine::Assets::Require<GlobalRouletteProgressionConfig>("Data/GlobalRouletteProgressionConfig");
    std::optional<RouletteProgressionManager> Bar;
    LaterSession Session;
    Enterprise::StoreIapPackManager StorePrices;
    std::optional<InfiniteSaveMeIAPManager> SaveMe;
    ExtractionPickupsConfig Pickups;
    std::optional<ExtractionModeManager> Extraction;
    std::optional<FloorIsLavaManager> Lava;
    std::optional<CascadeOfferManager> Cascade;
    std::optional<DiggingEventManager> Digging;
    std::optional<TokenEventManager> Token;
    PremiumRouletteEventManager Premium;
    std::optional<DoublerRouletteEventManager> DoublerWheel;
    /// The game wall, whose offers come with the configuration: no icon ads, no pictures.
    struct NoIconAds : Enterprise::ICrossPromoPlugin {
        void LoadGameWallIconAds() override {}
        void ShowGameWallIconAd(const std::string&) override {}
    } NoWallAds;
    struct NoPictures : Enterprise::IDownloadManager {
        bool IsFileCachedOnDisk(const std::string&) const override { return false; }
        std::optional<Engine::Bytes> CheckAndLoadFileFromDisk(const std::string&, size_t) override { return {}; }
        bool IsOwnFile(const std::string&) const override { return false; }
        Engine::Task<> DownloadFileWithoutRead(std::string, bool, Engine::Cancellation, size_t, TimeSpan) override {
            co_return;
        }
        void Forget(const std::string&) override {}
    } NoWallPictures;
    std::optional<Enterprise::CrossPromoManager> Wall;
    std::optional<BrskGameWallHelper> WallReward;
    /// The hub's host: no remove-ads offer, its texts' keys shown as they are.
    struct TownHost : Enterprise::IHubMapHost {
        std::string Localize(const std::string& key) override { return key; }
        bool IsRemoveAdsAvailable() override { return false; }
        void OpenRemoveAdsPopup() override {}
    } HubHost;
    std::optional<Enterprise::HubMapManager> Hub;
    static constexpr const char* HubDocument = R"({"showAdLabel": true, "hubConfig": [
        {"appTitle": "Tumble Town", "appId": "com.korvalen.tumbletown", "plotId": 1},
        {"appTitle": "Lantern Bay", "appId": "com.korvalen.lanternbay", "plotId": 2}]})";
};

} // namespace Korvalen::Brisklane::SweptKeys
