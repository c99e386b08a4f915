/*
 * Checks which path actions a runner may take, given its lane, its ground contact and whatever
 * else it is doing. SetUp puts a fresh runner in lane 1 on the ground, where decisions are
 * allowed; the tests then change its fields and ask the eligibility functions again, passing the
 * lane count with each question about an action. Busy states block even Stay, while a lane edge or
 * missing ground blocks just the moves that need them.
 */
#include "bots/policy/RunnerPathActionEligibility.h"
#include "engine/scene/SceneObject.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "support/EngineTest.h"

namespace Korvalen::Brisklane {
namespace {

namespace Eligibility = RunnerPathActionEligibility;
using Action = RunnerPathAction;

class EligibilityTest : public EngineTest {
protected:
    void SetUp() override {
        Runner = Engine::SceneObject::Create("Runner")->AddComponent<CharacterPathKinematics>();
        Runner->IsNearGround = Runner->IsOnGround = true;
        Runner->CurrentLane = 1;
    }

    Ref<CharacterPathKinematics> Runner;
};

TEST_F(EligibilityTest, ABusyRunnerTakesNoDecisionAtAll) {
    // The idle runner has to pass first; otherwise the refusals below could come from the setup
    // instead of the flags.
    ASSERT_TRUE(Eligibility::CanEvaluatePolicyDecision(Runner.Get()));
    EXPECT_TRUE(Eligibility::IsActionEligible(Runner.Get(), Action::Jump, 3));
    const std::vector<std::pair<const char*, bool CharacterPathKinematics::*>> busy{
        {"wobbling", &CharacterPathKinematics::IsInWobble},
        {"slipping", &CharacterPathKinematics::IsSlipping},
        {"ducking", &CharacterPathKinematics::IsDucking},
        {"changing lane", &CharacterPathKinematics::ChangingLane},
    };
    for (const auto& [what, flag] : busy) {
        SCOPED_TRACE(what);
        Runner.Get()->*flag = true;
        EXPECT_FALSE(Eligibility::CanEvaluatePolicyDecision(Runner.Get()));
        EXPECT_FALSE(Eligibility::IsActionEligible(Runner.Get(), Action::Stay, 3));
        // Cleared again so that the next flag is tested alone.
        Runner.Get()->*flag = false;
    }
    Runner->MoveQueue.Add(MoveActions::Left);
    EXPECT_FALSE(Eligibility::IsActionEligible(Runner.Get(), Action::Stay, 3));
    EXPECT_FALSE(Eligibility::IsActionEligible(nullptr, Action::Stay, 3));
}

TEST_F(EligibilityTest, MovesNeedTheirLaneOrTheirGround) {
    Runner->CurrentLane = 0;
    EXPECT_FALSE(Eligibility::IsActionEligible(Runner.Get(), Action::Left, 3));
    EXPECT_TRUE(Eligibility::IsActionEligible(Runner.Get(), Action::Right, 3));
    Runner->CurrentLane = 2;
    // Lanes count from 0, so lane 2 is the last of three but has lane 3 to its right among five.
    EXPECT_FALSE(Eligibility::IsActionEligible(Runner.Get(), Action::Right, 3));
    EXPECT_TRUE(Eligibility::IsActionEligible(Runner.Get(), Action::Right, 5));
    EXPECT_TRUE(Eligibility::CanMarkSuccessTerminal(Runner.Get(), Action::Stay));
    EXPECT_FALSE(Eligibility::CanMarkSuccessTerminal(Runner.Get(), Action::Jump));

    // IsOnGround stays true, so the refusals come from IsNearGround alone.
    Runner->IsNearGround = false;
    EXPECT_FALSE(Eligibility::IsActionEligible(Runner.Get(), Action::Jump, 3));
    EXPECT_FALSE(Eligibility::IsActionEligible(Runner.Get(), Action::Slide, 3));
    EXPECT_TRUE(Eligibility::IsActionEligible(Runner.Get(), Action::Stay, 3));
    Runner->AnimateJump = true;
    EXPECT_FALSE(Eligibility::CanUseKnownSuccessContinuation(Runner.Get()));
}

} // namespace
} // namespace Korvalen::Brisklane
