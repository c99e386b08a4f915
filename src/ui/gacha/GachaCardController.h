#pragma once

#include "engine/scene/Component.h"

namespace Korvalen::Engine {
class Animator;
class Image;
class Text;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class GameActionButton;
struct GachaConfig;
struct GachaReward;
struct RewardSprites;

/// One lucky card.
class GachaCardController : public Engine::Component {
public:
    Ref<Engine::Image> BackImage;
    Ref<Engine::Image> BackIcon;
    Ref<Engine::Image> RewardIcon;
    Ref<Engine::Image> RewardCharacterIcon;
    Ref<Engine::Text> RewardText;
    RewardSprites* Sprites = nullptr;
    /// Has the triggers "reveal_selected" and "reveal_unselected".
    Ref<Engine::Animator> CardAnimator;
    Ref<GameActionButton> GameButton;

    /// Without a configuration the card keeps the template's back. It takes no taps yet.
    void Init(const GachaConfig* config, int cardIndex);
    void EnableInput();
    /// The picked card turns at once, any other after the delay. A card turns only once.
    void Reveal(const GachaReward& reward, bool isUserSelected, float delay);

private:
    enum class CardState { Back, Turning, Front };

    void OnFrame() override;
    void SetRewardCurrency(const GachaReward& reward);
    void SetRewardCharacter(const GachaReward& reward);

    CardState _state = CardState::Back;
    float _revealTime = 0;
};

} // namespace Korvalen::Brisklane
