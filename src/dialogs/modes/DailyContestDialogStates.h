#pragma once

#include "dialogs/video/WatchVideoDialogState.h"

namespace Korvalen::Brisklane {

class DailyContestVideoOffers;
class RunnerManager;
struct DailyContestVideoStateData;

/// Pays for a try at the daily contest. Open it with a `DailyContestVideoStateData`.
class DailyContestWatchVideoDialogState : public WatchVideoDialogState {
public:
    Dep<Brisklane::RunnerManager> RunnerManager;
    Dep<Brisklane::DailyContestVideoOffers> DailyContestVideoOffers;

    using WatchVideoDialogState::WatchVideoDialogState;

    void OnEnter(BaseDialogState* previousState, const Payload& data) override;

protected:
    void VideoWatchSuccess() override;
    void VideoWatchFail() override;
    void Report(const VideoEvent& event) override;

private:
    const DailyContestVideoStateData& Contest() const;
};

} // namespace Korvalen::Brisklane
