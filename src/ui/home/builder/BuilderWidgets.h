#pragma once

#include "data/collection/YardUpgradeConfig.h"
#include "media/audio/AudioEventObject.h"
#include "meta/collection/yard/YardController.h"

namespace Korvalen::Engine {
class Animator;
class Image;
class Text;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class AtlasImage;
class GameActionButton;
class YardUpgradeController;

enum class YardElementLevelUpgradeButtonType { Currency, Video };

/// The picture of one level of an element.
class YardElementUiController : public Engine::Component {
public:
    Ref<Engine::Image> LevelImage;
    Ref<Engine::SceneObject> Checkmark;

    void SetLevel(Engine::Sprite* sprite, Engine::Material* material, bool built);
    void ClearYardIcon();
};

/// One element's row: its levels, and the way to pay for the next.
class YardElementLevelUiController : public Engine::Component {
public:
    Ref<Engine::SceneObject> Content;
    std::vector<Ref<YardElementUiController>> YardElements;
    Ref<Engine::SceneObject> CurrencyButton;
    Ref<Engine::Text> PriceText;
    Ref<AtlasImage> CurrencyIcon;
    Ref<Engine::SceneObject> VideoButton;
    Ref<Engine::SceneObject> Checkmark;
    YardElementLevelUpgradeButtonType UpgradeButtonType = YardElementLevelUpgradeButtonType::Currency;

    void ShowContent(bool show) { Content->SetActive(show); }
    void SetLevel(int level, const YardData::YardElement& element, const YardUpgradeTrack& track,
                  YardElementLevelUpgradeButtonType buttonType, const YardElementImages& images);
    void ClearYardIcons();
};

/// An upgrade button that flips between its price and a video, and refuses taps while it turns.
class YardUpgradeButtonController : public Engine::Component {
public:
    Ref<Engine::Animator> UpgradeButtonAnimator;
    Ref<GameActionButton> UpgradePanelButton;
    Ref<Engine::SceneObject> CellButton;
    Ref<Engine::SceneObject> WatchVideoButton;
    bool IsFlipAnimationEnabled = false;
    bool VideoUpgradeAvailable = false;
    float AnimationDuration = 0.5f;
    float InteractionTimeout = 0.65f;
    float ButtonFlipCooldown = 5;
    YardElementLevelUpgradeButtonType UpgradeButtonType = YardElementLevelUpgradeButtonType::Currency;

    /// The flip's clip calls it halfway.
    void AnimationEventButtonFlip();

private:
    void OnFrame() override;

    float _timer = 0;
};

/// Receives the events of the clip in which the score multiplier grows.
class YardUpgradeMultiplierEffectEvents : public Engine::Component {
public:
    Ref<YardUpgradeController> YardCustomizationController;
    Audio::AudioEventObject AudioMultiplierUpdate;
    Event<> OnUpdateMultiplierText;

    void UpdateMultiplierText();
    void FinishedMultiplier();
};

} // namespace Korvalen::Brisklane
