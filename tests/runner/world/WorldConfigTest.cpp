#include "runner/world/WorldConfig.h"
#include "support/EngineTest.h"

namespace Korvalen::Brisklane {
namespace {

using WorldConfigTest = EngineTest;

constexpr RunnerReskins EveryReskin[] = {RunnerReskins::SummerSports, RunnerReskins::MiniWorld, RunnerReskins::Carnival,
                                         RunnerReskins::RelicRush, RunnerReskins::None};

// The robber asks for the far plane every frame, and which reskin is on only where a reskin can move it.
TEST_F(WorldConfigTest, TheFarPlaneOfEveryReskinIsWhatEachReskinAndStageGives) {
    // The town's reskins and stages override its environment, and keep its far plane.
    WorldConfig& town = Need(Engine::Assets::Load<WorldConfig>("Worlds/Town"));
    ASSERT_FALSE(town.ReskinConfigs.empty());
    const std::optional<float> plane = town.CameraFarClipPlaneOfEveryReskin();
    ASSERT_TRUE(plane);
    for (const RunnerReskins reskin : EveryReskin) {
        for (int stage = -1; stage <= std::ssize(town.Stages); ++stage)
            EXPECT_EQ(town.GetEnvironmentConfig(reskin, stage).CameraFarClipPlane, *plane) << stage;
    }

    WorldReskinConfig& carnival = town.ReskinConfigs.front();
    carnival.EnvironmentConfig.CameraFarClipPlane = *plane - 40;
    carnival.ShouldOverrideEnvironmentConfig = false;
    EXPECT_EQ(town.CameraFarClipPlaneOfEveryReskin(), plane);
    carnival.ShouldOverrideEnvironmentConfig = true;
    EXPECT_EQ(town.CameraFarClipPlaneOfEveryReskin(), std::nullopt);
    EXPECT_EQ(town.GetEnvironmentConfig(carnival.ReskinId, 0).CameraFarClipPlane, *plane - 40);
}

} // namespace
} // namespace Korvalen::Brisklane
