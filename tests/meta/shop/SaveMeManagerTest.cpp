/*
 * Reads the save-me's section from JSON and checks the steps, the timer and the boosters switch
 * that SaveMeManager makes of it. Each test goes through a fixture helper, which sets up the
 * game's own rules, hands them to a fresh manager and returns the parsed config. Those rules hold
 * a timer of 5 and a single step of price 7, so a 5 or a 7 in a result means that the default
 * stood. Tests of refused values also count the messages in a ReportLog.
 */
#include "meta/shop/SaveMeManager.h"

#include "config/records/shop/SaveMeRecords.h"
#include "foundation/json/OutsideForms.h"
#include "support/EngineTest.h"
#include "support/ReportLog.h"

namespace Korvalen::Brisklane {
namespace {

class SaveMeManagerTest : public EngineTest {
protected:
    SaveMeConfig Parse(const std::string& json) {
        GlobalSaveMeConfig rules;
        rules.DefaultTimerDuration = 5;
        rules.DefaultOptions = {{.SaveMePrice = 7}};
        // The booster cases cross these two limits: one name where 2 are needed, and a "w" of 0
        // where the least is 1.
        rules.TotalMultipleBoostersCombination = 2;
        rules.MinSingleBoostersFrequency = 1;
        SaveMeManager manager;
        manager.GlobalConfig = &rules;
        return manager.Parse(Json::Deserialize<Config::SaveMeBackendConfig>(json));
    }
    /// The section as a document from outside is read: a value that it refuses is reported, and leaves its default.
    SaveMeConfig ParseOutside(const std::string& json) {
        return ParseSection(Json::ReadOutside<Config::SaveMeBackendConfig>(json, "The save-me's section"));
    }
    // Sets no booster limits, unlike Parse, so it suits only sections without "bC".
    SaveMeConfig ParseSection(const Config::SaveMeBackendConfig& section) {
        GlobalSaveMeConfig rules;
        rules.DefaultTimerDuration = 5;
        rules.DefaultOptions = {{.SaveMePrice = 7}};
        SaveMeManager manager;
        manager.GlobalConfig = &rules;
        return manager.Parse(section);
    }
};

// Index 9 is past the two steps and gives the last one, price 5. With 1 as the third argument the
// price is 0 and the video is not offered, although step 0 has "wV" true.
TEST_F(SaveMeManagerTest, TheLastStepRepeatsAndAnExtraLifeIsFree) {
    const auto steps = Parse(R"({"sMSC": [{"p": 2, "wV": true}, {"p": 5}]})").Options;
    EXPECT_EQ(SaveMeManager::GetOption(steps, 0, 0).SaveMePrice, 2);
    EXPECT_EQ(SaveMeManager::GetOption(steps, 9, 0).SaveMePrice, 5);
    EXPECT_EQ(SaveMeManager::GetOption(steps, 0, 1).SaveMePrice, 0);
    EXPECT_FALSE(SaveMeManager::GetOption(steps, 0, 1).ShowWatchVideo);
}

TEST_F(SaveMeManagerTest, ASectionWithoutStepsOrTimerKeepsTheDefaults) {
    // An empty list and a timer of 0 count as not sent, just like absent keys.
    for (const char* json : {"{}", R"({"sMSC": [], "sMT": 0})"}) {
        const SaveMeConfig config = Parse(json);
        EXPECT_EQ(SaveMeManager::GetOption(config.Options, 0, 0).SaveMePrice, 7) << json;
        EXPECT_EQ(config.TimerDuration, 5) << json;
    }
}

TEST_F(SaveMeManagerTest, TheOffersTimerIsOneThatAPlayerCanBeatOrTheGamesOwnAndIsReported) {
    ReportLog log;
    // Both ends of the range are taken, 2 and 60, while 1.99 and 60.5 fall back to 5.
    const std::pair<const char*, float> cases[] = {
        {"2", 2.f},     {"3.5", 3.5f},  {"60", 60.f},  {"0", 5.f},    {"0.001", 5.f},
        {"1e-30", 5.f}, {"1.99", 5.f},  {"60.5", 5.f}, {"-3", 5.f},   {"-0", 5.f},
        {"1e300", 5.f}, {"\"3\"", 5.f}, {"null", 5.f}, {"true", 5.f}, {"4294967296", 5.f},
    };
    for (const auto& [sent, shown] : cases) {
        log.Messages.clear();
        const std::string json = std::string(R"({"sMT": )") + sent + "}";
        EXPECT_FLOAT_EQ(ParseOutside(json).TimerDuration, shown) << json;
        // A shown 5 means a refusal except for "0", which asks for the default and goes
        // unreported. The comparison is of text, so "-0" still counts as refused.
        const bool taken = shown != 5.f || std::string_view(sent) == "0";
        EXPECT_EQ(log.Messages.size(), taken ? 0u : 1u) << json;
        EXPECT_THAT(log.Messages, testing::Each(testing::HasSubstr(R"("sMT")"))) << json;
    }
}

TEST_F(SaveMeManagerTest, AnyMistakeSwitchesAllBoostersOffAndIsReported) {
    ReportLog log;
    // Only the first row is right. Each other row breaks one thing: too few names, a repeated
    // name, the name "kite", a "w" of 0, or no singles.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {R"("plane", "magnet")", R"({"b": "helmet", "w": 1})", true},
        {R"("plane")", R"({"b": "helmet", "w": 1})", false},
        {R"("plane", "plane")", R"({"b": "helmet", "w": 1})", false},
        {R"("plane", "kite")", R"({"b": "helmet", "w": 1})", false},
        {R"("plane", "magnet")", R"({"b": "helmet", "w": 0})", false},
        {R"("plane", "magnet")", "", false},
    };
    for (const auto [combination, singles, areEnabled] : cases) {
        const std::string json = std::string(R"({"bC": {"fMBC": ["helmet", "magnet"], "mBC": [)") + combination +
                                 R"(], "sBF": [)" + singles + "]}}";
        log.Messages.clear();
        EXPECT_EQ(Parse(json).AreBoostersEnabled, areEnabled) << json;
        EXPECT_EQ(log.Messages.size(), areEnabled ? 0u : 1u) << json;
        EXPECT_THAT(log.Messages, testing::Each(testing::HasSubstr(R"(The save-me's boosters ("ckv"."sMC"."bC"))")))
            << json;
    }
}

} // namespace
} // namespace Korvalen::Brisklane
