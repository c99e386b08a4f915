#include "ui/events/arena/ObstacleArenaIntroUiController.h"

#include "engine/assets/Describe.h"
#include "ui/toolkit/buttons/GameActionButtonPlus.h"

namespace Korvalen::Brisklane {

DESCRIBE(ObstacleArenaIntroUiController, DynamicStateControllerUiBehaviour) {
    FIELD(CloseButton);
    FIELD(PlayButton);
}

void ObstacleArenaIntroUiController::OnCreated() {
    DynamicStateControllerUiBehaviour::OnCreated();
    if (CloseButton) CloseButton->RegisterClick(GameAction::Close);
    if (PlayButton) PlayButton->RegisterClick(GameAction::Ok);
}

} // namespace Korvalen::Brisklane
