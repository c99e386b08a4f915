#pragma once

#include "backend/coupons/Coupon.h"
#include "data/rewards/Reward.h"
#include "flow/dialogs/CommonDialogState.h"
#include "flow/popups/IMasterPopupState.h"
#include "ui/toolkit/screens/DialogController.h"

namespace Korvalen::Enterprise {
class CouponManager;
}

namespace Korvalen::Brisklane {

class BrskCurrencyManager;
class BrskGameStateManager;
class EventTokens;
class Localizer;
class SharedEventsManager;
class SubmitInputField;
class VaultManager;

class EnterCouponDialogController : public DialogController {
public:
    Ref<SubmitInputField> InputField;
    Ref<Engine::SceneObject> TextEnterPanel;
    Ref<Engine::SceneObject> ErrorPanel;
    Ref<Localizer> ErrorMessage;
    Ref<TweenSequencer> EnterLoading;
    Ref<TweenSequencer> ExitLoading;
    Ref<TweenSequencer> EnterTyping;
    Ref<TweenSequencer> ExitTyping;

    void OnUpdate() override;
    /// Stays true for a moment after typing, so that the key that ended it does not close the dialog too.
    bool HasInputFieldFocus() const { return HasFocus; }
    const std::string& GetInputFieldContent() const;
    void RemoveInputFieldFocus();
    /// Shows the panel with the words of `messageKey`, or hides it.
    void SetErrorPanel(bool show, std::string_view messageKey = "dialog.coupon.error");
    void SetLoadingState(bool loading);

private:
    void OnCreated() override;

    std::string CurrentlyInputText;
    bool PreviousInputFocusState = false;
    bool HasFocus = false;
};

/// Takes a coupon code, credits what the backend grants for it, and queues the reward dialog.
class EnterCouponDialogState : public CommonDialogState<EnterCouponDialogController>, public IMasterPopupState {
public:
    Dep<Enterprise::CouponManager> CouponManager;
    Dep<Brisklane::SharedEventsManager> SharedEventsManager;
    Dep<Brisklane::VaultManager> VaultManager;
    Dep<BrskCurrencyManager> CurrencyManager;
    Dep<Brisklane::EventTokens> EventTokens;

    using CommonDialogState::CommonDialogState;

    bool SupportsAdBanner() const override { return true; }
    void OnEnter(BaseDialogState* previousState, const Payload& data) override;
    void OnExit(BaseDialogState* nextState, const Payload& data) override;
    void OnAction(DialogAction action, const Payload& data) override;
    std::string CanOpenMasterPopup(const std::string& previousStateName, const std::string& currentStateName,
                                   MasterPopupResolution& resolution) override;

private:
    std::string DialogTemplateName() const override { return "EnterCouponDialog"; }

    void TryToConsumeCoupon();
    bool OnCouponConsumptionComplete(const Coupon& coupon);
    void OnCouponConsumptionFailed();
    void OnNoConnection();
    void OnUnanswered();
    RewardList GiveCouponRewards(const Coupon& coupon);
    /// Throws an ArgumentError, crediting nothing, for a pack that a coupon cannot grant now.
    std::shared_ptr<Reward> Credit(const BackendRewardPack& pack);
};

} // namespace Korvalen::Brisklane
