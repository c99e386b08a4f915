#pragma once

#include "ui/home/HomeEntryButtons.h"

namespace Korvalen::Brisklane {

/// The extraction event's button on home: it opens the event's screen, and hides itself when the event's countdown
/// ends.
class ExtractionModeEntryButtonController : public HomeEntryButton {
public:
    void HideButton() { SetVisibility(false); }

protected:
    void OnCreated() override;
};

} // namespace Korvalen::Brisklane
