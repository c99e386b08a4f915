#pragma once

#include "data/common/CurrencyType.h"
#include "engine/core/math/Curve.h"
#include "engine/scene/SceneObject.h"

namespace Korvalen::Engine {
class Animator;
class Shadow;
class Sprite;
class Text;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class AtlasImage;
class GameActionButton;

struct CharacterData;

enum class PowerUpgradeButtonType { Currency, Video, Completed };

/// A power's icon, and its level as a row of pips.
class PowerUpgradeUiController : public Engine::Component {
public:
    Ref<AtlasImage> IconAtlasImage;
    /// Its children are the pips, one for each possible level.
    Ref<Engine::Transform> Pips;
    Ref<Engine::Animator> IconAnimator;
    Engine::Curve LevelImageAnimationCurveX;
    Engine::Curve LevelImageAnimationCurveY;
    float AnimationTime = 1;
    Engine::Sprite* FullLevelSprite = nullptr;
    CurrencyType PowerType{};

    virtual void SetCharacterCustomizationData(CurrencyType powerType, const CharacterData& character);
    void SetLevel(int maxLevel, int level, bool animate);
    /// Steps the pips that have just filled.
    void OnUpdate();

private:
    struct FillingPip {
        Ref<Engine::Transform> Pip;
        float TimeLeft;
    };
    std::vector<FillingPip> _fillingPips;
};

/// A power's row in the unfolded panel, with the buttons that upgrade and explain it.
class PowerUpgradeOpenUiController : public PowerUpgradeUiController {
public:
    Ref<GameActionButton> UpgradeButton, WatchVideoUpgradeButton, PowerInfoButton;
    Ref<AtlasImage> UpgradeButtonAtlasImage, UpgradeButtonIconAtlasImage;
    Ref<Engine::Text> UpgradeButtonText;
    Ref<Engine::Shadow> UpgradeButtonTextShadow;
    Ref<Engine::SceneObject> CheckImage;
    /// "Active" is the look while the player can pay.
    Engine::Sprite* ActiveButtonSprite = nullptr;
    Engine::Sprite* ActiveButtonIconSprite = nullptr;
    Engine::Sprite* InactiveButtonSprite = nullptr;
    Engine::Sprite* InactiveButtonIconSprite = nullptr;
    Color ActiveTextColor{14 / 255.f, 73 / 255.f, 0, 1};
    Color ActiveTextShadowColor{203 / 255.f, 1, 144 / 255.f, 171 / 255.f};
    Color InactiveTextColor{131 / 255.f, 46 / 255.f, 7 / 255.f, 1};
    Color InactiveTextShadowColor{1, 244 / 255.f, 96 / 255.f, 171 / 255.f};

    void SetCharacterCustomizationData(CurrencyType powerType, const CharacterData& character) override;
    void SetButton(PowerUpgradeButtonType type, int balance, int price);
};

} // namespace Korvalen::Brisklane
