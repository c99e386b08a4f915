#pragma once

#include "data/common/CurrencyType.h"
#include "data/common/DefaultGridConfig.h"
#include "engine/core/Dep.h"
#include "engine/core/Event.h"
#include "foundation/Enterprise.h"
#include "meta/shop/purchasing/AbstractPurchaseHelper.h"
#include "services/ServiceSources.h"

#include <functional>

namespace Korvalen::Enterprise {
class GridIapPackManager;
class StoreIapPackManager;
class StoreManager;
struct StartedPurchase;
enum class PurchaseStep;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

class BrskCurrencyManager;
class BrskDialogStateManager;
class BrskGameStateManager;
class BrskIapPack;
class BrskPersistenceManager;
class BrskPurchasingManager;
class DiggingEventManager;
template <class Event>
class LiveActOf;
class MetaDiggingEvent;
class MetaLavaPass;
class PremiumRouletteEventManager;
class SharedEventsManager;
class MetaTokenEvent;
struct CurrencyConversionData;
struct VideoReward;
enum class VaultOpenType;

/// The one way in which screens and states buy packs, and give and take currencies, each with its reason for
/// analytics. No take checks the balance: ask `HasEnoughCurrencyToSpend` first.
class PurchaseHelper : public AbstractPurchaseHelper, public ServicePrices {
public:
    using Pack = std::shared_ptr<PurchasePack>;
    using Text = std::optional<std::string>;

    Dep<Enterprise::GridIapPackManager> GridIapPackManager;
    Dep<Enterprise::StoreIapPackManager> StoreIapPackManager;
    Dep<BrskCurrencyManager> CurrencyManager;
    Dep<Brisklane::SharedEventsManager> SharedEventsManager;
    Dep<Enterprise::StoreManager> StoreManager;
    Dep<Brisklane::DefaultGridConfig> DefaultGridConfig;
    Dep<MetaTokenEvent> TokenEventManager;
    Dep<MetaDiggingEvent> DiggingEventManager;
    Dep<MetaLavaPass> FloorIsLavaManager;
    Dep<BrskDialogStateManager> DialogStateManager;
    Dep<Brisklane::PremiumRouletteEventManager> PremiumRouletteEventManager;
    Dep<BrskPurchasingManager> PurchasingManager;
    Dep<BrskGameStateManager> GameStateManager;
    Dep<BrskPersistenceManager> PersistenceManager;

    DefaultPriceConfig CurrentPriceConfig;
    /// Raised where a purchase or a gift was refused, taking nothing, because a balance could not take its prize whole
    /// (`PrizeRoom`): the screens' machine tells the player why.
    Event<> BalanceFull;
    /// Raised where the store took the money for a purchase that the player waits for and the game could not give it
    /// (the configuration lists nothing of what it sells): left unconfirmed, it is the store's to give back, and the
    /// screens' machine tells the player so (`UndeliveredTextKey`).
    Event<> Undelivered;
    static constexpr const char* UndeliveredTextKey = "iap.undelivered";
    /// Raised where a purchase was refused, asking the store nothing, because another waits for the store's answer
    /// (`StoreManager::IsAwaitingStore`): one purchase at a time, so that a hasty second tap is never charged.
    Event<> StoreBusy;

    void Init();

    // What is on sale. A pack is null, or left out of its list, unless the configuration and the store both know it.
    Pack CreateValidPurchasePack(const IapPack* iap) const;
    PurchasePacks DynamitePacks() const;
    PurchasePacks DynamiteUpsalePacks() const;
    PurchasePacks DiamondPacks() const;
    PurchasePacks ObstacleArenaTicketPacks() const;
    Pack GetMegaSalePack() const;
    Pack GetVipCharactersPack() const;
    Pack GetAllYardsPack() const;
    Pack GetDinoBundlePack() const;
    Pack GetStoreOfferCharacterPack(std::string_view iapId) const;
    /// The pack of that id, if there is one; otherwise the smallest that covers the shortfall, or else the last.
    Pack SelectAppropriateDynamitePurchasePack(int missingAmount, std::string_view iapId = {},
                                               bool repeating = false) const;
    /// The first of these catalogue entries that the configuration lists, or null.
    BrskIapPack* FirstListed(const std::vector<BrskIapPack*>& entries) const;
    static bool IapListContainsIap(const std::vector<BrskIapPack*>& list, const IapPack* iapPack);
    static int GetConsumableAmount(const GridIapPack& gridPack, std::string_view currencyId);
    /// The amount of the pack's own currency.
    static int GetConsumableAmount(const PurchasePack& pack);
    static int GetDynamiteAmount(const GridIapPack& gridPack) { return GetConsumableAmount(gridPack, "dynamite"); }

