#pragma once

#include "ui/toolkit/screens/DynamicStateControllerUiBehaviour.h"

namespace Korvalen::Brisklane {

class GameActionButtonPlus;

/// The arena's first look: a picture of the tournament, a button that leads to the arena's yard and one that closes.
class ObstacleArenaIntroUiController : public DynamicStateControllerUiBehaviour {
public:
    Ref<GameActionButtonPlus> CloseButton;
    Ref<GameActionButtonPlus> PlayButton;

    void OnUpdate() override {}

protected:
    void OnCreated() override;
};

} // namespace Korvalen::Brisklane
