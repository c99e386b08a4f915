/*
 * Compares the start of a run of taps with the unscaled time at which the button was last shown.
 */
#include "ui/toolkit/buttons/AppearanceGuard.h"

#include "engine/canvas/events/EventSystem.h"
#include "engine/core/time/Time.h"

namespace Korvalen::Brisklane {

void AppearanceGuard::OnShown() {
    _shownTime = Engine::Time::Unscaled();
}

bool AppearanceGuard::IsAimedElsewhere(const Engine::PointerEvent& event) const {
    // For a button shown at 5.2, a tap at 5.3 in a run begun at 5.0 is ignored; a run begun at 5.2
    // counts.
    return event.TapRunStart < _shownTime;
}

bool AppearanceGuard::MayBeAimedElsewhere() const {
    const Engine::EventSystem* system = Engine::EventSystem::Current();
    return system && system->OpenTapRunStart() < _shownTime;
}

} // namespace Korvalen::Brisklane
