#include "data/run/RunnerStateData.h"
#include "engine/core/Enum.h"
#include "engine/scene/SceneObject.h"
#include "runner/GameController.h"
#include "runner/RunMode.h"
#include "runner/boosts/SpeedEffects.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "support/EngineTest.h"

namespace Korvalen::Brisklane {
namespace {

/// A runner with the race's crash, overdrive and pads, in a run of the kind each case names.
class RaceRunSpeedTest : public EngineTest {
protected:
    RaceRunSpeedTest() {
        Game = Engine::SceneObject::Create("Game")->AddComponent<GameController>();
        Game->RunnerStateData = &Run;
        Runner = Engine::SceneObject::Create("Runner")->AddComponent<CharacterPathKinematics>();
        Runner->GameController = Game;
        Crash = Runner->Owner().AddComponent<RaceCrashController>();
        Crash->GameController = Game;
        Overdrive = Runner->Owner().AddComponent<OverdriveController>();
        Pads = Runner->Owner().AddComponent<SpeedBoosterController>();
        Pads->OverdriveController = Overdrive;
        Runner->RaceCrashController = Crash;
        Runner->OverdriveController = Overdrive;
        Runner->SpeedBoosterController = Pads;
    }

    RunnerStateData Run;
    Ref<GameController> Game;
    Ref<CharacterPathKinematics> Runner;
    Ref<RaceCrashController> Crash;
    Ref<OverdriveController> Overdrive;
    Ref<SpeedBoosterController> Pads;
};

TEST_F(RaceRunSpeedTest, RacesAndContestsBendTheSpeedThatOtherRunsKeep) {
    struct Case {
        RunnerMode Kind;
        float RunningSpeed, PadCorrection;
        bool Crashed, Overdrive;
        float Expected;
    };
    const Case cases[] = {
        {RunnerMode::InfiniteRun, 40, 6, true, true, 40},
        {RunnerMode::Extraction, 9, 0, false, false, 9},
        {RunnerMode::Race, 20, 0, false, false, 20},
        // A slow stage is brought up to the race's least speed, and pads add no more than up to 28.
        {RunnerMode::Race, 10, 0, false, false, CharacterPathKinematics::MinimumRaceSpeed},
        {RunnerMode::Race, 20, 3, false, false, 23},
        {RunnerMode::TimeTrial, 25, 6, false, false, 28},
        // Only the overdrive goes past that, and a bump slows the runner down whatever else acts.
        {RunnerMode::Survival, 20, 0, false, true, CharacterPathKinematics::MaximumRaceSpeed},
        {RunnerMode::Race, 25, 6, true, true, CharacterPathKinematics::MinimumRaceSpeed},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(Engine::EnumName(test.Kind));
        Run.RunMode = &RunMode::Of(test.Kind);
        Runner->RunningSpeed = test.RunningSpeed;
        Pads->ChangeBoosterSpeedCorrectionHistory(-SpeedBoosterController::MaximumBoosterSpeedCorrectionHistory);
        Pads->ChangeBoosterSpeedCorrectionHistory(test.PadCorrection);
        Overdrive->EffectTimer = test.Overdrive ? 1 : 0;
        test.Crashed ? Crash->ActivateCrashEffect() : Crash->DeactivateCrashEffect();

        EXPECT_FLOAT_EQ(Runner->GetCurrentSpeed(), test.Expected);
    }
}

} // namespace
} // namespace Korvalen::Brisklane
