/*
 * Drives the hub map's timer, camera size table, action bus and shadow settings directly,
 * comparing what they return or report with values worked out by hand. Time passes for the timers
 * only through the steps given to Update, so each expected list follows from those steps. The
 * action bus is used through static calls, so its state belongs to no object in the test.
 */
#include "hubmap/content/HubMapActionsManager.h"
#include "hubmap/rendering/HubLight.h"
#include "hubmap/scene/HubMapCameraController.h"
#include "hubmap/scene/HubMapTimer.h"
#include "support/EngineTest.h"

namespace Korvalen {
namespace {

using namespace Enterprise;

class HubMapSceneTest : public EngineTest {};

TEST_F(HubMapSceneTest, ATimerWaitsOutItsDelayReportsOneOnceAndLoopsAsAsked) {
    HubMapTimer timer;
    std::vector<float> progress;
    int completed = 0;
    timer.SubscribeUpdate([&](float t) { progress.push_back(t); });
    timer.SubscribeComplete([&] { ++completed; });
    timer.Start(0.4f, 0.5f, false, -1);
    for (int i = 0; i < 3; ++i) timer.Update(0.2f);
    // Three steps of 0.2 use up the 0.5 delay and overshoot it by 0.1, yet nothing is reported.
    // The next four steps bring just three reports: 0, then 0.2 / 0.4 = 0.5, then 1, so the
    // overshoot is not credited to the run.
    EXPECT_TRUE(progress.empty()) << "the delay is counted down to -0.1 first";
    for (int i = 0; i < 4; ++i) timer.Update(0.2f);
    EXPECT_THAT(progress, testing::ElementsAre(0, testing::FloatEq(0.5f), 1));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(timer.IsPlaying());

    HubMapTimer looping;
    int loops = 0;
    completed = 0;
    looping.SubscribeLoopComplete([&] { ++loops; });
    looping.SubscribeComplete([&] { ++completed; });
    looping.Start(0.1f, true, 2);
    // Ten steps of 0.06 make 0.6 s, room for more than two loops of 0.1 s, so a count that stays
    // at 2 shows the loop limit at work.
    for (int i = 0; i < 10; ++i) looping.Update(0.06f);
    EXPECT_EQ(loops, 2);
    EXPECT_EQ(completed, 1);
}

TEST_F(HubMapSceneTest, ATimerThatItsOwnCompletionReplacesCarriesTheStep) {
    HubMapTimer timer;
    std::vector<float> second;
    timer.SubscribeComplete([&] {
        // The assignment replaces the timer while its own completion callback is running, so
        // Update has to cope with that.
        timer = HubMapTimer();
        timer.SubscribeUpdate([&](float t) { second.push_back(t); });
        timer.Start(1);
    });
    timer.Start(0);
    timer.Update(0.25f);
    timer.Update(0.25f);
    // The replacement's one report is 0.25 / 1, not the 0 a fresh timer reports first in the test
    // above.
    EXPECT_THAT(second, testing::ElementsAre(testing::FloatEq(0.25f)));
}

TEST_F(HubMapSceneTest, ACameraSizeTableInterpolatesAndExtrapolatesInAnyOrder) {
    HubMapAspectRatioToCameraSize table{{{{4, 5}, 14}, {{9, 21}, 20}, {{9, 16}, 18}}};
    EXPECT_FLOAT_EQ(table.GetInterpolatedCameraSize(9.0f / 21), 20);
    EXPECT_FLOAT_EQ(table.GetInterpolatedCameraSize(9.0f / 16), 18);
    const float below = 0.3f;
    // Outside the table the nearest two entries are extended as a straight line: 0.3 gives about
    // 21.92, and 1.0 below gives about 10.63.
    EXPECT_FLOAT_EQ(table.GetInterpolatedCameraSize(below),
                    20 + (18 - 20.0f) * (below - 9.0f / 21) / (9.0f / 16 - 9.0f / 21));
    EXPECT_FLOAT_EQ(table.GetInterpolatedCameraSize(1.0f), 18 + (14 - 18.0f) * (1 - 9.0f / 16) / (0.8f - 9.0f / 16));
    HubMapAspectRatioToCameraSize single{{{{9, 16}, 18}}};
    // One entry gives no slope to interpolate along.
    EXPECT_THROW(single.GetInterpolatedCameraSize(0.5f), Engine::NotSupportedError);
}

TEST_F(HubMapSceneTest, TheActionBusTakesOneActionAFrame) {
    std::vector<HubMapAction> heard;
    // The listener refers to a local vector, so no action may reach it after the test has
    // returned.
    HubMapActionsManager::OnAction().Add(nullptr,
                                         [&](HubMapAction action, BaseHubEntryPointData*) { heard.push_back(action); });
    HubMapActionsManager::FireAction(HubMapAction::Download);
    HubMapActionsManager::FireAction(HubMapAction::CloseButton);
    // CloseButton was dropped because Download had already taken this frame; OnLateUpdate opens
    // the bus for the next action.
    HubMapActionsManager::OnLateUpdate();
    HubMapActionsManager::FireAction(HubMapAction::PrivacyPolicy);
    EXPECT_THAT(heard, testing::ElementsAre(HubMapAction::Download, HubMapAction::PrivacyPolicy));
    HubMapActionsManager::HandleStateExit();
    HubMapActionsManager::FireAction(HubMapAction::Play);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(HubMapSceneTest, TheShadowVolumeSnapsToTexelsAndScalesItsBias) {
    HubDirectionalLightShadowSettings shadow;
    shadow.ResolutionX = 2048;
    shadow.ResolutionY = 1024;
    const Matrix4 projection = shadow.ProjectionMatrix();
    EXPECT_FLOAT_EQ(1 / projection[1][1], 5) << "the vertical half size";
    shadow.ResolutionX = 1024;
    shadow.NormalBias = 1;
    shadow.RecomputeDynamicSettings(Matrix4(1), 1);
    EXPECT_NEAR(shadow.Dynamic.NormalBias, 9.7f / 1024 * 1.4142137f, 1e-6f);

    struct Case {
        float A, Snapped;
    };
    for (const Case test : {Case{2.5f, 2}, Case{3.5f, 4}, Case{-2.5f, -2}}) {
        Matrix4 moved(1);
        // Clip space is 2 wide, so 2 / 1024 is one texel and A is an offset in texels. Halves go
        // to the even neighbour: 2.5 becomes 2, but 3.5 becomes 4.
        moved[3].x = test.A * 2 / 1024;
        const Matrix4 snapped = HubDirectionalLightShadowSettings::ComputeTexelAlignedMatrix(moved, 1024, 1024);
        EXPECT_FLOAT_EQ(snapped[3].x * 1024 / 2, test.Snapped) << test.A;
    }
    shadow.ReversedDepth = true;
    EXPECT_FLOAT_EQ(shadow.DecodeShadowLightMatrix()[2][2], shadow.ShadowLightMatrix()[2][2]);
}

} // namespace
} // namespace Korvalen
