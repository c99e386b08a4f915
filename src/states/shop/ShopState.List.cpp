/*
 * Builds the shop's list and hands it to the view. DisplayShopList starts afresh on each run: it
 * gathers products, packs and character cards, copies them with a set of flags into one
 * ShopListData, and passes that to the UI controller. Displayed products and card icons belong to
 * the state between two rebuilds and are disposed before new ones are gathered. Impressions sent
 * through ReportShownOnce share the set _eventShownProducts, so a rebuild does not repeat them.
 * Network and product changes lead back to the same rebuild, which they hold off while the vault
 * tutorial runs.
 */
#include "states/shop/ShopState.h"

#include "backend/persistence/UserPrefs.h"
#include "data/common/BuildStoreConfigs.h"
#include "data/common/Pictures.h"
#include "data/events/FloorIsLavaConfig.h"
#include "data/shop/IapBundlesList.h"
#include "data/shop/IapPacks.h"
#include "events/lava/FloorIsLavaManager.h"
#include "flow/BrskGameStateManager.h"
#include "foundation/util/collections/CollectionUtils.h"
#include "meta/collection/CharacterManager.h"
#include "meta/collection/CustomizationsManager.h"
#include "meta/collection/RentManager.h"
#include "meta/shop/InfiniteSaveMeIAPManager.h"
#include "meta/shop/PurchaseHelper.h"
#include "meta/shop/RemoveAdsManager.h"
#include "meta/shop/ShopManager.h"
#include "meta/shop/purchasing/iap/GridIapPackManager.h"
#include "meta/shop/purchasing/iap/StoreIapPackManager.h"
#include "platform/native/AppPlugin.h"
#include "platform/native/plugins/AdPlugins.h"
#include "player/TutorialManager.h"
#include "player/currency/BrskCurrencyManager.h"
#include "services/ads/BrskVideoClipManager.h"
#include "services/analytics/SharedEventsManager.h"
#include "ui/shop/vault/VaultTutorialController.h"

