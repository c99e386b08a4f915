/*
 * Draws the row of one power: its icon, its level pips and, in the open variant, its upgrade
 * buttons. Setting a level updates the pips at once and queues the newly filled ones, which the
 * per-frame update then scales along two curves until their time is up. The open variant builds on
 * this by binding the power type to its buttons and showing a check mark, a video button or a
 * price.
 */
#include "ui/home/characters/PowerUpgradeUiController.h"

#include "data/collection/CharacterData.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Describe.h"
#include "engine/canvas/graphics/MeshModifier.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/time/Time.h"
#include "ui/toolkit/buttons/GameActionButton.h"
#include "ui/toolkit/images/AtlasImage.h"
#include "ui/toolkit/text/StringFormatHelper.h"

namespace Korvalen::Brisklane {

DESCRIBE(PowerUpgradeUiController, Engine::Component) {
    REQUIRED(IconAtlasImage);
    REQUIRED(Pips);
    REQUIRED(IconAnimator);
    REQUIRED(FullLevelSprite);
    FIELD(LevelImageAnimationCurveX);
    FIELD(LevelImageAnimationCurveY);
    FIELD(AnimationTime);
}

// Lists only the fields this class adds; those of the base are described above.
DESCRIBE(PowerUpgradeOpenUiController, PowerUpgradeUiController) {
    REQUIRED(UpgradeButton);
    REQUIRED(WatchVideoUpgradeButton);
    REQUIRED(PowerInfoButton);
    REQUIRED(UpgradeButtonAtlasImage);
    REQUIRED(UpgradeButtonIconAtlasImage);
    REQUIRED(UpgradeButtonText);
    REQUIRED(UpgradeButtonTextShadow);
    REQUIRED(CheckImage);
    REQUIRED(ActiveButtonSprite);
    REQUIRED(ActiveButtonIconSprite);
    REQUIRED(InactiveButtonSprite);
    REQUIRED(InactiveButtonIconSprite);
    FIELD(ActiveTextColor);
    FIELD(ActiveTextShadowColor);
    FIELD(InactiveTextColor);
    FIELD(InactiveTextShadowColor);
}

void PowerUpgradeUiController::SetCharacterCustomizationData(CurrencyType powerType, const CharacterData& character) {
    PowerType = powerType;
    // Only the plane and the helmet can have a picture of the character's own. With an empty name
    // the icon stays as it is.
    if (powerType == CurrencyType::Plane && !character.AirplaneSpriteName.empty())
        IconAtlasImage->SetSpriteAndMaterialWithName(character.AirplaneSpriteName);
    if (powerType == CurrencyType::Helmet && !character.HelmetSpriteName.empty())
        IconAtlasImage->SetSpriteAndMaterialWithName(character.HelmetSpriteName);
}

void PowerUpgradeUiController::SetLevel(int maxLevel, int level, bool animate) {
    IconAnimator->SetBool("AnimateCheck", level >= maxLevel);
    // Drops pips that are still growing, or the update would keep overwriting the full scale set
    // below.
    if (!animate) _fillingPips.clear();
    for (int index = 0; index < Pips->ChildCount(); ++index) {
        Engine::Transform& pip = Pips->Child(index);
        const auto image = pip.GetComponent<Engine::Image>();
        const bool isFull = index < level;
        // The sprite a pip shows tells whether it was full before, so this test has to precede
        // SetOverrideSprite. If two pips are full and the level becomes 3, only index 2 is queued.
        if (isFull && animate && image->OverrideSprite() != FullLevelSprite) {
            _fillingPips.push_back({&pip, AnimationTime});
            IconAnimator->SetTrigger("Wobble");
        }
        pip.SetLocalScale(Vector3(1));
        // With a maximum of 4 and a level of 2, pips 0 and 1 are full, 2 and 3 are empty, and the
        // rest are hidden.
        pip.Owner().SetActive(isFull || index < maxLevel);
        image->SetOverrideSprite(isFull ? FullLevelSprite : nullptr);
    }
}

void PowerUpgradeUiController::OnUpdate() {
    for (auto& [pip, timeLeft] : _fillingPips) {
        timeLeft -= Engine::Time::Delta();
        // With 0.5 as the total and 0.2 left, progress is 1 - 0.4 = 0.6. The last step can push
        // the time left below zero, and the clamp then ends the curves at exactly 1.
        const float progress = Math::Clamp01(1 - timeLeft / AnimationTime);
        pip->SetLocalScale(
            {LevelImageAnimationCurveX.Evaluate(progress), LevelImageAnimationCurveY.Evaluate(progress), 1});
    }
    // Runs after the loop, so the vector does not change while it is iterated and each pip gets
    // its final scale first.
    std::erase_if(_fillingPips, [](const FillingPip& filling) { return filling.TimeLeft <= 0; });
}

void PowerUpgradeOpenUiController::SetCharacterCustomizationData(CurrencyType powerType,
                                                                 const CharacterData& character) {
    // The qualifier is needed, as the bare name would call this override again without end.
    PowerUpgradeUiController::SetCharacterCustomizationData(powerType, character);
    UpgradeButton->RegisterClick(GameAction::Upgrade, powerType);
    WatchVideoUpgradeButton->RegisterClick(GameAction::UpgradeForVideo, powerType);
    PowerInfoButton->RegisterClick(GameAction::Info, powerType);
}

void PowerUpgradeOpenUiController::SetButton(PowerUpgradeButtonType type, int balance, int price) {
    CheckImage->SetActive(type == PowerUpgradeButtonType::Completed);
    WatchVideoUpgradeButton->Owner().SetActive(type == PowerUpgradeButtonType::Video);
    UpgradeButton->Owner().SetActive(type == PowerUpgradeButtonType::Currency);
    // The balance and price matter only while the currency button is shown.
    if (type != PowerUpgradeButtonType::Currency) return;

    // An exact match is enough: 300 against 300 can pay, 299 cannot. Only the look depends on
    // this; the click action stays registered.
    const bool canPay = balance >= price;
    UpgradeButtonAtlasImage->SetSprite(canPay ? ActiveButtonSprite : InactiveButtonSprite);
    UpgradeButtonIconAtlasImage->SetSprite(canPay ? ActiveButtonIconSprite : InactiveButtonIconSprite);
    // What the player holds of the currency against what the upgrade costs; the colours tell whether it can be paid.
    UpgradeButtonText->SetContent(StringFormatHelper::FormatProgressShort(balance, price));
    UpgradeButtonText->SetColor(canPay ? ActiveTextColor : InactiveTextColor);
    UpgradeButtonTextShadow->SetEffectColor(canPay ? ActiveTextShadowColor : InactiveTextShadowColor);
}

} // namespace Korvalen::Brisklane
