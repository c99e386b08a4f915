#pragma once

#include "data/run/RunnerMode.h"
#include "engine/core/Dep.h"
#include "engine/core/Event.h"

namespace Korvalen::Brisklane {

class RunnerStateData;

/// Decides when the HUD shows the points that are missing to the high score: briefly after the start, and again from
/// the time that the score comes close until it is beaten.
class HighScoreApproachController {
public:
    float PercentageWhenHighScoreApproachStarts = 0.8f;
    float DelayForShowingHighScoreOnStart = 4;
    /// 0 for no showing after the start.
    float DurationForShowingHighScoreOnStart = 4;

    Event<bool> OnVisibilityChanged;
    /// Every frame while it is visible.
    Event<int64_t> OnRemainingScoreUpdated;
    Event<> OnHighScoreReached;

    bool Visible() const { return _visible; }
    bool CanShowHighScoreBecauseRunJustStarted() const { return DurationForShowingHighScoreOnStart > 0; }

    void StartRun(const RunnerStateData& run);
    void OnUpdate();

private:
    void UpdateWhileVisible(int64_t remaining);
    void UpdateWhileHidden(int64_t remaining);
    void SetVisible(bool visible);

    Dep<const RunnerStateData> _run;
    float _delayTimer = 0;
    float _durationTimer = 0;
    bool _visible = false;
    bool _visibleBecauseRunnerJustStartedRunning = false;
    bool _didShowHighScoreOnStart = false;
    bool _didReachHighscore = false;
};

} // namespace Korvalen::Brisklane
