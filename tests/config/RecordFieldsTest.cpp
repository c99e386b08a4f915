#include "support/RecordSamples.h"

#include "backend/config/BackendRewardPack.h"
#include "backend/config/CdnItemConfiguration.h"
#include "backend/config/CommonBackendConfiguration.h"
#include "backend/config/ConfigurationCache.h"
#include "backend/config/GameWallConfiguration.h"
#include "backend/config/HubBackendConfiguration.h"
#include "backend/config/MasterPopupConfiguration.h"
#include "backend/config/PopUpBEConfig.h"
#include "backend/coupons/Coupon.h"
#include "backend/persistence/Adjuster.h"
#include "backend/persistence/UserEntity.h"
#include "backend/persistence/UserEntityFormat.h"
#include "data/events/SevenDaysSignInConfig.h"
#include "data/modes/ExtractionModeLiveOps.h"
#include "data/modes/ObstacleArenaTournament.h"
#include "engine/core/Error.h"
#include "hubmap/core/HubMapConfiguration.h"
#include "meta/shop/purchasing/ProcessingPurchase.h"
#include "meta/shop/purchasing/PurchasingWorker.h"
#include "meta/shop/purchasing/StoreRecords.h"
#include "meta/shop/vault/VaultInfoDialogManager.h"
#include "modes/missions/ProgressData.h"
#include "modes/race/RankingsReply.h"
#include "modes/race/WeeklyRacingConfig.h"
#include "modes/rest/ReplyCode.h"
#include "platform/native/DisplayObstructionsManager.h"
#include "platform/native/InstalledApp.h"
#include "platform/native/plugins/DevicePlugins.h"
#include "player/CacheFile.h"
#include "player/record/BrskUser.h"
#include "player/record/LegacyUserDataManager.h"
#include "player/record/LocalRepositories.h"
#include "player/record/RecordCustomizations.h"
#include "promo/CinemaVideoGallery.h"
#include "promo/ads/VideoAdRecords.h"
#include "promo/crosspromo/GameWallOffers.h"
#include "promo/news/NewsManager.h"
#include "promo/popups/MplEvents.h"
#include "support/EngineTest.h"
#include "support/ReportLog.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <set>
#include <span>

#include <gtest/gtest.h>

