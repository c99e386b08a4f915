/*
 * Drives the screen of a run: each frame it copies the score, gold and timers from the run's
 * record to the widgets, and in between it answers calls and events from the game. OnCreated wires
 * buttons and widgets once; UseParts must then come before OnRunStart, and EndRun takes back the
 * run's subscriptions and routines. The record set by OnRunStart is shared by most of the steps.
 * Two separate countdowns serve the head start: HeadStartHideTimer for the offer, and
 * _headStartTimer for the climb of the score, which is written back to the run.
 */
#include "ui/run/RunnerUiController.h"

#include "data/run/GameTime.h"
#include "data/run/RunnerStateData.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/time/Time.h"
#include "engine/render/Camera.h"
#include "flow/tutorial/GoControllers.h"
#include "meta/shop/VaultManager.h"
#include "modes/missions/BaseMissionController.h"
#include "player/currency/BrskCurrencyManager.h"
#include "runner/GameController.h"
#include "runner/RunMode.h"
#include "runner/boosts/CharacterBoostController.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "ui/home/ScorePanelController.h"
#include "ui/run/RunnerHudParts.h"
#include "ui/run/bossfight/RaccoonFightUiController.h"
#include "ui/run/hud/AnimationEvents.h"
#include "ui/run/hud/FlyingPickupPool.h"
#include "ui/run/hud/HealthUiController.h"
#include "ui/run/hud/HighScoreMeshController.h"
#include "ui/run/hud/PowersUiController.h"
#include "ui/run/hud/RunnerRewardUIController.h"
#include "ui/run/hud/RunnerUiAnimationController.h"
#include "ui/run/missions/RunnerMissionPanelController.h"
#include "ui/run/race/OverdriveUiController.h"
#include "ui/toolkit/buttons/GameActionButton.h"
#include "ui/toolkit/text/ImageTextController.h"
#include "ui/toolkit/widgets/MultiplierEffectController.h"

