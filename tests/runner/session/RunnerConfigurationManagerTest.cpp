/*
 * Delivers backend documents to the manager and reads back the boss fight's win rewards, to show
 * that a list with one entry that cannot be paid is refused as a whole. The amounts of the last
 * good document then stay, and a single report names the field.
 */
#include "runner/session/RunnerConfigurationManager.h"

#include "data/common/DefaultGridConfig.h"
#include "runner/world/UniverseConfig.h"
#include "support/BackendTest.h"

#include <gmock/gmock.h>

namespace Korvalen::Brisklane {
namespace {

class RunnerConfigurationManagerTest : public BackendTest {
protected:
    RunnerConfigurationManagerTest() {
        Manager.BackendConfigurationManager = &Configuration();
        Manager.Init();
    }

    /// The amounts of the boss fight's win rewards after a document with these.
    std::vector<int> WinAmounts(const std::string& rewards) {
        // Pasted in unparsed, so `rewards` has to be JSON objects separated by commas.
        Deliver(R"({"ext": {"gE": {"nORUM": 3, "nORUMs": 7, "vRRT": 60, "bFR": {"win": [)" + rewards + "]}}}}");
        std::vector<int> amounts;
        for (const CheckpointReward& reward : Manager.Configuration.BossFight.BossFightWinPlaneRewards)
            amounts.push_back(reward.Value);
        return amounts;
    }

    RunnerConfigurationManager Manager{Engine::Assets::Require<DefaultGridConfig>("Data/DefaultGridConfig"),
                                       Engine::Assets::Require<UniverseConfig>("Data/UniverseConfig")};
};

TEST_F(RunnerConfigurationManagerTest, BossRewardsThatCannotBePaidAreSaidAndThoseBeforeThemStay) {
    const std::vector<int> good{70, 2};
    for (const char* rewards : {R"({"c": "Diamond", "a": 2})", R"({"a": 2})", R"({"c": "bar-gold", "a": 0})"}) {
        ASSERT_EQ(WinAmounts(R"({"c": "bar-gold", "a": 70}, {"c": "diamond", "a": 2})"), good);
        // Leaves only what the bad document reports to be counted.
        Reports.clear();
        // The 5 gold ahead of the bad entry could be paid by itself, so getting 70 and 2 back
        // shows that nothing of the new list was taken.
        EXPECT_EQ(WinAmounts(fmt::format(R"({{"c": "bar-gold", "a": 5}}, {})", rewards)), good) << rewards;
        ASSERT_EQ(Reports.size(), 1u) << rewards;
        EXPECT_THAT(Reports[0], testing::HasSubstr(R"("bFR"."win")")) << rewards;
    }
}

} // namespace
} // namespace Korvalen::Brisklane
