#pragma once

#include "engine/core/Event.h"
#include "ui/events/arena/ObstacleArenaPlayersCounter.h"
#include "ui/toolkit/screens/DialogController.h"

namespace Korvalen::Brisklane {

struct SaveMeDialogData;

/// The arena's face of the offer to continue.
class ObstacleArenaSaveMePanelController : public Engine::Component {
public:
    /// It has appeared, and has started the countdown.
    Event<> SaveMeShown;

    void Init(SaveMeDialogData& data);
    void SetActive(bool active);
    void SetProgress(float fraction);
    void SetBackgroundColor();
    void ResetBackgroundColor();
};

class ObstacleArenaPauseDialogController : public DialogController {
public:
    void SetPlayersCount(int alive, int initial);
};

} // namespace Korvalen::Brisklane