namespace Korvalen::Brisklane {

DESCRIBE(RunnerUiController, StateControllerUiBehaviour) {
    FIELD(GameController);
    FIELD(CharacterPathKinematics);
    FIELD(CharacterBoostController);
    REQUIRED(UiCamera);
    FIELD(TutorialRoot);
    REQUIRED(RunnerUiAnimationController);
    REQUIRED(PauseButton);
    REQUIRED(TutorialGoController);
    FIELD(AudioEventGo);

    REQUIRED(ScorePanelController);
    REQUIRED(MultiplierEffectController);
    REQUIRED(MultiplierEffectEvents);
    REQUIRED(CurrencyPanel);
    REQUIRED(CoinsITC);
    REQUIRED(DiggingEventCurrencyPanel);
    REQUIRED(DiggingEventTokensItc);
    REQUIRED(DiggingEventIcon);
    REQUIRED(DoubleUpCanvasGroup);
    REQUIRED(TokenDoubleUpIcon);
    REQUIRED(DoubleUpTimerText);

    FIELD(HighScoreApproachController);
    REQUIRED(HighScoreITC);
    REQUIRED(HighScoreMeshControllerSmall);
    REQUIRED(HighScoreMeshControllerLarge);
    REQUIRED(ProfileImage);
    FIELD(DefaultProfileImage);
    FIELD(HighScoreTriggered);

    REQUIRED(HeadStartSubRoot);
    REQUIRED(HeadStartButton);
    REQUIRED(HeadStartItc);
    FIELD(HeadStartHideTime);
    FIELD(HeadStartTotalTime);
    FIELD(HeadStartScore);
    FIELD(HeadStartSkippedFrames);

    REQUIRED(PowersUiController);
    REQUIRED(PowersCanvasGroup);
    REQUIRED(MagnetButton);
    REQUIRED(ShieldButton);
    REQUIRED(RocketButton);
    REQUIRED(CoinsButton);
    REQUIRED(MultiplierButton);

    REQUIRED(RunnerRewardUIController);
    REQUIRED(MissionPanel);
    REQUIRED(RaccoonFightUiController);
    FIELD(RaccoonFightEntranceSting);

    REQUIRED(FlyingPickupPool);
    REQUIRED(FlyStartTransform);
    REQUIRED(TokenRewardEndPosition);

    REQUIRED(CheckpointGreenPanel);
    REQUIRED(CheckpointGreenImageTextController);
    REQUIRED(CheckpointRedPanel);
    REQUIRED(CheckpointRedImageTextController);
    REQUIRED(HealthUiController);
    REQUIRED(HealthPanel);
    REQUIRED(OverdriveUiController);

    // Only sets _headStartTimer going; UpdateHeadStartScore then raises the score frame by frame.
    METHOD(IncreaseHeadStartScore);
    METHOD(OnProgressBarShown);
    METHOD(StopDoubleUpCounter);
    METHOD(PlayOverdriveEnabledPSIfNeeded);
}

void RunnerUiController::OnCreated() {
    HighScoreApproachController.OnVisibilityChanged.Add(this, &RunnerUiController::OnHighScoreVisibilityChanged);
    HighScoreApproachController.OnRemainingScoreUpdated.Add(this, &RunnerUiController::OnRemainingScoreUpdated);
    PauseButton->RegisterClick(GameAction::Pause);
    HeadStartButton->RegisterClick(GameAction::HeadStart);
    int power = 0;
    // The place in this list is the number sent with GameAction::Power: magnet 0, shield 1, rocket
    // 2, coins 3, multiplier 4. Reordering the buttons changes which number each one sends.
    for (const auto& button : {MagnetButton, ShieldButton, RocketButton, CoinsButton, MultiplierButton}) {
        button->RegisterClick(GameAction::Power, power++);
    }
    ShareRunWithWidgets();
    StateControllerUiBehaviour::OnCreated();
}

void RunnerUiController::UseParts(const RunnerHudParts& parts) {
    // Being handed the same parts again is harmless: they look up their objects only once.
    if (_parts == &parts) return;
    _parts = &parts;
    parts.Each(&RunnerHudPart::OnHudJoined, *this);
}

void RunnerUiController::OnRunStart(RunnerStateData& run) {
    // Comes first, because later steps read the run through this pointer, among them Panels() and
    // the high score's callbacks.
    _run = &run;
    Need(_parts).Each(&RunnerHudPart::OnRunStart, *this, run);
    HasCrashed = false;
    HighScoreApproachController.StartRun(run);

    HeadStartSubRoot->SetActive(run.CanShowHeadStart);
    HeadStartItc->SetValue(run.HeadStartPrice);
    WasHeadStartPressed = false;
    // The offer's countdown starts afresh, while the score's timer is cleared so that a climb left
    // over from an earlier run cannot write into this one.
    HeadStartHideTimer = HeadStartHideTime;
    _headStartTimer = 0;
    PauseButton->Owner().SetActive(true);

    UiCamera->Owner().SetActive(!run.RunMode->IsUnattended());
    // An unattended run stops here, with its camera off: it gets no mission subscriptions, opening
    // animation or choice of panels. Anything that such a run needs too must stand above this
    // line.
    if (run.RunMode->IsUnattended()) return;

    for (const auto& mission : run.CurrentMissions) {
        mission->OnMissionComplete.Add(this, &RunnerUiController::OnMissionCompleted);
    }
    MissionPanel->StartRun(run);
    PowersUiController->StartRun(run);
    PowersUiController->SetSpecialCharacterIcons();
    RunnerUiAnimationController->OnRunStart();
    if (run.CanShowHeadStart) RunnerUiAnimationController->OpenHeadStart();
    ShowPanelsOfMode();
}

void RunnerUiController::OnUpdate() {
    // Passed on before the mesh's own update below, so that it works with this frame's pause
    // state.
    HighScoreMeshControllerSmall->GamePaused = GameTime::Paused();
    PowersUiController->OnUpdate();
    HighScoreMeshControllerSmall->OnUpdate();
    HighScoreMeshControllerLarge->OnUpdate();
    MultiplierEffectController->OnUpdate();
    HighScoreApproachController.OnUpdate();
    MissionPanel->OnUpdate();
    UpdateHeadStartOffer();
    UpdateHeadStartScore();
    SetScorePanelData();
    CoinsITC->SetValue(ShownGoldBars());
    UpdateEventCounters();
    RaccoonFightUiController->OnUpdate();
    UpdateModePanels();
}

IOverdriveHud& RunnerUiController::OverdriveHud() const {
    return *OverdriveUiController;
}

IRobberFightHud& RunnerUiController::RobberFightHud() const {
    return *RaccoonFightUiController;
}

std::span<IRunnerHudPart* const> RunnerUiController::Parts() const {
    // Empty until UseParts has been called. Otherwise the span looks into the parts' own vector,
    // so it should not be kept while more parts are being added.
    if (!_parts) return {};
    return _parts->All();
}

void RunnerUiController::OnCrash() {
    // An offer still open closes with the crash; at 0 it has already been taken or closed, and
    // must not play its closing again.
    if (HeadStartHideTimer > 0) TriggerHeadStartClose();
    HasCrashed = true;
    MissionPanel->DisableTimer();
}

void RunnerUiController::PayToContinue() {
    HasCrashed = false;
    MissionPanel->PayToContinue();
}

void RunnerUiController::HideUi() {
    RunnerUiAnimationController->HideUi();
}

void RunnerUiController::EndRun() {
    if (_parts) _parts->Each(&RunnerHudPart::EndRun);
    // Drops checkpoint rewards that are still waiting in ShowRewardAfter, so none pops up once the
    // run is over.
    StopAllRoutines();
    // Without an end time UpdateEventCounters leaves the countdown alone; the panel itself is
    // hidden by its alpha.
    StopDoubleUpCounter();
    DoubleUpCanvasGroup->Alpha = 0;
    // A mission that carries over into the next run would otherwise report its completion twice,
    // as OnRunStart subscribes again.
    for (const auto& mission : _run->CurrentMissions) mission->OnMissionComplete.RemoveAll(this);
    MissionPanel->EndRun();
    RunnerRewardUIController->EndRun();
    PowersUiController->EndRun();
    OverdriveUiController->StopOverdriveEnabledPS();
}

void RunnerUiController::SetScorePanelData() {
    // The two multipliers are shown as one product: 5 with an extra 2 reads as 10.
    ScorePanelController->SetData(_run->Multiplier * _run->ExtraMultiplier, _run->Score,
                                  CharacterBoostController->MultiplierOn, true);
}

void RunnerUiController::ShowTutorialGoText(bool playSound) {
    TutorialGoController->ShowTutorialGoText();
    RunnerUiAnimationController->ShowTutorialGo();
    if (playSound) AudioEventGo.Play();
}

void RunnerUiController::ToggleDebugPowers() {
    IsDebugMode = true;
    // Both are set: the group's buttons must accept input and also catch the pointer's rays.
    PowersCanvasGroup->SetInteractable(true);
    PowersCanvasGroup->BlocksRaycasts = true;
}

void RunnerUiController::TriggerHeadStart() {
    // Zero keeps UpdateHeadStartOffer and OnCrash from closing an offer that has been taken. The
    // pause button stays hidden until TriggerHeadStartExit brings it back.
    HeadStartHideTimer = 0;
    WasHeadStartPressed = true;
    RunnerUiAnimationController->TriggerHeadStart();
    PauseButton->Owner().SetActive(false);
}

void RunnerUiController::TriggerHeadStartExit() {
    PauseButton->Owner().SetActive(true);
}

void RunnerUiController::ShowCheckpointReward(const CheckpointReward& reward) {
    // The balance is read at the moment of showing, so a delayed reward reports the vaults held
    // then, not those held when it was requested.
    const int vaults = Need(_run->CurrencyState).GetBalance(BrskCurrencyManager::VaultCurrencyId);
    RunnerRewardUIController->ShowOrQueueCheckpointReward(reward, vaults, VaultManager::MaxVaults);
}

void RunnerUiController::ShowDelayedCheckpointReward(float delaySeconds, const CheckpointReward& reward) {
    StartRoutine(ShowRewardAfter(delaySeconds, reward));
}

void RunnerUiController::ShowOrQueueRobberFightReward(const RobberFightReward& reward) {
    RunnerRewardUIController->ShowOrQueueRobberFightReward(reward);
}

void RunnerUiController::OnProgressBarShown() {
    // A progress bar that finishes after a crash is ignored until PayToContinue clears the flag.
    if (HasCrashed) return;
    MissionPanel->OnProgressBarShown();
    RunnerUiAnimationController->FinishShowingMissionProgress();
}

// The scene that includes this screen wires the run to its root only.
void RunnerUiController::ShareRunWithWidgets() {
    PowersUiController->GameController = GameController;
    RunnerRewardUIController->GameController = GameController;
    HealthUiController->GameController = GameController;
    OverdriveUiController->GameController = GameController;
    MultiplierEffectEvents->CharacterBoostController = CharacterBoostController;
    // The boost controller may be absent, and then there is nothing to hand the animator to.
    if (CharacterBoostController) {
        CharacterBoostController->MultiplierAnimator = MultiplierEffectEvents->GetComponent<Engine::Animator>();
    }
}

RunHud RunnerUiController::Panels() const {
    return _run->RunMode->Hud();
}

int RunnerUiController::ShownGoldBars() const {
    // Holds back the amount that is still to be animated: 120 collected with 20 pending shows 100,
    // and the counter catches up as the pending amount falls.
    return _run->GoldBarsCollectedAndCredited() - _run->PreAnimationRewardAmount;
}

void RunnerUiController::ShowPanelsOfMode() {
    const RunHud panels = Panels();
    ScorePanelController->Owner().SetActive(panels.Score);
    CurrencyPanel->SetActive(panels.Score);
    // Parts get the same panel choice as the shared widgets below, but only those that override
    // ShowPanels react to it.
    Need(_parts).Each(&RunnerHudPart::ShowPanels, panels);
    OverdriveUiController->Owner().SetActive(panels.Overdrive);
    HealthUiController->Owner().SetActive(panels.Health);
    // Runs even when the mode hides the health panel, so nothing is carried over from an earlier
    // run.
    HealthUiController->Reset();
}

void RunnerUiController::TriggerHeadStartClose() {
    HeadStartHideTimer = 0;
    // Set although nobody pressed: the flag means that the offer is settled, whichever way it
    // went.
    WasHeadStartPressed = true;
    RunnerUiAnimationController->CloseHeadStart();
}

void RunnerUiController::UpdateHeadStartOffer() {
    // Paused time does not count against the offer. The test for zero also makes the close below
    // happen once, on the frame that uses up the last of the time.
    if (HeadStartHideTimer <= 0 || GameTime::Paused()) return;
    HeadStartHideTimer -= Engine::Time::Delta();
    if (HeadStartHideTimer <= 0) TriggerHeadStartClose();
}

void RunnerUiController::UpdateHeadStartScore() {
    if (_headStartTimer <= 0) return;
    _headStartTimer -= Engine::Time::Delta();
    // With 10 skipped frames the score is written on every tenth frame of the climb. The lower
    // bound of 1 prevents a division by zero when the field is 0, and then each frame writes.
    const bool isDue = ++_framesCounter % std::max(HeadStartSkippedFrames, 1) == 0;
    // The frame on which the time runs out writes regardless of the counter, so the climb does not
    // stop short of its end.
    if (!isDue && _headStartTimer > 0) return;

    // The bounds are reversed because the timer counts down: with 3 of 4 seconds left, progress is
    // 0.25, and 1850 points at a multiplier of 2 give 925. The result replaces the score rather
    // than adding to it.
    const float progress = Math::InverseLerp(HeadStartTotalTime, 0, _headStartTimer);
    _run->Score = Math::ToInt64(progress * static_cast<float>(HeadStartScore) * static_cast<float>(_run->Multiplier));
}

void RunnerUiController::OnHighScoreVisibilityChanged(bool visible) {
    // The display can also be hidden without a record, so the celebration needs both: hidden, and
    // a score that at least equals the high score.
    RunnerUiAnimationController->ShowHighScoreReached(!visible && _run->Score >= _run->HighScore);
    RunnerUiAnimationController->ShowUserHighScore(visible && !CharacterPathKinematics->GameOver);
    ProfileImage->SetSprite(DefaultProfileImage);
}

void RunnerUiController::OnRemainingScoreUpdated(int64_t remaining) {
    // Once the high score is passed the remainder may be negative; the counter then stays at 0.
    HighScoreITC->SetValue(Math::ToInt(static_cast<double>(std::max<int64_t>(remaining, 0))));
}

void RunnerUiController::OnMissionCompleted(MissionDifficulty difficulty) {
    const auto& missions = _run->CurrentMissions;
    // The event carries only a difficulty, so the mission is looked up by it and the first match
    // is shown. A difficulty that the run does not have throws rather than being ignored.
    const auto completed = std::ranges::find(missions, difficulty, &BaseMissionController::MissionDifficulty);
    if (completed == missions.end()) throw Engine::InvalidOperationError("The run has no such mission");
    MissionPanel->ShowMissionCompleted(**completed);
}

// Takes the reward by value: the routine outlives the call that started it, and a reference could
// be dead by the time the wait ends.
Engine::Task<> RunnerUiController::ShowRewardAfter(float delaySeconds, CheckpointReward reward) {
    co_await Engine::Seconds(delaySeconds);
    ShowCheckpointReward(reward);
}

} // namespace Korvalen::Brisklane
