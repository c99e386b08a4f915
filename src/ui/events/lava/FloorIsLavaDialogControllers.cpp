/*
 * Fills three dialogs of the event: the prizes at its end, the unlocked pass and the offer to buy
 * it. Creation only registers button clicks; the caller then hands over the rewards, the picture
 * and the theme, and each setter writes straight to the widgets, so none of that data is kept.
 * Reward pictures are chosen by FloorIsLavaManager::SetRewardImage, except in the buy offer, which
 * takes a ready sprite.
 */
#include "ui/events/lava/FloorIsLavaDialogControllers.h"

#include "data/events/GlobalFloorIsLavaConfig.h"
#include "engine/assets/Describe.h"
#include "engine/canvas/text/Text.h"
#include "engine/scene/SceneObject.h"
#include "events/lava/FloorIsLavaManager.h"
#include "ui/toolkit/buttons/DialogActionButton.h"
#include "ui/toolkit/images/AtlasImage.h"
#include "ui/toolkit/text/Localizer.h"
#include "ui/toolkit/text/StringFormatHelper.h"

#include <algorithm>

namespace Korvalen::Brisklane {

DESCRIBE(BuyOfferLavaPassDialogController, BuyOfferDialogController) {
    REQUIRED(Title);
    REQUIRED(RewardImage);
}

DESCRIBE(FloorIsLavaEventFinishedDialogController, DialogController) {
    REQUIRED(ClaimAllButton);
    REQUIRED(BackgroundButton);
    REQUIRED(UnclaimedRewardsText);
    REQUIRED(TitleText);
    REQUIRED(RewardPanels);
    REQUIRED(RewardImages);
    REQUIRED(RewardAmountTexts);
    FIELD(SimpleImageMaterial);
}

DESCRIBE(FloorIsLavaPassUnlockedDialogController, DialogController) {
    REQUIRED(BackgroundButton);
    REQUIRED(NoAdsPanel);
    REQUIRED(TitleText);
    REQUIRED(RewardImage);
    FIELD(RewardSimpleImageMaterial);
}

const std::vector<CurrencyType>& FloorIsLavaEventFinishedDialogController::CurrencyDisplayPriorities() {
    // Built once and shared, so the returned reference stays valid between calls. A currency
    // missing from this list gets no panel, even when a reward pays it.
    static const std::vector<CurrencyType> priorities{CurrencyType::Diamond,  CurrencyType::GoldBar,
                                                      CurrencyType::Dynamite, CurrencyType::Plane,
                                                      CurrencyType::Magnet,   CurrencyType::Helmet};
    return priorities;
}

void FloorIsLavaEventFinishedDialogController::OnCreated() {
    DialogController::OnCreated();
    ClaimAllButton->RegisterClick(DialogAction::Claim);
    BackgroundButton->RegisterClick(DialogAction::Close);
}

void FloorIsLavaEventFinishedDialogController::SetupUi(const std::vector<std::shared_ptr<FloorIsLavaReward>>& rewards) {
    // Counts the whole list, including null entries and rewards that get no panel below.
    UnclaimedRewardsText->Localize(UnclaimedRewardsTextLocalizationKey, static_cast<int>(rewards.size()));
    // One index reads all three vectors, so the shortest sets the limit: 6 panels, 6 images and 5
    // texts give 5 usable panels.
    const int panels = static_cast<int>(std::min({RewardPanels.size(), RewardImages.size(), RewardAmountTexts.size()}));
    int next = 0;
    // Returns the first match and skips null entries. Amounts are not added up: with rewards of 50
    // and 20 diamonds the panel shows 50.
    const auto first = [&](auto&& test) -> const Reward* {
        const auto found = std::find_if(rewards.begin(), rewards.end(), [&](const auto& r) { return r && test(*r); });
        return found == rewards.end() ? nullptr : found->get();
    };
    if (next < panels)
        if (const Reward* cards = first([](const Reward& r) { return r.Type == RewardType::LuckyCards; }))
            FillPanel(next++, *cards);
    // The index moves on only when a panel is filled, so currencies without a reward leave no gap:
    // lucky cards, gold bars and helmets land in panels 0, 1 and 2.
    for (const CurrencyType currency : CurrencyDisplayPriorities()) {
        if (next >= panels) break;
        if (const Reward* reward = first([&](const Reward& r) { return r.CurrencyType() == currency; }))
            FillPanel(next++, *reward);
    }
}

// The index must be below the size of all three vectors, which SetupUi ensures through its panel
// limit.
void FloorIsLavaEventFinishedDialogController::FillPanel(int index, const Reward& reward) {
    RewardPanels[index]->SetActive(true);
    FloorIsLavaManager::SetRewardImage(reward, *RewardImages[index], SimpleImageMaterial);
    RewardAmountTexts[index]->SetContent(StringFormatHelper::FormatCurrencyAmountLong(reward.Amount));
}

void FloorIsLavaEventFinishedDialogController::ApplyTheme(const FloorIsLavaThemeConfig& theme) {
    TitleText->Localize(theme.EventFinishedDialogTitleLocKey);
}

void FloorIsLavaPassUnlockedDialogController::OnCreated() {
    DialogController::OnCreated();
    BackgroundButton->RegisterClick(DialogAction::Close);
}

// The material matters only for a character reward; the other known types pick their picture by
// sprite name, and an unknown type throws.
void FloorIsLavaPassUnlockedDialogController::SetRewardImage(const Reward& reward) {
    FloorIsLavaManager::SetRewardImage(reward, *RewardImage, RewardSimpleImageMaterial);
}

void FloorIsLavaPassUnlockedDialogController::SetNoAdsPanelActive(bool active) {
    NoAdsPanel->SetActive(active);
}

void FloorIsLavaPassUnlockedDialogController::ApplyTheme(const FloorIsLavaThemeConfig& theme) {
    TitleText->Localize(theme.LavaPassUnlockedDialogTitleLocKey);
}

void BuyOfferLavaPassDialogController::ApplyTheme(const FloorIsLavaThemeConfig& theme) {
    Title->Localize(theme.BuyOfferLavaPassDialogTitleLocKey);
}

void BuyOfferLavaPassDialogController::SetRewardPicture(Engine::Sprite* picture) {
    RewardImage->SetOverrideSprite(picture);
}

} // namespace Korvalen::Brisklane
