#pragma once

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"

#include <map>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace Korvalen::Engine {
class GridLayoutGroup;
class Image;
class RectTransform;
class Sprite;
class Text;
} // namespace Korvalen::Engine

namespace Korvalen::Audio {
class AudioEventData;
}

namespace Korvalen::Timeline {
class TimelineBookmark;
class TimelineDirector;
} // namespace Korvalen::Timeline

namespace Korvalen::Brisklane {

class AtlasImage;
class DiggingEventConfig;
class GameActionButtonPlus;
class LevelData;
class Tile;
struct Artifact;

/// The picture of one buried artifact, lying under the tile views of its first tile.
class ArtifactController : public Engine::Component {
public:
    Ref<Engine::Image> ArtifactIcon;

    /// `cellSize` is a tile's side in canvas units.
    void Init(const Artifact& artifact, float cellSize);
    void UnlockArtifact();
    Engine::RectTransform& RectTransform() const;
};

/// One tile of a digging board. A tap fires `Break` with the tile's (row, column); the digging state starts the
/// break, and the view redraws itself at its timeline's "BreakTile" or "ExplodeBomb" bookmark.
class TileController : public Engine::Component {
public:
    enum class TileShadowType { Full, Left, Right, Top, Empty };

    static constexpr const char* GoldImageKey = "img_GoldSmallPile_UI_TEX";
    static constexpr const char* DiamondImageKey = "img_DiamondSingle_UI_TEX";
    static constexpr const char* BombHorizontalImageKey = "img_diggingEvent_bombHorizontal_UI_TEX";
    static constexpr const char* BombVerticalImageKey = "img_diggingEvent_bombVertical_UI_TEX";
    static constexpr const char* BreakTileBookmark = "BreakTile";
    static constexpr const char* ExplodeBombBookmark = "ExplodeBomb";
    static constexpr const char* CrackImageNames[] = {
        "img_diggingEvent_cracks1_UI_TEX", "img_diggingEvent_cracks2_UI_TEX", "img_diggingEvent_cracks3_UI_TEX",
        "img_diggingEvent_cracks4_UI_TEX"};
    /// By shadow type: full, left, right, top. A hole open on the right is shaded from its left, and so on.
    static constexpr const char* ShadowImageNames[] = {
        "img_diggingEvent_tileFull_UI_TEX", "img_diggingEvent_tileRight_UI_TEX", "img_diggingEvent_tileLeft_UI_TEX",
        "img_diggingEvent_tileTop_UI_TEX"};

    Ref<Engine::Image> Image;
    Ref<AtlasImage> ImageCrack;
    Ref<AtlasImage> MiniRewardImage;
    Ref<AtlasImage> ImageShadow;
    Ref<Engine::Image> RockImage;
    /// Shown only by the bomb's explosion timeline; its picture follows the way the bomb blasts.
    Ref<AtlasImage> BombImage;
    Ref<Engine::Text> AmountText;
    Ref<Timeline::TimelineDirector> MiniRewardDirector;
    Ref<Timeline::TimelineDirector> ExplosionDirector;
    Ref<Timeline::TimelineDirector> BombExplosionDirector;
    Ref<Timeline::TimelineDirector> TileBreakDirtDirector;
    Ref<Timeline::TimelineDirector> TileBreakRockDirector;
    Ref<Engine::Transform> TutorialHandTarget;
    Vector2 TutorialHandOffset;
    Ref<GameActionButtonPlus> ButtonUi;
    Audio::AudioEventData* AudioDirtBreak = nullptr;
    Audio::AudioEventData* AudioRockBreak = nullptr;
    Audio::AudioEventData* AudioBombExplode = nullptr;

    /// At the break's bookmark, once the tile shows the hit.
    Event<> OnTileDestroy;
    /// After `OnTileDestroy`, when a bomb's explosion reaches its bookmark.
    Event<> OnBombExploded;

