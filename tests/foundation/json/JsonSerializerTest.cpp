#include "foundation/json/JsonSerializer.h"
#include "foundation/json/OutsideForms.h"

#include "engine/core/Error.h"

#include <gtest/gtest.h>

#include <map>

namespace Korvalen::Json {
namespace {

struct Fixture {
    std::int64_t Serial = 0;
    JSON_RECORD(Fixture);
};

struct Lamp : Fixture {
    virtual ~Lamp() = default;
    int Watts = 40;
    bool Lit = false;
    float Height = 0;
    Text Colour;
    List<int> Steps;
    std::map<std::string, double> Prices;
    std::shared_ptr<Lamp> Spare;
    JSON_RECORD(Lamp);
};

JSON_KEYS(Fixture) {
    keys.AddAs<Json::Signed>("s", &Fixture::Serial);
}

JSON_KEYS(Lamp) {
    keys.AddAs<Json::Signed>("w", &Lamp::Watts);
    keys.Add("l", &Lamp::Lit);
    keys.AddAs<Json::IfAbsent<0>::Finite>("h", &Lamp::Height);
    keys.Add("c", &Lamp::Colour);
    keys.AddAs<Json::Signed>("st", &Lamp::Steps);
    keys.AddAs<Json::Finite>("p", &Lamp::Prices);
    keys.Add("sp", &Lamp::Spare);
    keys.Inherit<Fixture>();
}

TEST(JsonSerializer, WritesEveryKeyWithTheBasesLast) {
    EXPECT_EQ(Serialize(Lamp()), R"({"w":40,"l":false,"h":0,"c":null,"st":null,"p":{},"sp":null,"s":0})");
}

TEST(JsonSerializer, RoundTripsExactly) {
    const std::string text = R"({"w":-2147483648,"l":true,"h":0.1,"c":"\"é\n\u0001","st":[],"p":{"a":0.1,"b":1e+100},)"
                             R"("sp":{"w":1,"l":false,"h":2,"c":"","st":[1,2],"p":{},"sp":null,"s":0},)"
                             R"("s":9007199254740993})";
    EXPECT_EQ(Serialize(Deserialize<Lamp>(text)), text);
}

TEST(JsonSerializer, SkipsUnknownKeysAndRefusesARepeatedOne) {
    const auto lamp = Deserialize<Lamp>(R"({"x":{"w":[{"w":1}],"w":2},"W":2,"\u0077":3,"st":[1],"s":7})");
    EXPECT_EQ(lamp.Watts, 40);
    EXPECT_EQ(lamp.Serial, 7);
    EXPECT_EQ(lamp.Steps, std::vector<int>{1});
    EXPECT_THROW(Deserialize<Lamp>(R"({"st":[1],"s":7,"st":[2]})"), Engine::FormatError);
}

TEST(JsonSerializer, NullIsNoRecord) {
    EXPECT_EQ(Deserialize<std::shared_ptr<Lamp>>("null"), nullptr);
    EXPECT_EQ(Serialize(std::shared_ptr<Lamp>()), "null");
}

TEST(JsonSerializer, AWrongKindOrBadSyntaxFailsTheWholeRead) {
    for (const char* text : {"", "[]", "{", "{} x", R"({"w":1 "l":true})", R"({"w":true})", R"({"w":null})",
                             R"({"w":5.0})", R"({"w":5e0})", R"({"w":2147483648})", R"({"w":"5"})", R"({"l":null})",
                             R"({"c":1})", R"({"st":{}})", R"({"sp":[]})", R"({"sp":{"s":9223372036854775808}})"}) {
        EXPECT_THROW(Deserialize<Lamp>(text), Engine::FormatError) << text;
    }
}

TEST(JsonSerializer, DepthIsBounded) {
    const auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_NO_THROW(Value::Parse(nested(Value::MaxDepth)));
    EXPECT_THROW(Value::Parse(nested(100'000)), Engine::FormatError);
    EXPECT_THROW(WithoutComments(nested(100'000)), Engine::FormatError);
}

TEST(JsonSerializer, CommentsAreStrippedButNotFromStrings) {
    EXPECT_EQ(WithoutComments("// top\n{\"u\": \"http://x\", /* n */ \"n\": 1.50}\n"), R"({"u":"http://x","n":1.50})");
}

// A parse with a bound keeps no more elements of any array, and counts the rest; what it passes over is checked all
// the same, its depth too. An object may be a record, whose members no bound counts: it keeps them all.
TEST(JsonSerializer, AParseWithABoundKeepsThatManyEntriesAndChecksTheRest) {
    const Value parsed =
        Value::Parse(R"({"a": [1, [2, 3, 4], {"x": 1, "y": 2, "z": 3}, 5], "b": 6, "c": {"d": 7, "e": 8, "f": 9}})", 2);
    ASSERT_EQ(parsed.Members().size(), 3u);
    EXPECT_EQ(parsed.Written(), 3u);
    EXPECT_EQ(parsed.Members()[2].Members().size(), 3u);
    const Value& list = parsed.Members()[0];
    ASSERT_EQ(list.Elements().size(), 2u);
    EXPECT_EQ(list.Written(), 4u);
    EXPECT_EQ(list.Elements()[1].Elements().size(), 2u);
    EXPECT_EQ(list.Elements()[1].Written(), 3u);
    EXPECT_EQ(parsed.Members()[1].AsInteger(0, 9), 6);
    EXPECT_EQ(Value::Parse("[1, 2, 3]").Elements().size(), 3u);

    const auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    const std::string broken[] = {"[1, 2, {]", R"({"a": 1, "b": 2, "c": })", "[0, 0, " + nested(Value::MaxDepth) + "]",
                                  R"({"a": 1, "b": 2, "c": )" + nested(Value::MaxDepth) + "}"};
    for (const std::string& text : broken) EXPECT_THROW(Value::Parse(text, 2), Engine::FormatError) << text;
    EXPECT_NO_THROW(Value::Parse("[0, 0, " + nested(Value::MaxDepth - 1) + "]", 2));
}

// A number past every double is JSON all the same: the parse keeps it as written, as a number, for its field to refuse
// alone, where the parser alone would refuse the whole document. What only looks like one stays as it was.
TEST(JsonSerializer, ANumberPastEveryDoubleIsKeptAsWrittenForItsFieldToRefuse) {
    const std::string digits = "-1" + std::string(400, '0') + ".5e+00400";
    const Value parsed = Value::Parse(fmt::format(R"([1e999, {}, "1e999", 7, 1E-999])", digits));
    ASSERT_EQ(parsed.Elements().size(), 5u);
    EXPECT_EQ(parsed.Elements()[0].AsScalarText(), "1e999");
    EXPECT_THROW(parsed.Elements()[0].AsDouble(), Engine::FormatError);
    EXPECT_THROW(parsed.Elements()[0].AsString(), Engine::FormatError) << "a number, not a text";
    EXPECT_EQ(parsed.Elements()[1].AsScalarText(), digits);
    EXPECT_EQ(parsed.Elements()[2].AsString(), "1e999");
    EXPECT_EQ(parsed.Elements()[3].AsInteger(0, 9), 7);
    EXPECT_EQ(WithoutComments("/* 1e999 */ {\"a\": [1e999, \"2e999\"]} // 3e999"), R"({"a":[1e999,"2e999"]})");
    // As a key, where a number is no JSON, it is refused as the parser would.
    for (const char* broken : {"[1e999", "[01e999]", "[1e999e9]", "[1.e999]", "[--1e999]", "[1e999 2]", "{9999E9999:1}",
                               "{-1e999:1}", "{\"a\": 1, 1e999 \n: 2}"})
        EXPECT_THROW(Value::Parse(broken), Engine::FormatError) << broken;
    EXPECT_THROW(WithoutComments("{1e999 /* a key */ : 1}"), Engine::FormatError);
    // A number as long as a stored value may be (600 KiB of digits) is read in one pass, as is one that is no JSON.
    const std::string manyDigits = std::string(600 * 1024, '7');
    EXPECT_EQ(Value::Parse("[" + manyDigits + "]").Elements()[0].AsScalarText(), manyDigits);
    EXPECT_THROW(Value::Parse("[" + manyDigits + "-]"), Engine::FormatError);
}

} // namespace
} // namespace Korvalen::Json
