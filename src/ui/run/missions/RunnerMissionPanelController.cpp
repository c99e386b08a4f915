/*
 * Follows the missions of one run in the HUD with two displays: a pop-up for progress and a
 * countdown for timer missions. StartRun keeps the run and subscribes to its missions, OnUpdate
 * ticks them and moves the countdown, and EndRun unsubscribes and drops the run. The run must stay
 * alive between those two calls. EndRun also has to come before the next StartRun, which
 * overwrites the pointer that leads to the old missions. The countdown gives way while the
 * pop-up's bar is active, and OnProgressBarShown can bring it back.
 */
#include "ui/run/missions/RunnerMissionPanelController.h"

#include "data/run/GameTime.h"
#include "data/run/RunnerStateData.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/core/Cast.h"
#include "foundation/localization/L10n.h"
#include "modes/missions/ItemFetchMissionController.h"
#include "modes/missions/TimerMissionControllers.h"
#include "runner/RunMode.h"
#include "ui/run/hud/RunnerUiAnimationController.h"
#include "ui/run/missions/MissionCellIconController.h"
#include "ui/toolkit/text/StringFormatHelper.h"
#include "ui/toolkit/widgets/KvProgressBar.h"

namespace Korvalen::Brisklane {

namespace {

void SetProgressBar(KvProgressBar& bar, const BaseMissionController& mission) {
    // A mission without progress leaves the bar as it was.
    if (!mission.Progress) return;
    // The maximum goes in first, so the new value is not set against the previous mission's
    // target.
    bar.SetMaxValue(static_cast<float>(mission.Progress->Target));
    bar.SetValue(static_cast<float>(mission.Progress->Current));
    bar.SetText(StringFormatHelper::FormatProgress(mission.Progress->Current, mission.Progress->Target));
}

} // namespace

DESCRIBE(RunnerMissionPanelController, BaseMissionPanelController) {
    REQUIRED(MissionPanelAnimationController);
    REQUIRED(MissionProgressBar);
    FIELD(ItemPickedUpSting);
    REQUIRED(MissionProgressPanel);
    REQUIRED(TimerMissionProgressBar);
    REQUIRED(TimedMissionIcon);
}

void RunnerMissionPanelController::StartRun(const RunnerStateData& run) {
    _run = &run;
    DisableTimer();
    // In other modes the run is still kept, so OnUpdate ticks its missions, but their events are
    // not followed and no countdown is set up here.
    if (!run.RunMode->IsEndless()) return;

    for (const auto& mission : run.CurrentMissions) {
        mission->OnActionCompleted.Add(this, [this](BaseMissionController* counted) { ShowProgress(*counted); });
        if (auto* itemFetch = Engine::CastTo<ItemFetchMissionController>(mission.get())) {
            itemFetch->OnItemPickedUp.Add(this, [this](ItemFetchProgressData*, ItemFetchMissionController* counted) {
                ShowProgress(*counted);
                ItemPickedUpSting.Play();
            });
        }
        TrySetTimerMissionPanel(*mission);
    }
}

void RunnerMissionPanelController::OnUpdate() {
    if (!_run) return;
    for (const auto& mission : _run->CurrentMissions) {
        mission->OnUpdate(GameTime::DeltaTime());
        // Comes after the tick, so the bar shows an amount that already includes this frame.
        if (const auto* timed = Engine::CastTo<TimerMissionController>(mission.get()))
            UpdateTimerProgressBar(timed->CurrentAmount);
    }
}

void RunnerMissionPanelController::DisableTimer() {
    MissionProgressPanel->SetActive(false);
}

// The countdown may have been hidden in the meantime. Setting it up again fills it from the
// mission's present progress and shows it if the mission is unlocked.
void RunnerMissionPanelController::PayToContinue() {
    if (!_run) return;
    for (const auto& mission : _run->CurrentMissions) TrySetTimerMissionPanel(*mission);
}

void RunnerMissionPanelController::EndRun() {
    if (!_run) return;
    for (const auto& mission : _run->CurrentMissions) {
        // The handlers capture this, so one left behind would let a mission of the ended run go on
        // calling into the panel.
        mission->OnActionCompleted.RemoveAll(this);
        if (auto* itemFetch = Engine::CastTo<ItemFetchMissionController>(mission.get()))
            itemFetch->OnItemPickedUp.RemoveAll(this);
    }
    _run = nullptr;
}

void RunnerMissionPanelController::ShowMissionCompleted(const BaseMissionController& mission) {
    ShowProgress(mission);
    MissionCompleteSting.Play();
}

// Shows the countdown again if a timer mission is unlocked, and hides it when there is no run. If
// the pop-up's bar is still active, the next countdown update hides it once more.
void RunnerMissionPanelController::OnProgressBarShown() {
    const auto isTicking = [](const auto& mission) {
        return mission->IsTimerMission() && mission->MissionStatus == MissionStatus::Unlocked;
    };
    MissionProgressPanel->SetActive(_run && std::ranges::any_of(_run->CurrentMissions, isTicking));
}

void RunnerMissionPanelController::OnRewardShown() {
    if (!RewardData) return;
    ShowReward(*RewardData);
    MissionPanelAnimationController->ShowReward();
}

void RunnerMissionPanelController::ShowProgress(const BaseMissionController& mission) {
    SetProgressBar(*MissionProgressBar, mission);
    MissionIcon->Show(mission);
    MissionPanelAnimationController->ShowMissionProgress();
}

void RunnerMissionPanelController::TrySetTimerMissionPanel(const BaseMissionController& mission) {
    if (!mission.IsTimerMission()) return;
    TimedMissionIcon->SetSprite(mission.GetMissionConfig()->Icon);
    SetProgressBar(*TimerMissionProgressBar, mission);
    // A count of seconds left is not negative, so -1 makes the next update write the seconds over
    // the progress text that SetProgressBar has just set.
    _shownSecondsLeft = -1;
    MissionProgressPanel->SetActive(mission.MissionStatus == MissionStatus::Unlocked);
}

void RunnerMissionPanelController::UpdateTimerProgressBar(float seconds) {
    KvProgressBar& bar = *TimerMissionProgressBar;
    bar.SetValue(seconds);
    // The pop-up takes the countdown's place.
    if (bar.Value() >= bar.MaxValue() || MissionProgressBar->IsActiveAndEnabled()) DisableTimer();

    // The text changes only with the rounded count. With a maximum of 30, the values 12.4 and
    // 12.45 leave 17.6 and 17.55 seconds; both round to 18, so the second call keeps the text.
    const int secondsLeft = Math::RoundToInt(bar.MaxValue() - bar.Value());
    if (std::exchange(_shownSecondsLeft, secondsLeft) != secondsLeft)
        bar.SetText(L10n::GetText("timetrial.s", secondsLeft));
}

} // namespace Korvalen::Brisklane
