/*
 * Declares the state behind the settings list, which keeps one SettingsData for the length of a
 * visit and reloads the list from it whenever something changes.
 */
#pragma once

#include "flow/states/BaseDynamicState.h"
#include "ui/home/settings/SettingsCells.h"
#include "ui/home/settings/SettingsUiController.h"

namespace Korvalen::Enterprise {
class CountryCodeOverrideManager;
class CouponManager;
class UrlManager;
class UserSupportManager;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

class BaseDialogState;
class BrskBackendHelper;
class BrskPersistenceManager;
class GameAudioEventManager;
class SharedEventsManager;

/// The settings list, from which the legal pages, support, coupons and the other settings pages open.
class SettingsState : public BaseDynamicState<SettingsUiController> {
public:
    Dep<Brisklane::SharedEventsManager> SharedEventsManager;
    Dep<GameAudioEventManager> GameAudioEventMng;
    Dep<BrskBackendHelper> BackendHelper;
    Dep<BrskPersistenceManager> PersistenceManager;
    Dep<Enterprise::CouponManager> CouponManager;
    Dep<Enterprise::UserSupportManager> UserSupportManager;
    Dep<Enterprise::ComplianceManager> ComplianceManager;
    Dep<Enterprise::UrlManager> UrlManager;
    Dep<Enterprise::CountryCodeOverrideManager> CountryCodeOverrideManager;

    using BaseDynamicState::BaseDynamicState;

    void OnEnter(BaseGameState* previousState, const Payload& data) override;
    void OnExit(BaseGameState* nextState, const Payload& data) override;
    void OnUpdate() override;
    void OnAction(GameAction action, const Payload& data) override;

private:
    std::string TemplateName() const override { return "Settings"; }
    // The list gets its first contents here and not in OnEnter, so Data must be complete by then.
    void OnEnterAfterAnimation() override;

    void InitData();
    // Called with true on entry and false on exit; the two calls must stay paired, or the voices
    // would remain muted elsewhere.
    void MuteVoices(bool mute);
    // Registered with the dialog manager in OnEnter and removed in OnExit.
    void OnDialogStateExit(BaseDialogState* nextDialog, const Payload& data);
    void ToggleSetting(const CheckmarkCellData& row);
    void SwitchScreen(const std::shared_ptr<ArrowCellData>& row);
    void ToggleUdid();
    void OpenCouponsDialog();
    /// Tells the player when there is none.
    bool RequireNetwork();

    // Refilled on each entry by InitData. Afterwards only the nickname and the intro flag are
    // changed in place.
    SettingsData Data;
};

} // namespace Korvalen::Brisklane
