#pragma once

#include "flow/states/StateControllerBehaviour.h"
#include "media/audio/AudioEventObject.h"

#include <functional>

namespace Korvalen::Engine {
class Animator;
class Image;
class Outline;
class Text;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class GachaCardController;
struct GachaConfig;
struct GachaReward;

/// Passes the key frames of the shuffle's clip on to whoever asked for them.
class GachaCardAnimationEvents : public Engine::Component {
public:
    std::function<void()> CardsStackStartDelegate;
    std::function<void()> CardsSpreadStartDelegate;
    std::function<void()> CardsShuffleEndDelegate;

    void OnCardsStackStart();
    void OnCardsSpreadStart();
    void OnCardsShuffleEnd();
};

/// The lucky cards' screen: it shuffles and deals them, and turns them over once one is picked.
class GachaUiController : public StateControllerUiBehaviour {
public:
    /// Cards that only decorate the shuffle.
    std::vector<Ref<GachaCardController>> StackCards;
    std::vector<Ref<GachaCardController>> DealCards;
    /// Takes the place of the picked card, in front of all others.
    Ref<GachaCardController> RevealCard;
    Ref<Engine::Animator> CardsAnimator;
    Ref<GachaCardAnimationEvents> AnimationEvents;
    Ref<Engine::Image> BackgroundImage;
    /// Says that a character can be won.
    Ref<Engine::Text> TitleText;
    Ref<Engine::Outline> TitleOutline;
    Audio::AudioEventObject AudioEventStart;
    Audio::AudioEventObject AudioEventStack;
    Audio::AudioEventObject AudioEventSpread;
    Audio::AudioEventObject AudioEventReveal;

    std::function<void()> DealEnd;
    std::function<void()> RevealEnd;

    void SetData(bool isCharacterRewardAvailable, const GachaConfig* config);
    void ShuffleCards();
    /// The other cards show the other rewards, in order.
    void RevealCards(int pickedIndex, const GachaReward& pickedReward,
                     const std::vector<std::shared_ptr<GachaReward>>& otherRewards);
    void OnUpdate() override;

private:
    enum class CardsState { Intro, Deal, WaitingUser, RevealPrize, ShowPrize };

    void ShuffleEnded();

    CardsState _cardsState = CardsState::Intro;
    /// The engine's time at which the reveal is over.
    float _cardsTimer = 0;
};

} // namespace Korvalen::Brisklane
