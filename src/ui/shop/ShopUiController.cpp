/*
 * Builds the shop's list and does the screen's work for each frame. ShowIapList empties the list,
 * adds cells from top to bottom in the order they are shown, and refreshes the view once at the
 * end. The pack and character rows are added before they are full and filled through a shared
 * pointer, so the refresh has to stay last. Each frame updates the currency bar and the tutorial's
 * padding; the vault and the check for visible character offers wait until ShowVault has marked
 * the vault as ready.
 */
#include "ui/shop/ShopUiController.h"

#include "animation/machine/AnimationStateMachineOld.h"
#include "data/shop/IapPacks.h"
#include "engine/anim/Animator.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/layout/LayoutGroup.h"
#include "engine/canvas/text/Text.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/core/time/Time.h"
#include "engine/render/effects/ParticleSystem.h"
#include "meta/shop/ShopManager.h"
#include "platform/native/Publishing.h"
#include "player/currency/BrskCurrencyManager.h"
#include "ui/events/lava/LavaPassOfferCellController.h"
#include "ui/shop/IapScrollViewController.h"
#include "ui/shop/ShopCellData.h"
#include "ui/shop/vault/DiamondVaultController.h"
#include "ui/shop/vault/VaultSlotController.h"
#include "ui/shop/vault/VaultTutorialController.h"
#include "ui/toolkit/images/InterpolatedSpritesheetController.h"
#include "ui/toolkit/widgets/CurrencyBarController.h"

namespace Korvalen::Brisklane {

namespace {

constexpr const char* SpecialOffersLocalizationKey = "iap-shop.special-offers";
constexpr const char* TicketsLocalizationKey = "iap.shop_tickets_title";
constexpr const char* DynamitesLocalizationKey = "iap.shop_dynamites_title";
constexpr const char* DiamondsLocalizationKey = "consumables.diamonds";
constexpr const char* VaultsLocalizationKey = "iap.shop_vaults_title";
constexpr const char* OutfitSetsLocalizationKey = "iap-shop.outfit-sets";
constexpr const char* RemoveAdsForIapLocalizationKey = "iap.remove_ads_for_all_IAP";
constexpr const char* RemoveAdsForIapCnAndroidLocalizationKey = "iap.remove_ads_for_all_IAP_ex_splash";

// Two full rows of StoreCharacterOfferCellData::CardsPerRow cards.
constexpr size_t MaxCharacterCards = 4;
/// The metal vault's tile, which the vault tutorial shows alone.
constexpr float TutorialVaultHeight = 750;
// In seconds, compared with the engine's clock.
constexpr float VisibilityCheckInterval = 0.5f;

/// None without a pack.
template <class Cell>
std::shared_ptr<Cell> OfferOf(const std::shared_ptr<PurchasePack>& pack) {
    if (!pack) return nullptr;
    const auto cell = std::make_shared<Cell>();
    cell->Pack = pack;
    return cell;
}

/// The three offers that can head the list. Each is null when it is not offered, and once it has been taken.
struct HeadlineOffers {
    // The extra fields are set while the concrete cell type is still at hand; the members hold the
    // cells as general CellData, which no longer gives access to them.
    explicit HeadlineOffers(const ShopListData& data) : RemoveAds(OfferOf<RemoveAdsCellData>(data.RemoveAdsPack)) {
        if (const auto cell = OfferOf<InfiniteSaveMeCellData>(data.InfiniteSaveMeIAPPack)) {
            cell->ShowNoAds = data.CanShowInfiniteSaveMeNoAdsTag;
            InfiniteSaveMe = cell;
        }
        if (const auto cell = OfferOf<LavaPassOfferCellData>(data.LavaPassIapPack)) {
            cell->ThemeConfig = data.ThemeConfig;
            LavaPass = cell;
        }
    }

    // The configured offer heads the list if it is on offer. Otherwise the order is remove-ads,
    // lava pass, infinite save-me, and null when there is none. Moving the pointer out empties the
    // member, so Rest doesn't list the offer again. If infinite save-me is wanted but has no pack,
    // while the other two are offered, remove-ads goes on top and the lava pass stays for Rest.
    CellData TakeTop(std::string_view wanted) {
        if (wanted == ShopConfigurationManager::InfiniteSaveMe && InfiniteSaveMe) return std::move(InfiniteSaveMe);
        if (wanted == ShopConfigurationManager::LavaPass && LavaPass) return std::move(LavaPass);
        if (RemoveAds) return std::move(RemoveAds);
        return std::move(LavaPass ? LavaPass : InfiniteSaveMe);
    }

