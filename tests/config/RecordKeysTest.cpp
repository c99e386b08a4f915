#include "backend/config/GameWallConfiguration.h"
#include "backend/config/legacy/BaseVideoPlacementConfig.h"
#include "backend/config/legacy/ObsoleteCommonBackendData.h"
#include "backend/config/legacy/ObsoleteInterstitialConfiguration.h"
#include "backend/config/legacy/RewardPack.h"
#include "backend/coupons/Coupon.h"
#include "config/GameBackendConfiguration.h"
#include "data/shop/BrskCoupon.h"
#include "engine/core/ClassName.h"
#include "engine/core/Error.h"
#include "foundation/json/JsonSerializer.h"
#include "foundation/json/OutsideForms.h"
#include "foundation/util/OutsideValues.h"
#include "hubmap/core/HubMapConfiguration.h"
#include "platform/native/SocialPushData.h"
#include "promo/news/NewsManager.h"
#include "support/EngineTest.h"
#include "support/ReportLog.h"

#include <fmt/format.h>

#include <regex>
#include <source_location>

#include <gtest/gtest.h>

namespace Korvalen::Brisklane::Config {
namespace {

namespace LegacyAds = Enterprise::ObsoleteCommon::Ads;

struct WireSample {
    std::string Text;
    std::string (*Rewrite)(const std::string&);
    std::string Record;
    /// Where the sample is written.
    int Line = 0;
};

template <class Record>
WireSample Sample(std::string text, const std::source_location& at = std::source_location::current()) {
    return {std::move(text), [](const std::string& json) { return Json::Serialize(Json::Deserialize<Record>(json)); },
            Engine::ClassName(typeid(Record)), static_cast<int>(at.line())};
}

// A failure names the sample to look at: a key that changed on purpose is written into it, in this file.
std::string Mismatch(const WireSample& sample) {
    return fmt::format("{}'s keys no longer write its sample at {}:{}: a server and stored hashes depend on them, so "
                       "change a key only on purpose, and then write what it writes here in its sample",
                       sample.Record, __FILE__, sample.Line);
}

// What the record's keys write of TEXT; a text that the record refuses fails there, naming the record and the text,
// where the refusal alone would name neither.
std::string Rewritten(const WireSample& sample, const std::string& text) {
    try {
        return sample.Rewrite(text);
    } catch (const Engine::Error& error) {
        ADD_FAILURE_AT(__FILE__, sample.Line)
            << sample.Record << " refuses " << text << ", its sample at " << __FILE__ << ":" << sample.Line << " ("
            << error.what()
            << "): a record that must send an amount gives it in its empty form too, which `sent` lists "
               "beside the record's name, as LiveOpsCascadeOffer's {\"cSDI\":0}";
        return {};
    }
}

// The backend speaks these keys, and hashes of the written text are stored: neither names nor order may change.
const WireSample WireSamples[] = {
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
        R"({"sT":5000000001,"eT":5000000002,"t":"c","dUST":"d","dUET":"e","dID":6,"pLE":true,"tEOC":null,)"
        R"("rWTEC":null})"),
    Sample<TokenEventOverrideConfiguration>(R"({"tID":"a","sP":0.25,"d":[],"dV":"d"})"),
    Sample<TokenEventDealConfiguration>(R"({"n":"a","pA":2,"pC":"c","t":"vault.premium_vault","eM":true,"r":null})"),
    Sample<TokenEventRewardDataConfiguration>(R"({"t":"a","v":"b","a":3})"),
    Sample<ReskinnableWorldTokenEventConfiguration>(R"({"nOTpJ":1,"nOTpRB":2,"nOTpBI":3})"),
    Sample<TokenEventColorPairConfiguration>(R"({"fC":"a","bC":"b"})"),
    Sample<TokenEventLocalizedHeaderUrl>(R"({"k":"a","u":"b"})"),
    Sample<LiveOpsCascadeOffer>(R"({"t":"a","dID":2,"cSDI":3,"d":[],"sT":5000000005,"eT":5000000006})"),
    Sample<LiveOpsCascadeOfferDeal>(R"({"vR":1,"dR":2,"r":[]})"),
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
    Sample<FloorIsLavaMilestoneConfiguration>(R"({"tRTU":1,"fRT":"b","fRA":"c","sRT":"d","sRA":"e"})"),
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
    Sample<RouletteProgressionBackendConfigReward>(R"({"sI":1,"t":"b","v":"c","f":null})"),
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
};

TEST(RecordKeys, EveryRecordWritesBackWhatItRead) {
    for (const WireSample& sample : WireSamples)
        EXPECT_EQ(Rewritten(sample, sample.Text), sample.Text) << Mismatch(sample);
}

// Records of the other documents from outside: the hub's, the game wall's, a coupon's answer, the news button's.
const WireSample OtherDocumentsSamples[] = {
    Sample<Enterprise::HubMapConfiguration>(R"({"showAdLabel":true,"hubConfig":[]})"),
    Sample<Enterprise::HubEntryPointConfig>(R"({"url":"a","actionUrl":"b","imptrackers":["c"],"clicktrackers":["d"],)"
                                            R"("plotId":5,"zoomIn":true,"appId":"g","appTitle":"h"})"),
    Sample<Enterprise::EmbeddedAdConfiguration>(
        R"({"actionType":"a","actionUrl":"b","imptrackers":["c"],"clicktrackers":["d"],"url":"e"})"),
    Sample<Enterprise::EmbeddedPromotionConfiguration>(R"({"showCloseButtonAfter":1,"embeddedAdConfig":null})"),
    Sample<Enterprise::GameWallAd>(R"({"aId":"a","icU":"b","n":"c"})"),
    Sample<Enterprise::GameWallLayoutItem>(R"({"id":"a","i":2})"),
    Sample<Enterprise::GameWallLayoutUnit>(R"({"uT":"a","pP":["b"],"mPs":3,"is":[]})"),
    Sample<Enterprise::Coupon>(R"({"responseCode":1,"pRs":[]})"),
    Sample<Enterprise::ManualNewsData>(R"({"img":"a"})"),
};

/// Every sample of a record that a document from outside holds.
std::vector<const WireSample*> OutsideSamples() {
    std::vector<const WireSample*> samples;
    for (const WireSample& sample : WireSamples) samples.push_back(&sample);
    for (const WireSample& sample : OtherDocumentsSamples) samples.push_back(&sample);
    return samples;
}

TEST(RecordKeys, EveryRecordOfTheOtherDocumentsWritesBackWhatItRead) {
    for (const WireSample& sample : OtherDocumentsSamples)
        EXPECT_EQ(Rewritten(sample, sample.Text), sample.Text) << Mismatch(sample);
}

/// Reads each sample as a document from outside reads it, and keeps what the reading reports.
class OutsideRecordKeys : public EngineTest {
protected:
    /// What the record's keys write of `text` read from outside; none where the reading refuses the record whole.
    std::optional<std::string> ReadOutside(const WireSample& sample, const std::string& text) {
        try {
            const Json::OutsideDocument outside("The sample");
            return sample.Rewrite(text);
        } catch (const Engine::FormatError& refused) {
            return std::nullopt;
        }
    }