namespace Korvalen::Brisklane {

namespace {

// The limit counts cards that were really added. An offer that AddCharacterCard turns down takes
// no place: of five distinct offers to show, with the second character already unlocked, the other
// four can still fill the row.
constexpr size_t MaxCharacterCards = 4;

/// Whether another pack of its group is sold in its place, and shows it as the old price.
bool IsDiscounted(const PurchasePack& pack, const PurchasePacks& group) {
    // The link runs from the discounted pack to the one it replaces. If B carries A as its
    // AdditionalStorePack, this is true for A, which is then left out, and false for B unless a
    // third pack points at B. A pack without a StorePack matches nothing and stays listed.
    return std::ranges::any_of(group, [&](const auto& other) {
        return other->AdditionalStorePack && pack.StorePack && other->AdditionalStorePack->Id == pack.StorePack->Id;
    });
}

} // namespace

void ShopState::DisplayShopList(bool playIntroAnimation) {
    if (!UiController() || CurrentState() != this) return;
    const bool isOnline = AppPlugin::IsNetworkAvailable();
    // Has to run before iapsAvailable is worked out and before OnPacksVisible, since both read the
    // products gathered here.
    CollectProducts();

    ShopListData list;
    list.PurchasePacks = PurchasePacks();
    // Either source will do: with no packs at all, one displayed product is enough. Being offline
    // or having a store manager that is not ready rules purchases out whatever was gathered.
    const bool iapsAvailable =
        isOnline && StoreIapPackManager->Ready() && (!list.PurchasePacks.empty() || !_displayedProducts.empty());
    // With a vault about to open at once, the list is not counted as seen here. The ids are not
    // recorded either, so the rebuild in ReturnToShopAfterVault, which runs after the flag is
    // cleared, can still report them.
    if (iapsAvailable && !_openVaultImmediately) OnPacksVisible(list.PurchasePacks);
    InitCharacterOfferData();

    if (isOnline && CanOfferLavaPass()) list.LavaPassIapPack = FloorIsLavaManager->LavaPassPurchasePack();
    _offersLavaPass = list.LavaPassIapPack != nullptr;
    if (isOnline && RemoveAdsManager->CanShowRemoveAds()) list.RemoveAdsPack = RemoveAdsManager->RemoveAdsPurchasePack;
    // Unlike the two packs above, this one does not depend on isOnline here. It is also missing
    // from the loop below, because OnPacksVisible reports it under a condition of its own.
    if (InfiniteSaveMeIAPManager->CanShowOffer(true))
        list.InfiniteSaveMeIAPPack = InfiniteSaveMeIAPManager->SaveMeInfinitePurchasePack;
    for (const Pack& offer : {list.LavaPassIapPack, list.RemoveAdsPack}) {
        if (offer) ReportShownOnce(offer->Id());
    }

    list.Products = _displayedProducts;
    list.SecondaryProducts = _displayedSecondaryProducts;
    list.CharacterCards = _characterCardData;
    list.TopSpecialOfferBanner = ShopManager->ShopConfiguration().TopSpecialOfferBanner;
    list.ThemeConfig = FloorIsLavaManager->FloorIsLavaThemeConfig();
    list.CanShowInfiniteSaveMeNoAdsTag = isOnline && InfiniteSaveMeIAPManager->CanShowRemoveAds();
    // The shelf part is optional. Without one there are no tickets, and PurchasePacks() begins
    // with an empty shelf.
    list.ShowTickets = ShopShelfPart && ShopShelfPart->ShowsShelf();
    list.AreDiamondsWatchable = RentManager->IsItemForRenting(BrskCurrencyManager::DiamondCurrencyId);
    list.CanShowCharacterCards = isOnline;
    list.IsDiamondVaultForMoney = VaultManager->Data.DiamondVaultForMoney();
    list.ShowVault = isOnline && TutorialManager->IsVaultTutorialDone();
    list.PlayIntroAnimation = playIntroAnimation;

    // These fields are set before ShowIapList, so the view already holds values that match the new
    // list when it is asked to show it.
    UiController()->IapsAvailable = iapsAvailable;
    UiController()->NoIapsTextKey =
        isOnline ? StoreIapPackManager->NothingSoldTextKey() : StoreIapPackManager::UnreachableTextKey;
    UiController()->ShowNoAdsMessage = BuildStoreConfigs::Config().RemoveAdsMessageVisible && AdPlugin->AdsEnabled();
    UiController()->ShowIapList(list);
}

void ShopState::RefreshListOutsideTutorial() {
    if (UiController() && !UiController()->VaultTutorialController->TutorialInProgress) DisplayShopList(false);
}

void ShopState::OnProductsChanged() {
    RefreshListOutsideTutorial();
    if (TutorialManager->IsVaultTutorialDone()) UiController()->ShowVault();
}

void ShopState::CheckNetworkAvailable() {
    // Acts on a change and not on a state: the flag is flipped before the rebuild, so the next
    // call under the same conditions returns here. The flip is kept even when the tutorial holds
    // the rebuild back.
    if (_isNetworkAvailable == AppPlugin::IsNetworkAvailable()) return;
    _isNetworkAvailable = !_isNetworkAvailable;
    // A list would push the tutorial's vault off the screen.
    if (!UiController()->VaultTutorialController->TutorialInProgress) DisplayShopList(true);
}

// The manager's own products go in first, because AddBundle skips a bundle whose id is already on
// display. The old products are disposed before that, or they would be found as duplicates.
void ShopState::CollectProducts() {
    DisposeDisplayedShopProducts();
    for (const auto& product : ShopManager->GetProducts()) AddProduct(product);
    if (AppPlugin::IsNetworkAvailable()) AddBundleOfferProducts();
}

void ShopState::AddBundleOfferProducts() {
    const IapPacks& packs = IapPacks::Instance();
    const IapBundlesList& bundles = IapBundlesList::Instance();
    const bool megaSale = CanShowBundleOffer(packs.MegaSale, bundles.MegaSaleBundle);
    const bool allYards = CanShowBundleOffer(packs.AllYards, bundles.AllWorldsBundle);
    const bool vipCharacters = CanShowBundleOffer(packs.VipCharacters, bundles.VIPCharactersBundle);

    if (megaSale) AddBundle(packs.MegaSale);
    if (allYards) AddBundle(packs.AllYards);
    if (vipCharacters) AddBundle(packs.VipCharacters);
    // The full game bundle is a fallback for when none of the three can be offered. The choice
    // rests on CanShowBundleOffer and not on what AddBundle did: a mega sale that passes the check
    // but has expired adds nothing, and the full game bundle still stays out.
    if (!megaSale && !allYards && !vipCharacters &&
        CanShowBundleOffer(packs.FullGamePackMedium, bundles.FullGameBundle)) {
        AddBundle(packs.FullGamePackMedium);
    }
}

// A true result also promises that entry is not null, which AddBundle relies on. The purchase pack
// made here serves as a test and is dropped.
bool ShopState::CanShowBundleOffer(const BrskIapPack* entry, const IapBundleRewards* bundle) const {
    return entry && bundle && !CustomizationsManager->HasAllBundleRewards(*bundle) &&
           PurchaseHelper->CreateValidPurchasePack(entry->IapPack());
}

void ShopState::AddBundle(const BrskIapPack* entry) {
    if (IsDisplayedProduct(entry->IapId())) return;
    // An offer that has run out would have the list rebuilt in every frame.
    if (const auto product = ShopManager->CreateProduct(*entry); product && !product->DidExpire()) AddProduct(product);
}

// Puts a product in exactly one of the two lists, by the id of its original pack. The secondary
// branch uses the catalogue entry without a null check, so an id that IsSecondaryOffer accepts
// must also be one that FindBrskIapFromId finds.
void ShopState::AddProduct(const std::shared_ptr<ShopProduct>& product) {
    const IapPacks& catalogue = IapPacks::Instance();
    const std::string& iapId = product->OriginalPack->Id();
    if (catalogue.IsSecondaryOffer(iapId)) {
        _displayedSecondaryProducts.push_back({catalogue.FindBrskIapFromId(iapId)->Type, product});
    } else {
        _displayedProducts.push_back(product);
    }
}

bool ShopState::IsDisplayedProduct(const std::string& iapId) const {
    const auto isIt = [&](const auto& product) { return product->OriginalPack->Id() == iapId; };
    return std::ranges::any_of(_displayedProducts, isIt) ||
           std::ranges::any_of(_displayedSecondaryProducts, isIt, &StoreSecondaryOfferData::Product);
}

// The exchange empties the member before the first Dispose, so code that runs during the disposal
// sees an empty list and not products that are half gone.
void ShopState::DisposeDisplayedShopProducts() {
    for (const auto& product : std::exchange(_displayedProducts, {})) product->Dispose();
    for (const auto& offer : std::exchange(_displayedSecondaryProducts, {})) offer.Product->Dispose();
}

PurchasePacks ShopState::PurchasePacks() const {
    Enterprise::PurchasePacks packs;
    const Enterprise::PurchasePacks shelf = ShopShelfPart ? ShopShelfPart->ShelfPacks() : Enterprise::PurchasePacks();
    // The order of the groups is the order of the result: shelf, dynamite, diamonds. A discount is
    // looked up within its own group, so a dynamite pack cannot displace a diamond pack.
    for (const auto& group : {shelf, PurchaseHelper->DynamitePacks(), PurchaseHelper->DiamondPacks()}) {
        for (const Pack& pack : group) {
            if (!IsDiscounted(*pack, group)) packs.push_back(pack);
        }
    }
    return packs;
}

bool ShopState::CanOfferLavaPass() const {
    const auto event = FloorIsLavaManager->FloorIsLavaConfig();
    return event && event->Enabled() && !FloorIsLavaManager->IsLavaPassBought() &&
           FloorIsLavaManager->EnoughRunsCompleted();
}

void ShopState::OnPacksVisible(const Enterprise::PurchasePacks& packs) {
    for (const auto& product : _displayedProducts) ReportShownOnce(product->OriginalPack->Id());
    for (const auto& offer : _displayedSecondaryProducts) ReportShownOnce(offer.Product->OriginalPack->Id());
    for (const Pack& pack : packs) ReportShownOnce(pack->Id());

    // This impression bypasses _eventShownProducts: it is sent again on each call while the offer
    // can be shown, until the clicked preference is set.
    const Pack& saveMe = InfiniteSaveMeIAPManager->SaveMeInfinitePurchasePack;
    if (saveMe && InfiniteSaveMeIAPManager->CanShowOffer(true) && !UserPrefs::GetBool(InfiniteSaveMeClickedKey)) {
        SharedEventsManager->AddShopItemEvent("item-show", ScreenId, saveMe->Id());
    }
}

void ShopState::ReportShownOnce(const std::string& iapId) {
    // insert reports true just for an id that is new to the set, so three rebuilds with the same
    // pack send one event.
    if (_eventShownProducts.insert(iapId).second) SharedEventsManager->AddShopItemEvent("item-show", ScreenId, iapId);
}

void ShopState::InitCharacterOfferData() {
    // Clearing comes before the early return, so a grid manager that is not ready, or a
    // configuration without offers, leaves no cards from the previous build.
    ClearCharacterCardData();
    auto& offers = ShopManager->ShopConfiguration().CharacterOffers;
    if (!GridIapPackManager->Ready() || offers.empty()) return;
    // offers is a reference, so the shuffle reorders the shared configuration itself. The flag
    // lives on ShopManager beside it, and while it stands, rebuilds keep the same order and the
    // cards do not jump about.
    if (!std::exchange(ShopManager->ShopCharacterOffersShuffled, true)) CollectionUtils::Shuffle(offers);

    for (const ShopCharacterOfferConfiguration& offer : offers) {
        const bool hasCard = std::ranges::count(_characterCardData, offer.Id, &CharacterCardData::CharacterId) > 0;
        if (offer.ShouldShow && !hasCard && _characterCardData.size() < MaxCharacterCards) AddCharacterCard(offer);
    }
}

void ShopState::AddCharacterCard(const ShopCharacterOfferConfiguration& offer) {
    const CharacterData* character = CharacterManager->CharacterList->TryGetById(offer.Id);
    if (!character || CharacterManager->IsCharacterUnlocked(offer.Id)) return;
    const BrskIapPack* entry = ShopManager->GetIapPackForCharacterData(*character);
    const Pack pack = entry ? PurchaseHelper->CreateValidPurchasePack(entry->IapPack()) : nullptr;
    if (!pack) return;

    // Whether a card can be rented is fixed as the card is built. A video that becomes available
    // later shows on the card after the next rebuild.
    const bool isRentable = RentManager->IsItemForRenting(offer.Id) && VideoClipManager->VideoClipAvailable();
    _characterCardData.push_back({
        .PurchasePack = pack,
        .CharacterIconCreative = CharacterManager->GetSpriteForCharacter(offer.Id),
        .IapId = pack->Id(),
        .CharacterId = offer.Id,
        .ShouldShowNewBanner =
            offer.ShouldShowNewBanner && std::ranges::count(_seenNewCharacterOffers, pack->Id()) == 0,
        .ShouldShowSaleBanner = offer.ShouldShowSaleBanner,
        .IsPremium = offer.IsPremium,
        .IsRentable = isRentable,
    });
    if (isRentable) ReportRentOffer("object-show", offer.Id);
    ReportShownOnce(pack->Id());
}

void ShopState::ClearCharacterCardData() {
    // The card's icon is released here, so cards should leave the vector through this method.
    // Dropping them another way would skip DisposePicture.
    for (const CharacterCardData& card : std::exchange(_characterCardData, {}))
        DisposePicture(card.CharacterIconCreative);
}

void ShopState::MarkVisibleCharacterOffersAsSeen() {
    // Starts from the stored ids so that earlier ones survive the write, and adds pack ids, not
    // character ids, to match the test in AddCharacterCard. That test reads
    // _seenNewCharacterOffers, which is left alone here, so marking does not remove the banners
    // from cards already built.
    std::vector<std::string> seen = UserPrefs::GetCollectionAsList(SeenNewCharacterOffersKey);
    for (const CharacterCardData& card : _characterCardData) {
        if (card.ShouldShowNewBanner && std::ranges::count(seen, card.IapId) == 0) seen.push_back(card.IapId);
    }
    if (!seen.empty()) UserPrefs::SetCollection(SeenNewCharacterOffersKey, seen);
}

} // namespace Korvalen::Brisklane
