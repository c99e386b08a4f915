#pragma once

#include "engine/scene/Component.h"

#include <map>
#include <string>
#include <vector>

namespace Korvalen::Engine {
class Image;
class Sprite;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class AtlasImage;
class ImageTextController;
class ProgressBarController;
enum class ExtractionModeStage;
enum class ExtractionPointRewardType;

/// The sprite that shows one kind of extraction point's reward.
struct ExtractionRewardAtlasNameItem {
    ExtractionPointRewardType RewardType{};
    std::string AtlasName;
};

/// The bar towards the next extraction point, with the stage's number and that point's reward.
class ExtractionModeRunnerProgressBarController : public Engine::Component {
public:
    Ref<ProgressBarController> ProgressBar;
    Ref<ImageTextController> StageImageTextController;
    Ref<AtlasImage> ExtractionRewardImage;

    void SetStage(int stage);
    void SetReward(const std::string& spriteName);
    /// From 0 to 1.
    void SetProgress(float progress);
};

/// The HUD of an extraction run: the loot so far, the stage, and the way to the next extraction point.
class ExtractionModeRunnerPanel : public Engine::Component {
public:
    Ref<ImageTextController> GoldBrickAmount;
    Ref<ImageTextController> DiamondAmount;
    Ref<Engine::Image> CharacterPartType0Image;
    Ref<Engine::Image> CharacterPartType1Image;
    Ref<ImageTextController> CharacterPartType0Amount;
    Ref<ImageTextController> CharacterPartType1Amount;
    Ref<ExtractionModeRunnerProgressBarController> ProgressBarController;
    std::vector<ExtractionRewardAtlasNameItem> RewardsAtlasName;

    void SetCharacterPartSprite(Engine::Sprite* type0, Engine::Sprite* type1);
    void SetCharacterPartType0Amount(int amount);
    void SetCharacterPartType1Amount(int amount);
    void SetGoldBrickAmount(int amount);
    void SetDiamondAmount(int amount);
    /// From 0 to 1.
    void SetExtractionProgress(float progress);
    /// Shows the stages 1 to 3; the others change nothing.
    void SetCurrentPlayerStage(ExtractionModeStage stage);
    /// A helmet shows the running character's own; a kind without a sprite in `RewardsAtlasName` throws.
    void SetNextExtractionReward(ExtractionPointRewardType reward);

private:
    std::map<ExtractionPointRewardType, std::string> _rewardsAtlasNameMap;
};

} // namespace Korvalen::Brisklane
