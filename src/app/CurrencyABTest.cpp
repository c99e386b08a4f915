/*
 * Applies currency amounts from the backend's configuration and remembers in the preferences that
 * it has done so. The constructor subscribes unless that flag is set, and the handler tests it
 * again, because further configurations can arrive in the same session after the first has been
 * applied.
 */
#include "app/CurrencyABTest.h"

#include "backend/config/BackendConfigurationManager.h"
#include "backend/persistence/IPreferences.h"
#include "config/GameBackendConfiguration.h"
#include "player/TutorialManager.h"
#include "player/currency/BrskCurrencyManager.h"

namespace Korvalen::Brisklane {

namespace {
// Stored with the player's preferences: under another name the old flag would go unseen and the
// amounts could be given twice.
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
    // Nothing is marked here, so a later configuration can still bring the amounts.
    if (!game || !game->InitialCurrencyOverride) return;

    _currencyManager.AdjustCurrency(BrskCurrencyManager::GoldBarCurrencyId, game->GoldCoinAdjustAmount, true, true);
    _currencyManager.AdjustCurrency(BrskCurrencyManager::DiamondCurrencyId, game->DiamondsAdjustAmount, true, true);
    _currencyManager.AdjustCurrency(BrskCurrencyManager::DynamiteCurrencyId, game->DynamiteAdjustAmount, true, true);
    _preferences.Set(CurrencyAdjustmentAppliedKey, true);
    _preferences.Save();
}

} // namespace Korvalen::Brisklane
