/*
 * Moves the game clock in steps of 0.01 s and checks the height that the blending gives. The clock
 * is global, so it is reset around each test.
 */
#include "runner/camera/CameraBlendingController.h"

#include "data/run/GameTime.h"

#include <gtest/gtest.h>

namespace Korvalen::Brisklane {
namespace {

class CameraBlendingControllerTest : public testing::Test {
protected:
    void SetUp() override {
        GameTime::Reset();
        GameTime::Resume(1);
    }
    void TearDown() override { GameTime::Reset(); }

    // Goes on from where the last call stopped; the clock moves before each update.
    float HeightAfter(int hundredths) {
        for (int step = 0; step < hundredths; ++step) {
            GameTime::Advance(0.01f);
            _blending.UpdateBlendStep();
        }
        return _blending.CurrentHeight;
    }

    CameraBlendingController _blending{Engine::Curve::Linear(0, 0, 1, 1)};
};

TEST_F(CameraBlendingControllerTest, ANewTargetTakesOverWithoutAJump) {
    _blending.AddBlendState(4, 1);
    // Half of a one-second linear blend from 0 to 4.
    EXPECT_NEAR(HeightAfter(50), 2, 0.01f);
    _blending.AddBlendState(-1, 1);
    EXPECT_NEAR(HeightAfter(1), 2, 0.05f);
    // Ten steps more than the blend needs, against rounding.
    EXPECT_FLOAT_EQ(HeightAfter(110), -1);
}

TEST_F(CameraBlendingControllerTest, AHardResetHoldsEvenWithAFullStack) {
    for (int blend = 0; blend < 20; ++blend) _blending.AddBlendState(4, 1);
    _blending.HardReset(7);
    EXPECT_FLOAT_EQ(HeightAfter(1), 7);
    // A blend that survived the reset would pull this towards 4.
    EXPECT_FLOAT_EQ(HeightAfter(150), 7);
}

} // namespace
} // namespace Korvalen::Brisklane
