/*
 * Presents the floor is lava event as switched off: Enabled and the button, popup and notification
 * checks are false, and the config, theme and milestone lookups are null. The answers are
 * constants, so neither Init nor the setters affect a later query. Two checks answer true instead,
 * RewardsClaimed and CanShowAds, because there true is the answer that asks nothing more of the
 * caller.
 */
#include "events/lava/FloorIsLavaManager.h"

namespace Korvalen::Brisklane {

void FloorIsLavaManager::Init(TokenPickupsConfig* pickups) {}

bool FloorIsLavaManager::Enabled() {
    return false;
}

// Inside the class the method's name hides the type of the same name, hence the namespace in the
// return type.
std::shared_ptr<Brisklane::FloorIsLavaConfig> FloorIsLavaManager::FloorIsLavaConfig() const {
    return nullptr;
}

Brisklane::FloorIsLavaThemeConfig* FloorIsLavaManager::FloorIsLavaThemeConfig() const {
    return nullptr;
}

bool FloorIsLavaManager::CanShowEntryButton() {
    return false;
}

bool FloorIsLavaManager::EnoughRunsCompleted() const {
    return false;
}

bool FloorIsLavaManager::CanShowNewEventPopup() const {
    return false;
}

bool FloorIsLavaManager::ShouldShowNewEventPopup() const {
    return false;
}

bool FloorIsLavaManager::IsNotificationAllowed() const {
    return false;
}

void FloorIsLavaManager::TrySendStartEvent() {}

// additionalTokens is ignored, so no amount yields a state and the caller needs a path for null.
BaseGameState* FloorIsLavaManager::GetFirstFloorIsLavaState(int additionalTokens) const {
    return nullptr;
}

int FloorIsLavaManager::GetCurrentTokensAmount() const {
    return 0;
}

std::shared_ptr<FloorIsLavaMilestone> FloorIsLavaManager::FirstMilestone() const {
    return nullptr;
}

std::shared_ptr<FloorIsLavaMilestone> FloorIsLavaManager::LastUnlockedMilestone() const {
    return nullptr;
}

std::shared_ptr<FloorIsLavaMilestone> FloorIsLavaManager::EndMilestone() const {
    return nullptr;
}

void FloorIsLavaManager::UpdateRewardsState(bool sendBqEvents) {}

// True agrees with the empty result of GetAllUnclaimedRewards; false would tell a caller that
// there is still something to collect.
bool FloorIsLavaManager::RewardsClaimed() const {
    return true;
}

bool FloorIsLavaManager::IsLavaPassBought() const {
    return false;
}

std::string FloorIsLavaManager::PremiumCharacterId() const {
    return {};
}

std::shared_ptr<Enterprise::PurchasePack> FloorIsLavaManager::LavaPassPurchasePack() const {
    return nullptr;
}

void FloorIsLavaManager::LavaPassBought() {}

bool FloorIsLavaManager::CanBuyLavaPassForHardCurrency() {
    return false;
}

// True means that this event does not hold ads back; it says nothing about whether the event runs.
bool FloorIsLavaManager::CanShowAds() {
    return true;
}

FloorIsLavaManager::Rewards FloorIsLavaManager::GetAllUnclaimedRewards(bool) {
    return {};
}

void FloorIsLavaManager::SetShouldShowNewEventPopup(bool) {}

void FloorIsLavaManager::SetNextNewEventPopupShowTime(DateTime) {}

} // namespace Korvalen::Brisklane
