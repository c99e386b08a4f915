/*
 * Fills the rows of the builder's screen and runs the small animations on its buttons. A row's
 * SetLevel compares the level reached with the yard's data, picks the button for the next step and
 * hands each icon its sprite, material and built mark. The flipping button keeps its own clock:
 * OnFrame triggers the flip, and the clip calls back to swap the two faces. The multiplier's clip
 * events are passed on to listeners, a sound and the yard's controller.
 */
#include "ui/home/builder/BuilderWidgets.h"

#include "data/common/TextureNames.h"
#include "engine/anim/Animator.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/time/Time.h"
#include "player/currency/BrskCurrencyManager.h"
#include "states/home/yard/YardUpgradeController.h"
#include "ui/toolkit/buttons/GameActionButton.h"
#include "ui/toolkit/images/AtlasImage.h"
#include "ui/toolkit/text/StringFormatHelper.h"

namespace Korvalen::Brisklane {

using ButtonType = YardElementLevelUpgradeButtonType;

DESCRIBE(YardElementUiController, Engine::Component) {
    REQUIRED(LevelImage);
    REQUIRED(Checkmark);
}

DESCRIBE(YardElementLevelUiController, Engine::Component) {
    REQUIRED(Content);
    REQUIRED(YardElements);
    REQUIRED(CurrencyButton);
    REQUIRED(PriceText);
    REQUIRED(CurrencyIcon);
    REQUIRED(VideoButton);
    REQUIRED(Checkmark);
}

DESCRIBE(YardUpgradeButtonController, Engine::Component) {
    REQUIRED(UpgradeButtonAnimator);
    REQUIRED(UpgradePanelButton);
    REQUIRED(CellButton);
    REQUIRED(WatchVideoButton);
    FIELD(IsFlipAnimationEnabled);
    FIELD(VideoUpgradeAvailable);
    FIELD(AnimationDuration);
    FIELD(InteractionTimeout);
    FIELD(ButtonFlipCooldown);
    METHOD(AnimationEventButtonFlip);
}

DESCRIBE(YardUpgradeMultiplierEffectEvents, Engine::Component) {
    REQUIRED(YardCustomizationController);
    FIELD(AudioMultiplierUpdate);
    METHOD(UpdateMultiplierText);
    METHOD(FinishedMultiplier);
}

void YardElementUiController::SetLevel(Engine::Sprite* sprite, Engine::Material* material, bool built) {
    LevelImage->SetSprite(sprite);
    LevelImage->SetMaterial(material);
    Checkmark->SetActive(built);
}

// Takes away just the sprite. The material and the checkmark keep their last values until the next
// SetLevel.
void YardElementUiController::ClearYardIcon() {
    LevelImage->SetSprite(nullptr);
}

void YardElementLevelUiController::SetLevel(int level, const YardData::YardElement& element,
                                            const YardUpgradeTrack& track, ButtonType buttonType,
                                            const YardElementImages& images) {
    // The shorter of the two lists decides: with 5 levels of pictures and 4 prices, level 4
    // already counts as complete. This also keeps the at(level) below within the prices.
    const bool isComplete = level >= std::ssize(element.YardLevels) || level >= std::ssize(track.UpgradeConfig);
    if (!isComplete) {
        PriceText->SetContent(StringFormatHelper::FormatCurrencyAmountLong(track.UpgradeConfig.at(level).UpgradeCost));
        const auto icon = TextureNames::GetSpriteNameForCurrencyType(BrskCurrencyManager::GetCurrencyId(track.Currency),
                                                                     TextureNames::CurrencyImageType::Button);
        CurrencyIcon->SetSpriteName(icon.value_or(""));
    }

    UpgradeButtonType = buttonType;
    // A complete row shows neither button, whatever type was passed in; the checkmark takes their
    // place.
    CurrencyButton->SetActive(!isComplete && buttonType == ButtonType::Currency);
    VideoButton->SetActive(!isComplete && buttonType == ButtonType::Video);
    Checkmark->SetActive(isComplete);

    // Steps below the level are built: at level 2, icons 0 and 1 get the normal material and a
    // checkmark, the rest are greyed out. The element needs at least as many levels as the row has
    // icons, or at(step) throws.
    for (int step = 0; step < std::ssize(YardElements); ++step) {
        const bool isBuilt = step < level;
        YardElements[step]->SetLevel(element.YardLevels.at(step).UISprite,
                                     isBuilt ? images.Material : images.GrayedOutMaterial, isBuilt);
    }
}

void YardElementLevelUiController::ClearYardIcons() {
    for (const auto& icon : YardElements) icon->ClearYardIcon();
}

void YardUpgradeButtonController::OnFrame() {
    // While either flag is off the clock stands still; it goes on from the same value later.
    if (!IsFlipAnimationEnabled || !VideoUpgradeAvailable) return;
    // With the default times, taps are accepted from 0.65 to 4.35 seconds and refused from there
    // to the flip at 5. Just after a flip nothing is written, so the refusal lasts until 0.65
    // seconds have passed again.
    if (_timer > std::max(InteractionTimeout, AnimationDuration))
        UpgradePanelButton->SetInteractable(_timer <= ButtonFlipCooldown - InteractionTimeout);
    if (_timer > ButtonFlipCooldown) {
        UpgradeButtonAnimator->SetTrigger("flipButton");
        _timer = 0;
    }
    _timer += Engine::Time::Delta();
}

// Each face is toggled from its own state, so exactly one shows only if exactly one showed before.
// UpgradeButtonType must start out matching the visible face for the same reason.
void YardUpgradeButtonController::AnimationEventButtonFlip() {
    WatchVideoButton->SetActive(!WatchVideoButton->IsActiveSelf());
    CellButton->SetActive(!CellButton->IsActiveSelf());
    UpgradeButtonType = UpgradeButtonType == ButtonType::Currency ? ButtonType::Video : ButtonType::Currency;
}

void YardUpgradeMultiplierEffectEvents::UpdateMultiplierText() {
    OnUpdateMultiplierText.Raise();
    AudioMultiplierUpdate.Play();
}

void YardUpgradeMultiplierEffectEvents::FinishedMultiplier() {
    YardCustomizationController->EndUpgradeAnimation();
}

} // namespace Korvalen::Brisklane
