#pragma once

#include "data/modes/ObstacleArenaConfiguration.h"
#include "data/rewards/Reward.h"
#include "engine/core/math/Math.h"
#include "engine/scene/Component.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Korvalen::Engine {
class Image;
class RectTransform;
class Sprite;
class Text;
} // namespace Korvalen::Engine

namespace Korvalen::Timeline {
class TimelineDirector;
}

namespace Korvalen::Brisklane {

class AtlasImage;
class CanvasAtlas;
class Localizer;

/// Where the figures of a stage's area stand: its geometry in its own space, and the scattering of the rivals
/// around the player, who stands in the middle. Shared by the stage map and its platforms.
struct ObstacleArenaFigureScatter {
    float Padding = 0;
    float PlayerExclusionRadius = 0;
    float MinCharacterDistance = 0;
    int MaxAttemptsPerCharacter = 0;

    static Vector2 NormalizedToLocal(const Rect& area, Vector2 normalized);
    static Vector2 LocalToNormalized(const Rect& area, Vector2 local);
    static Vector2 PlayerPosition(const Rect& area) { return area.Center(); }
    /// `count` normalized points, none within the exclusion radius of the centre nor too close to another.
    std::vector<Vector2> NormalizedPositions(const Rect& area, int count) const;
};

/// One figure on the tournament's map, the player's or a rival's: a picture, a place, and four short timelines
/// (appearing, jumping into the helicopter, dropping from it, dropping out) that report their end.
class ObstacleArenaTournamentProgressionCharacter : public Engine::Component {
public:
    using Callback = std::function<void()>;

    static constexpr int BotSpritesCount = 4;
    static constexpr std::array<const char*, 6> PlayerSpriteNames{
        "obstacleArena_icn_progressionScreen_orrin_UI_TEX", "obstacleArena_icn_progressionScreen_bodo_UI_TEX",
        "obstacleArena_icn_progressionScreen_ferro_UI_TEX", "obstacleArena_icn_progressionScreen_lumi_UI_TEX",
        "obstacleArena_icn_progressionScreen_pip_UI_TEX",   "obstacleArena_icn_progressionScreen_nell_UI_TEX"};
    static constexpr std::array<const char*, BotSpritesCount> BotSpriteNames{
        "obstacleArena_icn_progressionScreen_generic01_UI_TEX", "obstacleArena_icn_progressionScreen_generic02_UI_TEX",
        "obstacleArena_icn_progressionScreen_generic03_UI_TEX", "obstacleArena_icn_progressionScreen_generic04_UI_TEX"};

    Ref<AtlasImage> Image;
    Ref<CanvasAtlas> SpriteAtlas;
    Ref<Timeline::TimelineDirector> SpawnTimelineDirector;
    Ref<Timeline::TimelineDirector> JumpIntoHeliTimeline;
    Ref<Timeline::TimelineDirector> DropFromHeliTimeline;
    Ref<Timeline::TimelineDirector> EliminatedTimeline;
    bool IsActiveBot = false;

    void SetActive(bool isActive);
    /// 0 to 5, in the order of the cast.
    void SetPlayerCharacterSprite(int characterAnimationIndex);
    void SetBotCharacterSprite(int botSpriteIndex);
    void SetSprite(const std::string& spriteName);
    void PlaySpawnTimeline();
    /// A world point; under a screen rectangle it is placed in the rectangle's plane.
    void SetPosition(Vector3 worldPosition);
    void SetParent(Engine::RectTransform& parent);
    /// Without its timeline, the callback comes at once.
    void PlayJumpIntoHeli(Callback onComplete = {});
    void PlayDropFromHeli(Callback onComplete = {});
    void PlayEliminated(Callback onComplete = {});

private:
    void Play(const Ref<Timeline::TimelineDirector>& timeline, Callback onComplete);
};

/// A stage's platform on the map, with the stage's rewards: two minor ones, and on the last platform the
/// tournament's prize.
class ObstacleArenaTournamentProgressionPlatform : public Engine::Component {
public:
    static constexpr int MinorRewardItemsAmount = 2;

    struct RewardItemView {
        Ref<Engine::SceneObject> Root;
        Ref<AtlasImage> AtlasIconImage;
        Ref<Engine::Image> SpriteIconImage;
        Ref<Engine::SceneObject> AmountObject;
        Ref<Engine::Text> AmountText;
        Ref<Engine::SceneObject> TitleObject;
        Ref<Localizer> TitleText;
    };

    /// What one slot shows, as the stage map's state has worked it out.
    struct RewardDisplayData {
        std::shared_ptr<Brisklane::Reward> Reward;
        Engine::Sprite* Sprite = nullptr;
        std::string SpriteName;
        std::string TitleLocalizationKey;
    };

    ObstacleArenaStage Stage = ObstacleArenaStage::Stage1;
    Ref<Engine::RectTransform> CharactersArea;
    Ref<Engine::SceneObject> RewardImage;
    Ref<Engine::SceneObject> EndRewardImage;
    Ref<Engine::SceneObject> RewardsRoot;
    std::vector<RewardItemView> MinorRewardItems;
    RewardItemView MainRewardItem;
    ObstacleArenaFigureScatter Scatter;

    void SetRewards(const std::vector<RewardDisplayData>* minorRewards, const RewardDisplayData* mainReward);
    void SetRewardActive(bool isActive);
    void SetStaticRewardImagesActive(bool active);
    void SetRewardsRootActive(bool active);
    bool HasAnyReward() const;
    const RewardItemView* GetMinorRewardItem(int index) const;
    Ref<Engine::RectTransform> GetCharactersArea() const { return CharactersArea; }
    Vector2 GetPlayerCharacterPosition() const;
    Vector2 GetNonPlayerCharacterPosition(Vector2 normalized) const;
    std::vector<Vector2> GetNonPlayerCharacterNormalizedPositions(int count) const;

    static std::optional<std::string> GetRewardSpriteName(const Brisklane::Reward* reward);
    static std::string GetCurrencySpriteName(const Brisklane::Reward& reward);
    static bool IsPowerupCurrency(std::string_view currencyId);
    static bool IsVaultReward(const Brisklane::Reward* reward);
    static float GetMainRewardIconHeight(const Brisklane::Reward* reward);

private:
    void FillSlot(const RewardItemView* view, const RewardDisplayData* data, bool isMain);
    static void SizeMainIcon(Engine::Image& icon, const Brisklane::Reward& reward);
};

} // namespace Korvalen::Brisklane