namespace Korvalen::Brisklane::Config {
namespace {

using Holding = Json::KeyTableBase::Holding;

/// A value sent in place of a number field's own, or none for the key left out.
struct Probe {
    const char* Name;
    std::optional<std::string_view> Json;
};

// Each value that a number's form admits at its edge, and one past it.
const Probe Probes[] = {
    {"absent", std::nullopt},
    {"0", "0"},
    {"-1", "-1"},
    {"1", "1"},
    {"1e-30", "1e-30"},
    {"1e-300", "1e-300"},
    {"0.5", "0.5"},
    {"the cap", "1000000000"},
    {"past the cap", "1000000001"},
    {"2^31", "2147483648"},
    {"past 2^53", "9007199254740993"},
    {"1e300", "1e300"},
    {"null", "null"},
    {"a text", R"("5")"},
};

// The end of the JSON value that starts at `at` in `text`, as the keys write it: no spaces.
std::size_t ValueEnd(std::string_view text, std::size_t at) {
    if (text[at] == '"') {
        for (std::size_t i = at + 1; i < text.size(); ++i) {
            if (text[i] == '\\')
                ++i;
            else if (text[i] == '"')
                return i + 1;
        }
        return text.size();
    }
    if (text[at] == '[' || text[at] == '{') {
        int depth = 0;
        for (std::size_t i = at; i < text.size(); ++i) {
            if (text[i] == '"')
                i = ValueEnd(text, i) - 1;
            else if (text[i] == '[' || text[i] == '{')
                ++depth;
            else if ((text[i] == ']' || text[i] == '}') && --depth == 0)
                return i + 1;
        }
        return text.size();
    }
    return text.find_first_of(",}]", at);
}

/// Where the member `key` of the object `text` lies: from its name to the end of its value.
struct Member {
    std::size_t Name = 0;
    std::size_t Value = 0;
    std::size_t End = 0;
};

std::optional<Member> Find(std::string_view text, std::string_view key) {
    const std::string quoted = fmt::format("\"{}\"", key);
    for (std::size_t at = 1; at < text.size() && text[at] != '}';) {
        const std::size_t nameEnd = ValueEnd(text, at);
        const Member member{at, nameEnd + 1, ValueEnd(text, nameEnd + 1)};
        if (text.substr(at, nameEnd - at) == quoted) return member;
        at = member.End + (text[member.End] == ',' ? 1 : 0);
    }
    return std::nullopt;
}

/// `text` with the member `key` holding `probe` in place of its own, or left out; a list's or map's element takes
/// it where the field is a list or map of numbers.
std::string WithProbe(std::string text, const Member& member, const Probe& probe) {
    if (!probe.Json) {
        const bool last = text[member.End] == '}';
        const std::size_t from = last && member.Name > 1 ? member.Name - 1 : member.Name;
        return text.erase(from, member.End + (last ? 0 : 1) - from);
    }
    const char opening = text[member.Value];
    const std::string value = opening == '['   ? fmt::format("[{}]", *probe.Json)
                              : opening == '{' ? fmt::format(R"({{"k":{}}})", *probe.Json)
                                               : std::string(*probe.Json);
    return text.replace(member.Value, member.End - member.Value, value);
}

/// The number that a member's value holds, itself or as a list's or map's one element.
std::optional<double> NumberIn(std::string_view value) {
    if (value.starts_with('[') && value.ends_with(']')) value = value.substr(1, value.size() - 2);
    if (value.starts_with(R"({"k":)") && value.ends_with('}')) value = value.substr(5, value.size() - 6);
    double number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc() || end != value.data() + value.size()) return std::nullopt;
    return number;
}

/// A record's name without its namespaces, a template's argument apart.
std::string ShortName(const std::string& record) {
    const std::size_t named = record.rfind("::", record.find('<'));
    return named == std::string::npos ? record : record.substr(named + 2);
}

/// What a record's reader did with a probe: refused it, reported, or took it, as its keys write it back.
struct Outcome {
    bool Refused = false;
    std::string Written;
};

/// The reports hub keeps each log until the test ends, so a test holds one `log` that every probe reads afresh.
Outcome Send(ReportLog& log, const WireSample& sample, const std::string& text) {
    log.Messages.clear();
    Outcome outcome;
    try {
        outcome.Written = sample.RewriteOutside(text);
    } catch (const Engine::FormatError&) {
        outcome.Refused = true;
    }
    outcome.Refused = outcome.Refused || !log.Messages.empty();
    return outcome;
}

/// A record as its keys write it when it holds its defaults.
template <class Record>
WireSample Defaults(const std::source_location& at = std::source_location::current()) {
    return Sample<Record>(Json::Serialize(Record{}), at);
}

namespace E = Enterprise;

// The records read from outside the game other than the configuration's: the framework's documents, the hub's, the
// server's replies, the native plugins' messages and what the game stored, each from its defaults or a sample.
const WireSample OutsideSamples[] = {
    Defaults<E::HubEntryPointConfig>(),
    Defaults<E::HubMapConfiguration>(),
    Defaults<E::EmbeddedAdConfiguration>(),
    Defaults<E::EmbeddedPromotionConfiguration>(),
    Defaults<E::DisplayObstruction>(),
    Defaults<E::DisplaySafeArea>(),
    Defaults<E::DisplayObstructionsInfo>(),
    Defaults<E::NativePermissionData>(),
    Sample<E::AppPlugin::InstalledApp>(R"({"id":"app"})"),
    Sample<E::GameWallCrossPromoOffer>(R"({"id":0,"aId":"app","aAIdP":null,"aU":null,"cU":null,"icU":null,"vU":null,)"
                                       R"("vcU":null,"n":null,"s":null,"sTD":null,"bT":null})"),
    Sample<E::GameWallAppOffer>(R"({"aId":"app","icU":null,"n":null,"aC":false})"),
    Defaults<E::GameWallAd>(),
    Defaults<E::GameWallLayoutItem>(),
    Defaults<E::GameWallLayoutUnit>(),
    Sample<E::GameWallBEConfig>(R"({"o":null,"a":null,"sDI":null,"imsU":null,"gWE":false,"vLTP":false,"sAL":false,)"
                                R"("vFW":false,"sAb":false,"l":null,"rE":false,"rA":5,"rIH":4,"vGIE":false})"),
    Defaults<E::GameWallRewardData>(),
    Defaults<E::MiniGamePropertiesJson>(),
    Defaults<E::CdnConfigurationSaveObject>(),
    Defaults<E::CdnItemConfiguration>(),
    Defaults<E::ConfigKv>(),
    Defaults<E::AdLabelPlacementConfiguration>(),
    Defaults<E::RewardVideoConfig>(),
    Defaults<E::GameConfiguration>(),
    Defaults<E::Ext>(),
    Defaults<E::AdBannerConfig>(),
    Defaults<E::AdConfig>(),
    Defaults<E::Ad>(),
    Defaults<E::Ud>(),
    Defaults<E::Pc>(),
    Defaults<E::NotificationBannerConfiguration>(),
    Defaults<E::PrivacyPolicy>(),
    Defaults<E::ComplianceData>(),
    Defaults<E::PrivacyConfiguration>(),
    Defaults<E::CinemaVideoConfiguration>(),
    Defaults<E::CinemaBackendConfiguration>(),
    Defaults<E::CommonBackendConfiguration>(),
    Defaults<E::SKAdNetworkData>(),
    Defaults<E::HubAppConfig>(),
    Defaults<E::HubHouseConfig>(),
    Defaults<E::HubBackendConfiguration>(),
    Sample<E::BackendRewardPack>(R"({"t":"CURRENCY","v":"dynamite","a":5,"c":false})"),
    Defaults<E::BackendIapPack>(),
    Defaults<E::PopUpTransition>(),
    Defaults<E::PopUpTransitionStateGroup>(),
    Sample<E::PopUpBEConfig>(R"({"id":"a","fSSD":1,"fSSSC":2,"sSSD":3,"sLSSD":4,"dC":5,"fSC":6,"aUC":7,"lSSSC":8,)"
                             R"("pSSD":9,"pLSSD":10,"sTSIds":[],"pSTSIds":[]})"),
    Defaults<E::MasterPopUpBEConfig>(),
    Defaults<E::PopUpPrefs>(),
    Defaults<E::MasterPopUpPrefs>(),
    Defaults<E::MasterPopupTransition>(),
    Defaults<E::StateGroup>(),
    Defaults<E::MasterPopupConfiguration>(),
    Defaults<E::MasterPopupManagerBackendConfiguration>(),
    Defaults<E::MasterPopupBackendConfiguration>(),
    Defaults<E::MasterPopupData>(),
    Defaults<E::StoredCurrencyAccount>(),
    Defaults<E::BackendUserEntity<BrskUser>>(),
    Defaults<E::Adjustment>(),
    Sample<E::Coupon>(R"({"responseCode":200,"pRs":[]})"),
    Sample<ReplyCode>(R"({"responseCode":200})"),
    Defaults<E::ManualNewsData>(),
    Sample<E::GameWallOfferReward>(R"({"RewardAmount":5,"RewardIntervalHours":4})"),
    Sample<E::Ads::VideoAdClosedData>(R"({"result":"success","reward":true,"adProvider":"a"})"),
    Defaults<E::Ads::VideoAdFailEventData>(),
    Defaults<E::Ads::GlobalVideoConfiguration>(),
    Defaults<E::CinemaLocalConfiguration>(),
    Defaults<E::CinemaWatchedVideoData>(),
    Defaults<E::FullScreenVideoCloseData>(),
    Sample<E::StoreLoadingIapPack>(R"({"id":"a","t":0,"rA":false})"),
    Sample<E::StoreIapPackRecord>(R"({"id":"a","formattedPrice":"$1"})"),
    Sample<E::StoreManagerBuyCompleteData>(R"({"id":"a","transactionId":"t"})"),
    Sample<E::StoreBuyPendingData>(R"({"id":"a"})"),
    Defaults<ObstacleArenaSelectedReward>(),
    Defaults<ObstacleArenaStageRewardSelection>(),
    Defaults<ObstacleArenaTournamentRewardSession>(),
    Defaults<ProgressData>(),
    Defaults<PickupItemData>(),
    Defaults<ItemFetchData>(),
    Defaults<ItemFetchProgressData>(),
    Sample<CustomizationGroupData>(R"({"u":["a"],"nU":["b"],"uLs":[[1,2]]})"),
    Defaults<UserPersonalizationData>(),
    Defaults<ClientPurchaseItemReward>(),
    Defaults<ClientIapData>(),
    Defaults<BrskUser>(),
    Sample<RankingRowSent>(R"({"id":"a","n":"Ana","cc":"GB","ps":9,"p":1})"),
    Defaults<RankingsOfAPeriod>(),
    Defaults<RankingsOfThePeriods>(),
    Defaults<RankingsReply>(),
    Sample<WeeklyRacingRewardClaimSent>(R"({"tId":"w1","t":1,"tCP":5,"pRs":[{"v":"diamond","a":3}],"rs":null})"),
    Sample<WeeklyRacingRewardTier>(R"({"t":1,"tCP":5,"rs":[{"c":"diamond","a":3}]})"),
    Sample<WeeklyRacingConfig>(R"({"id":"w1","sD":0,"eD":1900000000000,"rGs":[]})"),
    Sample<WeeklyRacingRewardClaim>(R"({"tId":"w1","t":1,"tP":5,"pRs":[{"v":"diamond","a":3}],"pB":["w0"]})"),
    // What the game stored in the older tree form, every number a text; a date in its packed form (2027-01-01 UTC).
    Sample<StoredSignInState>(R"({"id":"a","sT":"1798761600000","lSD":"c","dC":"2","fR":"3","aR":"1"})"),
    Sample<KeptSignInState>(R"({"id":"a","sT":"1798761600000","lSD":"c","dC":"2","fR":"3","aR":"1",)"
                            R"("lST":"1798848000000"})"),
    Sample<StoredExtractionReward>(R"({"cT":"Type0","cRC":"True","lRC":"3"})"),
    Sample<StoredVaultItem>(R"({"t":"3","a":"20"})"),
    Sample<E::ProcessingPurchase>(R"({"procId":"a","typeId":"b","iapId":"c","startTime":"5251029602427387904",)"
                                  R"("finTime":"5251029602427387904","data":"f"})"),
    Sample<BaseEntity>(R"({"id":"a"})"),
    Sample<AssetBundleEntity>(R"({"id":"a","numberOfManualDownloads":"2"})"),
    Sample<YardEntity>(R"({"id":"a","numberOfAutomaticDownloads":"2","isFakeDownloaded":"true"})"),
    Sample<DailyContestOfferEntity>(
        R"({"id":"a","trackIndex":"1","enableAt":"5251029602427387904",)"
        R"("usedAt":"5251029602427387904","playedDay":"e","dailyContestType":"1","entryPaid":"easy",)"
        R"("retries":"2","videoRetries":"1","prizesHad":"1"})"),
    Sample<VideoWatchEntity>(R"({"id":"a","watchedAt":"5251029602427387904","videoType":"2","dayBefore":"true"})"),
    Sample<CacheFile>(R"({"u":"a","d":"[]","h":"c"})"),
    Sample<KeptClaim>(
        R"({"tId":"w1","t":1,"tP":5,"pRs":[{"v":"diamond","a":3}],"rs":[{"c":"dynamite","a":4}],"pB":["w0"]})"),
    Sample<ClaimPrize>(R"({"v":"diamond","a":3})"),
    Sample<TierPrize>(R"({"c":"diamond","a":3})"),
    // What an older version stored, which a player's first launch of this one moves in.
    Sample<E::OlderSpecialOffer>(R"({"diapid":"offer"})"),
    Sample<OlderCurrencyState>(R"({"accounts":[{"id":"bar-gold","balance":250}],"youtubeRewarded":false})"),
    Sample<OlderCurrencyAccount>(R"({"id":"bar-gold","balance":250})"),
    Sample<OlderCustomizationGroup>(R"({"u":["a"],"nU":["b"],"uLs":[[1,2]]})"),
};

} // namespace

