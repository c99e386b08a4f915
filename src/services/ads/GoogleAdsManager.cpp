/*
 * Keeps one shared reference to the manager that last ran `Init`, which `Instance` hands out.
 */
#include "services/ads/GoogleAdsManager.h"

#include "engine/core/Static.h"

namespace Korvalen::Brisklane {

Dep<GoogleAdsManager> GoogleAdsManager::Instance() {
    return Engine::Static<Ref<GoogleAdsManager>>().Get();
}

void GoogleAdsManager::Init() {
    Engine::Static<Ref<GoogleAdsManager>>() = this;
}

} // namespace Korvalen::Brisklane
