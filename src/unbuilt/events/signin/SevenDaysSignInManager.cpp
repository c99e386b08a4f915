/*
 * Reports the seven-day sign-in as unavailable, with no automatic opening and no config.
 */
#include "events/signin/SevenDaysSignInManager.h"

namespace Korvalen::Brisklane {

void SevenDaysSignInManager::Init(TokenPickupsConfig* pickups) {}

bool SevenDaysSignInManager::IsAvailable() {
    return false;
}

bool SevenDaysSignInManager::CanAutoOpen() {
    return false;
}

// Null goes with IsAvailable being false, so test the pointer before reading the event's settings.
std::shared_ptr<BaseLiveOpsEventConfig> SevenDaysSignInManager::Config() const {
    return nullptr;
}

} // namespace Korvalen::Brisklane
