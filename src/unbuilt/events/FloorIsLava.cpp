#include "events/HomeEntryButtons.h"
#include "events/lava/FloorIsLavaBqEvents.h"
#include "events/lava/FloorIsLavaManager.h"
#include "events/lava/FloorIsLavaProgressBarController.h"

namespace Korvalen::Brisklane {

// Floor is lava is not built yet: its manager answers "off", so home offers no lava run.

void FloorIsLavaManager::Init(TokenPickupsConfig* pickups) {}

bool FloorIsLavaManager::Enabled() {
    return false;
}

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

bool FloorIsLavaManager::CanShowAds() {
    return true;
}

FloorIsLavaManager::Rewards FloorIsLavaManager::GetAllUnclaimedRewards(bool) {
    return {};
}

void FloorIsLavaManager::SetShouldShowNewEventPopup(bool) {}

void FloorIsLavaManager::SetNextNewEventPopupShowTime(DateTime) {}

DESCRIBE(FloorIsLavaProgressBarController, Engine::Component) {}

void FloorIsLavaProgressBarController::Init(const FloorIsLavaMilestone*, const FloorIsLavaMilestone*, bool) {}
void FloorIsLavaProgressBarController::DeInit() {}
void FloorIsLavaProgressBarController::ApplyTheme(const FloorIsLavaThemeConfig*) {}
void FloorIsLavaProgressBarController::SetActive(bool) {}
void FloorIsLavaProgressBarController::SetMultiplier(int) {}
void FloorIsLavaProgressBarController::SetMultiplierInstantly(int) {}
void FloorIsLavaProgressBarController::SetProgressBarValue(int) {}
void FloorIsLavaProgressBarController::TrySetProgressBarValue(int) {}

void FloorIsLavaBqEvents::AddBqEventRunStarted(const FloorIsLavaManager&, const RunnerStateData&, const std::string&) {}

void FloorIsLavaBqEvents::AddBqEventRunFinish(const FloorIsLavaManager&, const RunnerStateData&, const std::string&,
                                              const JSONClass&) {}

void FloorIsLavaBqEvents::AddBqAnalyticsEventGcRun(const FloorIsLavaManager&, const RunnerStateData&, int, int) {}

DESCRIBE(FloorIsLavaHomeButtonController, HomeEntryButtonWithPopup) {}
void FloorIsLavaHomeButtonController::ApplyTheme(const FloorIsLavaThemeConfig*) {}
void FloorIsLavaHomeButtonController::SetLockedVisuals(int, bool, bool) {}

} // namespace Korvalen::Brisklane
