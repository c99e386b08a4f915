/*
 * Scatters tournament figures over an area, dresses and animates a single figure, and fills the
 * reward slots of a stage's platform. Positions are worked out in the area's own space and handed
 * out as local points or as fractions from 0 to 1, which still fit when the area changes size. A
 * platform fills its slots first and then reads the visibility of their roots to decide whether
 * the common rewards root shows, so that order must be kept.
 */
#include "ui/events/arena/ObstacleArenaTournamentProgressionParts.h"

#include "data/common/TextureNames.h"
#include "engine/assets/Describe.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/Error.h"
#include "engine/core/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "media/timeline/TimelineDirector.h"
#include "ui/toolkit/images/AtlasImage.h"
#include "ui/toolkit/images/CanvasAtlas.h"
#include "ui/toolkit/text/Localizer.h"
#include "ui/toolkit/text/StringFormatHelper.h"

#include <algorithm>
#include <array>

namespace Korvalen::Brisklane {

namespace {

constexpr std::array PowerUps{"magnet", "plane", "helmet", "doubler"};

template <class T>
void ShowOwner(const Ref<T>& component, bool visible) {
    if (component) component->Owner().SetActive(visible);
}

void Show(const Ref<Engine::SceneObject>& object, bool visible) {
    if (object) object->SetActive(visible);
}

} // namespace

// Scattering

Vector2 ObstacleArenaFigureScatter::NormalizedToLocal(const Rect& area, Vector2 normalized) {
    // Fractions outside 0 to 1 land on the edge of the area. With x = -100 and width = 200, 0.25
    // gives -50, and 1.5 is clamped to 1 and gives 100.
    return {area.x + std::clamp(normalized.x, 0.0f, 1.0f) * area.width,
            area.y + std::clamp(normalized.y, 0.0f, 1.0f) * area.height};
}

Vector2 ObstacleArenaFigureScatter::LocalToNormalized(const Rect& area, Vector2 local) {
    const auto axis = [](float value, float min, float size) {
        // A side of length zero would divide by zero, so it maps to 0. With min = -100 and size =
        // 200, -50 gives 0.25.
        return size == 0 ? 0.0f : std::clamp((value - min) / size, 0.0f, 1.0f);
    };
    return {axis(local.x, area.x, area.width), axis(local.y, area.y, area.height)};
}

// Picks random points by rejection: a figure gets up to MaxAttemptsPerCharacter tries, and when
// none fits, the last try is kept. The result therefore has exactly count entries, but in a
// crowded area the distances may be undercut. A count of zero or less gives an empty list.
std::vector<Vector2> ObstacleArenaFigureScatter::NormalizedPositions(const Rect& area, int count) const {
    std::vector<Vector2> normalized;
    if (count <= 0) return normalized;
    const Vector2 centre = area.Center();
    // Holds local points, because the distances are in the area's units; fractions would distort
    // them on an area that is not square.
    std::vector<Vector2> taken;
    for (int figure = 0; figure < count; ++figure) {
        Vector2 candidate = centre;
        for (int attempt = 0; attempt < MaxAttemptsPerCharacter; ++attempt) {
            candidate = {Engine::Random::Range(area.x + Padding, area.x + area.width - Padding),
                         Engine::Random::Range(area.y + Padding, area.y + area.height - Padding)};
            if (Math::SquaredLength(candidate - centre) < PlayerExclusionRadius * PlayerExclusionRadius) continue;
            const bool crowded = std::ranges::any_of(taken, [&](Vector2 other) {
                return Math::SquaredLength(candidate - other) < MinCharacterDistance * MinCharacterDistance;
            });
            if (!crowded) break;
        }
        taken.push_back(candidate);
        normalized.push_back(LocalToNormalized(area, candidate));
    }
    return normalized;
}

// Figures

DESCRIBE(ObstacleArenaTournamentProgressionCharacter, Engine::Component) {
    REQUIRED(Image);
    FIELD(SpriteAtlas);
    FIELD(SpawnTimelineDirector);
    FIELD(JumpIntoHeliTimeline);
    FIELD(DropFromHeliTimeline);
    FIELD(EliminatedTimeline);
}

void ObstacleArenaTournamentProgressionCharacter::SetActive(bool isActive) {
    Owner().SetActive(isActive);
    IsActiveBot = isActive;
}

void ObstacleArenaTournamentProgressionCharacter::SetPlayerCharacterSprite(int characterAnimationIndex) {
    if (characterAnimationIndex < 0 || characterAnimationIndex >= std::ssize(PlayerSpriteNames))
        throw Engine::OutOfRangeError("characterAnimationIndex: {}", characterAnimationIndex);
    SetSprite(PlayerSpriteNames[characterAnimationIndex]);
}

void ObstacleArenaTournamentProgressionCharacter::SetBotCharacterSprite(int botSpriteIndex) {
    // The checked access throws std::out_of_range for 4 or more, and also for a negative index,
    // which turns into a huge unsigned one.
    SetSprite(BotSpriteNames.at(botSpriteIndex));
}

void ObstacleArenaTournamentProgressionCharacter::SetSprite(const std::string& spriteName) {
    if (SpriteAtlas) {
        const CanvasAtlas::Found found = SpriteAtlas->GetSpriteAndMaterial(spriteName);
        Image->SetSpriteAndMaterial(found.Sprite, found.Material);
    } else {
        Image->SetSpriteAndMaterialWithName(spriteName);
    }
}

void ObstacleArenaTournamentProgressionCharacter::PlaySpawnTimeline() {
    if (SpawnTimelineDirector) SpawnTimelineDirector->Player().PlayFromStart();
}

// Under a rectangle the point is converted into the parent's space and its depth dropped, so the
// figure lies in the parent's plane. Under another kind of parent, or none, the world position is
// set with z = 0.
void ObstacleArenaTournamentProgressionCharacter::SetPosition(Vector3 worldPosition) {
    Engine::Transform& transform = GetTransform();
    const Ref<Engine::Transform> parentTransform = transform.Parent();
    if (Engine::RectTransform* parent = parentTransform ? Engine::RectTransform::Of(*parentTransform) : nullptr) {
        const Vector3 local = parent->InverseTransformPoint(worldPosition);
        transform.SetLocalPosition({local.x, local.y, 0});
    } else {
        transform.SetPosition({worldPosition.x, worldPosition.y, 0});
    }
}

void ObstacleArenaTournamentProgressionCharacter::SetParent(Engine::RectTransform& parent) {
    GetTransform().SetParent(&parent, Engine::Keep::World);
}

void ObstacleArenaTournamentProgressionCharacter::PlayJumpIntoHeli(Callback onComplete) {
    Play(JumpIntoHeliTimeline, std::move(onComplete));
}

void ObstacleArenaTournamentProgressionCharacter::PlayDropFromHeli(Callback onComplete) {
    Play(DropFromHeliTimeline, std::move(onComplete));
}

void ObstacleArenaTournamentProgressionCharacter::PlayEliminated(Callback onComplete) {
    Play(EliminatedTimeline, std::move(onComplete));
}

// Restarts the timeline and reports its end through onComplete. Without a timeline the callback
// runs before this returns, so a caller must have its bookkeeping ready first, such as the count
// that FinishStep in the controller lowers.
void ObstacleArenaTournamentProgressionCharacter::Play(const Ref<Timeline::TimelineDirector>& timeline,
                                                       Callback onComplete) {
    if (!timeline) {
        if (onComplete) onComplete();
        return;
    }
    Timeline::ITimelineDirector& player = timeline->Player();
    // Drops the subscription of an earlier run, so a restart does not bring an outdated callback;
    // that callback is then not called at all.
    player.Completed.RemoveAll(this);
    if (onComplete) {
        player.Completed.Add(this, [this, &player, onComplete = std::move(onComplete)](Timeline::ITimelineDirector*) {
            player.Completed.RemoveAll(this);
            onComplete();
        });
    }
    player.PlayFromStart();
}

// Platforms

DESCRIBE(ObstacleArenaTournamentProgressionPlatform::RewardItemView) {
    FIELD(Root);
    FIELD(AtlasIconImage);
    FIELD(SpriteIconImage);
    FIELD(AmountObject);
    FIELD(AmountText);
    FIELD(TitleObject);
    FIELD(TitleText);
}

DESCRIBE(ObstacleArenaFigureScatter) {
    FIELD(Padding);
    FIELD(PlayerExclusionRadius);
    FIELD(MinCharacterDistance);
    FIELD(MaxAttemptsPerCharacter);
}

DESCRIBE(ObstacleArenaTournamentProgressionPlatform, Engine::Component) {
    FIELD(Stage);
    REQUIRED(CharactersArea);
    FIELD(RewardImage);
    FIELD(EndRewardImage);
    FIELD(RewardsRoot);
    FIELD(MinorRewardItems);
    FIELD(MainRewardItem);
    FIELD(Scatter);
}

// Refills the slots from scratch; a slot without data gets null and is hidden. With one minor
// reward, slot 0 is filled and slot 1 hidden, and entries beyond the second are ignored.
void ObstacleArenaTournamentProgressionPlatform::SetRewards(const std::vector<RewardDisplayData>* minorRewards,
                                                            const RewardDisplayData* mainReward) {
    SetStaticRewardImagesActive(false);
    for (int i = 0; i < MinorRewardItemsAmount; ++i) {
        const RewardDisplayData* data = minorRewards && i < std::ssize(*minorRewards) ? &(*minorRewards)[i] : nullptr;
        FillSlot(GetMinorRewardItem(i), data, false);
    }
    FillSlot(&MainRewardItem, mainReward, true);
    // Has to follow the FillSlot calls, because HasAnyReward reads the visibility they set.
    SetRewardsRootActive(HasAnyReward());
}

void ObstacleArenaTournamentProgressionPlatform::SetRewardActive(bool isActive) {
    SetStaticRewardImagesActive(false);
    SetRewardsRootActive(isActive && HasAnyReward());
}

void ObstacleArenaTournamentProgressionPlatform::SetStaticRewardImagesActive(bool active) {
    Show(RewardImage, active);
    Show(EndRewardImage, active);
}

void ObstacleArenaTournamentProgressionPlatform::SetRewardsRootActive(bool active) {
    Show(RewardsRoot, active);
}

bool ObstacleArenaTournamentProgressionPlatform::HasAnyReward() const {
    // Reads the slot's own flag, since RewardsRoot may be hidden at the moment and SetRewardActive
    // must still find the filled slots. The minor slots are named one by one, so a larger
    // MinorRewardItemsAmount needs a change here too.
    const auto shown = [](const RewardItemView* view) { return view && view->Root && view->Root->IsActiveSelf(); };
    return shown(GetMinorRewardItem(0)) || shown(GetMinorRewardItem(1)) || shown(&MainRewardItem);
}

const ObstacleArenaTournamentProgressionPlatform::RewardItemView*
ObstacleArenaTournamentProgressionPlatform::GetMinorRewardItem(int index) const {
    // The list may be shorter than MinorRewardItemsAmount; a missing entry gives null, which
    // FillSlot and HasAnyReward accept.
    return index >= 0 && index < std::ssize(MinorRewardItems) ? &MinorRewardItems[index] : nullptr;
}

Vector2 ObstacleArenaTournamentProgressionPlatform::GetPlayerCharacterPosition() const {
    return ObstacleArenaFigureScatter::PlayerPosition(CharactersArea->LocalRect());
}

Vector2 ObstacleArenaTournamentProgressionPlatform::GetNonPlayerCharacterPosition(Vector2 normalized) const {
    return ObstacleArenaFigureScatter::NormalizedToLocal(CharactersArea->LocalRect(), normalized);
}

std::vector<Vector2>
ObstacleArenaTournamentProgressionPlatform::GetNonPlayerCharacterNormalizedPositions(int count) const {
    return Scatter.NormalizedPositions(CharactersArea->LocalRect(), count);
}

// Fills one slot and settles its visibility. A ready sprite wins over a name, a given name wins
// over one derived from the reward, and with none of them both icons are hidden. The amount shows
// on minor slots, the title on the main one.
void ObstacleArenaTournamentProgressionPlatform::FillSlot(const RewardItemView* view, const RewardDisplayData* data,
                                                          bool isMain) {
    if (!view || !view->Root) return;
    const bool hasReward = data && data->Reward;
    view->Root->SetActive(hasReward);
    if (!hasReward) return;
    const Brisklane::Reward& reward = *data->Reward;
    const std::string name = !data->SpriteName.empty() ? data->SpriteName : GetRewardSpriteName(&reward).value_or("");
    ShowOwner(view->SpriteIconImage, data->Sprite != nullptr);
    ShowOwner(view->AtlasIconImage, !data->Sprite && !name.empty());
    if (data->Sprite && view->SpriteIconImage) {
        view->SpriteIconImage->SetSprite(data->Sprite);
        // The icon needs its new sprite before it is sized, because SizeMainIcon takes the
        // proportions from it.
        if (isMain) SizeMainIcon(*view->SpriteIconImage, reward);
    } else if (!name.empty() && view->AtlasIconImage) {
        view->AtlasIconImage->SetSpriteAndMaterialWithName(name);
        if (isMain) SizeMainIcon(*view->AtlasIconImage, reward);
    }
    Show(view->AmountObject, !isMain);
    if (view->AmountText)
        view->AmountText->SetContent(StringFormatHelper::FormatCurrencyAmountSemiShort(reward.Amount));
    const bool hasTitle = isMain && !data->TitleLocalizationKey.empty();
    if (view->TitleObject) {
        view->TitleObject->SetActive(hasTitle);
    } else {
        ShowOwner(view->TitleText, hasTitle);
    }
    if (hasTitle && view->TitleText) view->TitleText->Localize(data->TitleLocalizationKey);
}

// Scales the icon to the height for its reward type and keeps the proportions. A native size of
// 100 by 50 and a height of 140 give a width of 140 * 100 / 50 = 280. A native height of 0 is left
// alone, as it would divide by zero.
void ObstacleArenaTournamentProgressionPlatform::SizeMainIcon(Engine::Image& icon, const Brisklane::Reward& reward) {
    const float height = GetMainRewardIconHeight(&reward);
    if (height <= 0) return;
    icon.SetNativeSize();
    Engine::RectTransform& rect = icon.RectTransform();
    const Vector2 size = rect.SizeDelta();
    if (size.y > 0) rect.SetSizeDelta({height * size.x / size.y, height});
}

std::optional<std::string>
ObstacleArenaTournamentProgressionPlatform::GetRewardSpriteName(const Brisklane::Reward* reward) {
    if (!reward) return std::nullopt;
    switch (reward->Type) {
    case RewardType::Currency: return GetCurrencySpriteName(*reward);
    default: return TextureNames::GetSpriteNameForRewardType(reward->Type);
    }
}

// For power-ups the amount plays no part in the picture; for other currencies it is passed to the
// lookup. A missing name becomes an empty string, which makes FillSlot hide the atlas icon.
std::string ObstacleArenaTournamentProgressionPlatform::GetCurrencySpriteName(const Brisklane::Reward& reward) {
    using Kind = TextureNames::CurrencyImageType;
    if (IsPowerupCurrency(reward.CurrencyId))
        return TextureNames::GetSpriteNameForCurrencyType(reward.CurrencyId, Kind::Currency).value_or("");
    return TextureNames::GetSpriteNameForCurrencyRewardAndAmount(reward.CurrencyId, reward.Amount).value_or("");
}

bool ObstacleArenaTournamentProgressionPlatform::IsPowerupCurrency(std::string_view currencyId) {
    return std::ranges::find(PowerUps, currencyId) != PowerUps.end();
}

bool ObstacleArenaTournamentProgressionPlatform::IsVaultReward(const Brisklane::Reward* reward) {
    return reward && (reward->Type == RewardType::DiamondVault || reward->Type == RewardType::FreeVault);
}

// 0 stands for no fixed height, so a null reward and the types not listed leave the icon at the
// size it has.
float ObstacleArenaTournamentProgressionPlatform::GetMainRewardIconHeight(const Brisklane::Reward* reward) {
    if (!reward) return 0;
    switch (reward->Type) {
    case RewardType::DiamondVault:
    case RewardType::FreeVault:
    case RewardType::Transport: return 140;
    case RewardType::Character: return 200;
    default: return 0;
    }
}

} // namespace Korvalen::Brisklane
