/*
 * Puts values handed in by callers onto the extraction event's widgets, and keeps just one of them
 * between calls: the end time of the header's countdown. That time has to be set before
 * UpdateHeaderTimer runs, and the timer's text moves on only with further calls to it. Rewards
 * pass through SetRewardSprite to two reward views, each of which picks its look by the reward's
 * type. Clicks on the arrows and the rules button leave as game actions, registered in OnCreated.
 * References described as REQUIRED are used without a null check, while the optional ones are
 * tested first.
 */
#include "ui/run/extraction/ExtractionModeUiController.h"

#include "data/common/CachedSprite.h"
#include "data/common/TextureNames.h"
#include "data/modes/ExtractionModeLiveOps.h"
#include "data/rewards/Reward.h"
#include "engine/assets/Describe.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/time/Countdown.h"
#include "engine/scene/SceneObject.h"
#include "flow/tutorial/GoControllers.h"
#include "services/TimerTextHelper.h"
#include "ui/toolkit/buttons/GameActionButton.h"
#include "ui/toolkit/buttons/KvSelectable.h"
#include "ui/toolkit/images/AtlasImage.h"
#include "ui/toolkit/input/ScreenSwipeController.h"
#include "ui/toolkit/text/Localizer.h"
#include "ui/toolkit/text/StringFormatHelper.h"
#include "ui/toolkit/widgets/CurrencyBarController.h"
#include "ui/toolkit/widgets/ProgressBarController.h"

#include <algorithm>

