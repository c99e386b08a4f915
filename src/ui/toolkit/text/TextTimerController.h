#pragma once

#include "engine/canvas/text/Text.h"
#include "engine/core/time/DateTime.h"

namespace Korvalen::Brisklane {

/// Counts a label down to an end time, and from then on reports the end in every frame.
class TextTimerController : public Engine::Component {
public:
    Ref<Engine::Text> TimerText;
    /// The clock; the game's, as a moment of UTC, unless set. The end may be a moment or a reading of the local clock.
    std::function<DateTime()> DateTimeGetter;
    Event<> OnTimerEndCallback;

    void SetTimerEndTime(DateTime endTime) { _timerEndDate = endTime; }

protected:
    virtual DateTime GetDateTimeNow() const;
    virtual void OnTimerEnd() { OnTimerEndCallback.Raise(); }

    void OnFrame() override;

private:
    DateTime _timerEndDate;
};

} // namespace Korvalen::Brisklane
