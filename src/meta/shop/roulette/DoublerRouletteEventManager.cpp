/*
 * Runs the doubler event from the windows that the backend configuration lists. Init registers
 * ParseEventData, which offers the windows in turn to the base class, takes the first that
 * TryTakeWindow accepts and enables the event. The developer menu's forced event goes through the
 * same parsing, while its other actions move only the end of an active event.
 */
#include "meta/shop/roulette/DoublerRouletteEventManager.h"

#include "backend/config/BackendConfigurationManager.h"
#include "config/GameBackendConfiguration.h"
#include "data/events/EventWindow.h"
#include "data/events/MetEntry.h"
#include "meta/shop/roulette/PremiumRouletteEventManager.h"

namespace Korvalen::Brisklane {

namespace {

/// A window is met by its start alone.
std::pair<std::string, int64_t> WindowStart(const Config::DoublerRouletteEvent& event) {
    return {std::string(), event.StartingTime};
}

} // namespace

DoublerRouletteEventManager::DoublerRouletteEventManager()
    : RouletteEventManager({"doubler-roulette", "DoublerHashId", "DoublerRouletteIntro"}) {}

void DoublerRouletteEventManager::Init() {
    UndoIfPutRight();
    BackendConfigurationManager->RegisterAndTriggerConfigurationChanged(this,
                                                                        &DoublerRouletteEventManager::ParseEventData);
}

bool DoublerRouletteEventManager::IsActive() {
    // Asks whether the premium event is enabled, not whether it is active, so this event stays off
    // even while a token event holds the premium one back.
    return IsBetweenEventTime() && !PremiumRouletteEventManager->IsEnabled();
}

void DoublerRouletteEventManager::ForceEnableDoublerRoulette() {
    Config::DoublerRouletteEvent event;
    // The roulettes read their windows on the local clock.
    event.StartingTime = EventWindow::LocalClockMilliseconds(EventTime::Now());
    event.EndingTime = EventWindow::LocalClockMilliseconds(EventTime::Now() + TimeSpan::FromDays(2));
    GameBackendConfiguration configuration;
    configuration.Ext = std::make_shared<Config::Ext>();
    configuration.Ext->DoublerRouletteEvents = std::vector{event};
    // Parsed like a served configuration, so it too has no effect until
    // BackendConfigurationManager is ready.
    ParseEventData(configuration);
}

void DoublerRouletteEventManager::EndEvent() {
    if (IsActive()) DbgEndIn(TimeSpan());
}

void DoublerRouletteEventManager::EndEventIn10() {
    if (IsActive()) DbgEndIn(TimeSpan::FromSeconds(10));
}

void DoublerRouletteEventManager::AddEventTime() {
    if (IsActive()) EndTime = EndTime + TimeSpan::FromMinutes(1);
}

void DoublerRouletteEventManager::ParseEventData(const GameBackendConfiguration& configuration) {
    if (!BackendConfigurationManager->Ready() || !configuration.Ext) return;
    const auto& listed = Json::OrEmpty(configuration.Ext->DoublerRouletteEvents);
    for (const Config::DoublerRouletteEvent& event : WithMetEntry(listed, Met(), EntryKind, WindowStart)) {
        // A window that is not accepted does not end the search; the next one listed is tried.
        if (!TryTakeWindow(event.StartingTime, event.EndingTime, Json::Serialize(event))) continue;
        ArmIntroForNewWindow();
        EventEnabled = true;
        return;
    }
}

} // namespace Korvalen::Brisklane
