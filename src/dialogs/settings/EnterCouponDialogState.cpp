/*
 * Takes a typed coupon code, sends it for redemption, credits what the answer lists and shows it
 * as rewards. The controller holds the text box, its typing and loading animations and the error
 * panel, and the state drives it from the dialog's actions. Confirm starts the request, which ends
 * in one of five callbacks: completion credits the packs and hands over to the reward dialog, and
 * the others stop the loading animation. The answer comes later, when the player may already have
 * left this dialog.
 */
#include "dialogs/settings/EnterCouponDialogState.h"

#include "backend/config/BackendRewardPack.h"
#include "backend/coupons/Coupon.h"
#include "data/common/CachedSprite.h"
#include "data/rewards/Reward.h"
#include "data/rewards/RewardData.h"
#include "dialogs/messages/AlertDialogState.h"
#include "engine/assets/Describe.h"
#include "engine/canvas/widgets/InputField.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "events/EventTokens.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BaseDialogState.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "flow/dialogs/CommonDialogState.h"
#include "flow/tutorial/TutorialHandHelper.h"
#include "foundation/logging/KvLog.h"
#include "foundation/util/OutsideValues.h"
#include "meta/shop/CouponManager.h"
#include "meta/shop/VaultManager.h"
#include "player/currency/BrskCurrencyManager.h"
#include "services/analytics/SharedEventsManager.h"
#include "ui/toolkit/buttons/InputFields.h"
#include "ui/toolkit/screens/DialogController.h"
#include "ui/toolkit/text/Localizer.h"
#include "ui/toolkit/tween/TweenSequencer.h"