    // Call it after TakeTop, or the heading offer appears twice.
    std::vector<CellData> Rest() const {
        std::vector<CellData> rest{InfiniteSaveMe, LavaPass, RemoveAds};
        std::erase(rest, nullptr);
        return rest;
    }

    CellData RemoveAds;
    CellData InfiniteSaveMe;
    CellData LavaPass;
};

// The concrete type of the cell is chosen by the product's id, full game first, then mega sale,
// then the general offer. The caller still has to set the product.
std::shared_ptr<ProductCellData> CellFor(const std::string& iapId, bool isDiamondVaultForMoney) {
    const IapPacks& catalogue = IapPacks::Instance();
    if (catalogue.IsFullGameOffer(iapId)) return std::make_shared<StoreFullGameOfferCellData>();
    if (catalogue.IsMegaSaleOffer(iapId)) return std::make_shared<StoreMegaSaleOfferCellData>();
    const auto cell = std::make_shared<StoreOfferCellData>();
    // Only the diamond vault can cost dynamite, and only when it isn't sold for money; any other
    // product that gets here keeps a money price.
    cell->IsDynamite = iapId == Need(catalogue.DiamondVault).IapId() && !isDiamondVaultForMoney;
    return cell;
}

bool IsComplete(const CharacterCardData& card) {
    return card.PurchasePack && card.CharacterIconCreative && !card.IapId.empty();
}

} // namespace

DESCRIBE(ShopUiController, StateControllerUiBehaviour) {
    REQUIRED(ScrollViewStoreController);
    REQUIRED(CurrencyBar);
    REQUIRED(ContentPanel);
    REQUIRED(TouchBlocker);
    REQUIRED(VaultTutorialController);

    REQUIRED(VaultCamera);
    FIELD(LootingCameraPosition);
    FIELD(ToLootingCameraSpeed);
    FIELD(ToIdleCameraSpeed);
    FIELD(NormalizedVaultTriggerTime);
    REQUIRED(VaultASM);
    REQUIRED(VaultCanvasAsm);
    REQUIRED(MetalVault);
    REQUIRED(DiamondVault);
    REQUIRED(WoodVault);
    REQUIRED(CrackingSaw);
    REQUIRED(DynamiteExplosion);
    REQUIRED(Shockwave);
    REQUIRED(CrackingSparks);
    FIELD(SparksAnimation);
    FIELD(CanIntroVault);

    REQUIRED(VaultPanel);
    REQUIRED(EmptySlot);
    REQUIRED(MainReadyToOpenVfx);
    REQUIRED(CrackingShine);
    REQUIRED(CountdownLabel);
    REQUIRED(SlotsFullText);
    REQUIRED(CountdownText);
    REQUIRED(BuyPriceText);
    REQUIRED(OpenNowPriceText);
    REQUIRED(VaultSlotControllers);
    REQUIRED(BuyVaultButton);
    REQUIRED(CrackButton);
    REQUIRED(OpenButton);
    REQUIRED(OpenNowButton);
    REQUIRED(FreeOpenNowButton);
    REQUIRED(WatchVideoButton);
    REQUIRED(WatchVideoDisabledButton);
    REQUIRED(VaultInfoButton);
    REQUIRED(ButtonWobbleAnimator);

    REQUIRED(FreeVaultPanel);
    REQUIRED(FreeVaultButton);
    REQUIRED(FreeVaultWatchVideoButton);
    REQUIRED(FreeVaultWatchVideoDisabledButton);
    REQUIRED(FreeVaultCountdownLabel);
    REQUIRED(FreeVaultReadyToOpenVfx);
    REQUIRED(FreeVaultTimeLabel);
    REQUIRED(FreeVaultHeader);
    FIELD(FreeVaultReadyHeaderSprite);
    REQUIRED(DiamondVaultController);
    REQUIRED(DiamondVaultInfoButton);

    FIELD(AudioEventShake);
    FIELD(AudioEventOpenDynamite);
    FIELD(AudioEventOpen);
    FIELD(AudioEventIntro);
    FIELD(AudioEventOutro);
    FIELD(AudioEventVaultSwitch);
    FIELD(AudioEventWeldIntro);
    REQUIRED(AudioEventWeldLoop);
}

void ShopUiController::OnCreated() {
    StateControllerUiBehaviour::OnCreated();
    // ShowVault returns early when the panel is already active. Were it left on here, the camera's
    // place would not be stored and the vault would never become ready.
    VaultPanel->SetActive(false);
    CurrencyBar->SwitchCurrencyMode(CurrencyView::Currency);
}

void ShopUiController::OnUpdate() {
    // The currency state is null until InitData has run, and frames can come before that.
    if (CanUpdateCurrencyLabels && _currencyState) CurrencyBar->UpdateCurrency(*_currencyState);
    // Stands before the ready check, so the padding is kept right even while the vault isn't shown
    // yet.
    KeepTutorialVaultInMiddle();
    if (!_vaultReady) return;
    VaultOnUpdate();
    CheckCharacterOffersVisibility();
}

void ShopUiController::KeepTutorialVaultInMiddle() {
    // While the tutorial shows the vault without the list, it stands in the middle of the screen, not at its top.
    const auto group = ScrollViewStoreController->GetContent()->GetComponent<Engine::LinearLayoutGroup>();
    if (!group) return;
    // The list's own padding is remembered once, before the first change. Read later, it could be
    // the tutorial's value, and the list would never get its normal top back.
    if (!_listTopPadding) _listTopPadding = group->Padding().Top;
    float top = *_listTopPadding;
    if (VaultTutorialController->TutorialInProgress && ScrollViewStoreController->Count() == 0) {
        const float window = ScrollViewStoreController->GetScrollRect()->ViewRect().LocalRect().height;
        // Half of the free height goes above the tile: a window of 1350 gives (1350 - 750) / 2 =
        // 300. In a window of 750 or less the result is zero or negative, and the list's own
        // padding wins.
        top = std::max(top, (window - TutorialVaultHeight) / 2);
    }
    // Most frames change nothing, and the padding is set only when its value differs.
    if (group->Padding().Top == top) return;
    Engine::Insets padding = group->Padding();
    padding.Top = top;
    group->SetPadding(padding);
}

void ShopUiController::CheckCharacterOffersVisibility() {
    // Looks at most twice a second, and not at all once the offers have been seen, so the event
    // below is raised a single time.
    if (_characterOffersVisibilityTriggered || Engine::Time::Now() - _lastVisibilityCheckTime < VisibilityCheckInterval)
        return;
    _lastVisibilityCheckTime = Engine::Time::Now();
    _characterOffersVisibilityTriggered = ScrollViewStoreController->AreCharacterOffersVisible();
    if (_characterOffersVisibilityTriggered) OnCharacterOffersSectionScrolledTo.Raise();
}

void ShopUiController::ShowIapList(const ShopListData& data) {
    IapScrollViewController& list = *ScrollViewStoreController;
    list.Clear();

    HeadlineOffers headlines(data);
    // The top offer must be taken before Rest is called below, which returns what is left.
    if (const CellData top = headlines.TakeTop(data.TopSpecialOfferBanner)) list.Add(top);
    if (ShowNoAdsMessage) list.Add(std::make_shared<StoreNoAdsCellData>());
    AddConsumables(data);

    const std::vector<CellData> otherOffers = headlines.Rest();
    // The title needs something under it. The heading offer doesn't count: with remove-ads as the
    // only offer and no products, it stands at the top and this title is left out.
    if (!otherOffers.empty() || !data.Products.empty() || !data.SecondaryProducts.empty())
        AddSeparator(SpecialOffersLocalizationKey);
    AddProducts(data);
    for (const CellData& offer : otherOffers) list.Add(offer);

    if (data.CanShowCharacterCards) AddCharacterCards(data.CharacterCards);
    // Adds the title only; no vault cell goes into the list here.
    if (data.ShowVault) AddSeparator(VaultsLocalizationKey);
    // Has to come before the refresh, which closes the building of the list.
    if (data.PlayIntroAnimation) list.SetIntroAnimations();
    list.RefreshView();
}

void ShopUiController::AddSeparator(std::string localizationKey) {
    const auto cell = std::make_shared<StoreSeparatorCellData>();
    cell->LocalizationKey = std::move(localizationKey);
    ScrollViewStoreController->Add(cell);
}

void ShopUiController::AddConsumables(const ShopListData& data) {
    // Without purchases, one text cell with the reason stands under the dynamite title in place of
    // all the pack sections. Products, other offers and character cards are still added by
    // ShowIapList.
    if (!IapsAvailable) {
        AddSeparator(DynamitesLocalizationKey);
        const auto cell = std::make_shared<StoreNoIAPsCellData>();
        cell->LocalizationKey = NoIapsTextKey;
        ScrollViewStoreController->Add(cell);
        return;
    }
    if (data.ShowTickets)
        AddPackSection(data, BrskCurrencyManager::ObstacleArenaTicketCurrencyId, TicketsLocalizationKey, false);
    AddPackSection(data, BrskCurrencyManager::DynamiteCurrencyId, DynamitesLocalizationKey, false);
    AddPackSection(data, BrskCurrencyManager::DiamondCurrencyId, DiamondsLocalizationKey, data.AreDiamondsWatchable);
}

// Collects the packs of one currency into rows of at most three, in the order they come: seven
// packs make rows of 3, 3 and 1. Each entry needs a pack with its IapPack set, as both are read
// without a check.
void ShopUiController::AddPackSection(const ShopListData& data, std::string_view currencyId, std::string titleKey,
                                      bool isWatchable) {
    std::shared_ptr<ConsumablePackCellData> row;
    for (const auto& pack : data.PurchasePacks) {
        if (pack->IapPack->CurrencyId != currencyId) continue;
        // The title waits for the first matching pack, so a currency without packs leaves no empty
        // section behind.
        if (!row) AddSeparator(titleKey);
        // A new row is made only when a pack is waiting for it, so no row stays empty: exactly
        // three packs give one row, not two.
        if (!row || row->PurchasePacks.size() == ConsumablePackCellData::MaximumNumberOfPacksPerRow) {
            row = std::make_shared<ConsumablePackCellData>();
            row->IsWatchable = isWatchable;
            ScrollViewStoreController->Add(row);
        }
        row->PurchasePacks.push_back(pack);
    }
}

void ShopUiController::AddProducts(const ShopListData& data) {
    for (const auto& product : data.Products) {
        const auto cell = CellFor(product->OriginalPack->Id(), data.IsDiamondVaultForMoney);
        cell->Product = product;
        ScrollViewStoreController->Add(cell);
    }
    // All secondary products share one row, whose controller gives each its place by type; an
    // empty row is not added.
    if (data.SecondaryProducts.empty()) return;
    const auto row = std::make_shared<StoreSecondaryOfferCellData>();
    row->SecondaryOffers = data.SecondaryProducts;
    ScrollViewStoreController->Add(row);
}

void ShopUiController::AddCharacterCards(const std::vector<CharacterCardData>& cards) {
    // All or nothing: one card without a pack, picture or id drops the whole section. Cards past
    // the limit of four are checked too, although they are never shown.
    if (cards.empty() || !std::ranges::all_of(cards, IsComplete)) return;
    AddSeparator(OutfitSetsLocalizationKey);

    std::shared_ptr<StoreCharacterOfferCellData> row;
    // Even indices open a row. Five cards give the pairs 0, 1 and 2, 3, and the fifth is left out;
    // with three, the last row holds one card and its controller hides the other place.
    for (size_t index = 0; index < std::min(cards.size(), MaxCharacterCards); ++index) {
        if (index % StoreCharacterOfferCellData::CardsPerRow == 0) {
            row = std::make_shared<StoreCharacterOfferCellData>();
            ScrollViewStoreController->Add(row);
        }
        row->CharacterCardData.push_back(cards[index]);
    }
}

// Only makes the cell; putting it into a list is left to the caller. The China Android group gets
// its own wording.
CellData ShopUiController::CreateRemoveAdsTextCell() {
    const auto cell = std::make_shared<StoreTextCellData>();
    const bool keepsSplashAd = Publishing::Group() == StoreGroup::ChinaAndroid;
    cell->LocalizationKey = keepsSplashAd ? RemoveAdsForIapCnAndroidLocalizationKey : RemoveAdsForIapLocalizationKey;
    return cell;
}

void ShopUiController::ScrollTo(ShopScrollSection section) {
    ScrollViewStoreController->SetForceScroll(section);
}

Engine::Task<> ShopUiController::DelayedScrollTo(ShopScrollSection section) {
    // The scroll is requested one frame later, so whatever the caller still changes in the current
    // frame comes first.
    co_await Engine::NextFrame();
    ScrollTo(section);
}

void ShopUiController::SetScrollPosition(ShopScrollSection section) {
    ScrollViewStoreController->SetScrollerPosition(section);
}

void ShopUiController::ScrollToNearest() {
    ScrollViewStoreController->ScrollToNearest();
}

} // namespace Korvalen::Brisklane