    /// Starts buying a pack for money, sold on the screen that `screenId` names; `StoreManager` tells how that ends.
    /// False, starting nothing, for the floor-is-lava pass while its event does not sell it, for a pack whose
    /// currencies a balance could not take whole, which raises `BalanceFull`, and while another purchase waits for the
    /// store, which raises `StoreBusy`.
    bool ProcessPurchase(const Pack& pack, const std::string& screenId);

    // Balances and prices.
    bool HasEnoughDynamitesToSpend(int amount) const { return HasEnoughCurrencyToSpend("dynamite", amount); }
    bool HasEnoughCurrencyToSpend(std::string_view currencyId, int amount) const;
    int GetVaultBalance() const;
    int BricksForDynamite() const override { return CurrentPriceConfig.BricksForDynamite; }
    int DoubleItRatio() const { return CurrentPriceConfig.DoubleItRatio; }
    int FastStartPrice() const { return CurrentPriceConfig.FastStartPrice; }
    int GetMissingDynamiteCurrencyForGoldBars(int missingGoldBars) const;
    int ConvertDynamitesToBricks(int dynamites) const { return dynamites * BricksForDynamite(); }
    /// False, and nothing changes, when there is too little dynamite.
    bool MakeDynamitesToBricksConversion(const CurrencyConversionData& data, int priceInDynamites);

    // These two change only the live balance: nothing is saved or reported.
    void GiveRideEarnedGoldBars(int amount);
    void GiveLavaTokens(int amount);
    /// The save-me's price, saved at once; its dialog reports it. Takes nothing where the balance is short.
    void TakeSaveMeDynamites(int amount);

    /// Analytics data that names the token event, for the gifts that report it; none without one.
    Text TokenRewardEventData() const;

    // Gifts.
    void GiveTimeTrialEarnedReward(std::string_view currencyId, int amount, const Text& difficultyId, int retries);
    void GiveSurvivalEarnedReward(std::string_view currencyId, int amount, int retries);
    void GiveVault(int amount, std::string_view source);
    /// Takes the vaults that were opened, told as `GiveVault` tells a vault given.
    void TakeVault(int amount, std::string_view source);
    void GiveVaultReward(int amount, std::string_view source, std::string_view currencyId, VaultOpenType vaultType);
    void GiveRandomVideoReward(const VideoReward& reward, bool isPremium, bool isDoubler);
    void GiveTokenVideoReward(int amount, bool isPremium, bool isDoubler);
    /// Queues a reward dialog. False, and nothing happens, when the id is no currency of the game.
    bool GiveAdjustedCurrency(const std::string& currencyId, int amount, std::function<void()> onShown = {});
    /// The same for the running token event's tokens: false, and nothing happens, while none runs.
    bool GiveAdjustedTokens(int amount, std::function<void()> onShown = {});

    // Payments.
    void TakeTokenToDig(const LiveActOf<Brisklane::DiggingEventManager>& leave, int amount);
    void TakeDynamiteToBlastVault(int amount, const Text& trackingItemId);
    void TakeDynamiteToBuySpecialCharacter(int amount, const std::string& characterId);
    void TakeGoldToBuySpecialCharacter(int amount, const std::string& characterId);
    void TakeDynamiteToDoubleGoldBars(int amount, const Text& trackingItemId);
    void UnlockYardForDynamites(int amount, const std::string& worldId);
    void TakeGoldToBuyVault(int price);
    void TakeDynamiteToBuyPremiumVault(int price);
    void TakeDynamiteToBuyPowerup(int price, const std::string& powerupId, const Text& p5);
    void PurchaseYard(int amount, CurrencyType currencyType, const std::string& worldId, const std::string& itemId);

protected:
    void EnqueueRewardBubble(const IapPack& pack, int amount) override;

private:
    Pack PackOf(const BrskIapPack* entry) const;
    PurchasePacks SortedPacksOf(std::initializer_list<const BrskIapPack*> entries) const;

    /// Reports each step of a purchase that the player started, and shows what a completed one brought.
    void OnPurchaseStep(Enterprise::PurchaseStep step, const std::string& iapId,
                        const Enterprise::StartedPurchase& started);
    Text GetCurrentTrigger() const;
};

} // namespace Korvalen::Brisklane
