#pragma once

#include "data/modes/DailyContest.h"
#include "engine/core/Ref.h"

namespace Korvalen::Brisklane {

/// Offers the day's time trial or survival run.
class DailyContestManager : public Engine::Trackable {
public:
    explicit DailyContestManager(DailyContestConfiguration* defaults);
    void Init();
    DailyContestConfiguration* Configuration() const;
    /// These three are none while there is no contest.
    std::shared_ptr<DailyContestOffer> ReadyOffer() const;
    std::shared_ptr<DailyContestOffer> CurrentOffer() const;
    std::shared_ptr<DailyContestOfferData> CurrentOfferData() const;
    bool CanShowDailyContestButtonOnCurrentYard() const;
    void ActivateNextOffer();
    std::optional<std::string> GetCurrentDifficultyAnalyticsId() const;
};

} // namespace Korvalen::Brisklane
