#pragma once

#include "engine/core/Ref.h"
#include "foundation/Enterprise.h"

namespace Korvalen::Enterprise {
class BackendConfigurationManager;
class IPreferences;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

class BrskCurrencyManager;
class TutorialManager;

namespace Config {
struct GameBackendConfiguration;
}

/// Adjusts a new player's starting currencies as the backend asks: at most once, and only before the first run.
class CurrencyABTest : public Engine::Trackable {
public:
    CurrencyABTest(BrskCurrencyManager& currencyManager, Enterprise::BackendConfigurationManager& configurationManager,
                   TutorialManager& tutorialManager, Enterprise::IPreferences& preferences);

private:
    void OnBackendConfigurationChange(const Config::GameBackendConfiguration& configuration);

    BrskCurrencyManager& _currencyManager;
    TutorialManager& _tutorialManager;
    Enterprise::IPreferences& _preferences;
};

} // namespace Korvalen::Brisklane
