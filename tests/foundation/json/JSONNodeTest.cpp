/*
 * Checks the JSON tree that writes its scalars as quoted strings. Text is parsed and compared with
 * what ToString() gives back, or nodes are read through their As methods. The tests in between
 * change a tree and look at which writes reach the document, when a missing member becomes real
 * and where a new one is placed. A value that is no number reads as zero, and the log shows
 * whether that was reported.
 */
#include "foundation/json/JSONNode.h"
#include "engine/core/time/DateTime.h"
#include "support/EngineTest.h"
#include "support/ReportLog.h"

namespace Korvalen {
namespace {

using JSONNodeTest = EngineTest;

TEST_F(JSONNodeTest, ReadsForeignTextAndWritesItsOwnDialect) {
    // Text read on the left, text written on the right: numbers, booleans and null come back
    // quoted, an empty string member is dropped, and a bare 12 is written as nothing.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"a":"1","b":["x","y"],"c":{}})", R"({"a":"1", "b":[ "x", "y" ], "c":{}})"},
        {R"({"n": 12, "t": true, "z": null})", R"({"n":"12", "t":"true", "z":"null"})"},
        {R"({"empty":""})", "{}"},
        {R"({" a":"1"," b":"2"})", R"({" a":"1", "b":"2"})"},
        {R"(["q\"\\\n", "\u00e9\ud83d\ude00"])", R"([ "q\"\\\n", "é😀" ])"},
        {"[]", "[  ]"},
        {"12", ""},
    };
    for (const auto& [text, written] : cases) EXPECT_EQ(JSON::Parse(text).ToString(), written) << text;
}

TEST_F(JSONNodeTest, RefusesBrokenAndHostileText) {
    for (const std::string& text : {std::string("}"), std::string(R"({"a:1})"), std::string(R"(["\u12"])"),
                                    std::string(R"(["\)"), std::string(100'000, '['), std::string(R"({"open":[1,2)"),
                                    std::string(R"({"a":{"b":"1"})"), std::string("[")}) {
        EXPECT_THROW(JSON::Parse(text), Engine::FormatError) << text.substr(0, 20);
    }
}

TEST_F(JSONNodeTest, MissingMembersBecomeRealAtTheirFirstWrite) {
    JSONClass root;
    EXPECT_TRUE(root["x"] == nullptr);
    EXPECT_EQ(root["x"].Text(), std::nullopt);
    // Reading the missing x as a number makes it real, which is why "x":"0" heads the text below.
    // The null set at "nothing" does not appear there.
    EXPECT_EQ(root["x"].AsInt(), 0);
    root["a"]["b"].SetAsInt(3);
    root["a"]["c"] = true;
    root["list"].Add("item");
    root["nothing"] = nullptr;
    EXPECT_EQ(root.ToString(), R"({"x":"0", "a":{"b":"3", "c":"true"}, "list":[ "item" ]})");

    JSONNode placeholder = root["once"];
    placeholder.SetAsInt(1);
    EXPECT_THROW(placeholder.SetAsInt(2), Engine::InvalidOperationError);
}

TEST_F(JSONNodeTest, AssigningAVariableDoesNotChangeTheDocument) {
    const JSONNode root = JSON::Parse(R"({"a":1,"b":2})");
    JSONNode node = root["a"];
    // Assigning to a named node binds it anew and leaves the document alone, so "a" is still 1.
    // Assigning to the temporary that root["a"] returns writes into the document, so "a" is then
    // 2.
    node = root["b"];
    EXPECT_EQ(root["a"].AsInt(), 1);

    root["a"] = root["b"];
    EXPECT_EQ(root["a"].AsInt(), 2);
}

TEST_F(JSONNodeTest, ANewMemberFillsTheLatestGap) {
    JSONNode root = JSON::Parse(R"({"a":1,"b":2,"c":3})");
    // Indices skip the gap that the removal leaves, so c is found at 1. The new d takes the old
    // place of a and is written first, while b is overwritten where it stands.
    EXPECT_EQ(root.Remove(0).Key(), "a");
    EXPECT_EQ(root[1].Key(), "c");
    root["d"] = 4;
    root["b"] = 5;
    EXPECT_EQ(root.ToString(), R"({"d":"4", "b":"5", "c":"3"})");
}

TEST_F(JSONNodeTest, NumbersAndDatesRoundTrip) {
    EXPECT_EQ(JSONData(1.5f).Value(), "1.5");
    EXPECT_EQ(JSONData(0.1).Value(), "0.1");
    EXPECT_EQ(JSONData(1e20).Value(), "1E+20");
    EXPECT_EQ(JSONData(1e-5f).Value(), "1E-05");
    EXPECT_EQ(JSONData(16777215.0f).Value(), "16777215");
    EXPECT_EQ(JSONData("99999999999").AsInt(), 0);

    const DateTime date(2031, 5, 17, 8, 30, 0, DateTimeKind::Utc);
    JSONClass root;
    root["when"].SetAsDateTime(date);
    const DateTime read = JSON::Parse(root.ToString())["when"].AsDateTime();
    EXPECT_EQ(read, date);
    EXPECT_EQ(read.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(JSONData("soon").AsDateTime(), DateTime::MinValue());
    EXPECT_EQ(JSONData(INT64_MAX).AsDateTime(), DateTime::MinValue());
}

TEST_F(JSONNodeTest, AValueThatIsNoNumberReadsAsZeroAndIsReported) {
    ReportLog log;
    const JSONNode tree = JSON::Parse(R"({"n":"12", "bad":"12abc", "big":"2147483648", "huge":"9223372036854775808",
                                          "list":["1"], "record":{"a":"1"}, "nan":"NaN", "yes":"true", "half":"0.5"})");
    // key, AsInt, AsLong, reports of the two
    const std::tuple<const char*, int32_t, int64_t, std::size_t> cases[] = {
        {"n", 12, 12, 0},  {"missing", 0, 0, 0}, {"bad", 0, 0, 2}, {"big", 0, 2147483648, 1}, {"huge", 0, 0, 2},
        {"list", 0, 0, 2}, {"record", 0, 0, 2},  {"nan", 0, 0, 2}, {"yes", 0, 0, 2},          {"half", 0, 0, 2},
    };
    // The last column counts both reads together: "big" is one past the 32-bit range, so AsInt
    // reports and AsLong does not, while "bad" fails in both and gives 2. A missing key is zero
    // without a report.
    for (const auto& [key, asInt, asLong, reports] : cases) {
        log.Messages.clear();
        EXPECT_EQ(tree[key].AsInt(), asInt) << key;
        EXPECT_EQ(tree[key].AsLong(), asLong) << key;
        EXPECT_EQ(log.Messages.size(), reports) << key;
        if (reports) EXPECT_THAT(log.Messages[0], testing::HasSubstr(fmt::format("\"{}\"", key)));
    }
    log.Messages.clear();
    EXPECT_EQ(tree["half"].AsFloat(), 0.5f);
    EXPECT_TRUE(tree["yes"].AsBool());
    EXPECT_EQ(tree["nan"].AsDouble(), 0);
    EXPECT_FALSE(tree["n"].AsBool());
    EXPECT_EQ(log.Messages.size(), 2);
}

} // namespace
} // namespace Korvalen
