#pragma once

#include "flow/states/StateControllerBehaviour.h"
#include "media/audio/AudioEventObject.h"
#include "ui/run/gameover/CountUp.h"

namespace Korvalen::Engine {
class Animator;
class CanvasGroup;
class Text;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class CurrencyController;
class CurrencyState;
class GameActionButtonPlus;
class VaultButtonController;

/// What the result screens share: the count-up of the gold, the offer to double it, the vault button and the camera on
/// the character. The screen's clips set the pace, by calling the operations at the end.
class GameOverUiControllerBase : public StateControllerUiBehaviour {
public:
    Ref<Engine::Animator> Animator;
    Ref<Engine::CanvasGroup> CanvasGroup;
    Ref<Engine::Camera> CharacterCamera;
    Ref<Brisklane::VaultButtonController> VaultButtonController;
    Audio::AudioEventObject AudioEventIntro, AudioEventDoubleBricks, AudioGoldCounter;

    Ref<Engine::Text> BricksText;
    Engine::Curve BrickIncreaseCurve = Engine::Curve::Linear(0, 0, 1, 1);
    /// Seconds of the count-up from `BricksTreshold` gold bars on, and below that.
    float BrickIncreaseTime = 1;
    float MinBrickIncreaseTime = 1;
    int BricksTreshold = 100;
    float FlashPercentageBricks = 0.85f;

    /// Paid with dynamite, and with a video.
    Ref<GameActionButtonPlus> DoubleItButton;
    Ref<GameActionButtonPlus> DoubleItVideoButton;
    Ref<Engine::Text> DoubleItPriceText;
    Ref<Engine::SceneObject> DynamiteCurrencyPanel;
    Ref<CurrencyController> DynamiteCurrencyController;

    std::shared_ptr<Brisklane::CurrencyState> CurrencyState;
    int NumberOfEarnedGoldBars = 0;
    /// Ends one count-up, the gold's first.
    bool CanSkipCurrentAnimation = false;
    bool IsTablet = false;

    Event<> OnCharacterShow;
    Event<> OnCharacterHide;
    Event<> OnFadeOutEnd;

    void ResetForEnter();
    void OnUpdate() override;
    void SkipCurrentAnimation() { CanSkipCurrentAnimation = true; }
    /// Only the label.
    void SetNumberOfEarnedGoldBars(int64_t amount);
    void FadeOut();

    bool DoubleItButtonVisible() const;
    bool DoubleItVideoButtonVisible() const;
    void ShowDoubleItButtons(bool forDynamite, bool forVideo);
    void HideDoubleItButtons() { ShowDoubleItButtons(false, false); }
    void SetDoubleItButtonsEnabled(bool enabled);
    void SetDoubleItPriceText(std::string_view price);
    void ChangeDoubleItToDynamite();
    virtual void StartDoubleEarnedGoldBarsAnimation();

    // For the clips
    void PlayIntroSound() { AudioEventIntro.Play(); }
    void StartCurrencyIncrease();
    void StartCharacterAnimation() { OnCharacterShow.Raise(); }
    void HideCharacter();
    void SetCanvasInteractable(bool interactable);
    void EnableVaultBadgeCanvasGroups();
    /// These two save the label's colour, and put it back.
    void GetBrickTextColor();
    void SetBrickTextColor();
    virtual void FadeOutEnd();

protected:
    void OnCreated() override;
    /// With the group separators of the player's language.
    static std::string Grouped(int64_t number);

private:
    void PlayBrickFlashAnimation();

    CountUp _bricks;
    bool _isDoubleBrickAnimation = false;
    Color _brickTextColor;
};

} // namespace Korvalen::Brisklane
