/*
 * Leads the player one lane at a time to lane 2, where the extraction point is, and stops the run
 * for a prompt only when a move is still needed. A trigger starts the tutorial on its first call,
 * then compares the player's lane with the step count and either pauses or skips ahead. The step
 * count and the wanted lane are set together before the base class pauses. Entering the point
 * marks the run's tutorial as done and lifts the hand, the input filter and the pause.
 */
#include "modes/extraction/ExtractionPointTutorialController.h"

#include "data/run/RunnerStateData.h"
#include "flow/tutorial/TutorialHandHelper.h"
#include "runner/GameController.h"
#include "runner/kinematics/CharacterPathKinematics.h"

namespace Korvalen::Brisklane {

namespace {

using Step = BaseTutorialController::TutorialStepEnum;
using Wanted = BaseTutorialController::AllowedActions;

// Two moves to the right take a player from lane 0 through lane 1 to lane 2.
constexpr Step ExtractionSteps[] = {Step::Right, Step::Right};

} // namespace

bool ExtractionPointTutorialController::IsTutorialDone() const {
    return Run().IsExtractionPointTutorialDone;
}

std::span<const Step> ExtractionPointTutorialController::StepsSequence() const {
    return ExtractionSteps;
}

bool ExtractionPointTutorialController::CanRunTutorial() const {
    // The game and its run data are checked before the mode is read from them.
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
    // A tutorial already in progress is not started again, as that would disturb its step count.
    if (IsTutorialInProgress) return CanRunTutorial();
    StartTutorial();
    return TryToStartTutorial();
}

void ExtractionPointTutorialController::TryToPauseTutorialStepOnCollision() {
    if (!TryStartOrContinueTutorial()) return;
    const int lane = _runner->CurrentLane;
    // At count 0, lane 0 asks for the second lane, while lane 1 or 2 moves the count to 1 without
    // a pause. At count 1, lane 2 moves it to 2, and lanes 0 and 1 ask for the third lane.
    if (_tutorialStepCount < 1)
        lane == LeftLaneIndex ? ShowLaneGuide(Wanted::SecondLane, 0) : SkipPrompt(1);
    else
        lane != ExtractionPointLaneIndex ? ShowLaneGuide(Wanted::ThirdLane, 1) : SkipPrompt(2);
}

void ExtractionPointTutorialController::ShowLaneGuide(Wanted lane, int stepCount) {
    // A prompt that is already up keeps its step and lane.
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
    // Read after the base call, which may change the count. With the count at 2 and the player in
    // lane 1, the third-lane prompt comes back at count 1.
    const bool isOutOfPrompts = _tutorialStepCount >= NumberOfTutorialSteps();
    if (CanRunTutorial() && isOutOfPrompts && _runner->CurrentLane != ExtractionPointLaneIndex)
        ShowLaneGuide(Wanted::ThirdLane, 1);
}

void ExtractionPointTutorialController::EndRun() {
    if (IsTutorialInProgress) TutorialPause = false;
    BaseTutorialController::EndRun();
}

void ExtractionPointTutorialController::HandleExtractionPointEntered() {
    // Returns early when the tutorial is already done, so the cleanup below is called in either
    // case.
    TryCompleteTutorial();
    CleanupTutorialRestrictions();
}

void ExtractionPointTutorialController::TryCompleteTutorial() {
    if (!CanRunTutorial()) return;
    CleanupTutorialRestrictions();
    // From here CanRunTutorial is false, so later triggers show no prompt.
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
