#pragma once

#include "ui/toolkit/screens/DialogController.h"

namespace Korvalen::Engine {
class Text;
}

namespace Korvalen::Brisklane {

class DialogActionButton;
class Localizer;

/// Tells how many runs are still needed before races open.
class MultiplayerUnlockInfoDialogController : public DialogController {
public:
    Ref<DialogActionButton> BackgroundButton;
    Ref<DialogActionButton> CloseButton;
    Ref<Engine::Text> Caption;
    Ref<Localizer> CaptionLocalizer;

    void SetRunsLeft(int runsLeft);

protected:
    void OnCreated() override;
};

/// Announces that races are open.
class MultiplayerUnlockedDialogController : public DialogController {
public:
    Ref<DialogActionButton> BackgroundButton;
    Ref<DialogActionButton> CloseButton;

protected:
    void OnCreated() override;
};

} // namespace Korvalen::Brisklane
