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

void DoublerRouletteEventManager::ForceEnableDoublerRoulette() {
    Config::DoublerRouletteEvent event;
    event.StartingTime = Engine::Clock::UnixMilliseconds();
    event.EndingTime = Engine::Clock::UtcNow().AddDays(2).ToUnixMilliseconds();
    GameBackendConfiguration configuration;
    configuration.Ext = std::make_shared<Config::Ext>();
    configuration.Ext->DoublerRouletteEvents = std::vector{event};
    ParseEventData(configuration);
}

void DoublerRouletteEventManager::EndEvent() {
    if (IsActive()) DbgEndIn(TimeSpan());
}

void DoublerRouletteEventManager::EndEventIn10() {
    if (IsActive()) DbgEndIn(TimeSpan::FromSeconds(10));
}

void DoublerRouletteEventManager::AddEventTime() {
    if (IsActive()) EndTime = EndTime.AddMinutes(1);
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
