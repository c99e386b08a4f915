/*
 * Runs the lucky cards from shuffle to prize as a chain of states. SetData prepares the cards and
 * connects the animation's key frames, and ShuffleCards starts the clip. The clip's last event
 * leads to ShuffleEnded, which opens the dealt cards for input. RevealCards accepts one pick,
 * starts all the turns and sets a timer, and OnUpdate raises RevealEnd once that has run out.
 */
#include "ui/gacha/GachaUiController.h"

#include "data/rewards/GachaConfig.h"
#include "engine/anim/Animator.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/MeshModifier.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/time/Time.h"
#include "ui/gacha/GachaCardController.h"

namespace Korvalen::Brisklane {

namespace {

constexpr float CardRevealDelay = 1;
// Each unpicked card turns this much later than the one before it.
constexpr float CardRevealSpacing = 0.07f;

} // namespace

DESCRIBE(GachaCardAnimationEvents, Engine::Component) {
    METHOD(OnCardsStackStart);
    METHOD(OnCardsSpreadStart);
    METHOD(OnCardsShuffleEnd);
}

DESCRIBE(GachaUiController, StateControllerUiBehaviour) {
    FIELD(StackCards);
    REQUIRED(DealCards);
    REQUIRED(RevealCard);
    REQUIRED(CardsAnimator);
    REQUIRED(AnimationEvents);
    REQUIRED(BackgroundImage);
    REQUIRED(TitleText);
    REQUIRED(TitleOutline);
    FIELD(AudioEventStart);
    FIELD(AudioEventStack);
    FIELD(AudioEventSpread);
    FIELD(AudioEventReveal);
}

void GachaCardAnimationEvents::OnCardsStackStart() {
    if (CardsStackStartDelegate) CardsStackStartDelegate();
}

void GachaCardAnimationEvents::OnCardsSpreadStart() {
    if (CardsSpreadStartDelegate) CardsSpreadStartDelegate();
}

void GachaCardAnimationEvents::OnCardsShuffleEnd() {
    if (CardsShuffleEndDelegate) CardsShuffleEndDelegate();
}

void GachaUiController::SetData(bool isCharacterRewardAvailable, const GachaConfig* config) {
    // Indices restart in each list, and a dealt card's index is its place in DealCards, which
    // RevealCards looks up.
    for (const auto& cards : {StackCards, DealCards, {RevealCard}}) {
        for (int index = 0; index < std::ssize(cards); ++index) cards[index]->Init(config, index);
    }
    AnimationEvents->CardsStackStartDelegate = [this] { AudioEventStack.Play(); };
    AnimationEvents->CardsSpreadStartDelegate = [this] { AudioEventSpread.Play(); };
    AnimationEvents->CardsShuffleEndDelegate = [this] { ShuffleEnded(); };
    TitleText->Owner().SetActive(isCharacterRewardAvailable);
    if (!config) return;

    if (config->Background) {
        BackgroundImage->SetSprite(config->Background);
        BackgroundImage->SetColor(Color::White);
    }
    // Without a colour pair, or with half of one, the template's colours stay for whatever is not
    // set.
    const ColorPairData colors = config->TitleTextColor.value_or(ColorPairData());
    if (colors.Foreground) TitleText->SetColor(*colors.Foreground);
    if (colors.Background) TitleOutline->SetEffectColor(*colors.Background);
}

void GachaUiController::ShuffleCards() {
    CardsAnimator->SetTrigger("shuffle_cards");
    AudioEventStart.Play();
    _cardsState = CardsState::Deal;
}

void GachaUiController::ShuffleEnded() {
    CardsAnimator->SetEnabled(false);
    // The state changes before DealEnd is called, so a handler may already call RevealCards from
    // inside it.
    _cardsState = CardsState::WaitingUser;
    for (const auto& card : DealCards) card->EnableInput();
    if (DealEnd) DealEnd();
}

void GachaUiController::RevealCards(int pickedIndex, const GachaReward& pickedReward,
                                    const std::vector<std::shared_ptr<GachaReward>>& otherRewards) {
    // Picks before the deal has ended, and any second pick, are ignored.
    if (_cardsState != CardsState::WaitingUser) return;
    const auto picked = DealCards.at(pickedIndex);
    picked->Owner().SetActive(false);
    RevealCard->GetTransform().SetPosition(picked->GetTransform().Position());
    RevealCard->Owner().SetActive(true);
    RevealCard->Reveal(pickedReward, true, 0);
    AudioEventReveal.Play();

    int turned = 0;
    for (const auto& card : DealCards) {
        if (card == picked) continue;
        // Rewards are counted by cards turned, not by position. With five cards and index 2
        // picked, cards 0, 1, 3 and 4 take rewards 0 to 3 with delays 1, 1.07, 1.14 and 1.21. A
        // list shorter than the unpicked cards makes at() throw.
        card->Reveal(*otherRewards.at(turned), false, CardRevealDelay + CardRevealSpacing * static_cast<float>(turned));
        ++turned;
    }
    _cardsState = CardsState::RevealPrize;
    // Five cards give 2 + 0.35 = 2.35 from now. The last turn starts at 1.21, which leaves it 1.14
    // to play.
    _cardsTimer = Engine::Time::Now() + 2 * CardRevealDelay + CardRevealSpacing * static_cast<float>(DealCards.size());
}

void GachaUiController::OnUpdate() {
    if (_cardsState != CardsState::RevealPrize || Engine::Time::Now() <= _cardsTimer) return;
    // Leaving RevealPrize first makes RevealEnd fire once.
    _cardsState = CardsState::ShowPrize;
    if (RevealEnd) RevealEnd();
}

} // namespace Korvalen::Brisklane
