#pragma once

#include "data/rewards/Reward.h"
#include "engine/core/Event.h"
#include "flow/StateIdentity.h"
#include "meta/shop/purchasing/PurchasePack.h"
#include "meta/shop/purchasing/PurchasingManager.h"

namespace Korvalen::Enterprise {
class GridIapPackManager;
class StoreManager;
struct VideoAdData;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

class BaseGameState;
class BrskCurrencyManager;
class BrskDialogStateManager;
class BrskGameStateManager;
class BrskPersistenceManager;
class BrskVideoClipManager;
class CharacterManager;
class CharacterSelectionScreen;
class CustomizationsManager;
class MetaLavaPass;
class InfiniteSaveMeIAPManager;
class RemoveAdsManager;
class SharedEventsManager;
class ShopScreen;
class TutorialManager;
class VaultManager;
class YardManager;
struct IapBundleRewards;

/// Delivers what the store has sold, and routes the outcome of rewarded videos to their dialog.
///
/// A purchase is given, noted in the player's record, saved, and only then confirmed. So whenever the app dies, the
/// store either delivers it again and it is given, or delivers it again and it is recognised.
class BrskPurchasingManager : public Enterprise::PurchasingManager {
public:
    using IapPack = Enterprise::IapPack;
    using GridIapPack = Enterprise::GridIapPack;

    static constexpr const char* FullGameUnlockedPrefKey = "FullGameUnlocked";
    static constexpr const char* MegaSaleUnlockedPrefKey = "MegaSaleUnlocked";

    Dep<Brisklane::TutorialManager> TutorialManager;
    Dep<BrskCurrencyManager> CurrencyManager;
    Dep<Brisklane::SharedEventsManager> SharedEventsManager;
    Dep<Brisklane::YardManager> YardManager;
    Dep<Brisklane::CustomizationsManager> CustomizationsManager;
    Dep<BrskGameStateManager> GameStateManager;
    Dep<Brisklane::CharacterManager> CharacterManager;
    Dep<Enterprise::StoreManager> StoreManager;
    Dep<BrskDialogStateManager> DialogStateManager;
    Dep<BrskVideoClipManager> VideoClipManager;
    Dep<Enterprise::GridIapPackManager> GridIapPackManager;
    Dep<Brisklane::VaultManager> VaultManager;
    Dep<Brisklane::InfiniteSaveMeIAPManager> InfiniteSaveMeIAPManager;
    Dep<BrskPersistenceManager> PersistenceManager;
    Dep<MetaLavaPass> FloorIsLavaManager;
    Dep<Brisklane::RemoveAdsManager> RemoveAdsManager;
    /// The shop and the character choice, which hand themselves in as the machine starts them.
    Dep<Brisklane::ShopScreen> ShopScreen;
    Dep<Brisklane::CharacterSelectionScreen> CharacterSelectionScreen;

    Event<const IapPack*> OnPurchaseReward;

    void Init();
    const IapPack* FindIap(std::string_view iapId) const override;
    std::shared_ptr<GridIapPack> FindGridIapPack(const IapPack& pack) const;

    /// Gives a currency pack whose contents the configuration has given.
    bool DeliverCurrencyPurchase(const IapPack& pack, const GridIapPack& gridPack, const std::string& transactionId,
                                 bool showPopup);
    /// Queues the dialogs that show what a bundle, or the infinite save-me, brought.
    void ShowRewardPopups(const std::string& iapId);

    /// What a currency pack gives: its currency's amount, or for an offer (a starter pack, a special offer) every
    /// currency that the configuration lists in it; empty where it gives nothing.
    static RewardList ContentsOf(const IapPack& pack, const GridIapPack& gridPack);
    static int GetCurrencyAmount(const GridIapPack& gridPack, int defaultAmount, std::string_view currencyId);
    static std::optional<int> GetCurrencyAmount(const GridIapPack& gridPack, std::string_view currencyId);
    /// The yard that the pack unlocks or builds, or -1.
    int GetUnlockedYardIndex(const IapPack& pack) const;
    int GetBuildYardIndex(const IapPack& pack) const;
    bool AwaitsItsContents(const std::string& transactionId) const override;

protected:
    /// A currency pack whose contents are not known yet waits for the next configuration.
    bool DeliverPurchase(const Enterprise::RewardingPurchase& purchase) override;

private:
    void OnGridIapsChange();
    void OnVideoClipCompleted(const Enterprise::VideoAdData& video);

    bool WasDelivered(const std::string& transactionId) const;
    void MarkDelivered(const std::string& transactionId);
    void SaveAndConfirm(const IapPack& pack, const std::string& transactionId);
    void EnqueueRewardPopup(const IapPack& pack, const RewardList& rewards);

    // BrskPurchasingManager.Unlocks.cpp
    bool DeliverNonCurrencyPurchase(const IapPack& pack, const Enterprise::RewardingPurchase& purchase);
    void UnlockContent(const IapPack& pack);
    void UnlockFullGame();
    void UnlockMegaSale();
    void UnlockBundleWithDiamondsOnce(const char* prefKey, const IapBundleRewards* bundle);
    void UnlockBundle(const IapBundleRewards* bundle);
    void UnlockYard(const IapPack& pack);
    void BuildYard(const IapPack& pack);
    void UnlockCharacter(const IapPack& pack);
    void UnlockInfiniteSaveMe();
    void UnlockLavaPass();
    void UnlockRemoveAds();

    /// Whether the player is on the screen of the state in that slot, and staying.
    template <class State>
    bool IsShowing(const Dep<State>& slot) const {
        return IsState(StayingState(), slot);
    }
    /// The current game state, or none while the machines are changing state.
    const BaseGameState* StayingState() const;

    std::vector<Enterprise::RewardingPurchase> _rewardingPurchaseQueue;
};

} // namespace Korvalen::Brisklane
