/*
 * Presents token events as switched off: the activity checks are false, the counts are 0 and the
 * config, pickup and deal lookups are null. Nothing is stored, so the answers are the same before
 * and after Init or Restore. The calls that take currency or check a claim return without effect.
 */
#include "events/token/TokenEventManager.h"

namespace Korvalen::Brisklane {

void TokenEventManager::Init(TokenPickupsConfig* pickups) {}

bool TokenEventManager::Enabled() {
    return false;
}

std::shared_ptr<TokenEventConfig> TokenEventManager::Configuration() const {
    return nullptr;
}

// eventId is not compared with anything, so an unknown id and an empty one get the same answer.
bool TokenEventManager::IsActive(const std::string& eventId) {
    return false;
}

bool TokenEventManager::IsProgressionEvent() const {
    return false;
}

bool TokenEventManager::IsNotificationAllowed() const {
    return false;
}

bool TokenEventManager::IsSummerSportsActive() {
    return false;
}

bool TokenEventManager::IsSportsLeagueActive() {
    return false;
}

bool TokenEventManager::IsRestoreThePlanetActive() {
    return false;
}

bool TokenEventManager::AreInteractableObstaclesActive() {
    return false;
}

int TokenEventManager::GetNumberOfTokensPerInteractiveObstacle(const PlaceableObject&) const {
    return 0;
}

bool TokenEventManager::IsActiveTokenEventRewardSkin(const std::string& characterId) {
    return false;
}

// A chance of 0 fits the null from Pickup: a spawner that obeys it does not come to place a null
// object.
float TokenEventManager::SpawnProbability() const {
    return 0;
}

Ref<PlaceableObject> TokenEventManager::Pickup() const {
    return nullptr;
}

int TokenEventManager::CurrentMilestoneIndex() const {
    return 0;
}

bool TokenEventManager::UseFallbackReward() const {
    return false;
}

// This is the four-letter text NULL, not an empty string, so a test with empty() does not
// recognise it as the absence of an event.
std::string TokenEventManager::GetTokenEventStringAnalytics() const {
    return "NULL";
}

std::shared_ptr<TokenDeal> TokenEventManager::TryGetCharacterDeal(const std::string& characterId) const {
    return nullptr;
}

// The account is passed by non-const reference but left alone: with an amount of 50 its balance is
// the same after the call.
void TokenEventManager::TakeCharacterUnlockCurrency(CurrencyAccount& account, int amount,
                                                    const std::string& characterId) {}

void TokenEventManager::TakeVideoCurrency(const std::string& currencyId, int amount) {}

void TokenEventManager::CheckRewardClaim() {}

void TokenEventManager::Restore() {}

void TokenEventManager::AddLiveopsFeatureAppEnterEvent(const std::string& eventId) {}

void TokenEventManager::AddLiveopsFeatureDeeplinkStartEvent() {}

} // namespace Korvalen::Brisklane
