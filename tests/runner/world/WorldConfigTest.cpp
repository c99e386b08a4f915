/*
 * Checks how a world puts together the environment of a stage from its own settings, the reskin's
 * and the stage's override. The first test compares the far plane said to hold for every reskin
 * with what each reskin and stage really gives; the second asks for environments in a mixed order,
 * so that a result kept from an earlier call would show.
 */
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
    // The test changes the first reskin below, so the town must have one.
    ASSERT_FALSE(town.ReskinConfigs.empty());
    const std::optional<float> plane = town.CameraFarClipPlaneOfEveryReskin();
    ASSERT_TRUE(plane);
    for (const RunnerReskins reskin : EveryReskin) {
        // The range runs from one before the first stage to one past the last, so indexes that
        // name no stage are covered too. std::ssize is signed; against an unsigned size, -1 would
        // turn into a huge number and the loop would never run.
        for (int stage = -1; stage <= std::ssize(town.Stages); ++stage)
            EXPECT_EQ(town.GetEnvironmentConfig(reskin, stage).CameraFarClipPlane, *plane) << stage;
    }

    WorldReskinConfig& carnival = town.ReskinConfigs.front();
    // A plane of its own counts only while the reskin overrides the environment. With the flag off
    // the shared plane stands; with it on two planes are possible, so there is no single answer.
    carnival.EnvironmentConfig.CameraFarClipPlane = *plane - 40;
    carnival.ShouldOverrideEnvironmentConfig = false;
    EXPECT_EQ(town.CameraFarClipPlaneOfEveryReskin(), plane);
    carnival.ShouldOverrideEnvironmentConfig = true;
    EXPECT_EQ(town.CameraFarClipPlaneOfEveryReskin(), std::nullopt);
    EXPECT_EQ(town.GetEnvironmentConfig(carnival.ReskinId, 0).CameraFarClipPlane, *plane - 40);
}

// A stage's environment is kept from one call to the next only while the same environment and override make it.
TEST_F(WorldConfigTest, AStagesEnvironmentFollowsTheReskinAndTheStageItIsAskedFor) {
    WorldConfig world;
    world.EnvironmentConfig.WorldCurvatureDistance = 1;
    world.EnvironmentConfig.HorizonElements.resize(2);
    WorldReskinConfig& carnival = world.ReskinConfigs.emplace_back();
    carnival.ReskinId = RunnerReskins::Carnival;
    carnival.ShouldOverrideEnvironmentConfig = true;
    carnival.EnvironmentConfig.WorldCurvatureDistance = 2;
    carnival.EnvironmentConfig.CameraFarClipPlane = 70;
    for (const float fog : {30.0f, 50.0f}) {
        StageEnvironmentOverrideConfig& stage = world.Stages.emplace_back().EnvironmentConfigOverride;
        stage.OverrideEnvironmentConfig = true;
        stage.FirstFogEndDistance = fog;
    }
    world.Stages.front().EnvironmentConfigOverride.HorizonElements.resize(1);

    struct Ask {
        RunnerReskins Reskin;
        int Stage;
        float Curvature, FogEnd, FarPlane;
        size_t Horizons;
    };
    const float plane = world.EnvironmentConfig.CameraFarClipPlane;
    // The second ask repeats the first, and the later ones change the reskin, the stage or both.
    // An empty horizon list in a stage keeps the one beneath it: stage 1 shows the world's 2
    // elements without a reskin and Carnival's 0 with it, while stage 0 shows its own 1 in both.
    for (const auto& ask :
         {Ask{RunnerReskins::None, 0, 1, 30, plane, 1}, Ask{RunnerReskins::None, 0, 1, 30, plane, 1},
          Ask{RunnerReskins::Carnival, 0, 2, 30, 70, 1}, Ask{RunnerReskins::Carnival, 1, 2, 50, 70, 0},
          Ask{RunnerReskins::None, 1, 1, 50, plane, 2}, Ask{RunnerReskins::Carnival, 1, 2, 50, 70, 0}}) {
        const EnvironmentConfig& environment = world.GetEnvironmentConfig(ask.Reskin, ask.Stage);
        EXPECT_EQ(environment.WorldCurvatureDistance, ask.Curvature) << ask.Stage;
        EXPECT_EQ(environment.FirstFogEndDistance, ask.FogEnd) << ask.Stage;
        EXPECT_EQ(environment.CameraFarClipPlane, ask.FarPlane) << ask.Stage;
        EXPECT_EQ(environment.HorizonElements.size(), ask.Horizons) << ask.Stage;
    }
}

} // namespace
} // namespace Korvalen::Brisklane