std::span<const WireSample> OutsideRecordSamples() {
    return OutsideSamples;
}

namespace {

// The number fields of the records read from outside that take a value below 0 or past the cap as they are read,
// each for what it is. Any other number from outside is an amount, a price, a count, a length, a share, a
// weight or a time, for which such a value is refused. A field that comes to take one, or ceases to, is looked at
// here first: a length, a price or a timer does not belong here.
const std::set<std::string> TakesAnyWholeNumber = {
    // Moments, in Unix milliseconds, which the events' windows hold to the calendar.
    "BaseLiveOpsEvent.eT",
    "BaseLiveOpsEvent.sT",
    "DoublerRouletteEvent.eT",
    "DoublerRouletteEvent.sT",
    "ExtractionModeBackendConfig.eT",
    "ExtractionModeBackendConfig.sT",
    "HiddenCharacterBackendConfig.eT",
    "HiddenCharacterBackendConfig.sT",
    "LiveOpsCascadeOffer.eT",
    "LiveOpsCascadeOffer.sT",
    "LiveOpsDiggingEventBackendConfig.eT",
    "LiveOpsDiggingEventBackendConfig.sT",
    "LiveOpsFloorIsLavaBackendConfig.eT",
    "LiveOpsFloorIsLavaBackendConfig.sT",
    "MiniWorldFootballReskin.eT",
    "MiniWorldFootballReskin.sT",
    "PremiumRouletteEvent.eT",
    "PremiumRouletteEvent.sT",
    "SevenDaysSignInBackendConfig.eT",
    "SevenDaysSignInBackendConfig.sT",
    "SpecialIapScreen.vU",
    "TokenLiveOpsEvent.eT",
    "TokenLiveOpsEvent.sT",
    "Tournament.eD",
    "Tournament.sD",
    "Campaign.expirationTime",
    "Campaign.firstPresentedToUserTime",
    // Indexes, codes and positions, which their readers look up and refuse where they find nothing.
    "ExtractionModeBackendConfig.pO",
    "ExtractionModeLevelGenerationConfig.sid",
    "ObstacleArenaStageRewardsBackendConfig.s",
    "RouletteProgressionBackendConfigReward.sI",
    "PredeterminedLevelBlocksConfig.rI",
    "InfiniteSaveMeIAPConfig.rIA",
    "CharacterConfig.mU",
    "CharacterConfig.uC",
    "RacingRewardGroup.t",
    "RacingRewardGroup.tCP",
    // The order in which a yard's steps offer their videos, lowest first.
    "YardStepEntry.pr",
    // A ranking's points, shown however many digits they take, and a weekly race's tier, looked up.
    "RankingRowSent.ps",
    "WeeklyRacingRewardClaimSent.t",
    "WeeklyRacingRewardTier.t",
    "WeeklyRacingRewardClaim.t",
    "KeptClaim.t",
    "PremiumRace.hOOS",
    "Game.fGAPI",
    "RouletteCharacter.p",
    "VaultSettings.pPM",
    "VaultSettings.pPV",
    "CdnItem.s",
    // Daily caps and cooldowns of videos and pop-ups, where -1 is none; the sign-in's pause, where -1 turns it off.
    "BaseVideoPlacementConfig.dC",
    "BaseVideoPlacementConfig.pUCa",
    "CharacterConfig.c",
    "CharacterConfig.dC",
    "ContinueRunConfig.c",
    "ContinueRunConfig.dC",
    "DailyContestRetryConfiguration.c",
    "DailyContestRetryConfiguration.dC",
    "DoubleBarsConfig.c",
    "DoubleBarsConfig.dC",
    "DoubleBarsConfig.mDbas",
    "PopUp.aUC",
    "PopUp.dC",
    "PopUp.fSC",
    "VaultConfiguration.c",
    "VaultConfiguration.dC",
    "YardConfig.c",
    "YardConfig.dC",
    "SevenDaysSignInBackendConfig.pUC",
    "AdConfiguration.iPTs",
    "AdConfiguration.iTs",
    // Sizes and counts that their readers hold to bounds of their own: the roulette's sections and its increases, an
    // extraction stage's blocks in a turn (and its turns, where -1 is endless), the boss fight's speeds, and the
    // digging board's levels, which come from the game's own files.
    "RouletteProgressionBackendConfig.s",
    "ExtractionModeLevelGenerationConfig.bn",
    "ExtractionModeLevelGenerationConfig.rn",
    "BossFightSpawnConfig.high",
    "BossFightSpawnConfig.low",
    "BossFightSpawnConfig.medium",
    "DiggingEventLevelConfiguration.h",
    "DiggingEventLevelConfiguration.w",
    // The run's pace, whose curves take either sign.
    "AdjustedRunDurationFunctionConfig.max",
    "AdjustedRunDurationFunctionConfig.min",
    "AdjustedRunDurationFunctionConfig.p",
    "RunPersonalizationConfig.iASV",
    "RunPersonalizationConfig.iSL",
    "RunPersonalizationConfig.nC",
    "RunPersonalizationConfig.sFP",
    "RunPersonalizationConfig.sLMVOLB",
    "RunPersonalizationConfig.wP",
    "SpeedLevelAmountFunction.iA",
    "SpeedLevelAmountFunction.iB",
    "SpeedLevelAmountFunction.max",
    "SpeedLevelAmountFunction.min",
    "SpeedLevelAmountFunction.p",
    "SpeedLevelAmountFunction.s",
    // The player's own record as a save or a restore brings it, whose tallies and balances the record's reader and
    // the currencies bound themselves; the pop-ups' and missions' stored progress.
    "BrskUser.aS",
    "BrskUser.cCu",
    "BrskUser.cPu",
    "BrskUser.dB",
    "BrskUser.dBa",
    "BrskUser.eCP0",
    "BrskUser.eCP1",
    "BrskUser.fCT",
    "BrskUser.fILB",
    "BrskUser.gBB",
    "BrskUser.hB",
    "BrskUser.hS",
    "BrskUser.hUM",
    "BrskUser.lMPDVs",
    "BrskUser.lST",
    "BrskUser.m",
    "BrskUser.mB",
    "BrskUser.mSIA",
    "BrskUser.nOAR",
    "BrskUser.nOFR",
    "BrskUser.nORWVC",
    "BrskUser.nOTU",
    "BrskUser.oATB",
    "BrskUser.rB",
    "BrskUser.rPs",
    "BrskUser.sB",
    "BrskUser.tS",
    "BrskUser.ts",
    "BrskUser.vB",
    "BrskUser.wRPs",
    "StoredCurrencyAccount.b",
    "OlderCurrencyAccount.balance",
    "StoredCurrencyAccount.cC",
    "StoredCurrencyAccount.cD",
    "UserPersonalizationData.dR",
    "UserPersonalizationData.sMDs",
    "UserPersonalizationData.sMFVs",
    "UserPersonalizationData.vBN",
    "UserPersonalizationData.vBP",
    "UserPersonalizationData.vM",
    "UserPersonalizationData.vOD",
    "UserPersonalizationData.vOF",
    "UserPersonalizationData.vOT",
    "UserPersonalizationData.vOV",
    "UserPersonalizationData.vP",
    "ClientIapData.cP",
    "ClientIapData.pTs",
    "ClientPurchaseItemReward.a",
    "ClientPurchaseItemReward.bATOP",
    "PopUpPrefs.lSSI",
    "PopUpPrefs.sAUS",
    "PopUpPrefs.tSC",
    "PopUpPrefs.ttSC",
    "MasterPopUpPrefs.oPUC",
    "MasterPopupData.adcls",
    "MasterPopupData.dsc",
    "MasterPopupData.lsc",
    "MasterPopupData.lsdsi",
    "MasterPopupData.lssi",
    "MasterPopupData.sausc",
    "ProgressData.c",
    "ProgressData.t",
    "PickupItemData.iTH",
    "PickupItemData.mPI",
    "ItemFetchData.cRTA",
    "ItemFetchProgressData.c",
    "ItemFetchProgressData.t",
    "CinemaLocalConfiguration.leftIdx",
    "CinemaLocalConfiguration.rightIdx",
    "CinemaLocalConfiguration.topIdx",
    "ObstacleArenaSelectedReward.Type",
    "ObstacleArenaStageRewardSelection.Stage",
    "ObstacleArenaTournamentRewardSession.Reached",
    // What the server grants or takes back, which the currencies hold to the balances, and its replies' codes.
    "BackendRewardPack.a",
    "Coupon.responseCode",
    "BackendUserEntity<Korvalen::Brisklane::BrskUser>.responseCode",
    // What the device says of itself: its screen's cut-outs, a permission's state, a video's seconds.
    "DisplayObstruction.height",
    "DisplayObstruction.width",
    "DisplayObstruction.x",
    "DisplayObstruction.y",
    "DisplaySafeArea.bottom",
    "DisplaySafeArea.left",
    "DisplaySafeArea.right",
    "DisplaySafeArea.top",
    "NativePermissionData.PermissionRequestsLeft",
    "NativePermissionData.PermissionState",
    "FullScreenVideoCloseData.totalVideoPlayTime",
    "FullScreenVideoCloseData.uniqueVideoSecondsPlayed",
    // The framework's documents: caps and a pause where -1 is none, moments, ids, places on the wall and its kinds.
    "MasterPopupConfiguration.currentVersionShowCap",
    "MasterPopupConfiguration.dailyShowCap",
    "MasterPopupConfiguration.lifetimeShowCap",
    "MasterPopupConfiguration.temporaryGlobalCooldownOverride",
    "MasterPopupConfiguration._type",
    "NotificationBannerConfiguration.t",
    "SKAdNetworkData.aAIId",
    "SKAdNetworkData.cId",
    "SKAdNetworkData.fT",
    "SKAdNetworkData.sAIId",
    "SKAdNetworkData.t",
    "StoreLoadingIapPack.t",
    "GameWallLayoutItem.i",
    "GameWallCrossPromoOffer.id",
    "PopUpBEConfig.aUC",
    "PopUpBEConfig.dC",
    "PopUpBEConfig.fSC",
    "GameWallLayoutUnit.mPs",
    "HubEntryPointConfig.plotId",
    // What the game writes for its analytics, which pays nothing.
    "CascadeOfferBqEventCustomData.videosLeft",
    "CascadeOfferBqEventCustomData.videosNeeded",
    "FloorIsLavaBqEventMilestoneData.scoreMultiplier",
    "FloorIsLavaBqEventRunData.runSeqNum",
    "SpeedPersonalizationBqEventCustomData.maxAvgRunDur",
    "SpeedPersonalizationBqEventCustomData.resAdjusted",
    "SpeedPersonalizationBqEventCustomData.runFinNum",
    "SpeedPersonalizationBqEventCustomData.runSeqNum",
    "SpeedPersonalizationBqEventCustomData.skill",
    "TransportMetaCollectionBqEventVideoOffersData.videosLeft",
    "TransportMetaCollectionBqEventVideoOffersData.videosNeeded",
    "Campaign.impressions",
    "Campaign.userWatchCount",
};

// The fractions of the records read from outside that take 1e-30: chances, weights, ratios and the run's pace, none of
// which a player must act within. A time, an interval or a timer has bounds of what a player can use
// (`Json::Within`), and does not belong here.
const std::set<std::string> TakesAnyFractionAboveNothing = {
    // Chances and shares.
    "Game.fSSP",
    "Game.fwSSP",
    "Game.trSSP",
    "Game.sWF",
    "TokenEventOverrideConfiguration.sP",
    "VaultConfiguration.tLT",
    // The player's place in a ranking as a share of its players, in percent, shown to a tenth at least.
    "RankingsOfAPeriod.gP",
    "RankingsOfAPeriod.cP",
    "SpecialWorldFrequencyConfig.medievalworld",
    "SpecialWorldFrequencyConfig.wildwestworld",
    "SpecialWorldFrequencyConfig.candyworld",
    "SpecialWorldFrequencyConfig.waterparkworld",
    "SpecialWorldFrequencyConfig.santaworld",
    "SpecialWorldFrequencyConfig.olympicworld",
    "SpecialWorldFrequencyConfig.wackyplanet",
    "SpecialWorldFrequencyConfig.futuristicworld",
    "SpecialWorldFrequencyConfig.skateworld",
    "SpecialWorldFrequencyConfig.flyingworld",
    "SpecialWorldFrequencyConfig.underwaterworld",
    "SpecialWorldFrequencyConfig.ancientworld",
    "SpecialWorldFrequencyConfig.spaceworld",
    "SpecialWorldFrequencyConfig.veniceworld",
    // Weights of a draw, and ratios and amounts of balances.
    "SaveMeBackendSingleBoosterFrequencyConfig.w",
    "ObstacleArenaRewardBackendConfig.w",
    "WheelSliceEntry.p",
    "LuckyCardEntry.w",
    "BuildingConfig.mBRG",
    "BuildingConfig.mBRGD",
    "BuildingConfig.mBD",
    "BuildingConfig.mBRD",
    "Game.bFBD",
    // How fast a survival run's health drains, and the run's pace.
    "SurvivalHealthDepletion.stage1",
    "SurvivalHealthDepletion.stage2",
    "SurvivalHealthDepletion.stage3",
    "RunPersonalizationConfig.sFP",
    "RunPersonalizationConfig.nC",
    "RunPersonalizationConfig.iSL",
    "RunPersonalizationConfig.wP",
    "RunPersonalizationConfig.iASV",
    "RunPersonalizationConfig.sLMVOLB",
    "RunPersonalizationConfig.aOLBFR",
    "AdjustedRunDurationFunctionConfig.p",
    "AdjustedRunDurationFunctionConfig.min",
    "SpeedLevelAmountFunction.p",
    "SpeedLevelAmountFunction.iA",
    "SpeedLevelAmountFunction.iB",
    // What the game writes for its analytics.
    "SpeedPersonalizationBqEventCustomData.resAdjusted",
    "SpeedPersonalizationBqEventCustomData.skill",
    "SpeedPersonalizationBqEventCustomData.maxAvgRunDur",
};

TEST(RecordFields, EveryNumberFieldOfEveryRecordTakesAValueWithinItsMeaningOrRefusesItReported) {
    ReportLog log;
    std::set<std::string> takesAny;
    std::set<std::string> takesTiny;
    std::size_t fields = 0;
    std::vector<const WireSample*> samples;
    for (const WireSample& sample : WireSamples) samples.push_back(&sample);
    for (const WireSample& sample : OutsideSamples) samples.push_back(&sample);
    for (const WireSample* each : samples) {
        const WireSample& sample = *each;
        // Each probe changes one field of a sample that the record takes whole, so that a refusal is the probe's.
        const Outcome own = Send(log, sample, sample.Text);
        if (own.Refused) {
            ADD_FAILURE_AT(sample.File, sample.Line) << sample.Record << " refuses its own sample " << sample.Text;
            continue;
        }
        const std::string& text = own.Written;
        for (const auto& [key, holds] : sample.Keys()) {
            // A number kept as a text has a sweep of its own.
            if (holds == Holding::Other || holds.NumbersInText) continue;
            const std::optional<Member> member = Find(text, key);
            if (!member) {
                ADD_FAILURE_AT(sample.File, sample.Line) << sample.Record << "'s sample lacks \"" << key << "\"";
                continue;
            }
            ++fields;
            const std::string field = fmt::format("{}.{}", ShortName(sample.Record), key);
            for (const Probe& probe : Probes) {
                const std::string sent = WithProbe(text, *member, probe);
                const Outcome outcome = Send(log, sample, sent);
                const std::string what = fmt::format("{} sent {} ({})", field, probe.Name, sent);
                if (outcome.Refused) continue;
                const std::optional<Member> kept = Find(outcome.Written, key);
                ASSERT_TRUE(kept) << what;
                const std::string_view written =
                    std::string_view(outcome.Written).substr(kept->Value, kept->End - kept->Value);
                const std::optional<double> number = probe.Json ? NumberIn(*probe.Json) : std::nullopt;
                // A text, or a fraction where a whole number is kept, is never read as a number.
                EXPECT_NE(probe.Name, std::string_view("a text")) << what << " took it as " << written;
                if (holds != Holding::Fractions && number && *number != std::floor(*number))
                    ADD_FAILURE() << what << " took a fraction as " << written;
                if (!number) continue;
                // An enumerator that the keys write by its name was taken as one that the game knows; one that they
                // write as its number, or as the text of it, was kept as the number sent.
                std::string_view unquoted = written;
                if (holds == Holding::Enumerators && written.size() > 1 && written.front() == '"') {
                    unquoted = written.substr(1, written.size() - 2);
                    if (!NumberIn(unquoted)) continue;
                }
                // What is taken is kept as it was sent, never rounded to 0 nor wrapped.
                const std::optional<double> keptNumber = NumberIn(unquoted);
                const bool same =
                    keptNumber ? *keptNumber == *number || std::abs(*keptNumber - *number) <= 1e-6 * std::abs(*number)
                               : *number == 0 && written == "null"; // 0 that stands for none sent
                EXPECT_TRUE(same) << what << " kept it as " << written;
                if (keptNumber && (*keptNumber < 0 || *keptNumber > Enterprise::Outside::Cap)) takesAny.insert(field);
                if (*number > 0 && *number < 1e-20) takesTiny.insert(field);
            }
        }
    }
    EXPECT_GT(fields, 100u) << "the walk found the records' number fields";
    for (const std::string& field : takesAny)
        EXPECT_TRUE(TakesAnyWholeNumber.contains(field)) << field << " takes a number below 0 or past the cap";
    for (const std::string& field : TakesAnyWholeNumber)
        EXPECT_TRUE(takesAny.contains(field)) << field << " no longer takes any number: leave it out of the table";
    for (const std::string& field : takesTiny)
        EXPECT_TRUE(TakesAnyFractionAboveNothing.contains(field))
            << field << " takes 1e-30, which no player can act in";
    for (const std::string& field : TakesAnyFractionAboveNothing)
        EXPECT_TRUE(takesTiny.contains(field)) << field << " no longer takes 1e-30: leave it out of the table";
}

// Each value that a field may hold at its edge, as the game itself could come to hold it: none, empty, 0, the largest,
// and a text with every kind of letter (accents, another script, one that runs right to left, an emoji, a joiner, a
// quote, a backslash and a control).
const Probe Edges[] = {
    {"none", std::nullopt},
    {"null", "null"},
    {"0", "0"},
    {"the largest", "9223372036854775807"},
    {"an empty text", R"("")"},
    {"every kind of letter", R"("Aé中ع😀\u200d\"\\\u0001₹")"},
    {"an empty list", "[]"},
    {"an empty map", "{}"},
};

// The lists whose form reads null as an empty list, never as none, for their readers to need no test of none: one
// that holds none comes back empty, which those readers take alike.
const std::set<std::string_view> ListsThatReadNoneAsEmpty = {"masterPopupConfigurations"};

/// `written` with each list of `ListsThatReadNoneAsEmpty` that holds none written as the empty list that it reads as.
std::string NoneListsAsEmpty(std::string written) {
    for (const std::string_view key : ListsThatReadNoneAsEmpty) {
        const std::string none = fmt::format("\"{}\":null", key);
        for (std::size_t at = written.find(none); at != std::string::npos; at = written.find(none, at))
            written.replace(at, none.size(), fmt::format("\"{}\":[]", key));
    }
    return written;
}

/// What a record's reader for the game's own stored copies makes of `text`, as its keys write it back, with what
/// the reading reported.
struct KeptOutcome {
    std::optional<std::string> Written;
    std::vector<std::string> Reports;
};

KeptOutcome ReadKept(ReportLog& log, const WireSample& sample, const std::string& text) {
    log.Messages.clear();
    KeptOutcome outcome;
    try {
        outcome.Written = sample.RewriteKept(text);
    } catch (const Engine::FormatError& refused) {
        outcome.Reports.push_back(refused.what());
    }
    outcome.Reports.insert(outcome.Reports.end(), log.Messages.begin(), log.Messages.end());
    return outcome;
}

// Whatever a record came to hold, from what it read at any field's edge, the game writes it and reads it again as
// it was, and nothing is reported: a stored copy (a save, a preference, an event met) never loses a field or itself.
// The engine's statics reset, so that the reports of the sweep reach this test's own logs alone.
/// Every record's sample: the configuration's and the other documents'.
std::vector<const WireSample*> EverySample() {
    std::vector<const WireSample*> samples;
    for (const WireSample& sample : WireSamples) samples.push_back(&sample);
    for (const WireSample& sample : OutsideSamples) samples.push_back(&sample);
    return samples;
}

class RecordRoundTrip : public EngineTest {};

TEST_F(RecordRoundTrip, EveryRecordReadsBackWhatTheGameWroteOfItWithEachFieldAtItsEdges) {
    ReportLog log;
    const std::vector<const WireSample*> samples = EverySample();
    std::size_t tried = 0;
    for (const WireSample* each : samples) {
        const WireSample& sample = *each;
        const Outcome own = Send(log, sample, sample.Text);
        if (own.Refused) continue; // the sweep of the number fields names it
        for (const auto& [key, holds] : sample.Keys()) {
            const std::optional<Member> member = Find(own.Written, key);
            if (!member) continue;
            for (const Probe& edge : Edges) {
                // What the record holds once it has read the edge; one that its reader refuses is never held.
                const std::string sent = WithProbe(own.Written, *member, edge);
                const std::string field = fmt::format("{}.{} at {}", ShortName(sample.Record), key, edge.Name);
                Outcome held;
                try {
                    held = Send(log, sample, sent);
                } catch (const Engine::Error& error) {
                    ADD_FAILURE() << field << ": reading " << sent << " threw past the door: " << error.what();
                    continue;
                }
                if (held.Refused) continue;
                ++tried;
                const KeptOutcome again = ReadKept(log, sample, held.Written);
                const std::string what = fmt::format("{}, written {}", field, held.Written);
                EXPECT_EQ(again.Written.value_or("(refused)"), NoneListsAsEmpty(held.Written)) << what;
                EXPECT_EQ(again.Reports, std::vector<std::string>()) << what;
            }
        }
    }
    EXPECT_GT(tried, 500u) << "the sweep found the records' fields";
}

// The null that the game writes for none reads as none only in what it kept: a server that sends it is refused, as
// before, for each form that must be sent with a value if at all.
TEST_F(RecordRoundTrip, ANullReadsAsNoneInWhatTheGameKeptAndIsRefusedFromOutside) {
    ReportLog log;
    const std::pair<std::string_view, std::string_view> fields[] = {
        {"ExtractionModeBackendReward", "amt"},     // an amount sent if at all
        {"TokenEventRewardDataConfiguration", "a"}, // the same
        {"TokenEventOverrideConfiguration", "sP"},  // a share that a refusal leaves empty
        {"GameWallBEConfig", "rIH"},                // an interval that a refusal leaves empty
        {"TokenLiveOpsEvent", "dID"},               // a length that a refusal leaves none
    };
    const std::vector<const WireSample*> samples = EverySample();
    for (const auto& [record, key] : fields) {
        const auto found =
            std::ranges::find_if(samples, [&](const WireSample* each) { return ShortName(each->Record) == record; });
        ASSERT_NE(found, samples.end()) << record;
        const WireSample& sample = **found;
        const std::optional<Member> member = Find(sample.Text, key);
        ASSERT_TRUE(member) << record << "." << key;
        const std::string sent = WithProbe(sample.Text, *member, {"null", "null"});
        const std::string what = fmt::format("{}.{} sent null", record, key);
        EXPECT_TRUE(Send(log, sample, sent).Refused) << what << " from outside";
        const KeptOutcome kept = ReadKept(log, sample, sent);
        EXPECT_EQ(kept.Written.value_or("(refused)"), sent) << what << " in a kept copy";
        EXPECT_EQ(kept.Reports, std::vector<std::string>()) << what << " in a kept copy";
    }
}

// What a text sent in place of a number that its form keeps as a text of digits (`Json::InText`), as the older tree
// form wrote every scalar, holds: each edge of a number, as a text.
const Probe NumbersAsTexts[] = {
    {"absent", std::nullopt},
    {"0", R"("0")"},
    {"-0", R"("-0")"},
    {"-1", R"("-1")"},
    {"1", R"("1")"},
    {"the cap", R"("1000000000")"},
    {"past the cap", R"("1000000001")"},
    {"2^31", R"("2147483648")"},
    {"-2^31 - 1", R"("-2147483649")"},
    {"past 2^53", R"("9007199254740993")"},
    {"2^63 - 1", R"("9223372036854775807")"},
    {"2^63", R"("9223372036854775808")"},
    {"-2^63", R"("-9223372036854775808")"},
};

// And every value that is no number as that form wrote one: no text, or a text that is empty, huge, signed as no
// writer signs, spaced, a fraction where a whole is kept, or written in another notation.
const Probe NoNumbersAsTexts[] = {
    {"null", "null"},
    {"a bare number", "5"},
    {"a bare 0", "0"},
    {"a flag", "true"},
    {"a list", R"(["5"])"},
    {"an empty text", R"("")"},
    {"a word", R"("five")"},
    {"a huge number", R"("99999999999999999999999")"},
    {"a hundred digits",
     R"("1000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000")"},
    {"a plus sign", R"("+5")"},
    {"a sign alone", R"("-")"},
    {"two signs", R"("--5")"},
    {"a sign behind", R"("5-")"},
    {"a leading space", R"(" 5")"},
    {"a trailing space", R"("5 ")"},
    {"a space within", R"("5 0")"},
    {"a fraction", R"("0.5")"},
    {"a whole written as a fraction", R"("5.0")"},
    {"an exponent", R"("1e3")"},
    {"a leading zero", R"("05")"},
    {"hexadecimal", R"("0x10")"},
    {"a full-width digit", R"("５")"},
    {"a digit of another script", R"("٥")"},
    {"a NUL behind", R"("5\u0000")"},
};

// The numbers kept as texts that take a value below 0 or past the cap as they are read, each for what it is: any other
// is a count, for which such a value is refused.
const std::set<std::string> TextsTakeAnyWholeNumber = {
    // Moments in Unix milliseconds, which the sign-in holds to its calendar.
    "StoredSignInState.sT",
    "KeptSignInState.sT",
    "KeptSignInState.lST",
    // Dates in their packed form, which is past the cap for any date after the second century.
    "ProcessingPurchase.startTime",
    "ProcessingPurchase.finTime",
    "DailyContestOfferEntity.enableAt",
    "DailyContestOfferEntity.usedAt",
    "VideoWatchEntity.watchedAt",
    // A currency's number and a track's index, which their readers look up and set back where they find nothing.
    "StoredVaultItem.t",
    "DailyContestOfferEntity.trackIndex",
};

/// The whole number that `text` writes, all of it: none where it writes something else or one past 64 bits.
std::optional<std::int64_t> WholeNumberIn(std::string_view text) {
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

/// The text within a JSON text's quotes, none for a value that is no text.
std::optional<std::string_view> Unquoted(std::string_view value) {
    if (value.size() < 2 || !value.starts_with('"') || !value.ends_with('"')) return std::nullopt;
    return value.substr(1, value.size() - 2);
}

class TextNumbers : public EngineTest {};

// A stored record keeps its numbers as texts: each is read back as the very number that its text writes, written as the
// same text, and read so again, or is refused, reported; a text that is no number as the writer wrote one is refused
// too, whatever the field holds, so that no damaged save is read as another value in silence.
TEST_F(TextNumbers, EveryNumberKeptAsATextTakesItsEdgesAsTextsAndRefusesEveryTextThatIsNoNumber) {
    ReportLog log;
    std::set<std::string> takesAny;
    std::size_t fields = 0;
    for (const WireSample* each : EverySample()) {
        const WireSample& sample = *each;
        const Outcome own = Send(log, sample, sample.Text);
        if (own.Refused) continue; // the sweep of the number fields names it
        for (const auto& [key, holds] : sample.Keys()) {
            if (!holds.NumbersInText) continue;
            const std::optional<Member> member = Find(own.Written, key);
            if (!member) {
                ADD_FAILURE_AT(sample.File, sample.Line) << sample.Record << "'s sample lacks \"" << key << "\"";
                continue;
            }
            ++fields;
            const std::string field = fmt::format("{}.{}", ShortName(sample.Record), key);
            const auto written = [&](const Outcome& outcome) -> std::string {
                const std::optional<Member> kept = Find(outcome.Written, key);
                return kept ? outcome.Written.substr(kept->Value, kept->End - kept->Value) : "(left out)";
            };
            for (const Probe& probe : NumbersAsTexts) {
                const std::string sent = WithProbe(own.Written, *member, probe);
                const std::string what = fmt::format("{} sent {} ({})", field, probe.Name, sent);
                const Outcome outcome = Send(log, sample, sent);
                if (outcome.Refused || !probe.Json) continue;
                const std::string kept = written(outcome);
                const std::optional<std::int64_t> number = WholeNumberIn(*Unquoted(*probe.Json));
                const std::optional<std::string_view> keptText = Unquoted(kept);
                const std::optional<std::int64_t> keptNumber = keptText ? WholeNumberIn(*keptText) : std::nullopt;
                EXPECT_TRUE(number && keptNumber == number) << what << " kept it as " << kept;
                if (keptNumber && (*keptNumber < 0 || *keptNumber > Enterprise::Outside::Cap)) takesAny.insert(field);
                const KeptOutcome again = ReadKept(log, sample, outcome.Written);
                EXPECT_EQ(again.Written.value_or("(refused)"), outcome.Written) << what << ", read again";
                EXPECT_EQ(again.Reports, std::vector<std::string>()) << what << ", read again";
            }
            for (const Probe& probe : NoNumbersAsTexts) {
                const std::string sent = WithProbe(own.Written, *member, probe);
                const Outcome outcome = Send(log, sample, sent);
                if (outcome.Refused) continue;
                // A field that may hold none writes it as the empty text, which the older form wrote for none too.
                const std::string kept = written(outcome);
                const bool none = kept == R"("")" && (*probe.Json == "null" || *probe.Json == R"("")");
                EXPECT_TRUE(none) << field << " sent " << probe.Name << " (" << sent << ") took it as " << kept;
            }
        }
    }
    EXPECT_GT(fields, 15u) << "the sweep found the numbers kept as texts";
    for (const std::string& field : takesAny)
        EXPECT_TRUE(TextsTakeAnyWholeNumber.contains(field)) << field << " takes a number below 0 or past the cap";
    for (const std::string& field : TextsTakeAnyWholeNumber)
        EXPECT_TRUE(takesAny.contains(field)) << field << " no longer takes any number: leave it out of the table";
}

} // namespace
} // namespace Korvalen::Brisklane::Config