namespace Korvalen::Brisklane {

namespace {

// Passes a missing handle on as a null sprite, so that a theme may lack a picture without a check
// at the call.
Engine::Sprite* SpriteOf(const std::shared_ptr<CachedSprite>& sprite) {
    return sprite ? sprite->Sprite() : nullptr;
}

// For objects that the screen may do without, such as the header's clock.
void SetActive(const Ref<Engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

} // namespace

DESCRIBE(ExtractionModeRewardController, Engine::Component) {
    REQUIRED(RewardImage);
    REQUIRED(RewardAtlasImage);
    REQUIRED(AmountText);
}

DESCRIBE(ExtractionModeRewardProgress, Engine::Component) {
    REQUIRED(ProgressBar);
    REQUIRED(CharacterPartImage);
    REQUIRED(RewardImage);
    REQUIRED(NextRewardImage);
    REQUIRED(CharacterPartAmountText);
    REQUIRED(ClaimBtn);
    REQUIRED(ClaimBtnBgImage);
    REQUIRED(ClaimBtnText);
    REQUIRED(ClaimBtnEnabledSprite);
    REQUIRED(ClaimBtnDisabledSprite);
    FIELD(ClaimBtnEnabledTextColor);
    FIELD(ClaimBtnDisabledTextColor);
}

DESCRIBE(ExtractionModeUiController, StateControllerUiBehaviour) {
    REQUIRED(HeaderTimerPanel);
    FIELD(HeaderTimerClock);
    REQUIRED(HeaderTimerText);
    REQUIRED(HeaderEventExpiredText);
    REQUIRED(BackgroundImage);
    REQUIRED(HeaderImage);
    REQUIRED(TrialCharacterImage);
    REQUIRED(TrialAdsButtonObj);
    REQUIRED(RewardProgress);
    REQUIRED(CurrencyBarController);
    REQUIRED(NotificationMarkLeft);
    REQUIRED(NotificationMarkRight);
    REQUIRED(RewardInfoIconImage);
    REQUIRED(RewardInfoTextLocalizer);
    FIELD(GoButtonImageController);
    REQUIRED(LeftButton);
    REQUIRED(RightButton);
    REQUIRED(RuleButton);
    FIELD(SwipeController);
}

// One reward

void ExtractionModeRewardController::SetReward(const Reward& reward) {
    // Each case with a look sets the active state of all three objects, because the view is reused
    // and the reward before may have been of another kind. The plain image and the atlas image are
    // never both turned on here.
    switch (reward.Type) {
    case RewardType::Currency:
        RewardImage->Owner().SetActive(false);
        RewardAtlasImage->Owner().SetActive(true);
        RewardAtlasImage->SetSpriteAndMaterialWithName(
            TextureNames::GetSpriteNameForCurrencyRewardAndAmount(reward.CurrencyId, reward.Amount).value_or(""));
        AmountText->Owner().SetActive(true);
        AmountText->SetContent(StringFormatHelper::FormatCurrencyAmountLong(reward.Amount));
        return;
    case RewardType::DiamondVault:
    case RewardType::FreeVault:
        RewardImage->Owner().SetActive(false);
        RewardAtlasImage->Owner().SetActive(true);
        // Both vault types need a sprite name in this lookup: its result is dereferenced with no
        // fallback, unlike the currency's above.
        RewardAtlasImage->SetSpriteAndMaterialWithName(*TextureNames::GetSpriteNameForRewardType(reward.Type));
        AmountText->Owner().SetActive(false);
        return;
    case RewardType::Character:
        RewardImage->Owner().SetActive(true);
        // The cached handle wins whenever there is one, even if it yields no sprite; the plain
        // pointer serves only rewards without a handle.
        RewardImage->SetSprite(reward.CachedSprite ? reward.CachedSprite->Sprite() : reward.Sprite);
        RewardAtlasImage->Owner().SetActive(false);
        AmountText->Owner().SetActive(false);
        return;
    default: return;
    }
}

// The track's progress

void ExtractionModeRewardProgress::SetProgress(int had, int required) {
    // The text takes the raw counts, so a surplus stays readable although the bar can't show it.
    CharacterPartAmountText->SetContent(StringFormatHelper::FormatProgress(had, required));
    // A price of zero or less counts as reached, which also avoids dividing by zero. For 3 of 5
    // the share is 0.6; for 7 of 5 it is 1.4, which the clamp below cuts to 1.
    const float share = required > 0 ? static_cast<float>(had) / static_cast<float>(required) : 1.0f;
    ProgressBar->SetProgress(std::clamp(share, 0.0f, 1.0f));
}

void ExtractionModeRewardProgress::SetCharacterPartSprite(Engine::Sprite* sprite) {
    CharacterPartImage->SetSprite(sprite);
}

void ExtractionModeRewardProgress::SetRewardSprite(const Reward& reward, const Reward& nextReward) {
    // The two views are filled independently, so a reward of a kind without a look leaves its own
    // view as it was and doesn't affect the other.
    RewardImage->SetReward(reward);
    NextRewardImage->SetReward(nextReward);
}

void ExtractionModeRewardProgress::SetClaimBtnState(bool enabled) {
    // Input, background and text colour change together, so that the button never looks claimable
    // while it refuses clicks.
    ClaimBtn->SetInteractable(enabled);
    ClaimBtnBgImage->SetSprite(enabled ? ClaimBtnEnabledSprite : ClaimBtnDisabledSprite);
    ClaimBtnText->SetColor(enabled ? ClaimBtnEnabledTextColor : ClaimBtnDisabledTextColor);
}

// The screen

void ExtractionModeUiController::OnCreated() {
    StateControllerUiBehaviour::OnCreated();
    if (GoButtonImageController) GoButtonImageController->SetInternationalOrChineseImage();
    LeftButton->RegisterClick(GameAction::Left);
    RightButton->RegisterClick(GameAction::Right);
    RuleButton->RegisterClick(GameAction::ExtractionRules);
}

void ExtractionModeUiController::SetThemeAssets(const ExtractionModeThemeAssets* theme) {
    // A null theme clears both pictures instead of leaving those of the theme before.
    BackgroundImage->SetSprite(theme ? SpriteOf(theme->Background) : nullptr);
    HeaderImage->SetSprite(theme ? SpriteOf(theme->DefaultHeader) : nullptr);
}

void ExtractionModeUiController::UpdateHeaderTimer() {
    const TimeSpan remaining = Engine::Countdown::Until(_headerTimerEndTime);
    // The last fraction of a second already counts as expired: with 0.4 s left the expired text
    // shows, with exactly 1 s the timer still does. Panel and expired text are always opposite.
    const bool expired = remaining < TimeSpan::FromSeconds(1);
    HeaderTimerPanel->SetActive(!expired);
    SetActive(HeaderTimerClock, !expired);
    HeaderEventExpiredText->SetActive(expired);
    if (!expired) HeaderTimerText->SetContent(TimerTextHelper::GetFormattedTimerText(remaining));
}

void ExtractionModeUiController::SetButtonsActive(bool left, bool right) {
    // An arrow that leads nowhere is hidden as a whole object, not just disabled.
    LeftButton->Owner().SetActive(left);
    RightButton->Owner().SetActive(right);
}

void ExtractionModeUiController::SetTrialCharacterSprite(Engine::Sprite* sprite) {
    TrialCharacterImage->SetSprite(sprite);
}

void ExtractionModeUiController::SetTrialAdsButtonVisible(bool visible) {
    TrialAdsButtonObj->SetActive(visible);
}

void ExtractionModeUiController::TrySetUiInteractable(bool interactable) {
    // Only the swipe controller's own flags change here, so on a screen without one the call has
    // no effect and the arrow buttons stay as they are.
    if (!SwipeController) return;
    SwipeController->IsSwipeInteractable = interactable;
    SwipeController->AreButtonsInteractable = interactable;
}

void ExtractionModeUiController::UpdateCurrencyBar(const CurrencyState& state) {
    CurrencyBarController->UpdateCurrency(state);
}

void ExtractionModeUiController::SetNotificationMarkLeftActive(bool active) {
    NotificationMarkLeft->SetActive(active);
}

void ExtractionModeUiController::SetNotificationMarkRightActive(bool active) {
    NotificationMarkRight->SetActive(active);
}

void ExtractionModeUiController::SetRewardInfo(const std::string& key, Engine::Sprite* partSprite) {
    // Takes a localization key, not text ready for display.
    RewardInfoTextLocalizer->Localize(key);
    RewardInfoIconImage->SetSprite(partSprite);
}

} // namespace Korvalen::Brisklane
