#pragma once

#include "engine/scene/Component.h"

namespace Korvalen::Engine {
class Image;
class Sprite;
class Text;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

struct RewardSprites;
struct VideoReward;

/// The look of the event tokens that every slice pays on top, during a token or digging event.
struct RouletteTokenLine {
    /// Either may be missing, which leaves the template's.
    Engine::Sprite* Icon = nullptr;
    std::optional<Color> TileColor;
};

/// One slice of the wheel.
class RoulettePiece : public Engine::Component {
public:
    /// Holds the icon and the amount, which make room for a token line together.
    Ref<Engine::Transform> RewardView;
    Ref<Engine::Image> IconImage;
    Ref<Engine::Text> AmountText;
    RewardSprites* Sprites = nullptr;
    Ref<Engine::SceneObject> JackpotImage;
    Ref<Engine::SceneObject> CharacterJackpotImage;
    Ref<Engine::Image> CharacterIconImage;
    Ref<Engine::SceneObject> TokenRewardImage;
    Ref<Engine::Text> TokenAmountText;
    Ref<Engine::Image> TokenIconImage;
    Ref<Engine::Image> TokenTileImage;

    void SetData(const VideoReward& reward, const std::optional<RouletteTokenLine>& tokenLine);
    /// With a picture, the jackpot is that character.
    void SetJackpot(Engine::Sprite* character);

private:
    void ResetRewardViews();
    void SetOffset(float heightOffset);

    std::optional<Vector3> _originalPosition;
};

} // namespace Korvalen::Brisklane
