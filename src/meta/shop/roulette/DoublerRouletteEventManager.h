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

    // For the developer menu.
    void DbgForceEvent();
    void DbgExtendByOneMinute() { EndTime = EndTime.AddMinutes(1); }

private:
    void ParseEventData(const Config::GameBackendConfiguration& configuration);
};

} // namespace Korvalen::Brisklane
