/*
 * Fills the dialog that previews a vault's contents and decides what its buy button does. SetData
 * drives it all: it picks the button's action, draws the price, then sets the close button, the
 * time panel, the picture and the reward cells from one data object. OnCreated has registered
 * plain actions before that, and SetData registers the buy button's action anew for the vault at
 * hand. UpdateCountdownText also works on its own, so the time can be refreshed without redoing
 * the rest.
 */
#include "ui/shop/vault/VaultInfoDialogController.h"

#include "data/common/TextureNames.h"
#include "data/events/TokenEventConfig.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/text/Parse.h"
#include "foundation/localization/L10n.h"
#include "player/currency/BrskCurrencyManager.h"
#include "services/TimerTextHelper.h"
#include "ui/toolkit/buttons/DialogActionButton.h"
#include "ui/toolkit/images/AtlasImage.h"
#include "ui/toolkit/text/CutToFit.h"
#include "ui/toolkit/text/StringFormatHelper.h"

namespace Korvalen::Brisklane {

namespace {

using ImageType = TextureNames::CurrencyImageType;

std::string SpriteNameOf(std::string_view currencyId, ImageType type) {
    return TextureNames::GetSpriteNameForCurrencyType(currencyId, type).value_or("");
}

} // namespace

DESCRIBE(VaultInfoDialogRewardCellController, Engine::Component) {
    REQUIRED(Image);
    REQUIRED(AmountText);
}

DESCRIBE(VaultInfoDialogController, DialogController) {
    REQUIRED(PanelTime);
    // Optional, unlike the others, which is why UpdateCountdownText checks it first.
    FIELD(CountdownText);
    REQUIRED(VaultImage);
    REQUIRED(MetalVaultSprite);
    REQUIRED(DiamondVaultSprite);
    REQUIRED(RewardCells);
    REQUIRED(BackgroundButton);
    REQUIRED(CloseButton);
    REQUIRED(BuyButton);
    REQUIRED(BuyButtonImage);
    REQUIRED(BuyButtonTokenImage);
    REQUIRED(BuyButtonText);
}

void VaultInfoDialogRewardCellController::Init(CurrencyType currencyType, int currentRewardAmount) {
    Image->SetSpriteAndMaterialWithName(
        SpriteNameOf(BrskCurrencyManager::GetCurrencyId(currencyType), ImageType::Reward));
    AmountText->SetContent(StringFormatHelper::FormatCurrencyAmountGained(currentRewardAmount));
}

void VaultInfoDialogController::OnCreated() {
    DialogController::OnCreated();
    BackgroundButton->RegisterClick(DialogAction::Close);
    CloseButton->RegisterClick(DialogAction::Close);
    BuyButton->RegisterClick(DialogAction::BuyVault);
}

void VaultInfoDialogController::SetData(const VaultInfoDialogData& data) {
    RegisterBuyAction(data);
    ShowPrice(data);
    CloseButton->Owner().SetActive(!data.BlockCloseUntilClaim);
    PanelTime->SetActive(data.IsMetal());
    // A vault without an unlock time is shown as zero time left.
    UpdateCountdownText(data.UnlockTime.value_or(TimeSpan::Zero()));
    VaultImage->SetSprite(data.VaultType == VaultType::Diamond ? DiamondVaultSprite : MetalVaultSprite);

    // The cells are a fixed set that is reused: with two rewards and four cells, the first two are
    // filled and shown, and the last two are hidden.
    for (size_t place = 0; place < RewardCells.size(); ++place) {
        RewardCells[place]->Owner().SetActive(place < data.Rewards.size());
        if (place < data.Rewards.size())
            RewardCells[place]->Init(data.Rewards[place].CurrencyType, data.Rewards[place].Amount);
    }
}

void VaultInfoDialogController::UpdateCountdownText(TimeSpan unlockTime) {
    if (CountdownText) CountdownText->SetContent(TimerTextHelper::GetFormattedTimerText(unlockTime));
}

void VaultInfoDialogController::RegisterBuyAction(const VaultInfoDialogData& data) {
    // The order of the cases matters. A custom action beats everything, and a metal vault keeps
    // BuyVault even during a token event. Only other vaults get as far as the check of the
    // currency.
    if (data.HasCustomButtonAction()) {
        BuyButton->RegisterClick(data.CustomButtonAction, data.CustomButtonActionData);
    } else if (data.IsMetal()) {
        BuyButton->RegisterClick(DialogAction::BuyVault);
    } else if (data.IsProgressionTokenEvent) {
        BuyButton->RegisterClick(DialogAction::ProgressWithDiamondVault);
    } else if (data.PriceCurrencyId == BrskCurrencyManager::TokenCurrencyId) {
        // The price arrives as text, but the deal needs a number. The deal is shared, because it
        // has to outlive this call and wait for the click.
        const auto deal = std::make_shared<TokenDeal>();
        deal->PriceAmount = Engine::ParseInt(data.PriceAmount);
        BuyButton->RegisterClick(DialogAction::BuyPremiumVault, deal);
    } else {
        BuyButton->RegisterClick(DialogAction::BuyPremiumVault, data.ForMoney);
    }
}

void VaultInfoDialogController::ShowPrice(const VaultInfoDialogData& data) {
    const std::string& textKey = data.CustomButtonTextLocalizationKey;
    if (!textKey.empty())
        BuyButtonText->SetContent(L10n::GetText(textKey));
    else if (data.ForMoney)
        SetContentCutToFit(*BuyButtonText, data.StorePrice);
    else
        BuyButtonText->SetContent(data.PriceAmount);

    // This does not depend on the text chosen above: a button with a custom text still has an
    // icon, unless the price is in money or the icon is hidden on purpose.
    const bool hasIcon = !data.HideButtonPriceIcon && !data.ForMoney;
    const bool isTokens = data.PriceCurrencyId == BrskCurrencyManager::TokenCurrencyId;
    // Switching the common holder hides both images at once, so the early return may leave their
    // own states as they were.
    BuyButtonImage->GetTransform().Parent()->Owner().SetActive(hasIcon);
    if (!hasIcon) return;
    BuyButtonTokenImage->Owner().SetActive(isTokens);
    BuyButtonImage->Owner().SetActive(!isTokens);
    if (isTokens) {
        BuyButtonTokenImage->SetOverrideSprite(data.TokenSprite);
    } else {
        BuyButtonImage->SetSpriteAndMaterialWithName(SpriteNameOf(data.PriceCurrencyId, ImageType::Button));
    }
}

} // namespace Korvalen::Brisklane
