/*
 * Turns a card from its back to its reward. Init shows the back with the button off, EnableInput
 * opens the button, and Reveal fills in the reward and either fires the turn at once or leaves it
 * to OnFrame, which waits for the stored time. The state guards these steps, so a card that has
 * been revealed ignores Reveal until Init runs again.
 */
#include "ui/gacha/GachaCardController.h"

#include "data/common/CachedSprite.h"
#include "data/rewards/GachaConfig.h"
#include "engine/anim/Animator.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/time/Time.h"
#include "meta/shop/RewardSprites.h"
#include "ui/toolkit/buttons/GameActionButton.h"
#include "ui/toolkit/text/StringFormatHelper.h"

namespace Korvalen::Brisklane {

DESCRIBE(GachaCardController, Engine::Component) {
    REQUIRED(BackImage);
    REQUIRED(BackIcon);
    REQUIRED(RewardIcon);
    REQUIRED(RewardCharacterIcon);
    REQUIRED(RewardText);
    REQUIRED(Sprites);
    REQUIRED(CardAnimator);
    REQUIRED(GameButton);
}

void GachaCardController::Init(const GachaConfig* config, int cardIndex) {
    _state = CardState::Back;
    BackIcon->SetOverrideSprite(config ? config->CardBackIcon : nullptr);
    BackImage->SetOverrideSprite(config ? config->CardBack : nullptr);
    GameButton->RegisterClick(GameAction::Select, cardIndex);
    GameButton->SetEnabled(false);
}

void GachaCardController::EnableInput() {
    GameButton->SetEnabled(true);
}

void GachaCardController::Reveal(const GachaReward& reward, bool isUserSelected, float delay) {
    if (_state != CardState::Back) return;
    // The face is filled in before any trigger is set, so the reward is in place when the card
    // starts to turn.
    if (reward.CurrencyType == CurrencyType::None) {
        SetRewardCharacter(reward);
    } else {
        SetRewardCurrency(reward);
    }
    GameButton->SetEnabled(false);
    // The picked card skips Turning, so OnFrame does not fire the second trigger for it.
    _state = isUserSelected ? CardState::Front : CardState::Turning;
    // With the clock at 20 and a delay of 1.07, OnFrame turns the card in the first frame after
    // 21.07.
    _revealTime = Engine::Time::Now() + delay;
    if (isUserSelected) CardAnimator->SetTrigger("reveal_selected");
}

void GachaCardController::OnFrame() {
    if (_state != CardState::Turning || Engine::Time::Now() <= _revealTime) return;
    _state = CardState::Front;
    CardAnimator->SetTrigger("reveal_unselected");
}

void GachaCardController::SetRewardCurrency(const GachaReward& reward) {
    RewardCharacterIcon->Owner().SetActive(false);
    Engine::Sprite* picture = Need(Sprites).GetRewardSprite(reward.CurrencyType);
    RewardIcon->Owner().SetActive(picture != nullptr);
    RewardIcon->SetSprite(picture);
    // An amount below 2 returns before the text is touched, so only the picture is updated.
    if (reward.Value < 2) return;
    RewardText->Owner().SetActive(true);
    RewardText->SetContent(StringFormatHelper::FormatCurrencyAmountGained(reward.Value));
}

void GachaCardController::SetRewardCharacter(const GachaReward& reward) {
    RewardCharacterIcon->Owner().SetActive(true);
    RewardCharacterIcon->SetSprite(reward.Sprite ? reward.Sprite->Sprite() : nullptr);
    RewardIcon->Owner().SetActive(false);
    RewardText->Owner().SetActive(false);
}

} // namespace Korvalen::Brisklane
