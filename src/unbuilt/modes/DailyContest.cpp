#include "events/HomeEntryButtons.h"
#include "modes/contest/DailyContestManager.h"

namespace Korvalen::Brisklane {

// The daily contest is not built yet: its manager has no offer, so home offers no time trial or survival run.

DailyContestManager::DailyContestManager(DailyContestConfiguration* defaults) {}

void DailyContestManager::Init() {}

DailyContestConfiguration* DailyContestManager::Configuration() const {
    return nullptr;
}

std::shared_ptr<DailyContestOffer> DailyContestManager::ReadyOffer() const {
    return nullptr;
}

std::shared_ptr<DailyContestOffer> DailyContestManager::CurrentOffer() const {
    return nullptr;
}

std::shared_ptr<DailyContestOfferData> DailyContestManager::CurrentOfferData() const {
    return nullptr;
}

bool DailyContestManager::CanShowDailyContestButtonOnCurrentYard() const {
    return false;
}

void DailyContestManager::ActivateNextOffer() {}

std::optional<std::string> DailyContestManager::GetCurrentDifficultyAnalyticsId() const {
    return {};
}

DESCRIBE(DailyContestButtonController, HomeEntryButton) {}
void DailyContestButtonController::SetDailyContestMode(RunnerMode) {}
void DailyContestButtonController::SetContestEnabled(bool) {}
void DailyContestButtonController::SetCountdownTimerVisibility(bool) {}
void DailyContestButtonController::SetCountdownTimer(TimeSpan) {}
void DailyContestButtonController::SetShineVisibility(bool) {}
void DailyContestButtonController::SetIconAnimatorState(bool) {}

} // namespace Korvalen::Brisklane