    void Init(std::shared_ptr<Tile> tile, Engine::Sprite* tileSprite, std::vector<Engine::Sprite*> rockSprites);
    void SetImage(const Tile& tile);
    void UpdateTileImage(const Tile& tile) { SetImage(tile); }
    /// Links the view to the tile without redrawing it.
    void UpdateTileData(std::shared_ptr<Tile> tile) { _tile = std::move(tile); }
    void SetRewardAmount(int amount);
    void SetActiveButtonAndSprite(bool active);
    void SetActiveSpriteCrack(bool active);
    void SetCracksSprite();
    void SetTileImage(AtlasImage& image, std::string_view spriteName);
    void UpdateShadow(TileShadowType type);

    void PlayTileBreak();
    void PlayTileBreakDelay(float delay);
    void TryExplode(float delay);
    void TryExplodeBomb();
    void DestroyAndClaimTileAnimation(float delay);
    void ClaimMiniReward();

    const std::shared_ptr<Tile>& GetTile() const { return _tile; }
    TileShadowType ShadowType() const { return _shadowType; }

protected:
    void OnDestroyed() override;

private:
    Timeline::TimelineDirector& BreakDirector() const;
    void Hook(Timeline::TimelineDirector& director);
    void OnBookmark(const Timeline::TimelineBookmark* bookmark);
    void PlayRewardIfBroken();
    Engine::Task<> PlayLater(Ref<Timeline::TimelineDirector> director, float delay, bool withSound);

    std::shared_ptr<Tile> _tile;
    TileShadowType _shadowType = TileShadowType::Empty;
    Engine::Sprite* _tileSprite = nullptr;
    std::vector<Engine::Sprite*> _rockSprites;
    std::vector<Engine::Task<>> _delayed;
};

/// The board of one digging level: its tile views laid out in a grid, the artifacts under them, the shadows that
/// the edges of holes cast, and the clearing of the whole board at the level's end.
class LevelController : public Engine::Component {
public:
    using TileShadowType = TileController::TileShadowType;
    using Position = std::pair<int, int>;

    Ref<TileController> TileTemplate;
    Ref<Engine::Transform> TileParentTransform;
    Ref<Engine::GridLayoutGroup> GridLayout;
    Ref<ArtifactController> ArtifactTemplate;
    Ref<Engine::RectTransform> GridTransform;
    Ref<Engine::RectTransform> GridBorderTransform;
    Ref<Engine::RectTransform> BackgroundTransform;
    Ref<Engine::RectTransform> MotionBlurTransform;
    Ref<Timeline::TimelineDirector> MotionBlurTimelineDirector;
    Ref<Engine::Text> TxtWellDone;
    int BorderPadding = 43;

    /// Every tile left has broken.
    Event<> OnAllTilesDestroyed;

    void Init(std::shared_ptr<LevelData> level, const DiggingEventConfig& config, int tileSize);
    void RecalculateShadows();
    /// Null before `Init`; throws for a position without a view once built.
    Ref<TileController> GetTileControllerOnPosition(float x, float y) const;
    Ref<ArtifactController> GetArtifactControllerOnPosition(float x, float y) const;
    bool IsTileWhole(Position position) const;
    /// Breaks every tile that is left, `delay` seconds later than its pattern says.
    void DestroyAllTile(float delay);
    void EnableWellDoneText();
    /// The tiles of a board whose event is over, greyed as a button that takes no touch.
    void CloseTiles();
    void PlayMotionBlurTimeline();

    const std::shared_ptr<LevelData>& Level() const { return _level; }

    /// The shadow of a broken tile from whether its neighbours above, left and right are whole.
    static TileShadowType ShadowFor(bool aboveWhole, bool leftWhole, bool rightWhole);
    /// The seconds before the tile at column x, row y of a w by h board breaks, in clearing pattern 0, 1 or 2.
    static float GetDelay(int x, int y, int w, int h, int pattern);
    static float DiagonalDelay(int x, int y, int w, int h);
    static float TopLeftCornerDelay(int x, int y);
    static float MiddleCenterDelay(int x, int y, int w, int h);

private:
    Engine::Task<> RaiseAllDestroyed(float seconds);

    std::shared_ptr<LevelData> _level;
    bool _built = false;
    std::map<Position, Ref<TileController>> _positionToTileController;
    std::map<Position, Ref<ArtifactController>> _positionToArtifactController;
    Engine::Task<> _clearing;
};

} // namespace Korvalen::Brisklane
