#pragma once

#include "flow/dialogs/CommonDialogState.h"

namespace Korvalen::Brisklane {

class BrskGameStateManager;
class GameAudioEventManager;
class GamePausedDialogController;
class MissionManager;
class RunnerManager;
class RunnerStateData;
class SharedEventsManager;

/// Base of the dialogs that pause a run. They silence it, and let the player go on or give up. The enter data is true
/// for a pause that the app's going to the background has caused.
class BasePauseDialogState : public TemplateDialogState {
public:
    Dep<Brisklane::RunnerManager> RunnerManager;
    Dep<BrskGameStateManager> GameStateManager;
    Dep<GameAudioEventManager> GameAudioEventMng;
    Dep<Brisklane::SharedEventsManager> SharedEventsManager;

    using TemplateDialogState::TemplateDialogState;

    bool CanOpen() override;
    bool SupportsAdBanner() const override;
    void OnEnter(BaseDialogState* previousState, const Payload& data) override;
    void OnExit(BaseDialogState* nextState, const Payload& data) override;
    void OnAction(DialogAction action, const Payload& data) override;

protected:
    virtual void Show(bool animate) = 0;
    /// Fires the action that leaves a run which was given up.
    virtual void CloseRunnerState() = 0;
    virtual void ReportExit(std::string_view choice);

    RunnerStateData& Run() const;
    void ContinueRun();
    void ReportEnter();

private:
    void GiveUp();
    void Mute(bool mute);
};

/// The pause of most runs; in the endless run it lists the missions.
class GamePausedDialogState : public BasePauseDialogState {
public:
    Dep<Brisklane::MissionManager> MissionManager;

    using BasePauseDialogState::BasePauseDialogState;

    std::string DialogTemplateName() const override { return "GamePausedDialog"; }
    Ref<GamePausedDialogController> DialogController() const;
    void OnAction(DialogAction action, const Payload& data) override;
    void CloseGamePausedDialog() { ContinueRun(); }

protected:
    void Show(bool animate) override;
    void CloseRunnerState() override;

private:
    void ReportMissions();
};

} // namespace Korvalen::Brisklane
