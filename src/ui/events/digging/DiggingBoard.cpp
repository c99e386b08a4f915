/*
 * Builds the digging board from level data and plays its breaking, exploding and clearing.
 * LevelController makes one view for each tile, keyed by row and column, and hangs artifact views
 * under their first tile. The tile data is shared with the views and is the source of truth: a
 * view redraws from it when a timeline reaches a bookmark, so the data must change before that
 * moment. Views then raise events for listeners, while shadows are recomputed by the board because
 * they depend on neighbours.
 */
#include "ui/events/digging/DiggingBoard.h"

#include "data/common/CurrencyType.h"
#include "data/events/DiggingEventConfig.h"
#include "data/events/digging/LevelData.h"
#include "data/events/digging/Tile.h"
#include "data/rewards/Reward.h"
#include "engine/assets/Describe.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/layout/LayoutGroup.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/Error.h"
#include "engine/core/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "flow/GameAction.h"
#include "foundation/util/collections/Pair.h"
#include "media/audio/AudioEventManager.h"
#include "media/timeline/TimelineBookmark.h"
#include "media/timeline/TimelineDirector.h"
#include "ui/toolkit/buttons/GameActionButtonPlus.h"
#include "ui/toolkit/images/AtlasImage.h"
#include "ui/toolkit/text/StringFormatHelper.h"

#include <algorithm>
#include <cmath>

