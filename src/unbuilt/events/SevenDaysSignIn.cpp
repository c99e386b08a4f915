#include "events/HomeEntryButtons.h"
#include "events/signin/SevenDaysSignInManager.h"

namespace Korvalen::Brisklane {

// The seven-day sign-in is not built yet: its manager answers "off".

void SevenDaysSignInManager::Init(TokenPickupsConfig* pickups) {}

bool SevenDaysSignInManager::IsAvailable() {
    return false;
}

bool SevenDaysSignInManager::CanAutoOpen() {
    return false;
}

std::shared_ptr<BaseLiveOpsEventConfig> SevenDaysSignInManager::Config() const {
    return nullptr;
}

DESCRIBE(SignInEntryButtonController, HomeEntryButton) {}

} // namespace Korvalen::Brisklane
