#include "support/RecordSamples.h"

#include "backend/config/GameWallConfiguration.h"
#include "backend/coupons/Coupon.h"
#include "engine/core/Error.h"
#include "foundation/util/OutsideValues.h"
#include "hubmap/core/HubMapConfiguration.h"
#include "promo/news/NewsManager.h"
#include "support/EngineTest.h"
#include "support/ReportLog.h"

#include <fmt/format.h>

#include <regex>
#include <set>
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
    for (const WireSample& sample : OutsideRecordSamples()) samples.push_back(&sample);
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

    /// Whether the text at `at` in the sample is the value of one of its record's own fields that its form says keeps
    /// a whole document (not of a record within it).
    static bool KeepsAWholeDocument(const WireSample& sample, std::size_t at) {
        int depth = 0;
        for (std::size_t i = 0; i < at; ++i) {
            if (sample.Text[i] == '"')
                i = sample.Text.find('"', i + 1);
            else if (sample.Text[i] == '{' || sample.Text[i] == '[')
                ++depth;
            else if (sample.Text[i] == '}' || sample.Text[i] == ']')
                --depth;
        }
        if (depth != 1 || at < 2 || sample.Text[at - 1] != ':') return false;
        const std::size_t opens = sample.Text.rfind('"', sample.Text.rfind('"', at - 2) - 1);
        const std::string key = sample.Text.substr(opens + 1, at - opens - 3);
        return std::ranges::any_of(sample.Keys(), [&](const Json::KeyTableBase::Key& each) {
            return each.Name == key && each.Holds.WholeDocument;
        });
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
            // A field that keeps a whole document weighs what the document may, and keeps the text whole.
            if (KeepsAWholeDocument(sample, at)) {
                EXPECT_EQ(kept, text) << "the document is not kept whole";
                EXPECT_EQ(Log.Messages, std::vector<std::string>()) << "a document is refused";
                continue;
            }
            EXPECT_LT(kept.value_or("").size(), sample.Text.size() + Enterprise::Outside::MostBytesOfAText)
                << "the text is kept";
            EXPECT_FALSE(Log.Messages.empty()) << "refused without a word";
            // A report quotes at most a kilobyte of the entry and of its reason, beside its own words.
            for (const std::string& message : Log.Messages) EXPECT_LT(message.size(), 2400u) << "a report of the text";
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

/// The lists whose form leaves a null out without a word (`Json::SkippingNulls`), as the pop-ups' configuration has
/// long been read: a null there is no entry, but no refusal either.
const std::set<std::string> NullsLeftOutUnsaid = {
    "PopUpBEConfig.sTSIds",
    "PopUpBEConfig.pSTSIds",
    "MasterPopUpBEConfig.tSGs",
    "MasterPopupManagerBackendConfiguration.stateGroups",
    "MasterPopupConfiguration.allowedTransitions",
    "MasterPopupConfiguration.prohibitedTransitions",
};

/// The lists whose elements stand for the entries of a catalogue by their places (an older save's levels of each
/// character): an element of no form keeps its place as an empty one, reported, so that those after it keep theirs.
const std::set<std::string> PlacesKeptEmpty = {"OlderCustomizationGroup.uLs"};

/// A record's name without its namespaces.
std::string ShortName(const std::string& record) {
    const std::size_t named = record.rfind("::");
    return named == std::string::npos ? record : record.substr(named + 2);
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
                // The list's key, which ends the text before it: ..."key":
                const std::size_t opens = key.rfind('"', key.size() - 3);
                const std::string field =
                    fmt::format("{}.{}", ShortName(sample.Record), key.substr(opens + 1, key.size() - opens - 3));
                // A list of lists reads null as an empty one, as a list of its own does.
                const bool ofLists = inner.starts_with('[') && std::string_view(stranger) == "null";
                const std::string asEmpty = fmt::format("{}[{},[]]{}", key, inner, sample.Text.substr(at + length));
                if (ofLists && read == asEmpty) continue;
                const bool placeKept = PlacesKeptEmpty.contains(field) && read == asEmpty;
                EXPECT_TRUE(read == sample.Text || read == refusedWhole || placeKept)
                    << "read as " << read.value_or("nothing") << ", where passed over it reads " << sample.Text
                    << " and refused whole " << refusedWhole.value_or("nothing");
                if (std::string_view(stranger) == "null" && NullsLeftOutUnsaid.contains(field) && read == sample.Text)
                    continue;
                EXPECT_FALSE(Log.Messages.empty()) << "refused without a word";
            }
            for (const char* none : {"[]", "null"}) {
                const std::string with = key + none + sample.Text.substr(at + length);
                SCOPED_TRACE(fmt::format("{} with {}", sample.Record, with));
                std::optional<std::string> read;
                std::string refusal;
                try {
                    const Json::OutsideDocument outside("The sample");
                    read = sample.Rewrite(with);
                } catch (const Engine::FormatError& refused) {
                    refusal = refused.what();
                }
                // Only a record that states that its user needs the list's entries refuses it empty, and says so.
                EXPECT_TRUE(read || refusal.find("the record lacks") != std::string::npos) << refusal;
                if (read) EXPECT_EQ(Rewritten(sample, *read), *read) << "it reads back as written";
            }
        }
    }
    EXPECT_GT(swept, 100) << "the lists of the samples are not all found";
}

TEST(RecordKeys, AnEmptyObjectGivesTheDefaults) {
    // Of a record that must send its amounts, only those are sent.
    const std::pair<const char*, const char*> sent[] = {
        {"LiveOpsCascadeOffer", R"({"cSDI":0,"dID":1})"},
        {"LiveOpsFloorIsLavaBackendConfig", R"({"aFAC":0,"fCD":2,"dID":1})"}};
    const WireSample defaults[] = {
        Sample<TokenEventDealConfiguration>(R"({"n":null,"pA":null,"pC":null,"t":null,"eM":null,"r":null})"),
        Sample<TokenLiveOpsEvent>(
            R"({"sT":0,"eT":0,"t":null,"dUST":null,"dUET":null,"dID":null,"pLE":false,"tEOC":null,"rWTEC":null})"),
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
