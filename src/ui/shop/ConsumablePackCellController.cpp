/*
 * Fills the shop rows that sell currency packs. The row controller picks the regular or the
 * discounted card for each place, and that card picks the style that fits the pack's currency. The
 * style writes the amount, price and picture, while the card ties its buy button to the same pack.
 * Whether a video pays for the packs is a property of the row, handed down through these steps.
 * Last, the cards that are shown get staggered intro delays.
 */
#include "ui/shop/ConsumablePackCellController.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "foundation/localization/L10n.h"
#include "meta/shop/PurchaseHelper.h"
#include "platform/native/Publishing.h"
#include "player/currency/BrskCurrencyManager.h"
#include "ui/shop/ShopCellData.h"
#include "ui/toolkit/buttons/GameActionButton.h"
#include "ui/toolkit/images/AtlasList.h"
#include "ui/toolkit/images/CanvasAtlas.h"
#include "ui/toolkit/text/CutToFit.h"
#include "ui/toolkit/text/StringFormatHelper.h"

#include <algorithm>

namespace Korvalen::Brisklane {

namespace {

constexpr float InnerCellsAnimationDelay = 0.1f;

/// Larger packs get larger pictures, and all of them leave room for a discount's sticker.
struct IconScale {
    std::string_view SpriteName;
    float WithDiscount;
    float Regular;
};

// The lookup compares whole strings, so a name here must equal the atlas's name for the picture
// exactly. On the icon's base size of 256, `DynamitePack_TEX_RGB` comes out at about 127 in a
// style with a discount label and at about 132 in one without.
constexpr IconScale IconScales[] = {
    {"DynamitePack_TEX_RGB", 0.495f, 0.515f}, {"DynamiteBatch_TEX_RGB", 0.55f, 0.59f},
    {"DynamitePile_TEX_RGB", 0.75f, 0.82f},   {"DynamiteBox_TEX_RGB", 0.75f, 0.833f},
    {"DynamiteCrate_TEX_RGB", 0.74f, 0.75f},  {"DynamiteTruck_TEX_RGB", 0.9f, 0.9f},
    {"DiamondsSmall_TEX_RGB", 0.62f, 0.65f},  {"DiamondsMedium_TEX_RGB", 0.65f, 0.74f},
    {"DiamondsBig_TEX_RGB", 0.7f, 0.86f},
};

/// The Chinese store wants units spelled out after amounts, as the price's own text puts them after prices.
std::string ChineseSuffix(const std::string& name) {
    const bool isWanted =
        Publishing::Group() == StoreGroup::ChinaAndroid && (L10n::IsLanguage("zh") || L10n::IsLanguage("zh-hant"));
    // Only Chinese has the suffix, which nothing reorders.
    return isWanted ? " " + L10n::GetText("360_iap." + name, false) : "";
}

} // namespace

DESCRIBE_ENUM(ConsumablePackStyle, Regular, ObstacleArena);

DESCRIBE(ConsumablePackStyleController, Engine::Component) {
    FIELD(Style);
    REQUIRED(AmountText);
    REQUIRED(PriceText);
    REQUIRED(WatchVideoText);
    REQUIRED(Icon);
    FIELD(DiscountPercentageText);
    FIELD(PreviousPriceText);
}

DESCRIBE(ConsumablePackController, BrskCellController) {
    REQUIRED(BuyButton);
    REQUIRED(AtlasList);
    REQUIRED(StylesControllers);
}

DESCRIBE(ConsumablePackCellController, BrskCellController) {
    REQUIRED(ConsumablePacks);
    REQUIRED(DiscountedConsumablePacks);
}

void ConsumablePackStyleController::Show(const PurchasePack& pack, Engine::Sprite* picture, bool isForVideo) {
    const int amount = PurchaseHelper::GetConsumableAmount(pack);
    AmountText->SetContent(StringFormatHelper::FormatCurrencyAmountSemiShort(amount) + ChineseSuffix(pack.Id()));
    SetContentCutToFit(*PriceText, pack.FormattedPrice());
    // The price and the video text are switched to opposite states on every call, so a card that
    // is filled again for another kind of row does not keep the earlier choice.
    PriceText->Owner().SetActive(!isForVideo);
    WatchVideoText->SetActive(isForVideo);
    PlaceIcon(picture);

    if (DiscountPercentageText)
        DiscountPercentageText->SetContent(StringFormatHelper::FormatPercentOff(pack.IapPack->DiscountPercentage));
    if (PreviousPriceText)
        SetContentCutToFit(*PreviousPriceText, pack.AdditionalStorePack
                                                   ? pack.AdditionalStorePack->FormattedPrice.Text()
                                                   : Engine::OutsideText());
}

void ConsumablePackStyleController::PlaceIcon(Engine::Sprite* picture) {
    Icon->SetSprite(picture);
    Icon->RectTransform().SetSize(DefaultPackIconSize);
    const IconScale* scale =
        std::ranges::find(IconScales, CanvasAtlas::Shared()->NameOf(picture), &IconScale::SpriteName);
    // A picture that the table does not list gets the base size only, and its scale is left as it
    // is.
    if (scale == std::end(IconScales)) return;
    // The choice hangs on whether this style has a discount label, not on the pack's own
    // percentage.
    Icon->GetTransform().SetLocalScale(Vector3(DiscountPercentageText ? scale->WithDiscount : scale->Regular));
}

void ConsumablePackController::Populate(const std::shared_ptr<PurchasePack>& pack, bool isForVideo) {
    const bool isTickets = pack->IapPack->CurrencyId == BrskCurrencyManager::ObstacleArenaTicketCurrencyId;
    SelectStyle(isTickets ? ConsumablePackStyle::ObstacleArena : ConsumablePackStyle::Regular)
        .Show(*pack, AtlasList->GetIAPTexture(pack->IapPack), isForVideo);
    BuyButton->RegisterClick(isForVideo ? GameAction::WatchVideo : GameAction::Buy, pack);
}

// Runs through the whole list instead of stopping at a match, because the other styles must be
// switched off too. The returned reference points to an object that `StylesControllers` keeps
// alive.
ConsumablePackStyleController& ConsumablePackController::SelectStyle(ConsumablePackStyle style) {
    Ref<ConsumablePackStyleController> selected;
    for (const auto& controller : StylesControllers) {
        controller->Owner().SetActive(controller->Style == style);
        if (controller->Style == style) selected = controller;
    }
    if (!selected) throw Engine::Error("No style controller found for style {}", Engine::EnumName(style));
    return *selected;
}

void ConsumablePackCellController::UpdateCell(const CellData& data) {
    BrskCellController::UpdateCell(data);
    const ConsumablePackCellData& row = Need(DataAs<ConsumablePackCellData>());

    std::vector<Ref<BrskCellController>> shown;
    // The regular cards are gone through first, then the discounted ones, and `shown` keeps that
    // order. With a discounted pack only in the middle of three places, the intros run left,
    // right, middle.
    for (const bool discounted : {false, true}) {
        const auto& cards = discounted ? DiscountedConsumablePacks : ConsumablePacks;
        for (size_t place = 0; place < cards.size(); ++place) {
            // A row with fewer packs than cards yields null for the places left over, which hides
            // both cards there.
            const auto pack = place < row.PurchasePacks.size() ? row.PurchasePacks[place] : nullptr;
            const bool isShown = pack && (pack->IapPack->DiscountPercentage > 0) == discounted;
            cards[place]->Owner().SetActive(isShown);
            if (!isShown) continue;
            cards[place]->Populate(pack, row.IsWatchable);
            shown.push_back(cards[place]);
        }
    }
    PlayInnerIntros(row, shown);
}

// Works on a copy, so the row's own data keeps its delay. Three parts get 0, 0.1 and 0.2; hidden
// cards are not in the list and leave no gap.
void PlayInnerIntros(const BrskCellData& data, const std::vector<Ref<BrskCellController>>& parts) {
    BrskCellData timing = data;
    timing.InnerIntroDelay = 0;
    for (const auto& part : parts) {
        part->InitAnimation(timing);
        timing.InnerIntroDelay += InnerCellsAnimationDelay;
    }
}

} // namespace Korvalen::Brisklane
