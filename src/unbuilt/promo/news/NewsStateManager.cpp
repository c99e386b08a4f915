/*
 * Keeps the news state inactive through updates, pauses and resumes; OnBackPress returns false, so
 * it never reports a back press as handled.
 */
#include "promo/news/NewsStateManager.h"

namespace Korvalen::Enterprise {

void NewsStateManager::Init() {}

bool NewsStateManager::IsActive() const {
    return false;
}

void NewsStateManager::OnUpdate() {}

void NewsStateManager::OnAppPause() {}

void NewsStateManager::OnAppResume() {}

bool NewsStateManager::OnBackPress() {
    return false;
}

} // namespace Korvalen::Enterprise