    /// Each text value of the sample's own, a list's element among them, as its place in the sample and its length
    /// with its quotes.
    static std::vector<std::pair<std::size_t, std::size_t>> TextsOf(const std::string& text) {
        std::vector<std::pair<std::size_t, std::size_t>> texts;
        const std::regex quoted(R"("[^"]*")");
        for (auto at = std::sregex_iterator(text.begin(), text.end(), quoted); at != std::sregex_iterator(); ++at) {
            const std::size_t end = static_cast<std::size_t>(at->position() + at->length());
            const bool isKey = end < text.size() && text[end] == ':';
            if (!isKey) texts.emplace_back(at->position(), at->length());
        }
        return texts;
    }

    ReportLog Log;
};

// A text that a record from outside holds is stored, sent and drawn: past its bound of sense it is refused and reported
// at the door, whichever record and field holds it, and the record's other fields keep their values.
TEST_F(OutsideRecordKeys, NoRecordKeepsATextPastItsBound) {
    const std::string huge = "\"" + std::string(600 * 1024, 'w') + "\"";
    int swept = 0;
    for (const WireSample* each : OutsideSamples()) {
        const WireSample& sample = *each;
        for (const auto& [at, length] : TextsOf(sample.Text)) {
            const std::string text = std::string(sample.Text).replace(at, length, huge);
            SCOPED_TRACE(fmt::format("{} with {}", sample.Record, sample.Text.substr(0, at + length)));
            Log.Messages.clear();
            const std::optional<std::string> kept = ReadOutside(sample, text);
            ++swept;
            EXPECT_LT(kept.value_or("").size(), sample.Text.size() + Enterprise::Outside::MostBytesOfAText)
                << "the text is kept";
            EXPECT_FALSE(Log.Messages.empty()) << "refused without a word";
            for (const std::string& message : Log.Messages) EXPECT_LT(message.size(), 1000u) << "a report of the text";
        }
    }
    EXPECT_GT(swept, 100) << "the texts of the samples are not all found";
    // A text within the bound is kept as it came.
    const WireSample ride =
        Sample<TransportMetaCollectionTransportBackendConfig>(R"({"id":"a","pCT":"b","p":3,"vR":4})");
    const std::string longest(Enterprise::Outside::MostBytesOfAText, 'w');
    const std::string within = fmt::format(R"({{"id":"a","pCT":"{}","p":3,"vR":4}})", longest);
    EXPECT_EQ(ReadOutside(ride, within), within);
}

/// Each list value of the sample's own fields, as its place in the sample and its length with its brackets.
std::vector<std::pair<std::size_t, std::size_t>> ListsOf(const std::string& text) {
    std::vector<std::pair<std::size_t, std::size_t>> lists;
    for (std::size_t at = text.find(":["); at != std::string::npos; at = text.find(":[", at + 1)) {
        int depth = 0;
        std::size_t end = at + 1;
        for (; end < text.size(); ++end) {
            depth += text[end] == '[' ? 1 : text[end] == ']' ? -1 : 0;
            if (depth == 0) break;
        }
        lists.emplace_back(at + 1, end - at);
    }
    return lists;
}

// A list of a record from outside is read entry by entry: a hole in it (null), or an element of no form that the list
// holds, makes no entry that nobody sent. It is passed over and reported, or the list that cannot lose an element
// alone is refused whole and reported; the record's other fields keep their values, and a list of none or null is
// taken as none.
TEST_F(OutsideRecordKeys, AHoleOrAStrangerInAListMakesNoEntry) {
    int swept = 0;
    for (const WireSample* each : OutsideSamples()) {
        const WireSample& sample = *each;
        for (const auto& [at, length] : ListsOf(sample.Text)) {
            const std::string list = sample.Text.substr(at, length);
            const std::string key = sample.Text.substr(0, at);
            // The record as its list refused whole leaves it: as it reads without the key.
            std::string without =
                std::regex_replace(key, std::regex(R"(,?"[^"]*":$)"), "") + sample.Text.substr(at + length);
            if (without.starts_with("{,")) without.erase(1, 1);
            const std::optional<std::string> refusedWhole = ReadOutside(sample, without);
            const std::string inner = list.substr(1, list.size() - 2);
            for (const char* stranger : {"null", "true"}) {
                const std::string with = fmt::format("{}[{}{}{}]{}", key, inner, inner.empty() ? "" : ",", stranger,
                                                     sample.Text.substr(at + length));
                SCOPED_TRACE(fmt::format("{} with {}", sample.Record, with));
                Log.Messages.clear();
                const std::optional<std::string> read = ReadOutside(sample, with);
                ++swept;
                // A list of lists reads null as an empty one, as a list of its own does.
                const bool ofLists = inner.starts_with('[') && std::string_view(stranger) == "null";
                const std::string asEmpty = fmt::format("{}[{},[]]{}", key, inner, sample.Text.substr(at + length));
                if (ofLists && read == asEmpty) continue;
                EXPECT_TRUE(read == sample.Text || read == refusedWhole)
                    << "read as " << read.value_or("nothing") << ", where passed over it reads " << sample.Text
                    << " and refused whole " << refusedWhole.value_or("nothing");
                EXPECT_FALSE(Log.Messages.empty()) << "refused without a word";
            }
            for (const char* none : {"[]", "null"}) {
                const std::string with = key + none + sample.Text.substr(at + length);
                SCOPED_TRACE(fmt::format("{} with {}", sample.Record, with));
                const std::optional<std::string> read = ReadOutside(sample, with);
                EXPECT_TRUE(read) << "the record is refused";
                if (read) EXPECT_EQ(Rewritten(sample, *read), *read) << "it reads back as written";
            }
        }
    }
    EXPECT_GT(swept, 100) << "the lists of the samples are not all found";
}

TEST(RecordKeys, AnEmptyObjectGivesTheDefaults) {
    // Of a record that must send its amounts, only those are sent.
    const std::pair<const char*, const char*> sent[] = {{"LiveOpsCascadeOffer", R"({"cSDI":0})"},
                                                        {"LiveOpsFloorIsLavaBackendConfig", R"({"aFAC":0,"fCD":2})"}};
    const WireSample defaults[] = {
        Sample<TokenEventDealConfiguration>(R"({"n":null,"pA":null,"pC":null,"t":null,"eM":null,"r":null})"),
        Sample<TokenLiveOpsEvent>(
            R"({"sT":0,"eT":0,"t":null,"dUST":null,"dUET":null,"dID":0,"pLE":false,"tEOC":null,"rWTEC":null})"),
        Sample<LiveOpsCascadeOffer>(R"({"t":null,"dID":0,"cSDI":0,"d":null,"sT":0,"eT":0})"),
        Sample<CascadeOfferBqEventCustomData>(R"({"cascadeOfferEventId":null,"videosNeeded":0,"videosLeft":0})"),
        Sample<MiniWorldFootballReskin>(R"({"eMWFR":false,"sT":0,"eT":0})"),
        Sample<LiveOpsFloorIsLavaBackendConfig>(R"({"id":null,"dID":0,"iAPID":null,"aFAC":0,"sSXI":false,"fCD":2,)"
                                                R"("fLMC":null,"t":null,"rNOR":6,"sT":0,"eT":0})"),
        Sample<PremiumRouletteEvent>(R"({"sT":0,"eT":0,"cs":null,"fS":false})"),
        Sample<ObstacleArenaBackendConfig>(R"({"e":true,"sRs":null,"fRS":null,"fRF":null,"rNOR":2})"),
        Sample<ExtractionModeLevelGenerationConfig>(R"({"sid":0,"bn":0,"rn":0})"),
        Sample<SaveMeBackendConfig>(R"({"sMSC":null,"cRLT":false,"sMT":0,"dSMD":true,"nOSMBT":null,"bC":null})"),
        Sample<Enterprise::BeShopItemReward>(R"({"t":null,"v":null,"a":1,"c":true})"),
        Sample<Enterprise::BaseVideoPlacementConfig>(R"({"dC":0,"c":0,"pUCa":9999,"pUCo":0})"),
    };
    for (const WireSample& sample : defaults) {
        const auto own =
            std::ranges::find_if(sent, [&](const auto& each) { return sample.Record.ends_with(each.first); });
        EXPECT_EQ(Rewritten(sample, own == std::end(sent) ? "{}" : own->second), sample.Text) << Mismatch(sample);
    }
}

TEST(RecordKeys, NestedAndTypedValuesKeepTheirText) {
    const WireSample samples[] = {
        Sample<TokenEventRewardDataConfiguration>(R"({"t":"CURRENCY","v":"bar-gold","a":100})"),
        Sample<DiggingEventLevelConfiguration>(R"({"w":2,"h":3,"d":[["F","F"],["F","G"],["R","F"]]})"),
        Sample<FloorIsLavaBqEventRunData>(R"({"runSeqNum":3,"runFinNum":"2"})"),
        Sample<RouletteProgressionBqData>(R"({"activeDoublerRoulette":"TRUE"})"),
        Sample<RouletteProgressionBackendConfigReward>(
            R"({"sI":4,"t":"character","v":"pip","f":{"sI":0,"t":"bar-gold","v":"150","f":null}})"),
    };
    for (const WireSample& sample : samples) EXPECT_EQ(Rewritten(sample, sample.Text), sample.Text) << Mismatch(sample);
}

TEST(RecordKeys, TheRootSkipsTheFrameworksMembersButNotAWrongKindOfItsOwn) {
    const auto root = Json::Deserialize<GameBackendConfiguration>(
        R"({"pc":5,"ext":{"sIts":[{}],"uGRs":true},"ckv":{"sWFC":{"candyworld":0.25},"loe":{"dEC":[{"eT":9}]}}})");
    EXPECT_TRUE(root.Ext->UploadGhostRuns);
    EXPECT_EQ(root.Ext->GameConfig, nullptr);
    EXPECT_EQ(root.ConfigKv->NewLiveOpsEvents->DiggingEvent->at(0).EndTime, 9);
    EXPECT_EQ(root.ConfigKv->SpecialWorldFrequencyConfig->Probabilities().at(2),
              (std::pair<std::string, float>("candyworld", 0.25f)));

    EXPECT_ANY_THROW(Json::Deserialize<GameBackendConfiguration>(R"({"uH":"me","ext":{"gE":{"aE":1}}})"));
}

} // namespace
} // namespace Korvalen::Brisklane::Config
