/*
 * Draws one vault item on a card: the gained amount, its picture, and below them either the
 * balance or the upgrade hint. PopulateWithVaultItem works from its arguments alone and leaves
 * PreviousVaultItem and the upgrade flag untouched, so keeping those up to date is up to the
 * caller.
 */
#include "ui/shop/vault/VaultRewardCardController.h"

#include "data/common/TextureNames.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/text/Text.h"
#include "player/currency/BrskCurrencyManager.h"
#include "ui/toolkit/images/AtlasImage.h"
#include "ui/toolkit/text/StringFormatHelper.h"
#include "ui/toolkit/widgets/AnimatedCurrencyController.h"

namespace Korvalen::Brisklane {

namespace {

using ImageType = TextureNames::CurrencyImageType;

void ShowCurrency(AtlasImage& image, const std::string& currencyId, ImageType type) {
    image.SetSpriteAndMaterialWithName(TextureNames::GetSpriteNameForCurrencyType(currencyId, type).value_or(""));
}

} // namespace

DESCRIBE(VaultRewardCardController, Engine::Component) {
    REQUIRED(CurrencyLabel);
    REQUIRED(CurrencyImage);
    REQUIRED(AnimatedCurrencyLabel);
    REQUIRED(AnimatedCurrencyLabelCanvasGroup);
    REQUIRED(UpgradesCurrencyImage);
    REQUIRED(UpgradesCurrencyPanel);
}

void VaultRewardCardController::PopulateWithVaultItem(const VaultItem& vaultItem, bool isUpgradeAvailable, bool animate,
                                                      const CurrencyState& currencyState) {
    const std::string currencyId = BrskCurrencyManager::GetCurrencyId(vaultItem.CurrencyType);
    CurrencyLabel->SetContent(StringFormatHelper::FormatCurrencyAmountGained(vaultItem.Amount));
    ShowCurrency(*CurrencyImage, currencyId, ImageType::Reward);
    if (animate) {
        // Counting needs the balance and the gain apart, while the still label takes the state as
        // it is.
        AnimatedCurrencyLabel->AnimateCurrencyIncrease(currencyId, currencyState.GetBalance(currencyId),
                                                       vaultItem.Amount);
    } else {
        AnimatedCurrencyLabel->SetCurrentCurrencyWithoutAnimation(currencyId, currencyState);
    }

    // The label is made transparent instead of being switched off, so its object stays active for
    // the count that may just have started. Label and panel exclude each other.
    AnimatedCurrencyLabelCanvasGroup->Alpha = isUpgradeAvailable ? 0 : 1;
    UpgradesCurrencyPanel->SetActive(isUpgradeAvailable);
    if (isUpgradeAvailable) ShowCurrency(*UpgradesCurrencyImage, currencyId, ImageType::Icon);
}

} // namespace Korvalen::Brisklane
