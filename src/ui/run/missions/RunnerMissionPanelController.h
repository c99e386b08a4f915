#pragma once

#include "engine/core/Dep.h"
#include "ui/run/missions/MissionPanelController.h"

namespace Korvalen::Engine {
class Image;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class KvProgressBar;
class RunnerStateData;
class RunnerUiAnimationController;
class TimerMissionController;

/// The missions in the HUD: it ticks them, pops up their progress, and counts a timer mission down.
class RunnerMissionPanelController : public BaseMissionPanelController {
public:
    Ref<RunnerUiAnimationController> MissionPanelAnimationController;
    /// Of the pop-up.
    Ref<KvProgressBar> MissionProgressBar;
    Audio::AudioEventObject ItemPickedUpSting;

    /// The countdown.
    Ref<Engine::SceneObject> MissionProgressPanel;
    Ref<KvProgressBar> TimerMissionProgressBar;
    Ref<Engine::Image> TimedMissionIcon;

    void StartRun(const RunnerStateData& run);
    void OnUpdate();
    void DisableTimer();
    void PayToContinue();
    void EndRun();
    void ShowMissionCompleted(const BaseMissionController& mission);

    // For the clips
    void OnProgressBarShown();
    void OnRewardShown();

private:
    void ShowProgress(const BaseMissionController& mission);
    void TrySetTimerMissionPanel(const BaseMissionController& mission);
    void UpdateTimerProgressBar(float seconds);

    Dep<const RunnerStateData> _run;
    int _shownSecondsLeft = -1;
};

} // namespace Korvalen::Brisklane
