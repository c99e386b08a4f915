#include "runner/tutorial/RunTutorials.h"

#include "data/run/GameTime.h"
#include "data/run/IRunnerHud.h"
#include "engine/core/time/Time.h"
#include "flow/tutorial/TutorialHandHelper.h"
#include "foundation/util/timers/TimeUtils.h"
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
constexpr Wanted FirstRunActions[] = {Wanted::Jump,       Wanted::Duck, Wanted::FirstLane,
                                      Wanted::SecondLane, Wanted::Jump, Wanted::ThirdLane};
/// Analytics count the tap on Go as the first step.
constexpr int FirstRunFirstReportedStep = 2;
constexpr int FirstRunLastReportedStep = 7;

constexpr Step BossSteps[] = {Step::Right, Step::Go};
constexpr Wanted BossActions[] = {Wanted::ThirdLane};
constexpr int BossReportedStep = 1;

constexpr Step ExtractionSteps[] = {Step::Right, Step::Right};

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
    if (!HammerTutorialPause) return BaseTutorialController::Resume();
    GameTime::Pause();
    ShowHammerHelperHand(false);
}

void RunnerTutorialController::OnTutorialShownAfterAction() {
    Report(TutorialState::Show);
}

void RunnerTutorialController::TryToResumeTutorialStep() {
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
    AddAnalyticsEvent("tutorial-boss", TimeUtils::CurrentTimeMillis() - Run().TimeAtStart, state);
}

bool ExtractionPointTutorialController::IsTutorialDone() const {
    return Run().IsExtractionPointTutorialDone;
}

std::span<const Step> ExtractionPointTutorialController::StepsSequence() const {
    return ExtractionSteps;
}

bool ExtractionPointTutorialController::CanRunTutorial() const {
    return _gameController && _gameController->RunnerStateData && Run().Mode == RunnerMode::Extraction &&
           !IsTutorialDone();
}

void ExtractionPointTutorialController::StartTutorial() {
    if (CanRunTutorial()) BaseTutorialController::StartTutorial();
}

bool ExtractionPointTutorialController::TryToStartTutorial() {
    return CanRunTutorial() && BaseTutorialController::TryToStartTutorial();
}

bool ExtractionPointTutorialController::TryStartOrContinueTutorial() {
    if (IsTutorialInProgress) return CanRunTutorial();
    StartTutorial();
    return TryToStartTutorial();
}

void ExtractionPointTutorialController::TryToPauseTutorialStepOnCollision() {
    if (!TryStartOrContinueTutorial()) return;
    const int lane = _runner->CurrentLane;
    if (_tutorialStepCount < 1)
        lane == LeftLaneIndex ? ShowLaneGuide(Wanted::SecondLane, 0) : SkipPrompt(1);
    else
        lane != ExtractionPointLaneIndex ? ShowLaneGuide(Wanted::ThirdLane, 1) : SkipPrompt(2);
}

void ExtractionPointTutorialController::ShowLaneGuide(Wanted lane, int stepCount) {
    if (TutorialPause) return;
    _tutorialStepCount = stepCount;
    _wantedLane = lane;
    BaseTutorialController::TryToPauseTutorialStepOnCollision();
}

void ExtractionPointTutorialController::SkipPrompt(int stepCount) {
    _runner->SetAllowedInputFilter(MoveActions::None);
    _tutorialStepCount = stepCount;
}

void ExtractionPointTutorialController::TryToResumeTutorialStep() {
    BaseTutorialController::TryToResumeTutorialStep();
    const bool isOutOfPrompts = _tutorialStepCount >= NumberOfTutorialSteps();
    if (CanRunTutorial() && isOutOfPrompts && _runner->CurrentLane != ExtractionPointLaneIndex)
        ShowLaneGuide(Wanted::ThirdLane, 1);
}

void ExtractionPointTutorialController::EndRun() {
    if (IsTutorialInProgress) TutorialPause = false;
    BaseTutorialController::EndRun();
}

void ExtractionPointTutorialController::HandleExtractionPointEntered() {
    TryCompleteTutorial();
    CleanupTutorialRestrictions();
}

void ExtractionPointTutorialController::TryCompleteTutorial() {
    if (!CanRunTutorial()) return;
    CleanupTutorialRestrictions();
    Run().IsExtractionPointTutorialDone = Run().TutorialExtractionPointEntered = true;
    EndTutorial(false);
    IsTutorialInProgress = false;
}

void ExtractionPointTutorialController::CleanupTutorialRestrictions() {
    TutorialHandHelper::HideHand();
    _runner->ClearAllowedInputFilter();
    _runner->ClearInputQueue();
    ResumeClock();
}

} // namespace Korvalen::Brisklane
