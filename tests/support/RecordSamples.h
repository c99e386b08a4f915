/*
 * Pairs the JSON text of configuration records with functions that read that text into the
 * record's type and write it back, so that tests can walk many unrelated types in one loop.
 * `Sample<Record>` is where the type enters: it instantiates the reading and writing code for
 * `Record` and stores it as plain function pointers in a `WireSample`, which itself has no type
 * parameter. `WireSamples` is the table of these. Making an entry parses nothing; a text is read
 * only when a test calls one of the entry's functions.
 */
#pragma once

#include "backend/config/legacy/BaseVideoPlacementConfig.h"
#include "backend/config/legacy/ObsoleteCommonBackendData.h"
#include "backend/config/legacy/ObsoleteInterstitialConfiguration.h"
#include "backend/config/legacy/RewardPack.h"
#include "config/GameBackendConfiguration.h"
#include "config/records/ItemTableRecords.h"
#include "data/shop/BrskCoupon.h"
#include "engine/core/ClassName.h"
#include "foundation/json/OutsideForms.h"
#include "platform/native/SocialPushData.h"

#include <source_location>
#include <span>
#include <string>

/// A sample of every record of the game's configuration document, as its keys write it, for the tests that walk them.
namespace Korvalen::Brisklane::Config {

namespace LegacyAds = Enterprise::ObsoleteCommon::Ads;

// One record with its type erased: the text, the operations on it and where it was written down.
// It is an aggregate that `Sample` fills by position, so the order of the members is part of the
// contract. The three rewriting members have the same type, and swapping two of them would still
// compile while tests silently exercised the wrong reader. The operations are function pointers
// and hold no state, so a `WireSample` can be copied freely and its functions called in any order
// and with any text, not just its own.
struct WireSample {
    // The record as JSON. To compare equal with what `Rewrite` gives back, it must be in the very
    // form that the serializer writes, key order and spacing included. Many values tell their
    // key's position, which makes two swapped fields visible: in `CdnItem`, "t" is "a", "u" is
    // "b", "sha" is "c" and "s", the fourth, is 5000000004. Such numbers lie above 2^32 =
    // 4294967296, so a field narrowed to 32 bits could not give them back, and values such as 4.01
    // would likewise not survive a whole-number field.
    std::string Text;
    // Reads a text with the plain `Json::Deserialize` and writes the resulting record again,
    // without the outside or kept reading of the two members below. The text is a parameter rather
    // than always `Text`, so a test can pass an altered document, such as one with a key removed
    // or a value replaced, and see what the record makes of it. The result passes through the
    // record's fields: what they do not hold cannot appear in it, which makes a dropped or
    // misnamed key show as a difference from the input.
    std::string (*Rewrite)(const std::string&);
    /// What the record's keys write of a text read as a document from outside is: a refused value leaves its field
    /// at its default, reported.
    std::string (*RewriteOutside)(const std::string&);
    /// The same for a text that the game wrote itself and kept, read again as the game reads what it stored.
    std::string (*RewriteKept)(const std::string&);
    /// The record's keys, with what each field holds.
    std::vector<Json::KeyTableBase::Key> (*Keys)();
    /// The record's needs that name the keys that they join.
    std::vector<Json::KeyTableBase::StatedNeed> (*Needs)();
    // The class name, taken from `typeid` when the sample is made. Once `Sample` has returned,
    // this is the only readable trace of which record the functions belong to, so it is what a
    // message about a failing sample can name. `Text` does not serve for that, since different
    // records may share one: `DoublerRouletteEvent` and `BaseLiveOpsEvent` have the same text
    // here.
    std::string Record;
    /// Where the sample is written.
    const char* File = "";
    // Together with `File` this points at the `Sample` call that made the entry, so that a failure
    // found in a loop over the table can lead back to the entry itself rather than to the loop. It
    // stays 0, and `File` empty, only for a `WireSample` put together without `Sample`. `File` may
    // be a bare pointer because the name that a source location gives has static storage.
    int Line = 0;
};

// `Record` appears in no parameter, so it cannot be deduced and has to be written out at the call.
// `at` is a default argument because `source_location::current()` is then evaluated where `Sample`
// is called, giving table entries their own lines; called in the body, it would give this
// function's line for all of them. For the same reason, a helper that wraps `Sample` has to take a
// location of its own and pass it on, or its samples will all point at the helper. A new record
// needs one more `Sample<...>` entry and nothing else here.
template <class Record>
inline WireSample Sample(std::string text, const std::source_location& at = std::source_location::current()) {
    // The values follow the member order of `WireSample`. The lambdas capture nothing, which is
    // what lets them convert to function pointers; `Record` is compiled into them, and capturing
    // `text` or `at` would no longer build. Their bodies run only when called, so a key table is
    // not asked for while the samples are being made. The quoted names passed to `ReadOutside` and
    // `ReadKept` are the same for all records, so they do not tell which sample was being read.
    // The cast on the line number is needed because braces refuse to narrow its unsigned type to
    // `int`.
    return {std::move(text),
            [](const std::string& json) { return Json::Serialize(Json::Deserialize<Record>(json)); },
            [](const std::string& json) { return Json::Serialize(Json::ReadOutside<Record>(json, "A sample")); },
            [](const std::string& json) { return Json::Serialize(Json::ReadKept<Record>(json, "A kept sample")); },
            [] { return Json::KeyTable<Record>::Instance().Keys(); },
            [] { return Json::KeyTable<Record>::Instance().NeedsOfKeys(); },
            Engine::ClassName(typeid(Record)),
            at.file_name(),
            static_cast<int>(at.line())};
}

// The backend speaks these keys, and hashes of the written text are stored: neither names nor order may change.
inline const WireSample WireSamples[] = {
    Sample<GameBackendConfiguration>(
        R"({"ext":null,"rateAppUrl":"b","cIsCs":[],"uH":"d","clientCountryCode":"e","sDL":null,"pC":null,)"
        R"("pCURL":"h","pGURL":"i","ckv":null})"),
    Sample<ConfigKv>(
        R"({"sWFC":null,"iSMIAP":null,"loe":null,"rPC":null,"spPC":null,"gIAC":null,"social":null,"sMC":null,)"
        R"("rBC":null,"rAC":null,"tMCC":null,"rPCI":null,"sWED":null,"iSBC":null,"rntC":null,"oABC":null})"),
    Sample<Ext>(R"({"gE":null,"bBC":[],"iC":[],"dESP":true,"rC":null,"dREs":[],"aAPCs":[],"uGRs":false,"rEs":[],)"
                R"("pR":null,"cFL":[],"rRs":[],"sIS":[],"rVC":null,"tLOEs":[],"uSSR":16,"vS":null,"rCPs":[]})"),
    Sample<Game>(R"({"rTA":"a","dVP":true,"iCO":false,"gCAA":4,"dAA":5,"dyAA":6,"yUS":true,"uYI":false,"aE":true,)"
                 R"("vGE":false,"nORUM":11,"rME":true,"sHD":null,"fSSP":0.25,"fwSSP":0.5,"trSSP":0.75,"bFR":null,)"
                 R"("bFBD":18.1,"sWF":0.125,"cSPST":false,"nORUMs":21,"showLocalReminders":true,"lPU":"w","rPU":"x",)"
                 R"("uILH":false,"vRRT":26,"uCl":["27"],"uYl":["28"],"fGE":true,"mSDE":false,"fGDOC":31,"fGAPI":32,)"
                 R"("mSDt":null,"eSRr":true,"bFSc":null})"),
    Sample<NewLiveOpsEvents>(R"({"cOs":[],"dEC":[],"7Dsir":[],"mWFR":[],"lOFILEs":[],"hc":[],"eM":[]})"),
    Sample<BaseLiveOpsEvent>(R"({"sT":5000000001,"eT":5000000002})"),
    Sample<CdnItem>(R"({"t":"a","u":"b","sha":"c","s":5000000004})"),
    Sample<ServiceDiscoveryClientConfig>(R"({"aBUs":["1"]})"),
    Sample<PrivacyConfiguration>(R"({"ePLT":true})"),
    Sample<Social>(R"({"sms":null})"),
    Sample<SocialMediaSharing>(R"({"eSOSMS":true})"),
    Sample<GameCenterActivity>(R"({"activityID":"a","leaderboardIDs":["2"]})"),
    Sample<StoreEventPromotionData>(R"({"event-id":"a"})"),
    Sample<SaveMeBackendConfig>(R"({"sMSC":[],"cRLT":true,"sMT":3.1,"dSMD":false,"nOSMBT":5,"bC":null})"),
    Sample<SaveMeStep>(R"({"wV":true,"p":2,"iap":"c"})"),
    Sample<SaveMeBackendBoostersConfig>(R"({"dFT":true,"dMB":false,"dSB":true,"mBC":["4"],"fMBC":["5"],"sBF":[]})"),
    Sample<SaveMeBackendSingleBoosterFrequencyConfig>(R"({"b":"a","w":2.1})"),
    Sample<InfiniteSaveMeIAPConfig>(R"({"iISMA":true,"sRA":false,"rIA":3,"sI":4})"),
    Sample<RunPersonalizationConfig>(
        R"({"id":"a","sFT":"b","sFP":[0.1],"nC":4.01,"uJS":true,"iSL":6.1,"wP":7.1,"nRTA":8,"iASV":9.1,)"
        R"("sLMVOLB":10.1,"aOLBFR":0.5,"iERIAB":"l","cSBOMA":false,"iBAWP":true,"aRDFC":null,"sLAF":[]})"),
    Sample<AdjustedRunDurationFunctionConfig>(R"({"t":"a","p":[0.1],"min":3.01,"max":4.01,"i":"e"})"),
    Sample<SpeedLevelAmountFunction>(R"({"s":1,"t":"b","p":[0.1],"min":4,"max":5,"iA":6.1,"iB":7.1,"i":"h"})"),
    Sample<SpeedPersonalizationBqEventCustomData>(
        R"({"id":"a","resAdjusted":2.1,"skill":3.1,"weightedResList":"d","canceled":true,"usedCancel":false,)"
        R"("runSeqNum":7,"runFinNum":8,"maxAvgRunDur":9.1})"),
    Sample<SpecialWorldFrequencyConfig>(
        R"({"medievalworld":0.01,"wildwestworld":0.02,"candyworld":0.03,"waterparkworld":0.04,"santaworld":0.05,)"
        R"("olympicworld":0.06,"wackyplanet":0.07,"futuristicworld":0.08,"skateworld":0.09,"flyingworld":0.1,)"
        R"("underwaterworld":0.11,"ancientworld":0.12,"spaceworld":0.13,"veniceworld":1})"),
    Sample<PredeterminedLevelBlocksConfig>(R"({"lB":["1"],"rI":2})"),
    Sample<StartWorldSelectionConfig>(R"({"e":true,"p":2})"),
    Sample<BossFightSpawnConfig>(R"({"low":1,"medium":2,"high":3})"),
    Sample<BossFightRewards>(R"({"win":[],"lose":[]})"),
    Sample<BossReward>(R"({"c":"a","a":2})"),
    Sample<CoonFightLoot>(R"({"bar-gold":1,"dynamite":2,"diamond":3})"),
    Sample<WeeklyRacingConfigs>(R"({"rRC":1,"d":true,"cT":null,"nT":null})"),
    Sample<Tournament>(R"({"id":"a","sD":5000000002,"eD":5000000003,"rGs":[]})"),
    Sample<RacingRewardGroup>(R"({"t":1,"tCP":2,"pRs":[],"rs":[]})"),
    Sample<RacingReward>(R"({"v":"a","a":2})"),
    Sample<LegacyRacingReward>(R"({"c":"a","a":2})"),
    Sample<BackendRaceReward>(R"({"bar-gold":1,"dynamite":2,"diamond":3,"vault":4,"race-point":5})"),
    Sample<RaceConsumablePrice>(R"({"a":1,"co":"b"})"),
    Sample<PremiumRace>(R"({"hOOS":1,"dSs":null})"),
    Sample<DifficultySettings>(R"({"easy":null,"medium":null,"hard":null,"survivor":null})"),
    Sample<DifficultyConfiguration>(R"({"tTBs":[1.5],"pIDs":2,"rs":[],"pRs":[]})"),
    Sample<TimeTrialConfiguration>(R"({"tTBs":[1.5,2.5,3.5],"pIDs":2,"rs":[],"pRs":[{"a":3,"v":"b"}]})"),
    Sample<SurvivalConfiguration>(R"({"tTBs":[],"pIDs":2,"rs":[{"a":3,"cT":"b"},{"a":4,"cT":"c"}],"pRs":null})"),
    Sample<DailyContestOldReward>(R"({"a":1,"cT":"b"})"),
    Sample<DailyContestReward>(R"({"a":1,"v":"b"})"),
    Sample<SurvivalHealthDepletion>(R"({"stage1":1.1,"stage2":2.1,"stage3":3.1})"),
    Sample<RewardedVideoConfig>(
        R"({"vC":null,"fVUE":true,"cC":null,"yC":null,"bVC":null,"dBC":null,"pRRC":null,"cRC":null})"),
    Sample<DoubleBarsConfig>(R"({"mDbs":1,"mDbas":2,"dC":3,"c":4})"),
    Sample<DailyContestRetryConfiguration>(R"({"nRE":1,"nRM":2,"nRH":3,"nRS":4,"dC":5,"c":6})"),
    Sample<ContinueRunConfig>(R"({"dC":1,"c":2})"),
    Sample<AdPlacementConfig>(R"({"pId":"a","lT":"b"})"),
    Sample<GoogleImmersiveAdsConfig>(R"({"aPs":["1"]})"),
    Sample<RemoveAdsConfig>(R"({"iIE":true})"),
    Sample<RunnerBannerBackendConfig>(R"({"aOAD":true,"sBOB":false})"),
    Sample<TokenLiveOpsEvent>(
        R"({"sT":5000000001,"eT":5000000002,"t":"c","dUST":"18:00","dUET":"20:30:15","dID":6,"pLE":true,"tEOC":null,)"
        R"("rWTEC":null})"),
    Sample<TokenEventOverrideConfiguration>(R"({"tID":"a","sP":0.25,"d":[],"dV":"d"})"),
    Sample<TokenEventDealConfiguration>(R"({"n":"a","pA":2,"pC":"c","t":"vault.premium_vault","eM":true,"r":null})"),
    Sample<TokenEventRewardDataConfiguration>(R"({"t":"a","v":"b","a":3})"),
    Sample<ReskinnableWorldTokenEventConfiguration>(R"({"nOTpJ":1,"nOTpRB":2,"nOTpBI":3})"),
    Sample<TokenEventColorPairConfiguration>(R"({"fC":"a","bC":"b"})"),
    Sample<TokenEventLocalizedHeaderUrl>(R"({"k":"a","u":"b"})"),
    Sample<LiveOpsCascadeOffer>(R"({"t":"a","dID":2,"cSDI":3,"d":[],"sT":5000000005,"eT":5000000006})"),
    Sample<LiveOpsCascadeOfferDeal>(R"({"vR":1,"dR":0,"r":[{"t":"a","v":"b","a":3}]})"),
    Sample<LiveOpsCascadeOfferReward>(R"({"t":"a","v":"b","a":3})"),
    Sample<CascadeOfferBqEventCustomData>(R"({"cascadeOfferEventId":"a","videosNeeded":2,"videosLeft":3})"),
    Sample<LiveOpsDiggingEventBackendConfig>(R"({"t":"a","dID":2,"sT":5000000003,"eT":5000000004})"),
    Sample<DiggingEventConfiguration>(R"({"ls":[]})"),
    Sample<DiggingEventLevelConfiguration>(R"({"w":1,"h":2,"d":[["F","R"],["G","F"]]})"),
    Sample<DiggingEventLocalizedHeaderUrl>(R"({"k":"a","u":"b"})"),
    Sample<SevenDaysSignInBackendConfig>(
        R"({"eId":"a","bI":"b","pUC":3,"hTU":"d","rS":[],"sT":5000000006,"eT":5000000007})"),
    Sample<SevenDaysSignInBackendConfigReward>(R"({"t":"a","v":"b","a":3})"),
    Sample<LiveOpsFloorIsLavaBackendConfig>(
        R"({"id":"a","dID":2,"iAPID":"c","aFAC":4,"sSXI":true,"fCD":6.1,"fLMC":[],"t":"h","rNOR":9,)"
        R"("sT":5000000010,"eT":5000000011})"),
    Sample<FloorIsLavaMilestoneConfiguration>(R"({"tRTU":1,"fRT":"b","fRA":"3","sRT":"character","sRA":"e"})"),
    Sample<MiniWorldFootballReskin>(R"({"eMWFR":true,"sT":5000000002,"eT":5000000003})"),
    Sample<FloorIsLavaBqEventGcData>(R"({"eventId":"a"})"),
    Sample<FloorIsLavaBqEventMilestoneData>(
        R"({"scoreMultiplier":1,"accumulatedStore":2,"limitedEventProgressConfig":"c"})"),
    Sample<FloorIsLavaBqEventRunData>(R"({"runSeqNum":1,"runFinNum":"b"})"),
    Sample<FloorIsLavaBqEventVideoOffersData>(R"({"scoreProgressionConfig":"a"})"),
    Sample<DoublerRouletteEvent>(R"({"sT":5000000001,"eT":5000000002})"),
    Sample<PremiumRouletteEvent>(R"({"sT":5000000001,"eT":5000000002,"cs":[],"fS":true})"),
    Sample<RouletteCharacter>(R"({"p":5000000001,"id":"b","iU":"c"})"),
    Sample<RouletteProgressionBackendConfig>(R"({"s":1,"rIIs":[],"rs":[]})"),
    Sample<RouletteProgressionBackendConfigReward>(R"({"sI":1,"t":"b","v":"3","f":null})"),
    Sample<RouletteProgressionBackendConfigRewardIterationIncrease>(R"({"t":"a","a":2})"),
    Sample<RouletteProgressionImprovementConfig>(R"({"sRV":true,"oTR":null})"),
    Sample<RouletteProgressionImprovementFinalRewardConfig>(R"({"id":"a","lTR":[]})"),
    Sample<RouletteProgressionBqData>(R"({"activeDoublerRoulette":"a"})"),
    Sample<ObstacleArenaBackendConfig>(R"({"e":false,"sRs":[],"fRS":[],"fRF":null,"rNOR":5})"),
    Sample<ObstacleArenaStageRewardsBackendConfig>(R"({"s":1,"gRA":2,"rs":[]})"),
    Sample<ObstacleArenaRewardBackendConfig>(R"({"t":"a","v":"b","a":3,"w":4.1})"),
    Sample<ExtractionModeBackendConfig>(
        R"({"eid":"a","gP":null,"r":[[]],"pO":[4],"tC":"e","sT":5000000006,"eT":5000000007})"),
    Sample<ExtractionModeGamePlayConfig>(R"({"m":"a","lG":[]})"),
    Sample<ExtractionModeLevelGenerationConfig>(R"({"sid":1,"bn":2,"rn":3})"),
    Sample<ExtractionModeBackendReward>(R"({"t":"a","v":"b","amt":3,"p":4})"),
    Sample<VaultSettings>(R"({"p":1,"pVP":2,"sUP":3,"pPV":4,"pPM":5,"fV":600.01,"fVPU":700.01,"cT":800.01})"),
    Sample<VaultConfiguration>(R"({"tLT":0.75,"vO":2,"dC":3,"c":4})"),
    Sample<CharacterConfig>(R"({"mU":1,"uC":2,"dC":3,"c":4})"),
    Sample<YardConfig>(R"({"dT":1,"gBT":2,"sVB":3,"cBVB":4,"dC":5,"c":6})"),
    Sample<BuildingConfig>(R"({"mBRG":1.1,"mBRGD":2.1,"mBD":3.1,"mBRD":4.1})"),
    Sample<BuildAndUnlockPrice>(R"({"id":"a","a":2})"),
    Sample<BuilderBannerConfiguration>(R"({"yI":"a","iU":"b","aI":"c","imU":"d","cU":"e","aU":"f"})"),
    Sample<MiniStoresData>(R"({"dMSc":true,"dMSy":false,"dVIc":true,"dAlw":false})"),
    Sample<SpecialIapScreen>(
        R"({"id":"a","vU":5000000002,"bU":"c","bUr":"d","iN":true,"iId":"f","dIId":"g","pDL":"h"})"),
    Sample<IapShopBackendConfig>(R"({"tSOB":"a","cIO":[]})"),
    Sample<CharacterIapOffer>(R"({"id":"a","sh":true,"n":false,"s":true,"p":false})"),
    Sample<RentingConfig>(R"({"rIs":["1"],"rnbIs":["2"]})"),
    Sample<BrskCoupon>(R"({"pRs":[]})"),
    Sample<BrskCouponReward>(R"({"v":"a","a":2})"),
    Sample<TransportMetaCollectionBackendConfig>(R"({"tO":["1"],"tCs":[],"uMRC":3})"),
    Sample<TransportMetaCollectionTransportBackendConfig>(R"({"id":"a","pCT":"b","p":3,"vR":4})"),
    Sample<TransportMetaCollectionBqEventVideoOffersData>(R"({"videosNeeded":1,"videosLeft":2})"),
    Sample<HiddenCharacterBackendConfig>(R"({"sT":5000000001,"eT":5000000002,"hCA":["3"]})"),
    Sample<LegacyAds::ObsoleteInterstitialConfiguration>(R"({"ad":null,"ext":null})"),
    Sample<LegacyAds::Ad>(R"({"aC":null,"adDreamingOf":[],"adSAPromo":null,"updateBanner":[]})"),
    Sample<LegacyAds::AdConfiguration>(R"({"iTs":[1],"iPTs":[2],"fIPT":3,"fIPSS":4,"iSTs":[]})"),
    Sample<LegacyAds::InterstitialTransition>(R"({"f":"a","t":"b"})"),
    Sample<LegacyAds::Campaign>(
        R"({"adId":"a","actionUrl":"b","impUrl":"c","cU":"d","previewUrl":"e","impCount":6,"expirationTime":7,)"
        R"("appId":"h","firstPresentedToUserTime":5000000009,"impressions":10,"wasPresentedToUser":true,)"
        R"("sequence":12,"aHT":13,"t":"n","userWatchCount":15,"aUCS":"p","type":"q"})"),
    Sample<LegacyAds::Ext>(R"({"pUC":null,"ps":[]})"),
    Sample<LegacyAds::PopUpConfig>(R"({"sSWD":1,"sL":2,"sPL":["3"],"mSWD":4,"mPL":["5"]})"),
    Sample<LegacyAds::PopUp>(
        R"({"id":"a","fSSD":2,"fSSSC":3,"pSSD":4,"pLSSD":5,"sSSD":6,"sLSSD":7,"sTSIds":[],"dC":9,"fSC":10,)"
        R"("aUC":11,"lSSSC":12})"),
    Sample<LegacyAds::Transition>(R"({"f":"a","t":"b"})"),
    Sample<Enterprise::ObsoleteCommonBackendData>(R"({"iapuPacks":[],"ext":null})"),
    Sample<Enterprise::BeIapuPack>(R"({"id":"a","items":[],"clickUrl":"c"})"),
    Sample<Enterprise::BeGridIapPackItemReward>(R"({"name":"a","amount":2})"),
    Sample<Enterprise::ObsoleteCommonExt>(R"({"bIS":[],"sIts":[]})"),
    Sample<Enterprise::BeBonusItem>(R"({"id":"a","pRs":[],"cU":"c"})"),
    Sample<Enterprise::BeGridBonusItemReward>(R"({"v":"a","a":2})"),
    Sample<Enterprise::BeShopItem>(R"({"t":"a","id":"b","sId":"c","pRs":[],"rs":[],"iId":"f"})"),
    Sample<Enterprise::BeShopItemReward>(R"({"t":"a","v":"b","a":3,"c":false})"),
    Sample<Enterprise::RewardPack>(R"({"t":"a","v":"b","a":3})"),
    Sample<Enterprise::SocialPushData>(R"({"social":true})"),
    Sample<Enterprise::BaseVideoPlacementConfig>(R"({"dC":1,"c":2,"pUCa":3,"pUCo":4})"),
    // The item tables that the configuration names, each downloaded as a list of these.
    Sample<VaultLootEntry>(R"({"cu":"a","a":2,"p":3})"),
    Sample<WheelSliceEntry>(R"({"id":"a","a":2,"p":3.5,"tA":4,"r":"e","y":"f"})"),
    Sample<YardMultiplierEntry>(R"({"w":"a","cId":"b","m":2.5})"),
    Sample<LuckyCardPrize>(R"({"t":"a","v":"b","a":3})"),
    Sample<LuckyCardEntry>(R"({"w":1.5,"pRs":[{"t":"a","v":"b","a":3}]})"),
    Sample<YardStepEntry>(R"({"id":"a","w":2,"c":"c","p":4,"rVE":true,"pr":6})"),
    Sample<PowerLevelEntry>(R"({"c":"a","r":"b","a":3})"),
};

/// The records read from outside other than the configuration's, each from its defaults or a sample.
std::span<const WireSample> OutsideRecordSamples();

} // namespace Korvalen::Brisklane::Config
