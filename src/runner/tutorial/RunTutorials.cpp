/*
 * Supplies two concrete lessons, the first run's and the boss fight's, as step and action tables
 * for the base controller to walk. Each marks itself done in the run's state once its count
 * reaches the end of its table, and reports to analytics under a step number that moves on with
 * each move event. The first run's controller also has a hammer prompt, which shares the base's
 * clock stop but is started by its own call.
 */
#include "runner/tutorial/RunTutorials.h"

#include "data/run/GameTime.h"
#include "data/run/IRunnerHud.h"
#include "engine/core/time/Time.h"
#include "flow/tutorial/TutorialHandHelper.h"
#include "runner/GameController.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "services/analytics/TutorialState.h"

namespace Korvalen::Brisklane {

namespace {

using Step = BaseTutorialController::TutorialStepEnum;
using Wanted = BaseTutorialController::AllowedActions;

constexpr Step FirstRunSteps[] = {Step::EnableUp,   Step::Up,   Step::EnableDown,  Step::Down,
                                  Step::EnableLeft, Step::Left, Step::EnableRight, Step::Right,
                                  Step::EnableUp,   Step::Up,   Step::EnableRight, Step::Right,
                                  Step::Go};
// One action serves two steps, so the order must follow the table above: index 5 belongs to steps
// 10 and 11, the right swipe that asks for the third lane.
constexpr Wanted FirstRunActions[] = {Wanted::Jump,       Wanted::Duck, Wanted::FirstLane,
                                      Wanted::SecondLane, Wanted::Jump, Wanted::ThirdLane};
/// Analytics count the tap on Go as the first step.
constexpr int FirstRunFirstReportedStep = 2;
// Six demands numbered from 2 end at 7, so adding or removing a pair of steps changes this number
// too.
constexpr int FirstRunLastReportedStep = 7;

// With no enabling step before it, Right is step 0, and 0 / 2 still picks the only action.
constexpr Step BossSteps[] = {Step::Right, Step::Go};
constexpr Wanted BossActions[] = {Wanted::ThirdLane};
constexpr int BossReportedStep = 1;

constexpr Vector2 HammerHandOffset{0, -400};
constexpr float HammerHandDelay = 1;

} // namespace

bool RunnerTutorialController::IsTutorialDone() const {
    return Run().IsGameTutorialDone;
}

std::span<const Step> RunnerTutorialController::StepsSequence() const {
    return FirstRunSteps;
}

std::span<const Wanted> RunnerTutorialController::ActionsSequence() const {
    return FirstRunActions;
}

void RunnerTutorialController::StartTutorial() {
    BaseTutorialController::StartTutorial();
    HammerTutorialPause = false;
    _tutorialAnalyticsStep = FirstRunFirstReportedStep;
}

void RunnerTutorialController::Resume() {
    // The tap prompt has no step of its own, so the base would show a swipe hand for
    // CurrentTutorialStep instead of the tapping one.
    if (!HammerTutorialPause) return BaseTutorialController::Resume();
    GameTime::Pause();
    ShowHammerHelperHand(false);
}

void RunnerTutorialController::OnTutorialShownAfterAction() {
    Report(TutorialState::Show);
}

void RunnerTutorialController::TryToResumeTutorialStep() {
    // Reported before the base call, which clears TutorialPause and with it the difference between
    // a move made on demand and one made early.
    Report(TutorialPause ? TutorialState::Complete : TutorialState::Precompleted);
    if (_tutorialAnalyticsStep == FirstRunLastReportedStep) Report(TutorialState::Finished);
    ++_tutorialAnalyticsStep;
    BaseTutorialController::TryToResumeTutorialStep();
}

void RunnerTutorialController::NextTutorialStep() {
    if (++_tutorialStepCount >= NumberOfTutorialSteps()) Run().IsGameTutorialDone = true;
}

void RunnerTutorialController::Report(TutorialState state) const {
    AddAnalyticsEvent("tutorial-run", Math::ToInt64(Engine::Time::Now() * 1000.0), state);
}

void RunnerTutorialController::TryToPauseForHammerTutorial() {
    if (Run().IsRaccoonChaseTutorialDone) return;
    // The flags and the clock stop are left to the callback, so play goes on during the delay
    // before the hand appears.
    ShowHammerHelperHand(true, Engine::Guarded(this, [this] {
                             TutorialPause = HammerTutorialPause = true;
                             GameTime::Pause();
                         }));
}

void RunnerTutorialController::TryToResumeHammerTutorial() {
    HammerTutorialPause = false;
    ResumeClock();
}

void RunnerTutorialController::ShowHammerHelperHand(bool afterDelay, std::function<void()> onShown) {
    TutorialHandHelper::SetData(_hud->TutorialHandRoot(), TutorialHandMode::FastClick, HammerHandOffset);
    if (afterDelay)
        TutorialHandHelper::ShowHandWithDelay(HammerHandDelay, std::move(onShown));
    else
        TutorialHandHelper::ShowHand();
}

bool BossFightTutorialController::IsTutorialDone() const {
    return Run().IsBossFightTutorialDone;
}

std::span<const Step> BossFightTutorialController::StepsSequence() const {
    return BossSteps;
}

std::span<const Wanted> BossFightTutorialController::ActionsSequence() const {
    return BossActions;
}

void BossFightTutorialController::StartTutorial() {
    BaseTutorialController::StartTutorial();
    _tutorialAnalyticsStep = BossReportedStep;
}

void BossFightTutorialController::EndRun() {
    // A lesson that was begun counts as done when the run ends, even if Go was never reached.
    // EndTutorial then opens the input and stops listening without the Go text.
    if (IsTutorialInProgress) {
        Run().IsBossFightTutorialDone = true;
        TutorialPause = false;
        EndTutorial(false);
    }
    BaseTutorialController::EndRun();
}

void BossFightTutorialController::OnTutorialShownAfterAction() {
    Report(TutorialState::Show);
}

void BossFightTutorialController::TryToResumeTutorialStep() {
    BaseTutorialController::TryToResumeTutorialStep();
    Report(TutorialState::Complete);
    if (_tutorialAnalyticsStep == BossReportedStep) Report(TutorialState::Finished);
    ++_tutorialAnalyticsStep;
}

void BossFightTutorialController::NextTutorialStep() {
    if (++_tutorialStepCount >= NumberOfTutorialSteps()) Run().IsBossFightTutorialDone = true;
}

void BossFightTutorialController::Report(TutorialState state) const {
    // Measured on the monotonic clock, so a change of the system time during the run cannot shift
    // it.
    const TimeSpan sinceStart = Engine::Clock::Monotonic() - Run().MonotonicAtStart;
    AddAnalyticsEvent("tutorial-boss", static_cast<int64_t>(sinceStart.TotalMilliseconds()), state);
}

} // namespace Korvalen::Brisklane
