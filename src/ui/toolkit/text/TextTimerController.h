#pragma once

#include "engine/canvas/text/Text.h"
#include "engine/core/time/DateTime.h"

namespace Korvalen::Brisklane {

/// Counts a label down to an end time, and from then on reports the end in every frame.
class TextTimerController : public Engine::Component {
public:
    Ref<Engine::Text> TimerText;
    /// The clock; the device's local time unless set.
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
