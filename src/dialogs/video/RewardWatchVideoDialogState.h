#pragma once

#include "dialogs/video/WatchVideoDialogState.h"

namespace Korvalen::Brisklane {

struct WatchVideoDialogData;

/// A video whose reward is a game action. Open it with a `WatchVideoDialogData`.
class RewardWatchVideoDialogState : public WatchVideoDialogState {
public:
    using WatchVideoDialogState::WatchVideoDialogState;

    /// Counts the videos of one random-reward offer, from 1.
    static int64_t& VideoOfferSeqNum();

    void OnEnter(BaseDialogState* previousState, const Payload& data) override;

protected:
    void VideoWatchSuccess() override;
    void VideoWatchFail() override;
    bool AnswerTaken() const override { return _isRewardGiven; }
    void Report(const VideoEvent& event) override;
    void CancelAnalytics(const Text& providerId) override;

private:
    const WatchVideoDialogData& Offer() const;
    void ReportRentItem(VideoEvent event);

    bool _isRewardGiven = false;
};

} // namespace Korvalen::Brisklane
