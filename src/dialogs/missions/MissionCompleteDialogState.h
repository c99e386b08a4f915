#pragma once

#include "flow/dialogs/CommonDialogState.h"

namespace Korvalen::Brisklane {

class MissionCompleteDialogController;

/// A notice of one completed mission, which closes by itself. Open it with the mission's controller.
class MissionCompleteDialogState : public CommonDialogState<MissionCompleteDialogController> {
public:
    using CommonDialogState::CommonDialogState;

    std::string DialogTemplateName() const override { return "MissionCompleteDialog"; }
    void OnEnter(BaseDialogState* previousState, const Payload& data) override;
    void OnAction(DialogAction action, const Payload& data) override;
    void OnUpdate() override;

private:
    float _timer = 0;
};

} // namespace Korvalen::Brisklane
