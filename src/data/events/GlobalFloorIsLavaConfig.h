/*
 * Declares the event's fixed data as two plain asset types: one for the looks of a theme, one for
 * tuning shared by all themes. The tuning lists the theme assets, and each names its theme with
 * the same enum that a running FloorIsLavaConfig carries, which is what ties an event to its
 * looks. Neither type has logic of its own.
 */
#pragma once

#include "data/common/TextStyle.h"
#include "data/events/FloorIsLavaConfig.h"
#include "engine/assets/Assets.h"
#include "engine/core/math/Math.h"

#include <string>
#include <vector>

namespace Korvalen::Engine {
// Forward declarations are enough here, since both types are held only by pointer.
class Material;
class Sprite;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

/// The pictures, colours and texts of one theme of the floor-is-lava event.
struct FloorIsLavaThemeConfig : Engine::Asset {
    // Starts as Lava, so an asset that leaves it unset stands for the Lava theme rather than for
    // none.
    FloorIsLavaTheme Theme = FloorIsLavaTheme::Lava;
    // This and the other picture pointers start null, and the struct has no destructor that frees
    // them.
    Engine::Sprite* TokenSprite = nullptr;
    std::string LavaPassNameLocKey;
    Engine::Sprite* LuckyCardsBackground = nullptr;
    Color LuckyCardsTitleColor;
    Color LuckyCardsTitleOutlineColor;
    Engine::Sprite* LuckyCardsCardBack = nullptr;
    Engine::Sprite* LuckyCardsBackIcon = nullptr;
    Engine::Sprite* HeaderBackgroundSprite = nullptr;
    TextStyleData HeaderTextStyle;
    Color ProgressionHeaderBackgroundColor;
    Engine::Sprite* ProgressionHeaderDecorationSprite = nullptr;
    Vector2 ProgressionHeaderDecorationPosition;
    // Only a height is kept beside the position; there is no field for a width.
    float ProgressionHeaderDecorationHeight = 0;
    Engine::Sprite* ProgressionHeaderSmallDecorationOneSprite = nullptr;
    Engine::Sprite* ProgressionHeaderSmallDecorationTwoSprite = nullptr;
    Engine::Sprite* ProgressionGradientSprite = nullptr;
    Color ProgressionBackgroundTopColor;
    Color ProgressionBackgroundBottomColor;
    Engine::Sprite* ProgressionBackgroundSprite = nullptr;
    Engine::Material* ScreenBackgroundMaterial = nullptr;
    // Kept apart from HeaderBackgroundSprite, so a theme can hold that picture with this flag off.
    bool ShowHeaderBackgroundImage = false;
    Engine::Sprite* LavaPassBackgroundSprite = nullptr;
    std::string LavaPassNewCharacterTextLocKey;
    // Three difficulties have an inactive and an active picture each, and share one glow. A fourth
    // would need new members here and in the described list.
    Engine::Sprite* RunnerDifficulty1InactiveSprite = nullptr;
    Engine::Sprite* RunnerDifficulty1ActiveSprite = nullptr;
    Engine::Sprite* RunnerDifficulty2InactiveSprite = nullptr;
    Engine::Sprite* RunnerDifficulty2ActiveSprite = nullptr;
    Engine::Sprite* RunnerDifficulty3InactiveSprite = nullptr;
    Engine::Sprite* RunnerDifficulty3ActiveSprite = nullptr;
    Engine::Sprite* RunnerDifficultyGlowSprite = nullptr;
    std::string LavaPassUnlockedDialogTitleLocKey;
    std::string EventFinishedDialogTitleLocKey;
    std::string BuyOfferLavaPassDialogTitleLocKey;
};

/// The fixed tuning of the floor-is-lava event. Durations are seconds.
struct GlobalFloorIsLavaConfig : Engine::Asset {
    /// The pass's price where the store does not sell it.
    int HardCurrencyLavaPassPrice = 0;
    /// An extra run's price where no video is offered.
    int FreeCharacterAttemptNoAdsPrice = 0;
    Vector3 CharacterStartPositionOffset;
    float ProgressFillDuration = 0;
    float ProgressScrollDuration = 0;
    int MilestonesUnlockedWithPass = 0;
    // A plain list, not keyed by theme: nothing here keeps two entries from naming the same one.
    // Destroying the list does not delete the assets it points to.
    std::vector<FloorIsLavaThemeConfig*> ThemeConfigs;
};

} // namespace Korvalen::Brisklane
