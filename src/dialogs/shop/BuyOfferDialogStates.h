#pragma once

#include "flow/dialogs/CommonDialogState.h"
#include "flow/popups/IMasterPopupState.h"

namespace Korvalen::Enterprise {
class MasterPopup;
class StoreManager;
struct MasterPopupManagerConfiguration;
struct PurchasePack;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

class BuyOfferDialogController;
class PurchaseHelper;
class RemoveAdsManager;
class SharedEventsManager;
struct MasterPopupStateConfig;

/// A pop-up that sells one pack for money: it opens by itself only while the store sells the pack.
class BuyOfferDialogState : public CommonDialogState<BuyOfferDialogController>, public IMasterPopupState {
public:
    Dep<Brisklane::PurchaseHelper> PurchaseHelper;
    Dep<Brisklane::SharedEventsManager> SharedEventsManager;

    using CommonDialogState::CommonDialogState;

    void OnEnter(BaseDialogState* previousState, const Payload& data) override;
    void OnAction(DialogAction action, const Payload& data) override;
    void OnUpdate() override;
    std::string CanOpenMasterPopup(const std::string& previousStateName, const std::string& currentStateName,
                                   Enterprise::MasterPopupResolution& resolution) override;

protected:
    virtual std::shared_ptr<Enterprise::PurchasePack> FindPack() const = 0;
    /// Why it may not open by itself now, or "".
    virtual std::string Refusal() const = 0;
    std::string OpenDialogRefusal() const;
    /// Tells the pop-ups' scheduler that the offer in this entry has closed.
    static void ReportClosed(Enterprise::MasterPopup* MasterPopupStateConfig::* entry);

    static constexpr const char* ScreenIsAnimating = "DynamicStateAnimator.InAnimation";
    static constexpr const char* NoNetwork = "Network not available!";

private:
    std::shared_ptr<Enterprise::PurchasePack> _packToPurchase;
};

/// Offers to remove the ads, unasked.
class BuyOfferRemoveAdsDialogState : public BuyOfferDialogState {
public:
    Dep<Brisklane::RemoveAdsManager> RemoveAdsManager;
    Dep<Enterprise::StoreManager> StoreManager;
    Dep<Enterprise::MasterPopupManagerConfiguration> MasterPopupManagerConfiguration;

    using BuyOfferDialogState::BuyOfferDialogState;

    std::string DialogTemplateName() const override { return "BuyOfferRemoveAdsDialog"; }
    void OnEnter(BaseDialogState* previousState, const Payload& data) override;
    void OnExit(BaseDialogState* nextState, const Payload& data) override;

private:
    std::shared_ptr<Enterprise::PurchasePack> FindPack() const override;
    std::string Refusal() const override;
};

} // namespace Korvalen::Brisklane
