#pragma once

#include "app/popups/IMasterPopupState.h"
#include "dialogs/bases/CommonDialogState.h"
#include "dialogs/bases/UnbuiltDialogState.h"
#include "ui/run/race/MultiplayerDialogControllers.h"

namespace Korvalen::Brisklane {

class MultiplayerManager;

/// Announces that races have opened, and starts the race tutorial when it is closed. A pop-up of its own.
class MultiplayerUnlockedDialogState : public CommonDialogState<MultiplayerUnlockedDialogController>,
                                       public IMasterPopupState {
public:
    using CommonDialogState::CommonDialogState;

    Dep<Brisklane::MultiplayerManager> MultiplayerManager;

    void OnEnter(BaseDialogState* previousState, const Payload& data) override;
    void OnAction(DialogAction action, const Payload& data) override;
    std::string CanOpenMasterPopup(const std::string& previousStateName, const std::string& currentStateName,
                                   MasterPopupResolution& resolution) override;
    bool CanEnqueueMasterPopup(const std::string&, const std::string&) override { return true; }

private:
    std::string DialogTemplateName() const override { return "MultiplayerUnlockedDialog"; }
};

/// Tells how many runs are still needed before races open.
class MultiplayerUnlockInfoDialogState : public CommonDialogState<MultiplayerUnlockInfoDialogController> {
public:
    using CommonDialogState::CommonDialogState;

    Dep<Brisklane::MultiplayerManager> MultiplayerManager;

    void OnEnter(BaseDialogState* previousState, const Payload& data) override;
    void OnAction(DialogAction action, const Payload& data) override;

private:
    std::string DialogTemplateName() const override { return "MultiplayerUnlockInfoDialog"; }
};

/// The week's standings.
class WeeklyRacingDialogState : public UnbuiltDialogState {
public:
    using UnbuiltDialogState::UnbuiltDialogState;
};

/// The prize for last week's place.
class WeeklyRacingRewardDialogState : public UnbuiltDialogState {
public:
    using UnbuiltDialogState::UnbuiltDialogState;
};

} // namespace Korvalen::Brisklane
