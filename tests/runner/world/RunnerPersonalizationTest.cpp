#include "runner/world/personalization/RunnerPersonalizationManager.h"

#include "backend/persistence/UserPrefs.h"
#include "player/TutorialManager.h"
#include "support/BackendTest.h"

#include <gmock/gmock.h>

namespace Korvalen::Brisklane {
namespace {

class RunnerPersonalizationTest : public BackendTest {
protected:
    RunnerPersonalizationTest() {
        Manager.BackendConfigurationManager = &Configuration();
        Manager.Preferences = &UserPrefs::Preferences();
        Manager.TutorialManager = &Tutorials;
        Manager.Init();
    }

    TutorialManager Tutorials;
    RunnerPersonalizationManager Manager;
};

// A stage length whose least is above its most cannot be worked out: it is passed over and said as the document is
// read, and its speed's stages keep their own length, where they were cut to one block; the others keep the server's.
TEST_F(RunnerPersonalizationTest, AStageLengthWhoseLeastIsAboveItsMostIsPassedOverAndSaid) {
    Deliver(R"({"ckv": {"spPC": {"id": "p", "nRTA": 3, "sLAF": [
        {"s": 12, "t": "polynomial", "p": [7], "min": 5, "max": 3, "iA": -1, "iB": -1, "i": "skill"},
        {"s": 14, "t": "polynomial", "p": [7], "min": 2, "max": 9, "iA": -1, "iB": -1, "i": "skill"}]}}})");
    Manager.UpdateCurrentSpeedPersonalizationGroup();
    EXPECT_EQ(Manager.CurrentSpeedPersonalizationLevelSpeedSetting.at(12), -1);
    EXPECT_EQ(Manager.CurrentSpeedPersonalizationLevelSpeedSetting.at(14), 7);
    ASSERT_EQ(Reports.size(), 1u);
    EXPECT_THAT(Reports[0], testing::HasSubstr(R"("ckv"."spPC"."sLAF"[0] was refused)"));
    EXPECT_THAT(Reports[0], testing::HasSubstr("lacks a least no more than its most"));
}

} // namespace
} // namespace Korvalen::Brisklane
