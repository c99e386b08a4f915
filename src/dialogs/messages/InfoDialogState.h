#pragma once

#include "flow/dialogs/CommonDialogState.h"

namespace Korvalen::Brisklane {

class BrskGameStateManager;
class InfoDialogController;
class SharedEventsManager;

/// Explains the odds of a prize, with a link to the full tables. Opened with an `InfoDialogData`.
class InfoDialogState : public CommonDialogState<InfoDialogController> {
public:
    Dep<BrskGameStateManager> GameStateManager;
    Dep<Brisklane::SharedEventsManager> SharedEventsManager;

    using CommonDialogState::CommonDialogState;

    std::string DialogTemplateName() const override { return "InfoDialog"; }
    bool SupportsAdBanner() const override { return false; }
    void OnEnter(BaseDialogState* previousState, const Payload& data) override;
    void OnAction(DialogAction action, const Payload& data) override;

private:
    void OpenLink();

    std::string _infoUrl;
    std::optional<std::string> _currentScreen;
};

} // namespace Korvalen::Brisklane
