#pragma once

#include "dialogs/run/PauseDialogStates.h"
#include "flow/dialogs/CommonDialogState.h"
#include "ui/run/pause/ExtractionDialogControllers.h"

namespace Korvalen::Brisklane {

class BrskGameStateManager;
class ExtractionModeManager;
class GameAudioEventManager;
class RunnerStateData;

/// At an extraction point, over the paused run: leave with the loot, or run on. Back does not choose, and run and
/// sound stay quiet while it is open.
class ExtractionModeExtractingConfirmDialogState
    : public CommonDialogState<ExtractionModeExtractingConfirmDialogController> {
public:
    Dep<BrskGameStateManager> GameStateManager;
    Dep<Brisklane::ExtractionModeManager> ExtractionModeManager;
    Dep<GameAudioEventManager> GameAudioEventMng;

    using CommonDialogState::CommonDialogState;

    std::string DialogTemplateName() const override { return "ExtractionModeExtractingConfirmDialog"; }
    void OnEnter(BaseDialogState* previousState, const Payload& data) override;
    void OnExit(BaseDialogState* nextState, const Payload& data) override;
    void OnAction(DialogAction action, const Payload& data) override;

private:
    RunnerStateData& Run() const;
    void Continue();
    void Claim();
    void AddBqEvent(bool continued) const;
};

/// The rules of the event's mode: hybrid or hardcore.
class ExtractionRulesDialogState : public CommonDialogState<ExtractionRulesDialogController> {
public:
    Dep<Brisklane::ExtractionModeManager> ExtractionModeManager;

    using CommonDialogState::CommonDialogState;

    std::string DialogTemplateName() const override { return "ExtractionRulesDialog"; }
    void OnEnter(BaseDialogState* previousState, const Payload& data) override;
    void OnAction(DialogAction action, const Payload& data) override;
};

/// Shows the loot that giving up would lose.
class ExtractionPauseDialogState : public BasePauseDialogState {
public:
    Dep<Brisklane::ExtractionModeManager> ExtractionModeManager;

    using BasePauseDialogState::BasePauseDialogState;

    std::string DialogTemplateName() const override { return "ExtractionPauseDialog"; }
    bool CanOpen() override;
    void CloseExtractionPauseDialog() { ContinueRun(); }

protected:
    void Show(bool animate) override;
    void CloseRunnerState() override;
    void ReportExit(std::string_view) override {}
};

} // namespace Korvalen::Brisklane
