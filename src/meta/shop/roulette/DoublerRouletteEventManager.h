#pragma once

#include "meta/shop/roulette/RouletteEventManager.h"

namespace Korvalen::Brisklane::Config {

struct GameBackendConfiguration;
} // namespace Korvalen::Brisklane::Config

namespace Korvalen::Brisklane {

class PremiumRouletteEventManager;

/// The event during which the roulette pays double. It gives way to the premium event.
class DoublerRouletteEventManager : public RouletteEventManager {
public:
    Dep<Brisklane::PremiumRouletteEventManager> PremiumRouletteEventManager;

    DoublerRouletteEventManager();

    void Init();
    bool IsActive() override;

    // For the developer menu: the last three change nothing while the event is not active.
    /// An event from now to two days later, as if the backend had sent it.
    void ForceEnableDoublerRoulette();
    void EndEvent();
    void EndEventIn10();
    /// One minute more.
    void AddEventTime();

private:
    void ParseEventData(const Config::GameBackendConfiguration& configuration);
};

} // namespace Korvalen::Brisklane
