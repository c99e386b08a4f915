/*
 * Fills the shop list's offer cells from the data objects the list hands them. Each UpdateCell
 * here calls its base version first, then casts the cell's data to the type it expects, writes
 * prices and pictures, switches parts on or off and registers the buy button's action with the
 * pack or id it concerns. The two row controllers pass their data on to child cards, which set
 * themselves up. The configured special offer also works every frame, because its time left keeps
 * changing after the cell was filled.
 */
#include "ui/shop/OfferCellControllers.h"

#include "data/common/CachedSprite.h"
#include "data/shop/IapPacks.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/canvas/text/Text.h"
#include "engine/render/Material.h"
#include "foundation/localization/L10n.h"
#include "services/TimerTextHelper.h"
#include "ui/shop/ConsumablePackCellController.h"
#include "ui/shop/ShopCellData.h"
#include "ui/toolkit/buttons/GameActionButton.h"
#include "ui/toolkit/text/CutToFit.h"

namespace Korvalen::Brisklane {

namespace {

/// An offer shows its countdown only on its last day.
constexpr int TimerHours = 24;
constexpr std::string_view NewBadgeKey = "character.new";

// An offer with no expiry has no timer. The limit itself is excluded: 24:00:00 left hides the
// countdown, 23:59:59 shows it. There is no lower bound, so zero or less also counts as the last
// day.
bool ShowsTimer(const std::optional<TimeSpan>& timeLeft) {
    return timeLeft && *timeLeft < TimeSpan::FromHours(TimerHours);
}

// A missing pack gives an empty text, so the cell shows a blank price and nothing is read through
// a null pointer.
Engine::OutsideText PriceOf(const std::shared_ptr<PurchasePack>& pack) {
    return pack ? pack->FormattedPrice() : Engine::OutsideText();
}

} // namespace

DESCRIBE(OfferCellController, BrskCellController) {
    REQUIRED(PriceText);
    REQUIRED(BuyButton);
}

DESCRIBE(InfiniteSaveMeCellController, OfferCellController) {}

DESCRIBE(RemoveAdsCellController, OfferCellController) {
    REQUIRED(Look);
}

DESCRIBE(BundleCellController, OfferCellController) {
    REQUIRED(Background);
}

DESCRIBE(StoreFullGameOfferCellController, BundleCellController) {}
DESCRIBE(StoreMegaSaleOfferCellController, BundleCellController) {}

DESCRIBE(StoreSecondaryOfferController, BundleCellController) {
    REQUIRED(OfferPackType);
}

DESCRIBE(StoreSecondaryOfferCellController, BrskCellController) {
    REQUIRED(SecondaryOffers);
}

DESCRIBE(StoreOfferCellController, OfferCellController) {
    REQUIRED(Background);
    REQUIRED(DynamitePriceText);
    REQUIRED(DynamiteIcon);
    REQUIRED(PreviousPriceText);
    REQUIRED(Badge);
    REQUIRED(BadgeText);
    REQUIRED(TimerPanel);
    REQUIRED(TimerText);
    REQUIRED(LootboxInfo);
    REQUIRED(GeneralInfo);
}

DESCRIBE(StoreCharacterCardController, Engine::Component) {
    REQUIRED(CharacterImage);
    FIELD(PremiumShineMaterial);
    FIELD(SimpleRewardMaterial);
    REQUIRED(PriceText);
    REQUIRED(BuyButton);
    REQUIRED(WatchVideoPanel);
    REQUIRED(NewPanel);
    REQUIRED(SalePanel);
    REQUIRED(PremiumPanel);
    REQUIRED(NormalPanel);
}

DESCRIBE(StoreCharacterOfferCellController, BrskCellController) {
    REQUIRED(Cards);
}

void InfiniteSaveMeCellController::UpdateCell(const CellData& data) {
    OfferCellController::UpdateCell(data);
    SetContentCutToFit(*PriceText, PriceOf(Need(DataAs<PackOfferCellData>()).Pack));
    BuyButton->RegisterClick(GameAction::BuyInfiniteSaveMeIap, {});
}

void RemoveAdsCellController::UpdateCell(const CellData& data) {
    OfferCellController::UpdateCell(data);
    SetContentCutToFit(*PriceText, PriceOf(Need(DataAs<PackOfferCellData>()).Pack));
    BuyButton->RegisterClick(GameAction::BuyRemoveAds, {});
}

void BundleCellController::UpdateCell(const CellData& data) {
    OfferCellController::UpdateCell(data);
    Init(Need(Need(DataAs<ProductCellData>()).Product));
}

// Kept apart from UpdateCell because the secondary row calls it directly on its cards, which get a
// product there and no cell data of their own. Price and click both use the original pack, so a
// discounted pack on the product has no effect here.
void BundleCellController::Init(const ShopProduct& product) {
    if (product.BackgroundTexture()) Background->SetTexture(product.BackgroundTexture());
    SetContentCutToFit(*PriceText, PriceOf(product.OriginalPack));
    BuyButton->RegisterClick(GameAction::Buy, product.OriginalPack);
}

void StoreSecondaryOfferCellController::UpdateCell(const CellData& data) {
    BrskCellController::UpdateCell(data);
    const StoreSecondaryOfferCellData& row = Need(DataAs<StoreSecondaryOfferCellData>());
    // Every card is switched off first, so those whose type is absent from this row stay hidden
    // when the cell is filled again.
    for (const auto& card : SecondaryOffers) card->Owner().SetActive(false);

    std::vector<Ref<BrskCellController>> shown;
    for (const StoreSecondaryOfferData& offer : row.SecondaryOffers) {
        // Cards are matched by pack type, not by position, so the order of the offers doesn't move
        // them on screen. An offer whose type has no card is skipped.
        const auto card =
            std::ranges::find(SecondaryOffers, offer.Type, [](const auto& each) { return each->OfferPackType; });
        if (card == SecondaryOffers.end()) continue;
        (*card)->Owner().SetActive(true);
        (*card)->Init(Need(offer.Product));
        // Collected in the order of the offers, which can differ from the order of the cards.
        shown.push_back(*card);
    }
    PlayInnerIntros(row, shown);
}

void StoreOfferCellController::UpdateCell(const CellData& data) {
    OfferCellController::UpdateCell(data);
    const StoreOfferCellData& offer = Need(DataAs<StoreOfferCellData>());
    const ShopProduct& product = Need(offer.Product);
    const IapPacks& catalogue = IapPacks::Instance();
    // Dynamite rules out a discount: an offer priced in dynamite sells the original pack even when
    // the product carries a discounted one.
    const bool isDiscounted = product.DiscountedPack && !offer.IsDynamite;
    const bool isOneTimeOffer = isDiscounted && catalogue.IsOneTimeOfferPack(product.DiscountedPack->Id());
    // Decided by the pack's id and not by the currency, so the vault keeps its own panel whether
    // it costs money or dynamite.
    const bool isVault = product.OriginalPack->Id() == Need(catalogue.DiamondVault).IapId();
    // The price text and the click below both read this one choice, which keeps the price shown
    // and the pack bought in step.
    const auto& soldPack = isDiscounted ? product.DiscountedPack : product.OriginalPack;
    const std::optional<TimeSpan> timeLeft = product.TimeUntilExpired();

    Background->SetTexture(product.BackgroundTexture());
    LootboxInfo->SetActive(isVault);
    GeneralInfo->SetActive(!isVault);
    TimerPanel->SetActive(ShowsTimer(timeLeft));
    // A one-time offer shows no badge, even when the product is new or has badge words.
    Badge->SetActive((product.IsNew() || product.BadgeText.ShowsAnything()) && !isOneTimeOffer);
    // A badge is the game's own "new", or the configuration's words.
    if (product.IsNew())
        BadgeText->SetContent(L10n::GetText(NewBadgeKey));
    else
        SetContentCutToFit(*BadgeText, product.BadgeText);

    PriceText->Owner().SetActive(!offer.IsDynamite);
    DynamitePriceText->Owner().SetActive(offer.IsDynamite);
    DynamiteIcon->SetActive(offer.IsDynamite);
    // Only the visible one of the two price texts is written; the other keeps its old content
    // while hidden.
    SetContentCutToFit(offer.IsDynamite ? *DynamitePriceText : *PriceText, PriceOf(soldPack));
    // The old price appears beside an ordinary discount only. A one-time offer is sold at its
    // discounted price without the comparison.
    PreviousPriceText->Owner().SetActive(isDiscounted && !isOneTimeOffer);
    SetContentCutToFit(*PreviousPriceText, PriceOf(product.OriginalPack));
    BuyButton->RegisterClick(offer.IsDynamite ? GameAction::BuyDiamondVaultWithDynamites : GameAction::Buy, soldPack);
}

void StoreOfferCellController::OnFrame() {
    const auto offer = DataAs<StoreOfferCellData>();
    // A frame can come while the cell holds no offer data; that counts as no time left, which
    // hides the panel and empties the text.
    const std::optional<TimeSpan> timeLeft = offer ? offer->Product->TimeUntilExpired() : std::nullopt;
    // The last day can begin while the shop stays open, or with the clock turned ahead under it.
    TimerPanel->SetActive(ShowsTimer(timeLeft));
    // Written even while the panel is hidden, so the text is already right in the frame the panel
    // appears.
    TimerText->SetContent(timeLeft ? TimerTextHelper::GetFormattedTimerText(*timeLeft) : "");
}

void StoreCharacterCardController::SetupCard(const CharacterCardData& card) {
    CharacterImage->SetSprite(Need(card.CharacterIconCreative).Sprite());
    CharacterImage->SetMaterial(card.IsPremium ? PremiumShineMaterial : SimpleRewardMaterial);
    WatchVideoPanel->SetActive(card.IsRentable);
    PriceText->Owner().SetActive(!card.IsRentable);
    SetContentCutToFit(*PriceText, PriceOf(card.PurchasePack));
    // Both actions carry the same id; being rentable changes only what the click does.
    BuyButton->RegisterClick(card.IsRentable ? GameAction::WatchVideo : GameAction::BuyCharacter, card.IapId);
    NewPanel->SetActive(card.ShouldShowNewBanner);
    SalePanel->SetActive(card.ShouldShowSaleBanner);
    PremiumPanel->SetActive(card.IsPremium);
    NormalPanel->SetActive(!card.IsPremium);
}

void StoreCharacterOfferCellController::UpdateCell(const CellData& data) {
    BrskCellController::UpdateCell(data);
    const auto& offers = Need(DataAs<StoreCharacterOfferCellData>()).CharacterCardData;
    // The loop runs over the cards, not the offers: one offer in a row with two cards fills the
    // first and hides the second, and offers beyond the last card are ignored.
    for (size_t place = 0; place < Cards.size(); ++place) {
        Cards[place]->Owner().SetActive(place < offers.size());
        if (place < offers.size()) Cards[place]->SetupCard(offers[place]);
    }
}

} // namespace Korvalen::Brisklane
