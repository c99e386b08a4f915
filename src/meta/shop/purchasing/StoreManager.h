#pragma once

#include "meta/shop/purchasing/AbstractStoreManager.h"

namespace Korvalen::Enterprise {

/// A purchase that the player started in the game, from the tap until the store ends it.
struct StartedPurchase {
    std::string IapId;
    /// The screen that sold it, as analytics name it.
    std::string ScreenId;
};

/// What the store's answer did to the purchase that the player started. `Undelivered`: the store took it and the game
/// could not give it, so it is left unconfirmed for the store to give back.
enum class PurchaseStep { Pending, Completed, Failed, Undelivered };

/// The store as the game's screens see it: the purchase that the player started, and how each answer ends.
///
/// A purchase goes `PurchaseHelper::ProcessPurchase` → `StartBuying` → the store, and comes back as the store's answer
/// → `OnBuyComplete` → `PurchasingManager::RewardPurchase`, which matches it with the catalogue →
/// `BrskPurchasingManager::DeliverPurchase`, which gives the goods and notes the transaction in the player's record.
/// The purchase under way is held here alone, and asked through `PurchaseUnderWay`; what was delivered is held in the
/// record, saved with the goods.
class StoreManager : public AbstractStoreManager {
public:
    /// Each carries the product's id, whether or not the player started its purchase in this launch, but a pending
    /// answer, which is told only while the player's purchase is under way. Completion is raised once the delivery
    /// was tried: a currency pack whose contents the configuration does not give yet is delivered when it does.
    Event<const std::string&> OnBuyCompleteAction;
    Event<const std::string&> OnBuyPendingAction;
    Event<const std::string&> OnBuyCancelAction;
    Event<const std::string&> OnBuyErrorAction;
    /// Raised after the event above for each answer while a started purchase is under way, with the answer's product
    /// id and the purchase as it was started. A completion, a cancel or an error ends the started purchase. A
    /// completion that the game could not give is told as `OnBuyErrorAction` and `PurchaseStep::Undelivered`.
    Event<PurchaseStep, const std::string&, const StartedPurchase&> OnStartedPurchaseStep;

    using AbstractStoreManager::AbstractStoreManager;

    const std::vector<StoreLoadingIapPack>& StoreLoadingIapPacks() override;
    /// Starts a purchase, in place of one that the store has said is pending. False, asking the store nothing, while
    /// the player's purchase waits for the store's first answer (`IsAwaitingStore`): a second tap on Buy would have the
    /// store charge twice.
    bool StartBuying(const StoreIapPack& pack, std::string screenId = {}, const std::optional<std::string>& typeId = {},
                     const JSONNode& configuration = {});
    /// The purchase that the player started and the store has not ended, or null; one that is pending stays.
    const StartedPurchase* PurchaseUnderWay() const { return _started ? &*_started : nullptr; }
    /// Whether the purchase under way has had no answer from the store yet, so that no other may start.
    bool IsAwaitingStore() const { return _started && !_isPendingAtStore; }

protected:
    void OnBuyComplete(const std::string& iapId, const std::string& transactionId, const std::string& currencyId,
                       const std::string& payload) override;
    void OnBuyPending(const std::string& iapId) override;
    void OnBuyCancel(const std::string& iapId) override;
    void OnBuyError(const std::string& iapId) override;
    void OnBuyRefused() override;

private:
    void EndStartedPurchase(PurchaseStep step, const std::string& iapId, Event<const std::string&>& outcome);

    std::vector<StoreLoadingIapPack> _generatedIapPacksGroup;
    std::optional<StartedPurchase> _started;
    /// The store has said that the purchase under way waits, which may last days: others may start meanwhile.
    bool _isPendingAtStore = false;
};

} // namespace Korvalen::Enterprise
