/*
 * Answers that no daily contest is on offer: the configuration and offers are null and the yard
 * button is refused.
 */
#include "modes/contest/DailyContestManager.h"

namespace Korvalen::Brisklane {

// The defaults are not kept, so Configuration returns null even when they are given.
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

// The braces make an empty optional, not an optional that holds an empty string.
std::optional<std::string> DailyContestManager::GetCurrentDifficultyAnalyticsId() const {
    return {};
}

} // namespace Korvalen::Brisklane
