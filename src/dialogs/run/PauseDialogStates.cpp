/*
 * Pauses a run by muting its sound on entry and restoring it on exit. In between, back and close
 * resume the run, while confirm marks it as cancelled and leaves the way out to the derived
 * dialog. The concrete dialog reports and refreshes the missions before it fills its screen, and
 * passes reward claims on to its controller. Entering and leaving are reported under one analytics
 * group.
 */
#include "dialogs/run/PauseDialogStates.h"

#include "data/run/GameTime.h"
#include "data/run/RunnerStateData.h"
#include "engine/core/Cast.h"
#include "engine/core/time/Countdown.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "modes/missions/MissionManager.h"
#include "platform/analytics/BigQueryEventBuilder.h"
#include "runner/RunMode.h"
#include "runner/session/RunnerManager.h"
#include "services/audio/GameAudioEventManager.h"
#include "states/run/RunnerState.h"
#include "ui/run/missions/MissionCellData.h"
#include "ui/run/pause/GamePausedDialogController.h"

namespace Korvalen::Brisklane {

namespace {

constexpr std::string_view AnalyticsGroup = "screen-pause-run";

// The run time is turned from seconds into whole milliseconds, so 12.5 is sent as 12500.
BigQueryEventBuilder TimedEvent(std::string_view eventId) {
    return BigQueryEventBuilder::Create(AnalyticsGroup, eventId)
        .SetElapsedTime(Math::ToInt(GameTime::NonScaledTime() * 1000));
}

} // namespace

// The pause belongs to a run, so it refuses to open while any other game state is current.
bool BasePauseDialogState::CanOpen() {
    return Engine::CastTo<RunnerState>(GameStateManager->CurrentState()) != nullptr;
}

bool BasePauseDialogState::SupportsAdBanner() const {
    return RunnerManager->IsBannerAllowedInRun();
}

void BasePauseDialogState::OnEnter(BaseDialogState* previousState, const Payload& data) {
    TemplateDialogState::OnEnter(previousState, data);
    Mute(true);
    // Only a payload of true skips the intro. A missing payload compares unequal to true and so
    // animates, just as false does.
    Show(data.TryAs<bool>() != true);
}

void BasePauseDialogState::OnExit(BaseDialogState* nextState, const Payload& data) {
    TemplateDialogState::OnExit(nextState, data);
    Mute(false);
}

void BasePauseDialogState::OnAction(DialogAction action, const Payload& data) {
    switch (action) {
    case DialogAction::BackButton:
    case DialogAction::Close: ContinueRun(); break;
    case DialogAction::Confirm: GiveUp(); break;
    default: TemplateDialogState::OnAction(action, data);
    }
}

void BasePauseDialogState::ReportExit(std::string_view choice) {
    TimedEvent("screen-exit").SetP2(choice).Add();
}

RunnerStateData& BasePauseDialogState::Run() const {
    return Need(RunnerManager->RunnerStateData);
}

void BasePauseDialogState::ContinueRun() {
    ReportExit("continue");
    ChangeState(nullptr);
}

void BasePauseDialogState::ReportEnter() {
    TimedEvent("screen-enter").Add();
}

// The finish type and status are written before CloseRunnerState, because that ends the run and
// whatever reacts to it should find the run already marked as given up.
void BasePauseDialogState::GiveUp() {
    ReportExit("give-up");
    Run().FinishType = "cancel";
    Run().CurrentStatus = DetailedSegmentsData::SegmentStatus::GiveUp;
    DialogStateManager->CloseDialogOnMainStateExit();
    CloseRunnerState();
}

void BasePauseDialogState::Mute(bool mute) {
    GameAudioEventMng->SetGameMuteMusic(mute);
    GameAudioEventMng->SetGameMuteSfxGame(mute);
}

Ref<GamePausedDialogController> GamePausedDialogState::DialogController() const {
    return _controller.As<GamePausedDialogController>();
}

// A claim whose payload holds no difficulty is dropped here and doesn't reach the base class.
void GamePausedDialogState::OnAction(DialogAction action, const Payload& data) {
    if (action != DialogAction::Claim) {
        BasePauseDialogState::OnAction(action, data);
    } else if (const auto difficulty = data.TryAs<MissionDifficulty>()) {
        DialogController()->ClaimCellReward(*difficulty);
    }
}

void GamePausedDialogState::Show(bool animate) {
    // Reported before the refresh, so the events describe the missions as they stood when the
    // player paused.
    ReportMissions();
    MissionManager->RefreshMissionsData();
    DialogController()->SetMissionDialogControllerData(MakeMissionDialogData(*MissionManager),
                                                       Run().RunMode->IsEndless());
    if (animate) DialogController()->PlayIntroTween();
}

// The run mode decides how it is left, so this dialog needs no case for each mode.
void GamePausedDialogState::CloseRunnerState() {
    Run().RunMode->GiveUp(*GameStateManager, *RunnerManager);
}

void GamePausedDialogState::ReportMissions() {
    // True for an empty slot list as well. One plain event still records the opening then, without
    // run time or mission fields.
    if (std::ranges::none_of(MissionManager->Slots(), &MissionWrapper::IsValid)) {
        BigQueryEventBuilder::Create(AnalyticsGroup, "screen-enter").Add();
        return;
    }
    // Computed once, so the events of one opening share the same remaining time. Each valid
    // mission gets its own event: three slots with one invalid send two.
    const int64_t minutesLeft =
        Math::ToInt64((Engine::Countdown::Until(MissionManager->MissionEndTime)).TotalMinutes());
    for (const MissionWrapper* slot : MissionManager->Slots()) {
        if (!slot->IsValid()) continue;
        const BaseMissionController& mission = *slot->MissionController;
        TimedEvent("screen-enter")
            .SetP2(mission.MissionLongNameRanges())
            .SetP4(minutesLeft)
            .SetP5(mission.MissionShortName())
            .SetCustomData(mission.MissionLongName())
            .Add();
    }
}

} // namespace Korvalen::Brisklane
