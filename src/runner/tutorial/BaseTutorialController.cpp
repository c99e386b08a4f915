/*
 * Drives a swipe lesson from two sources: triggers that the runner passes and move events raised
 * by the kinematics. A trigger reads the step at _tutorialStepCount, sets the input filter and
 * moves the count on; a demand not yet met also stops the clock and shows the hand. The next move
 * event closes the filter and restarts the clock. Init has to come first, because the steps run
 * through the references it stores. Derived classes supply the sequences and decide when the
 * lesson is done.
 */
#include "runner/tutorial/BaseTutorialController.h"

#include "data/run/GameTime.h"
#include "data/run/IRunnerHud.h"
#include "flow/tutorial/TutorialHandHelper.h"
#include "runner/GameController.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/analytics/TutorialState.h"

namespace Korvalen::Brisklane {

namespace {

using Step = BaseTutorialController::TutorialStepEnum;

/// The hand of a sideways swipe starts this far off centre, in canvas units.
constexpr float SidewaysHandOffset = 135;

// An enabling step and its demand map to the same move, so the filter set for a demand still lets
// through the swipe it waits for.
MoveActions MoveOf(Step step) {
    switch (step) {
    case Step::EnableUp:
    case Step::Up: return MoveActions::Jump;
    case Step::EnableDown:
    case Step::Down: return MoveActions::Down;
    case Step::EnableRight:
    case Step::Right: return MoveActions::Right;
    case Step::EnableLeft:
    case Step::Left: return MoveActions::Left;
    case Step::Go: break;
    }
    return MoveActions::None;
}

bool IsDemand(Step step) {
    return step == Step::Up || step == Step::Down || step == Step::Right || step == Step::Left;
}

std::pair<TutorialHandMode, float> HandOf(Step step) {
    switch (step) {
    case Step::Up: return {TutorialHandMode::SwipeUp, 0};
    case Step::Down: return {TutorialHandMode::SwipeDown, 0};
    case Step::Right: return {TutorialHandMode::SwipeRight, -SidewaysHandOffset};
    case Step::Left: return {TutorialHandMode::SwipeLeft, SidewaysHandOffset};
    default: return {TutorialHandMode::SwipeLeft, 0};
    }
}

} // namespace

void BaseTutorialController::Init(const Ref<IRunnerHud>& hud, const Ref<CharacterPathKinematics>& runner,
                                  const Ref<GameController>& gameController) {
    _hud = hud;
    _runner = runner;
    _gameController = gameController;
    // The blocks and the steps must start over together, or the triggers would ask for the wrong moves.
    _tutorialLevelCount = _tutorialStepCount = 0;
    TutorialPause = false;
}

RunnerStateData& BaseTutorialController::Run() const {
    return *_gameController->RunnerStateData;
}

bool BaseTutorialController::ShouldLoadTutorialLevel() const {
    return !IsTutorialDone() && _tutorialLevelCount < NumberOfTutorialLevels();
}

void BaseTutorialController::StartTutorial() {
    TutorialPause = false;
    if (!IsTutorialDone()) ListenToMoves(true);
}

bool BaseTutorialController::TryToStartTutorial() {
    if (IsTutorialDone()) return false;
    _runner->SetAllowedInputFilter(MoveActions::None);
    IsTutorialInProgress = true;
    return true;
}

void BaseTutorialController::ListenToMoves(bool listen) {
    for (Event<>* move :
         {&_runner->OnJumpUp, &_runner->OnJumpLeft, &_runner->OnJumpRight, &_runner->OnDuckOrSlamDown}) {
        // Removing first keeps a second call from registering the same handler twice, so one move
        // gives one call.
        move->RemoveAll(this);
        if (listen) move->Add(this, &BaseTutorialController::TryToResumeTutorialStep);
    }
}

void BaseTutorialController::TryToPauseTutorialStepOnCollision() {
    // Triggers after the last step are ignored, which also keeps the index below inside the
    // sequence.
    if (_tutorialStepCount >= NumberOfTutorialSteps()) return;
    CurrentTutorialStep = StepsSequence()[_tutorialStepCount];
    if (CurrentTutorialStep == Step::Go)
        EndTutorial(true);
    else
        AdvanceTutorial();
}

void BaseTutorialController::AdvanceTutorial() {
    _runner->SetAllowedInputFilter(MoveOf(CurrentTutorialStep));
    if (IsDemand(CurrentTutorialStep)) {
        // The count is halved because steps come in pairs: steps 2 and 3 both give action 1. A
        // runner already in the wanted state is not stopped; the input is closed instead until the
        // next trigger.
        if (IsDoing(ActionsSequence()[_tutorialStepCount / 2]))
            _runner->SetAllowedInputFilter(MoveActions::None);
        else
            WaitForMove();
    }
    // Counted even while the clock is stopped, so the next trigger finds the next step.
    // CurrentTutorialStep keeps the one being waited for, which Resume needs.
    NextTutorialStep();
}

void BaseTutorialController::WaitForMove() {
    _runner->ResetDuck();
    _runner->ResetJump();
    TutorialPause = true;
    GameTime::Pause();
    SetTutorialSwipeAnimation(CurrentTutorialStep);
    OnTutorialShownAfterAction();
}

bool BaseTutorialController::IsDoing(AllowedActions action) const {
    switch (action) {
    case AllowedActions::Jump: return _runner->AnimateJump;
    case AllowedActions::Duck: return _runner->IsDucking;
    case AllowedActions::FirstLane: return _runner->CurrentLane == 0;
    case AllowedActions::SecondLane: return _runner->CurrentLane == 1;
    case AllowedActions::ThirdLane: return _runner->CurrentLane == 2;
    }
    return false;
}

void BaseTutorialController::SetTutorialSwipeAnimation(Step step) const {
    const auto [mode, offset] = HandOf(step);
    TutorialHandHelper::SetData(_hud->TutorialHandRoot(), mode, {offset, 0});
    TutorialHandHelper::ShowHand();
}

void BaseTutorialController::TryToResumeTutorialStep() {
    if (IsTutorialDone()) return;
    _runner->SetAllowedInputFilter(MoveActions::None);
    // A move made before its demand was reached closes the filter but leaves no hand to hide and
    // no clock to restart.
    if (!TutorialPause) return;
    _runner->ClearInputQueue();
    TutorialHandHelper::HideHand();
    ResumeClock();
}

void BaseTutorialController::ResumeClock() {
    // The flag is cleared as it is read, so a second call cannot restart a clock that something
    // else has stopped.
    if (std::exchange(TutorialPause, false)) GameTime::Resume(1);
}

void BaseTutorialController::EndTutorial(bool showGoText) {
    if (showGoText) _hud->ShowTutorialGoText(true);
    _runner->ClearAllowedInputFilter();
    ListenToMoves(false);
    // On Go this moves the count to the length of the sequence, which is where the derived classes
    // mark the lesson done.
    NextTutorialStep();
}

void BaseTutorialController::Pause() {
    if (TutorialPause) TutorialHandHelper::HideHand();
    GameTime::Pause();
}

// Returning from a pause during a demand must not start the clock: it stays stopped, and the hand
// that Pause hid is shown again for the same step.
void BaseTutorialController::Resume() {
    if (!TutorialPause) return;
    GameTime::Pause();
    SetTutorialSwipeAnimation(CurrentTutorialStep);
}

void BaseTutorialController::EndRun() {
    IsTutorialInProgress = false;
    ListenToMoves(false);
}

void BaseTutorialController::AddAnalyticsEvent(std::string eventId, int64_t elapsedMs, TutorialState state) const {
    Run().AnalyticsEvents.Add(AnalyticsEvent("tutorials", std::move(eventId), true)
                                  .SetElapsedTime(Math::Wrap32(elapsedMs))
                                  .SetP1(AnalyticsHelper::GetConvertedEnum(state))
                                  .SetP3(_tutorialAnalyticsStep));
}

} // namespace Korvalen::Brisklane
