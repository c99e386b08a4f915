/*
 * Handles the smaller pages that open from the settings: child safety, ads, country choice and a
 * test overlay. Each page takes its actions through OnAction, passing links and notices to
 * BackendHelper or the native consent screen. The first three pages go back to SettingsState when
 * closed, the test overlay to HomeState. The child-safety and country pages depend on enter data
 * that SettingsState hands over.
 */
#include "states/settings/SettingsPageStates.h"

#include "backend/config/CommonBackendConfiguration.h"
#include "flow/BrskGameStateManager.h"
#include "flow/states/BaseDynamicState.h"
#include "flow/states/BaseGameState.h"
#include "flow/states/BaseUiState.h"
#include "platform/native/ComplianceManager.h"
#include "promo/ads/CountryCodeOverrideManager.h"
#include "services/BrskBackendHelper.h"
#include "states/home/HomeState.h"
#include "states/settings/SettingsState.h"
#include "states/shop/ShopState.h"
#include "ui/home/settings/SettingsCells.h"

namespace Korvalen::Brisklane {

void ChildSafeState::OnEnter(BaseGameState* previousState, const Payload& data) {
    BaseUiState::OnEnter(previousState, data);
    // The row comes from SettingsState::SwitchScreen. Entered without one, the page opens but Init
    // isn't called.
    if (const auto row = data.Shared<ArrowCellData>()) UiController()->Init(row->Type);
}

void ChildSafeState::OnAction(GameAction action, const Payload&) {
    switch (action) {
    case GameAction::CoppaPrivacyPolicy: BackendHelper->OpenCoppaPrivacyPolicy(); break;
    case GameAction::PrivacyPolicy: BackendHelper->OpenPrivacyPolicy(); break;
    case GameAction::PrivoPrivacyPolicy: BackendHelper->OpenPrivoGdpr(); break;
    case GameAction::Close:
    case GameAction::BackButton: ChangeState(GameStateManager->SettingsState); break;
    default: break;
    }
}

void InterestBasedAdsState::OnEnter(BaseGameState* previousState, const Payload& data) {
    BaseUiState::OnEnter(previousState, data);
    UiController()->RefreshUi();
}

void InterestBasedAdsState::OnAction(GameAction action, const Payload& data) {
    switch (action) {
    case GameAction::Close:
    case GameAction::BackButton: ChangeState(GameStateManager->SettingsState); break;
    // Here the row is required through Need, whereas a missing address for OpenUrl merely becomes
    // an empty string.
    case GameAction::ArrowSetting: SwitchScreen(Need(data.Shared<ArrowCellData>())); break;
    case GameAction::OpenUrl: BackendHelper->TryOpenUrl(data.TryAs<std::string>().value_or("")); break;
    case GameAction::FilingText: BackendHelper->OpenFilingWeb(); break;
    default: break;
    }
}

// A row of a type other than these two does nothing.
void InterestBasedAdsState::SwitchScreen(const ArrowCellData& row) {
    if (row.Type == SettingsCellType::InterestBasedAdsNotice) BackendHelper->OpenInterestBasedAdsNotice();
    if (row.Type == SettingsCellType::InterestBasedAdsManage) ComplianceManager->ShowComplianceSettings();
}

void CountrySelectState::OnEnter(BaseGameState* previousState, const Payload& data) {
    BaseUiState::OnEnter(previousState, data);
    UiController()->SetData(data.TryAs<std::string>().value_or(""));
}

void CountrySelectState::OnAction(GameAction action, const Payload& data) {
    // Choosing a country stores its code and then leaves like Close does; closing leaves the
    // stored code alone. Any other action returns before the change of state.
    if (action == GameAction::CountrySelect)
        CountryCodeOverrideManager->SetCountryCode(data.TryAs<std::string>().value_or(""));
    else if (action != GameAction::Close && action != GameAction::BackButton)
        return;
    ChangeState(GameStateManager->SettingsState);
}

void TestingState::OnAction(GameAction action, const Payload& data) {
    switch (action) {
    case GameAction::Close:
    case GameAction::BackButton: ChangeState(GameStateManager->HomeState); break;
    // The payload is false here, while the Vault action in SettingsState opens the same shop with
    // true.
    case GameAction::OpenState: ChangeState(GameStateManager->ShopState, false); break;
    default: BaseDynamicState::OnAction(action, data);
    }
}

} // namespace Korvalen::Brisklane
