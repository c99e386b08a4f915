/*
 * Switches the display of the missing points on and off during a run and reports when the high
 * score is reached. StartRun has to come first, as OnUpdate reads the run it stores. Each update
 * then takes the visible or the hidden branch, and both change the display through SetVisible,
 * which tells the listeners.
 */
#include "ui/run/hud/HighScoreApproachController.h"

#include "data/run/GameTime.h"
#include "data/run/RunnerStateData.h"
#include "engine/assets/Describe.h"
#include "engine/core/time/Time.h"
#include "runner/RunMode.h"

namespace Korvalen::Brisklane {

DESCRIBE(HighScoreApproachController) {
    FIELD(PercentageWhenHighScoreApproachStarts);
    FIELD(DelayForShowingHighScoreOnStart);
    FIELD(DurationForShowingHighScoreOnStart);
}

void HighScoreApproachController::StartRun(const RunnerStateData& run) {
    _run = &run;
    _delayTimer = DelayForShowingHighScoreOnStart;
    _durationTimer = 0;
    _visible = _visibleBecauseRunnerJustStartedRunning = _didShowHighScoreOnStart = _didReachHighscore = false;
}

void HighScoreApproachController::OnUpdate() {
    // The timers stand still in a pause. A high score of 0 leaves nothing to beat.
    if (GameTime::Paused() || _run->HighScore == 0 || !_run->RunMode->Hud().Score) return;
    _delayTimer -= Engine::Time::Delta();
    _durationTimer -= Engine::Time::Delta();

    const int64_t remaining = _run->HighScore - _run->Score;
    if (_visible) {
        UpdateWhileVisible(remaining);
    } else if (!_didReachHighscore) {
        UpdateWhileHidden(remaining);
    }
}

void HighScoreApproachController::UpdateWhileVisible(int64_t remaining) {
    OnRemainingScoreUpdated.Raise(remaining);
    // Equalling the high score counts as reaching it. Listeners have by then received the last
    // remainder, which may be 0 or negative.
    if (remaining < 1) {
        _didReachHighscore = true;
        OnHighScoreReached.Raise();
        SetVisible(false);
    } else if (_visibleBecauseRunnerJustStartedRunning && _durationTimer <= 0) {
        SetVisible(false);
    }
}

void HighScoreApproachController::UpdateWhileHidden(int64_t remaining) {
    const bool isStartShowingDue =
        CanShowHighScoreBecauseRunJustStarted() && _delayTimer <= 0 && !_didShowHighScoreOnStart;
    // With 0.8 and a high score of 1000 the range is about 200 points, so 199 missing points show
    // the display and 201 do not.
    const float closeRange = (1 - PercentageWhenHighScoreApproachStarts) * static_cast<float>(_run->HighScore);
    const bool isClose = remaining >= 0 && closeRange > static_cast<float>(remaining);
    if (isStartShowingDue || isClose) SetVisible(true);
    if (!isStartShowingDue) return;

    // This has to follow SetVisible, which clears the start flag; otherwise the showing would not
    // end with its duration.
    _didShowHighScoreOnStart = _visibleBecauseRunnerJustStartedRunning = true;
    _durationTimer = DurationForShowingHighScoreOnStart;
}

void HighScoreApproachController::SetVisible(bool visible) {
    _visible = visible;
    _visibleBecauseRunnerJustStartedRunning = false;
    OnVisibilityChanged.Raise(visible);
}

} // namespace Korvalen::Brisklane