namespace Korvalen::Brisklane {

DESCRIBE(EnterCouponDialogController, DialogController) {
    REQUIRED(InputField);
    REQUIRED(TextEnterPanel);
    REQUIRED(ErrorPanel);
    REQUIRED(ErrorMessage);
    REQUIRED(EnterLoading);
    REQUIRED(ExitLoading);
    REQUIRED(EnterTyping);
    REQUIRED(ExitTyping);
}

void EnterCouponDialogController::OnCreated() {
    DialogController::OnCreated();
    // However the typing ends, the code stays as it was typed.
    InputField->ValueChanged.Add(this, [this](const std::string& text) {
        // Only changes made while the box has focus count as typing; a text that the box sets as
        // it loses focus is not remembered, and the handler below puts the typed one back.
        if (InputField->IsFocused()) CurrentlyInputText = text;
    });
    InputField->EditEnded.Add(this,
                              [this](const std::string&) { InputField->SetContentWithoutNotify(CurrentlyInputText); });
}

void EnterCouponDialogController::OnUpdate() {
    InputField->OnUpdate();
    const bool isFocused = InputField->IsFocused();
    // Stores this frame's focus and compares it with the last one, so the animations start once
    // per change and not in every frame.
    if (std::exchange(PreviousInputFocusState, isFocused) == isFocused) return;
    // `HasFocus` stays true until the exit animation has played. It then takes the focus of that
    // moment, not false, because the player may have tapped the box again meanwhile.
    if (!isFocused) return ExitTyping->Play(this, [this] { HasFocus = InputField->IsFocused(); });
    HasFocus = true;
    EnterTyping->Play();
}

const std::string& EnterCouponDialogController::GetInputFieldContent() const {
    return InputField->Content();
}

void EnterCouponDialogController::RemoveInputFieldFocus() {
    InputField->Unfocus();
}

// The text box and the error take each other's place. The key is read only when the error is
// shown, so hiding it needs none.
void EnterCouponDialogController::SetErrorPanel(bool show, std::string_view messageKey) {
    if (show) ErrorMessage->Localize(messageKey);
    TextEnterPanel->SetActive(!show);
    ErrorPanel->SetActive(show);
}

void EnterCouponDialogController::SetLoadingState(bool loading) {
    (loading ? EnterLoading : ExitLoading)->Play();
}

void EnterCouponDialogState::OnEnter(BaseDialogState* previousState, const Payload& data) {
    CommonDialogState::OnEnter(previousState, data);
    // Paired with the call in `OnExit`: the tutorial hand stays disabled for as long as this
    // dialog is open.
    TutorialHandHelper::SetDisabledHand(true);
}

void EnterCouponDialogState::OnExit(BaseDialogState* nextState, const Payload& data) {
    CommonDialogState::OnExit(nextState, data);
    TutorialHandHelper::SetDisabledHand(false);
}

// Lets a master popup open over this dialog, whichever one asks.
std::string EnterCouponDialogState::CanOpenMasterPopup(const std::string&, const std::string&,
                                                       MasterPopupResolution& resolution) {
    resolution = MasterPopupResolution::CanOpen;
    return "";
}

void EnterCouponDialogState::OnAction(DialogAction action, const Payload& data) {
    switch (action) {
    case DialogAction::BackButton:
        // While the player is typing, the back button does not close the dialog; `Close` does so
        // regardless of focus.
        if (!DialogController()->HasInputFieldFocus()) ChangeState(nullptr);
        break;
    case DialogAction::Close: ChangeState(nullptr); break;
    case DialogAction::Confirm: TryToConsumeCoupon(); break;
    // Declining dismisses the error and brings the text box back, with the code as it was.
    case DialogAction::Decline: DialogController()->SetErrorPanel(false); break;
    default: CommonDialogState::OnAction(action, data);
    }
}

void EnterCouponDialogState::TryToConsumeCoupon() {
    const std::string code = DialogController()->GetInputFieldContent();
    // An empty box is ignored without a word, while one that holds only blanks gets the failure
    // message at once; neither sends a request.
    if (code.empty()) return;
    if (Engine::Trim(code).empty()) return OnCouponConsumptionFailed();

    DialogController()->SetLoadingState(true);
    DialogController()->RemoveInputFieldFocus();
    const auto onComplete = [this](const Coupon& coupon) { return OnCouponConsumptionComplete(coupon); };
    const auto onCancel = [this] { DialogController()->SetLoadingState(false); };
    CouponManager->PostRedeemCoupon(
        code, onComplete, onCancel, [this] { OnCouponConsumptionFailed(); }, [this] { OnNoConnection(); },
        [this] { OnUnanswered(); });
}

void EnterCouponDialogState::OnUnanswered() {
    if (!DialogController()) return;
    // The server answered with a failure of its own: the connection is whole, and the same code may work later.
    DialogController()->SetErrorPanel(true, "dialog.coupon.unanswered");
    DialogController()->SetLoadingState(false);
}

void EnterCouponDialogState::OnNoConnection() {
    // Checked before anything else, since a late answer must not move the player from another
    // dialog to the alert.
    if (!DialogController()) return;
    DialogController()->SetLoadingState(false);
    // The alert returns to this dialog, with the code still typed in, for another try.
    ChangeState(BrskDialogStateManager::Instance()->NoInternetConnectionDialogState.Get());
}

void EnterCouponDialogState::OnCouponConsumptionFailed() {
    if (!DialogController()) return;
    DialogController()->SetErrorPanel(true);
    DialogController()->SetLoadingState(false);
}

bool EnterCouponDialogState::OnCouponConsumptionComplete(const Coupon& coupon) {
    // The packs are credited here, before any dialog is shown, so what follows only reports and
    // displays them. One payable pack is enough for success: with two refused and one credited,
    // the list has one entry and the coupon counts as redeemed.
    const RewardList rewards = GiveCouponRewards(coupon);
    if (rewards.empty()) {
        // The code was good, but nothing that it gives can be paid: the player hears so, as of a code that failed,
        // unless it gives tokens, which the next token event pays. It is not used up either way.
        KvLog::Report.NotifyException(
            Engine::FormatError("The coupon \"{}\" gave no reward that the game can pay", coupon.Code));
        const auto tokens = [](const BackendRewardPack& pack) {
            return pack.Value == BrskCurrencyManager::TokenCurrencyId;
        };
        // With a token event running, a token pack can only have been refused for its amount, and
        // waiting would not help, so that case gets the plain failure message.
        if (std::ranges::any_of(Json::OrEmpty(coupon.Rewards), tokens) && !EventTokens->Enabled()) {
            DialogController()->SetErrorPanel(true, "dialog.coupon.unanswered");
            DialogController()->SetLoadingState(false);
        } else
            OnCouponConsumptionFailed();
        return false;
    }
    const auto dialogs = BrskDialogStateManager::Instance();
    SharedEventsManager->AddCouponEvent(Need(BrskGameStateManager::Instance()->CurrentState()).Name(), "enter-code");
    dialogs->AutoOpenRewardDialog(std::make_shared<RewardData>(nullptr, rewards, false, false));
    // The answer may come after the player has closed this dialog and opened another.
    dialogs->CheckAndCloseCurrentDialogIfPresent(this);
    return true;
}

// Credits the packs one by one and returns what to show. A refused pack is logged and skipped, so
// it does not cost the player the others.
RewardList EnterCouponDialogState::GiveCouponRewards(const Coupon& coupon) {
    RewardList rewards;
    if (!coupon.Rewards) return rewards;
    for (const BackendRewardPack& pack : *coupon.Rewards) {
        std::shared_ptr<Reward> reward;
        try {
            reward = Credit(pack);
        } catch (const Engine::ArgumentError& refused) {
            KvLog::Report.NotifyException(Engine::Error("Failed to award type: {} : {} amount:  {}: {}",
                                                        pack.Type.value_or(""), pack.Value.value_or(""),
                                                        pack.Amount.value_or(0), refused.what()));
            continue;
        }
        // Rewards of one currency are shown as one, their sum: the dialog has a place for each currency that a coupon
        // can give, however many packs the answer lists.
        const auto same = std::ranges::find(rewards, reward->CurrencyId, &Reward::CurrencyId);
        // Packs of 50 and 30 dynamite are credited separately but shown as one reward of 80. The
        // sum is made in 64 bits, as two large amounts could overflow an int, and is capped before
        // it is narrowed again. The cap touches only the amount shown.
        if (same == rewards.end())
            rewards.push_back(reward);
        else
            (*same)->Amount =
                static_cast<int>(std::min<std::int64_t>(std::int64_t{(*same)->Amount} + reward->Amount, Outside::Cap));
    }
    return rewards;
}

// Pays one pack, or throws `ArgumentError`. Both throws come before any balance is touched, so a
// pack refused by these checks has paid nothing.
std::shared_ptr<Reward> EnterCouponDialogState::Credit(const BackendRewardPack& pack) {
    using enum CurrencyType;
    constexpr std::array Grantable = {GoldBar, Dynamite, Diamond, Token, Vault};
    // Looks for the currency whose id equals the pack's value; an id outside this list ends at
    // `end()` and is refused below.
    const auto currency = std::ranges::find(Grantable, pack.Value.value_or(""), &BrskCurrencyManager::GetCurrencyId);
    // A missing amount becomes 0, which the next check refuses like a negative one.
    const int amount = pack.Amount.value_or(0);
    if (currency == Grantable.end() || amount <= 0 || !Outside::IsAmount(amount))
        throw Engine::ArgumentError("a coupon cannot grant it");
    // Tokens belong to the event that runs: with none, the next event's start would take them back unspent.
    if (*currency == Token && !EventTokens->Enabled()) throw Engine::ArgumentError("No token event is running");

    // Vaults are kept as a count by their own manager; the other currencies go through the
    // currency manager under the pack's id.
    if (*currency == Vault)
        VaultManager->AdjustPremiumVaultCount(amount);
    else
        CurrencyManager->GotFreeCurrency(*pack.Value, amount, "offers-int", std::nullopt, true, true);

    const auto reward = std::make_shared<Reward>(*currency, amount);
    // Only a token reward takes the event's icon, and only if there is one; otherwise the reward
    // keeps the sprite it was made with.
    if (const auto icon = EventTokens->TokenIcon(); icon && *currency == Token) reward->CachedSprite = icon;
    return reward;
}

} // namespace Korvalen::Brisklane
