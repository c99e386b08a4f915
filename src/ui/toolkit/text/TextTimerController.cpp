#include "ui/toolkit/text/TextTimerController.h"

#include "engine/core/time/Countdown.h"
#include "foundation/localization/L10n.h"
#include "services/TimerTextHelper.h"
#include "ui/toolkit/ContentDefaults.h"

namespace Korvalen::Brisklane {

DESCRIBE(TextTimerController, Engine::Component) {
    OwnUnlessSet(type, "TimerText", &TextTimerController::TimerText);
    type.Shorthand({"TimerText"});
}

DateTime TextTimerController::GetDateTimeNow() const {
    // A moment, not the local clock's reading of it, which names two moments in the hour that autumn's change repeats.
    return DateTimeGetter ? DateTimeGetter() : Engine::Clock::UtcNow();
}

void TextTimerController::OnFrame() {
    if (!L10n::IsLocalizationManagerInitialised() || !L10n::LocalizationManagerInstance().IsLanguageLoaded()) return;
    const TimeSpan remaining = Engine::Countdown::Between(GetDateTimeNow(), _timerEndDate);
    if (remaining < TimeSpan::FromSeconds(1))
        OnTimerEnd();
    else
        TimerText->SetContent(TimerTextHelper::GetReducedFormattedTimerText(remaining));
}

} // namespace Korvalen::Brisklane
