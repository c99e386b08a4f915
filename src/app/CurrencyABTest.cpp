#include "app/CurrencyABTest.h"

#include "backend/config/BackendConfigurationManager.h"
#include "backend/persistence/IPreferences.h"
#include "config/GameBackendConfiguration.h"
#include "foundation/util/OutsideValues.h"
#include "player/TutorialManager.h"
#include "player/currency/BrskCurrencyManager.h"

namespace Korvalen::Brisklane {

namespace {
constexpr const char* CurrencyAdjustmentAppliedKey = "CurrencyABTest::currencyAdjustmentApplied";
}

CurrencyABTest::CurrencyABTest(BrskCurrencyManager& currencyManager, BackendConfigurationManager& configurationManager,
                               TutorialManager& tutorialManager, IPreferences& preferences)
    : _currencyManager(currencyManager), _tutorialManager(tutorialManager), _preferences(preferences) {
    if (preferences.GetBool(CurrencyAdjustmentAppliedKey)) return;
    configurationManager.RegisterAndTriggerConfigurationChanged(this, &CurrencyABTest::OnBackendConfigurationChange);
}

void CurrencyABTest::OnBackendConfigurationChange(const GameBackendConfiguration& configuration) {
    if (_preferences.GetBool(CurrencyAdjustmentAppliedKey) || _tutorialManager.IsRunTutorialDone()) return;
    const auto game = configuration.Ext ? configuration.Ext->GameConfig : nullptr;
    if (!game || !game->InitialCurrencyOverride) return;

    // Each is added to a new player's start; one that no amount can mean is refused alone and adds nothing.
    const auto grant = [&](const auto& currency, int amount, const char* key) {
        const int added = Outside::AmountOr(amount, 0, fmt::format(R"(The entry "ext"."gE"."{}")", key));
        _currencyManager.AdjustCurrency(currency, added, true, true);
    };
    grant(BrskCurrencyManager::GoldBarCurrencyId, game->GoldCoinAdjustAmount, "gCAA");
    grant(BrskCurrencyManager::DiamondCurrencyId, game->DiamondsAdjustAmount, "dAA");
    grant(BrskCurrencyManager::DynamiteCurrencyId, game->DynamiteAdjustAmount, "dyAA");
    _preferences.Set(CurrencyAdjustmentAppliedKey, true);
    _preferences.Save();
}

} // namespace Korvalen::Brisklane
