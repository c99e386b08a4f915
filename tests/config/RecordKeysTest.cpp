#include "support/RecordSamples.h"

#include "engine/core/Error.h"

#include <fmt/format.h>

#include <source_location>

#include <gtest/gtest.h>

namespace Korvalen::Brisklane::Config {
namespace {

// A failure names the sample to look at: a key that changed on purpose is written into it, where it is.
std::string Mismatch(const WireSample& sample) {
    return fmt::format("{}'s keys no longer write its sample at {}:{}: a server and stored hashes depend on them, so "
                       "change a key only on purpose, and then write what it writes here in its sample",
                       sample.Record, sample.File, sample.Line);
}

// What the record's keys write of TEXT; a text that the record refuses fails there, naming the record and the text,
// where the refusal alone would name neither.
std::string Rewritten(const WireSample& sample, const std::string& text) {
    try {
        return sample.Rewrite(text);
    } catch (const Engine::Error& error) {
        ADD_FAILURE_AT(sample.File, sample.Line)
            << sample.Record << " refuses " << text << ", its sample at " << sample.File << ":" << sample.Line << " ("
            << error.what()
            << "): a record that must send an amount gives it in its empty form too, which `sent` lists "
               "beside the record's name, as LiveOpsCascadeOffer's {\"cSDI\":0}";
        return {};
    }
}

TEST(RecordKeys, EveryRecordWritesBackWhatItRead) {
    for (const WireSample& sample : WireSamples)
        EXPECT_EQ(Rewritten(sample, sample.Text), sample.Text) << Mismatch(sample);
}

TEST(RecordKeys, AnEmptyObjectGivesTheDefaults) {
    // Of a record that must send its amounts, only those are sent.
    const std::pair<const char*, const char*> sent[] = {
        {"TokenLiveOpsEvent", R"({"dID":1})"},
        {"LiveOpsCascadeOffer", R"({"cSDI":0,"dID":1})"},
        {"LiveOpsFloorIsLavaBackendConfig", R"({"aFAC":0,"fCD":2,"dID":1})"}};
    const WireSample defaults[] = {
        Sample<TokenEventDealConfiguration>(R"({"n":null,"pA":null,"pC":null,"t":null,"eM":null,"r":null})"),
        Sample<TokenLiveOpsEvent>(
            R"({"sT":0,"eT":0,"t":null,"dUST":null,"dUET":null,"dID":1,"pLE":false,"tEOC":null,"rWTEC":null})"),
        Sample<LiveOpsCascadeOffer>(R"({"t":null,"dID":1,"cSDI":0,"d":null,"sT":0,"eT":0})"),
        Sample<CascadeOfferBqEventCustomData>(R"({"cascadeOfferEventId":null,"videosNeeded":0,"videosLeft":0})"),
        Sample<MiniWorldFootballReskin>(R"({"eMWFR":false,"sT":0,"eT":0})"),
        Sample<LiveOpsFloorIsLavaBackendConfig>(R"({"id":null,"dID":1,"iAPID":null,"aFAC":0,"sSXI":false,"fCD":2,)"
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
        R"({"pc":5,"ext":{"sIts":[{}],"uGRs":true},"ckv":{"sWFC":{"candyworld":0.25},"loe":{"dEC":[{"eT":9,"dID":1}]}}})");
    EXPECT_TRUE(root.Ext->UploadGhostRuns);
    EXPECT_EQ(root.Ext->GameConfig, nullptr);
    EXPECT_EQ(root.ConfigKv->NewLiveOpsEvents->DiggingEvent->at(0).EndTime, 9);
    EXPECT_EQ(root.ConfigKv->SpecialWorldFrequencyConfig->Probabilities().at(2),
              (std::pair<std::string, float>("candyworld", 0.25f)));

    EXPECT_ANY_THROW(Json::Deserialize<GameBackendConfiguration>(R"({"uH":"me","ext":{"gE":{"aE":1}}})"));
}

} // namespace
} // namespace Korvalen::Brisklane::Config