namespace Korvalen::Brisklane {

using Timeline::TimelineBookmark;
using Timeline::TimelineDirector;

namespace {

// A missing sound is skipped, which lets the audio fields stay optional.
void PlayOnce(Audio::AudioEventData* sound) {
    if (sound) Audio::AudioEventManager::PlayOneShot(sound);
}

template <class T>
void Enable(const Ref<T>& component, bool enabled) {
    if (component) component->SetEnabled(enabled);
}

} // namespace

DESCRIBE(ArtifactController, Engine::Component) {
    REQUIRED(ArtifactIcon);
}

DESCRIBE(TileController, Engine::Component) {
    REQUIRED(Image);
    REQUIRED(ImageCrack);
    REQUIRED(MiniRewardImage);
    REQUIRED(ImageShadow);
    REQUIRED(RockImage);
    // Optional: SetImage tests for it before drawing a bomb.
    FIELD(BombImage);
    REQUIRED(AmountText);
    REQUIRED(MiniRewardDirector);
    REQUIRED(ExplosionDirector);
    REQUIRED(BombExplosionDirector);
    REQUIRED(TileBreakDirtDirector);
    REQUIRED(TileBreakRockDirector);
    REQUIRED(TutorialHandTarget);
    FIELD(TutorialHandOffset);
    REQUIRED(ButtonUi);
    FIELD(AudioDirtBreak);
    FIELD(AudioRockBreak);
    FIELD(AudioBombExplode);
}

DESCRIBE(LevelController, Engine::Component) {
    REQUIRED(TileTemplate);
    REQUIRED(TileParentTransform);
    REQUIRED(GridLayout);
    REQUIRED(ArtifactTemplate);
    REQUIRED(GridTransform);
    REQUIRED(GridBorderTransform);
    REQUIRED(BackgroundTransform);
    REQUIRED(MotionBlurTransform);
    FIELD(MotionBlurTimelineDirector);
    REQUIRED(TxtWellDone);
    FIELD(BorderPadding);
}

// The artifact.

void ArtifactController::Init(const Artifact& artifact, float cellSize) {
    // A claimed artifact only has its icon hidden; the view is still sized and placed below.
    if (artifact.Claimed)
        UnlockArtifact();
    else
        ArtifactIcon->SetSprite(artifact.Image);
    Engine::RectTransform& rect = RectTransform();
    const Vector2 size(artifact.Width * cellSize, artifact.Height * cellSize);
    rect.SetSize(size);
    rect.SetLocalPosition(Vector3(0, -size.y, 0));
    // The turn swaps the sides, so the offset swaps too. With cells of 100, a 2 by 3 artifact is
    // sized 200 by 300 and sits at (0, -300), or at (300, -200) when rotated. With a lower-left
    // pivot, both fill the area right of and below the parent's origin.
    if (artifact.Rotation) {
        rect.SetLocalRotation(Engine::Math::AngleAxis(90, Vector3(0, 0, 1)));
        rect.SetLocalPosition(Vector3(size.y, -size.x, 0));
    }
}

void ArtifactController::UnlockArtifact() {
    ArtifactIcon->Owner().SetActive(false);
}

Engine::RectTransform& ArtifactController::RectTransform() const {
    auto* rect = Engine::RectTransform::Of(Owner());
    if (!rect) throw Engine::InvalidOperationError("An artifact view needs a rectangle.");
    return *rect;
}

// One tile.

void TileController::Init(std::shared_ptr<Tile> tile, Engine::Sprite* tileSprite,
                          std::vector<Engine::Sprite*> rockSprites) {
    _tile = std::move(tile);
    _tileSprite = tileSprite;
    _rockSprites = std::move(rockSprites);
    // Draws with the sprites stored just above, so it must come after them.
    SetImage(*_tile);
    if (_tile->IsGivenType(Tile::TileType::Reward) && _tile->Reward) SetRewardAmount(_tile->Reward->Amount);
    // The payload is the tile's row and column, in that order, fixed when the view is set up.
    ButtonUi->RegisterClick(GameAction::Break, Payload(std::make_shared<Enterprise::Pair<int, int>>(
                                                   Enterprise::Pair<int, int>{_tile->X, _tile->Y})));
}

// Redraws the tile from its data and may be called repeatedly. It first resets rock, button and
// crack, then lets each of the tile's types add its part.
void TileController::SetImage(const Tile& tile) {
    RockImage->Owner().SetActive(false);
    SetActiveButtonAndSprite(true);
    SetActiveSpriteCrack(false);
    // A tile with no durability left shows no dirt and takes no taps; the types are not looked at.
    if (tile.Durability == 0) return SetActiveButtonAndSprite(false);
    for (const Tile::TileType type : tile.Type) {
        switch (type) {
        case Tile::TileType::BombHorizontal:
        case Tile::TileType::BombVertical:
            if (BombImage)
                SetTileImage(*BombImage,
                             type == Tile::TileType::BombVertical ? BombVerticalImageKey : BombHorizontalImageKey);
            // A bomb lies in ordinary dirt, so the dirt is drawn for it as well.
            [[fallthrough]];
        case Tile::TileType::Normal:
        case Tile::TileType::Artifact:
            Image->SetSprite(_tileSprite);
            SetCracksSprite();
            // Rock shows only while more than one hit is left. A Normal and Rock tile of
            // durability 2 shows rock; at 1 it shows cracked dirt. The crack enabled just above is
            // hidden again under the rock.
            if (tile.IsGivenType(Tile::TileType::Rock) && tile.Durability > 1) {
                RockImage->Owner().SetActive(true);
                if (!_rockSprites.empty())
                    RockImage->SetSprite(_rockSprites[Engine::Random::Range(0, static_cast<int>(_rockSprites.size()))]);
                SetActiveSpriteCrack(false);
            }
            break;
        case Tile::TileType::Reward: {
            const CurrencyType kind = tile.Reward ? tile.Reward->CurrencyType() : CurrencyType::None;
            SetTileImage(*MiniRewardImage, kind == CurrencyType::GoldBar   ? GoldImageKey
                                           : kind == CurrencyType::Diamond ? DiamondImageKey
                                                                           : "");
            Image->SetSprite(_tileSprite);
            SetCracksSprite();
            break;
        }
        // Rock is drawn by the cases above, as a covering over their dirt.
        case Tile::TileType::Rock: break;
        }
    }
}

void TileController::SetRewardAmount(int amount) {
    AmountText->SetContent(StringFormatHelper::FormatCurrencyAmountLong(amount));
}

void TileController::SetActiveButtonAndSprite(bool active) {
    Enable(Image, active);
    Enable(ImageCrack, active);
    Enable(ButtonUi, active);
}

void TileController::SetActiveSpriteCrack(bool active) {
    Enable(ImageCrack, active);
}

// Picks one of four crack images and adds a random quarter turn, so neighbouring tiles look
// different. A draw of 3 turns it by 270 degrees from its present rotation, not from zero.
void TileController::SetCracksSprite() {
    SetActiveSpriteCrack(true);
    SetTileImage(*ImageCrack, CrackImageNames[Engine::Random::Range(0, 4)]);
    Engine::Transform& crack = ImageCrack->GetTransform();
    const Quaternion turn = Engine::Math::AngleAxis(90.0f * Engine::Random::Range(0, 4), Vector3(0, 0, 1));
    crack.SetLocalRotation(crack.LocalRotation() * turn);
}

void TileController::UpdateShadow(TileShadowType type) {
    _shadowType = type;
    if (type == TileShadowType::Empty) return Enable(ImageShadow, false);
    Enable(ImageShadow, true);
    // The enum's value is the index, so the order of TileShadowType and of ShadowImageNames must
    // agree.
    SetTileImage(*ImageShadow, ShadowImageNames[static_cast<int>(type)]);
}

void TileController::SetTileImage(AtlasImage& image, std::string_view spriteName) {
    image.SetSpriteName(spriteName);
}

// Chosen from the tile's data at the moment of the call, so call it before the data changes if the
// old look should decide.
TimelineDirector& TileController::BreakDirector() const {
    return _tile && _tile->HasRock() ? *TileBreakRockDirector : *TileBreakDirtDirector;
}

void TileController::Hook(TimelineDirector& director) {
    auto& player = director.Player();
    // Removing first keeps a single subscription however often the timeline is played; otherwise
    // one bookmark would raise the events several times.
    player.BookmarkReached.Remove(this, &TileController::OnBookmark);
    player.BookmarkReached.Add(this, &TileController::OnBookmark);
}

void TileController::PlayTileBreak() {
    TimelineDirector& director = BreakDirector();
    Hook(director);
    director.Player().PlayFromStart();
}

void TileController::PlayTileBreakDelay(float delay) {
    TimelineDirector& director = BreakDirector();
    Hook(director);
    _delayed.push_back(StartRoutine(PlayLater(&director, delay, false)));
}

void TileController::TryExplodeBomb() {
    // Only the bomb's timeline is hooked here; its bookmark redraws the tile and raises both
    // events.
    Hook(*BombExplosionDirector);
    BombExplosionDirector->Player().PlayFromStart();
    BreakDirector().Player().PlayFromStart();
}

void TileController::TryExplode(float delay) {
    Hook(*ExplosionDirector);
    _delayed.push_back(StartRoutine(PlayLater(ExplosionDirector, delay, true)));
}

Engine::Task<> TileController::PlayLater(Ref<TimelineDirector> director, float delay, bool withSound) {
    if (delay > 0) co_await Engine::Seconds(delay);
    // Tested after the wait, since the director may be gone by then.
    if (!director) co_return;
    director->Player().PlayFromStart();
    if (withSound) PlayOnce(AudioRockBreak);
}

// The data is broken at once while the picture follows after the delay. The break timeline is
// picked before DestroyBlock, from the tile as it stood.
void TileController::DestroyAndClaimTileAnimation(float delay) {
    PlayTileBreakDelay(delay);
    if (_tile->IsGivenType(Tile::TileType::Reward))
        _delayed.push_back(StartRoutine(PlayLater(MiniRewardDirector, delay, false)));
    _tile->DestroyBlock();
}

void TileController::ClaimMiniReward() {
    MiniRewardDirector->Player().PlayFromStart();
}

void TileController::PlayRewardIfBroken() {
    if (_tile->IsGivenType(Tile::TileType::Reward) && _tile->IsBroken()) ClaimMiniReward();
}

// Redraws from the tile's current data. OnTileDestroy is raised at the bookmark even if the tile
// has durability left, so listeners must check the tile themselves.
void TileController::OnBookmark(const TimelineBookmark* bookmark) {
    if (!bookmark || !_tile) return;
    if (bookmark->Name == BreakTileBookmark) {
        SetImage(*_tile);
        PlayRewardIfBroken();
        PlayOnce(_tile->HasRock() ? AudioRockBreak : AudioDirtBreak);
        OnTileDestroy.Raise();
    } else if (bookmark->Name == ExplodeBombBookmark) {
        SetImage(*_tile);
        PlayRewardIfBroken();
        OnTileDestroy.Raise();
        OnBombExploded.Raise();
    }
}

void TileController::OnDestroyed() {
    // Stops pending delays so that none resumes on a destroyed view.
    for (auto& task : _delayed) task.Stop();
}

// The board.

void LevelController::Init(std::shared_ptr<LevelData> level, const DiggingEventConfig& config, int tileSize) {
    _positionToTileController.clear();
    _positionToArtifactController.clear();
    _level = std::move(level);
    const LevelData& data = *_level;
    for (const auto& tile : data.Tiles) {
        const auto view = Engine::Instantiate(TileTemplate, TileParentTransform);
        view->Owner().SetActive(true);
        view->Owner().Name = "Tile" + std::to_string(tile->X) + "-" + std::to_string(tile->Y);
        view->Init(tile, config.TileCreative, config.RockCreatives);
        _positionToTileController[{tile->X, tile->Y}] = view;
    }
    // Must be set before the shadows and artifacts below, because the tile lookup returns null
    // until then. All tile views must exist by now too, as a missing one makes the lookup throw.
    _built = true;
    RecalculateShadows();

    const float cell = static_cast<float>(tileSize);
    for (const auto& artifact : data.ArtifactList) {
        // Without tiles there is no view to hang it under, and no entry in the lookup.
        if (artifact->ArtifactTiles.empty()) continue;
        const Tile& first = *artifact->ArtifactTiles.front();
        const auto view =
            Engine::Instantiate(ArtifactTemplate, &GetTileControllerOnPosition(first.X, first.Y)->GetTransform());
        view->Owner().SetActive(true);
        // Under the first tile's own dirt; the tiles after it in the grid cover the rest of it.
        view->GetTransform().SetAsFirstSibling();
        view->Init(*artifact, cell);
        _positionToArtifactController[{first.X, first.Y}] = view;
    }

    // The border and blur grow by the whole padding, the background by half, rounded down. For 6
    // by 5 cells of 100 and a padding of 40, the grid is 600 by 500, the border 640 by 540 and the
    // background 620 by 520.
    const float p = static_cast<float>(BorderPadding);
    const Vector2 grid(cell * data.Width, cell * data.Height);
    GridTransform->SetSize(grid);
    GridBorderTransform->SetSize(grid + Vector2(p));
    BackgroundTransform->SetSize(grid + Vector2(static_cast<float>(BorderPadding / 2)));
    MotionBlurTransform->SetSize(grid + Vector2(p));
    GridLayout->SetCellSize(Vector2(cell));
    GridLayout->SetColumns(data.Width);
    if (data.IsLastLevel && data.IsCompleted) EnableWellDoneText();
}

// A position without a tile counts as whole, so the board's edge casts a shadow as dirt does.
bool LevelController::IsTileWhole(Position position) const {
    const auto tile = _level ? _level->TileAt(position.first, position.second) : nullptr;
    return !tile || !tile->IsBroken();
}

// The tile above decides first: if it is broken there is no shadow, whatever the sides are. With
// above and right whole and left broken, the result is Right.
LevelController::TileShadowType LevelController::ShadowFor(bool aboveWhole, bool leftWhole, bool rightWhole) {
    if (!aboveWhole) return TileShadowType::Empty;
    if (leftWhole && rightWhole) return TileShadowType::Full;
    if (leftWhole) return TileShadowType::Left;
    if (rightWhole) return TileShadowType::Right;
    return TileShadowType::Top;
}

// Only broken tiles are updated. Breaking one tile can change the shadows of its neighbours, so
// this goes over the whole board.
void LevelController::RecalculateShadows() {
    if (!_level) return;
    for (const auto& tile : _level->Tiles) {
        if (!tile->IsBroken()) continue;
        const int row = tile->X, column = tile->Y;
        const auto type =
            ShadowFor(IsTileWhole({row - 1, column}), IsTileWhole({row, column - 1}), IsTileWhole({row, column + 1}));
        if (const auto view = GetTileControllerOnPosition(row, column)) view->UpdateShadow(type);
    }
}

void LevelController::CloseTiles() {
    // Dimmed as the road's closed items are, so that the board reads as shut.
    constexpr Engine::Color Dimmed{0.62f, 0.62f, 0.62f, 1};
    for (const auto& [position, view] : _positionToTileController) {
        if (!view) continue;
        // SetImage switches the enabled flag, not this one, so a late redraw does not make the
        // tile tappable again.
        if (view->ButtonUi) view->ButtonUi->SetInteractable(false);
        if (view->Image) view->Image->SetColor(Dimmed);
        if (view->RockImage) view->RockImage->SetColor(Dimmed);
    }
}

// Coordinates are rounded to the nearest whole row and column, so 1.98 finds 2. Before the board
// is built the answer is null; afterwards an unknown position throws.
Ref<TileController> LevelController::GetTileControllerOnPosition(float x, float y) const {
    if (!_built) return nullptr;
    const auto found = _positionToTileController.find({Engine::Math::RoundToInt(x), Engine::Math::RoundToInt(y)});
    if (found == _positionToTileController.end())
        throw Engine::OutOfRangeError("No tile view at row {}, column {}.", x, y);
    return found->second;
}

// Artifacts are keyed by their first tile only; asking with another of their tiles throws.
Ref<ArtifactController> LevelController::GetArtifactControllerOnPosition(float x, float y) const {
    const auto found = _positionToArtifactController.find({Engine::Math::RoundToInt(x), Engine::Math::RoundToInt(y)});
    if (found == _positionToArtifactController.end())
        throw Engine::OutOfRangeError("No artifact view at row {}, column {}.", x, y);
    return found->second;
}

// Breaks every remaining tile in a wave, with one random pattern for the whole board, then raises
// OnAllTilesDestroyed once.
void LevelController::DestroyAllTile(float delay) {
    if (!_level) return;
    const int pattern = Engine::Random::Range(0, 3);
    const LevelData& data = *_level;
    // Sets a floor: the event comes at least 2 seconds after the call. If the last tile waits 1.2
    // seconds it comes at 2.0; if it waits 2.3, at 2.8.
    float longest = 1.5f;
    bool any = false;
    for (const auto& tile : data.Tiles) {
        if (tile->IsBroken()) continue;
        // The delay functions take column before row, hence Y before X.
        const float wait = GetDelay(tile->Y, tile->X, data.Width, data.Height, pattern) + delay;
        GetTileControllerOnPosition(tile->X, tile->Y)->DestroyAndClaimTileAnimation(wait);
        longest = std::max(longest, wait);
        any = true;
    }
    // The tiles' data is already broken here, though their timelines are still waiting.
    RecalculateShadows();
    // A repeated call replaces a pending wait, so the event is not raised twice.
    _clearing.Stop();
    _clearing = StartRoutine(RaiseAllDestroyed(any ? longest + 0.5f : 2.0f));
}

// Runs on time alone and does not wait for the timelines to finish.
Engine::Task<> LevelController::RaiseAllDestroyed(float seconds) {
    co_await Engine::Seconds(seconds);
    OnAllTilesDestroyed.Raise();
}

void LevelController::EnableWellDoneText() {
    TxtWellDone->Owner().SetActive(true);
}

void LevelController::PlayMotionBlurTimeline() {
    if (MotionBlurTimelineDirector) MotionBlurTimelineDirector->Player().PlayFromStart();
}

float LevelController::GetDelay(int x, int y, int w, int h, int pattern) {
    switch (pattern) {
    case 0: return DiagonalDelay(x, y, w, h);
    case 1: return TopLeftCornerDelay(x, y);
    default: return MiddleCenterDelay(x, y, w, h);
    }
}

// The wave starts on the diagonal from the top-left to the bottom-right tile and spreads to both
// sides, at 0.25 seconds for each cell of distance.
float LevelController::DiagonalDelay(int x, int y, int w, int h) {
    const float dx = static_cast<float>(w - 1), dy = static_cast<float>(h - 1);
    const float length = dx * dx + dy * dy;
    // A board of one tile has no diagonal: every tile lies on it.
    if (length <= 0) return 0;
    // Projects the tile onto the diagonal. On a 5 by 5 board, tile (4, 0) gives k = 16 / 32 = 0.5,
    // so the nearest point is (2, 2), the distance about 2.83 and the delay about 0.71 seconds.
    const float k = (x * dx + y * dy) / length;
    return 0.25f * std::hypot(x - k * dx, y - k * dy);
}

float LevelController::TopLeftCornerDelay(int x, int y) {
    return std::hypot(static_cast<float>(x), static_cast<float>(y)) / 6;
}

// Spreads from the middle at the same speed. With an even width the centre falls between two
// columns: for 6 it is 2.5, so columns 2 and 3 start together.
float LevelController::MiddleCenterDelay(int x, int y, int w, int h) {
    return std::hypot(x - (w - 1) / 2.0f, y - (h - 1) / 2.0f) / 6;
}

} // namespace Korvalen::Brisklane
