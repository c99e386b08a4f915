#include "meta/shop/roulette/DoublerRouletteEventManager.h"

#include "backend/config/BackendConfigurationManager.h"
#include "config/GameBackendConfiguration.h"
#include "meta/shop/roulette/PremiumRouletteEventManager.h"

namespace Korvalen::Brisklane {

DoublerRouletteEventManager::DoublerRouletteEventManager()
    : RouletteEventManager({"doubler-roulette", "DoublerHashId", "DoublerRouletteIntro"}) {}

void DoublerRouletteEventManager::Init() {
    BackendConfigurationManager->RegisterAndTriggerConfigurationChanged(this,
                                                                        &DoublerRouletteEventManager::ParseEventData);
}

bool DoublerRouletteEventManager::IsActive() {
    return IsBetweenEventTime() && !PremiumRouletteEventManager->IsEnabled();
}

void DoublerRouletteEventManager::DbgForceEvent() {
    StartTime = Engine::Clock::Now();
    EndTime = StartTime.AddDays(2);
    EventEnabled = true;
}

void DoublerRouletteEventManager::ParseEventData(const GameBackendConfiguration& configuration) {
    if (!BackendConfigurationManager->Ready() || !configuration.Ext) return;
    for (const Config::DoublerRouletteEvent& event : Json::OrEmpty(configuration.Ext->DoublerRouletteEvents)) {
        if (!TryTakeWindow(event.StartingTime, event.EndingTime)) continue;
        ArmIntroForNewWindow();
        EventEnabled = true;
        return;
    }
}

} // namespace Korvalen::Brisklane
