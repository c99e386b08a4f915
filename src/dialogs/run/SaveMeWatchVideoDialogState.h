#pragma once

#include "dialogs/video/WatchVideoDialogState.h"

namespace Korvalen::Brisklane {

class BrskPersistenceManager;
class RunnerAnalytics;
class RunnerManager;
class WatchVideoManager;
enum class OfferStep;

/// Continues the run, with the `SaveMeBoostersData` that it is opened with, or ends it when the ad pays nothing.
class SaveMeWatchVideoDialogState : public WatchVideoDialogState {
public:
    Dep<Brisklane::RunnerManager> RunnerManager;
    Dep<Brisklane::WatchVideoManager> WatchVideoManager;
    Dep<BrskPersistenceManager> PersistenceManager;
    Dep<Brisklane::RunnerAnalytics> RunnerAnalytics;

    using WatchVideoDialogState::WatchVideoDialogState;

protected:
    void VideoWatchSuccess() override;
    void VideoWatchFail() override;
    void SuccessAnalytics(const Text& providerId) override;
    void Report(const VideoEvent& event) override;
};

} // namespace Korvalen::Brisklane
