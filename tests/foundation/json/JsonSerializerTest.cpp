#include "foundation/json/JsonSerializer.h"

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
    keys.Add("s", &Fixture::Serial);
}

JSON_KEYS(Lamp) {
    keys.Add("w", &Lamp::Watts);
    keys.Add("l", &Lamp::Lit);
    keys.Add("h", &Lamp::Height);
    keys.Add("c", &Lamp::Colour);
    keys.Add("st", &Lamp::Steps);
    keys.Add("p", &Lamp::Prices);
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

} // namespace
} // namespace Korvalen::Json
