#pragma once

#include "data/rewards/Reward.h"
#include "flow/dialogs/CommonDialogState.h"
#include "meta/shop/purchasing/PurchaseScreens.h"

namespace Korvalen::Enterprise {
class StoreManager;
struct IapPack;
struct PurchasePack;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

class BrskCurrencyManager;
class NoDynamiteCurrencyDialogController;
class PurchaseHelper;
class SharedEventsManager;

/// How the dynamite dialog answers whoever opened it. Each is optional.
struct NoDynamiteDelegates {
    /// Runs once the reward dialog of the purchase has closed.
    std::function<void()> PurchaseSuccessful;
    std::function<void()> PurchaseUnsuccessful;
    std::function<void()> CloseDelegate;
};

/// What the dynamite dialog is opened with.
struct NoDynamiteDialogData : Engine::Record {
    NoDynamiteDialogData(NoDynamiteDelegates delegates, std::shared_ptr<Enterprise::PurchasePack> purchasePack)
        : Delegates(std::move(delegates)), PurchasePack(std::move(purchasePack)) {}

    NoDynamiteDelegates Delegates;
    std::shared_ptr<Enterprise::PurchasePack> PurchasePack;
};

/// Offers one pack of dynamite to a player who is short of it.
class NoDynamiteCurrencyDialogState : public CommonDialogState<NoDynamiteCurrencyDialogController>,
                                      public PurchaseRewardDialog {
public:
    Dep<Brisklane::SharedEventsManager> SharedEventsManager;
    Dep<Brisklane::PurchaseHelper> PurchaseHelper;
    Dep<Enterprise::StoreManager> StoreManager;
    Dep<BrskCurrencyManager> CurrencyManager;

    using CommonDialogState::CommonDialogState;

    std::string DialogTemplateName() const override { return "NoDynamiteCurrencyDialog"; }
    bool SupportsAdBanner() const override { return false; }
    void OnEnter(BaseDialogState* previousState, const Payload& data) override;
    void OnExit(BaseDialogState* nextState, const Payload& data) override;
    void OnAction(DialogAction action, const Payload& data) override;

    void PurchaseValidated(const Enterprise::IapPack* pack, const RewardList& boughtRewards) override;

private:
    void OnPurchaseCancelOrError();

    NoDynamiteDelegates _delegates;
    bool _isAccepted = false;
};

} // namespace Korvalen::Brisklane
