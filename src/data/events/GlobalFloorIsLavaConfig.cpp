/*
 * Describes the two floor-is-lava asset types to the engine, field by field. The global tuning
 * refers to the theme assets through its last field, so the two descriptions together cover the
 * event's fixed data. The header only forward-declares Sprite and Material, and their full
 * definitions come in here.
 */
#include "data/events/GlobalFloorIsLavaConfig.h"

#include "engine/assets/Describe.h"
#include "engine/canvas/sprites/Sprite.h"
#include "engine/render/Material.h"

namespace Korvalen::Brisklane {

// Lists every member of the struct in the order of its declaration. A member added, renamed or
// removed in the header needs the same change here.
DESCRIBE(FloorIsLavaThemeConfig, Engine::Asset) {
    FIELD(Theme);
    FIELD(TokenSprite);
    FIELD(LavaPassNameLocKey);
    FIELD(LuckyCardsBackground);
    FIELD(LuckyCardsTitleColor);
    FIELD(LuckyCardsTitleOutlineColor);
    FIELD(LuckyCardsCardBack);
    FIELD(LuckyCardsBackIcon);
    FIELD(HeaderBackgroundSprite);
    FIELD(HeaderTextStyle);
    FIELD(ProgressionHeaderBackgroundColor);
    FIELD(ProgressionHeaderDecorationSprite);
    FIELD(ProgressionHeaderDecorationPosition);
    FIELD(ProgressionHeaderDecorationHeight);
    FIELD(ProgressionHeaderSmallDecorationOneSprite);
    FIELD(ProgressionHeaderSmallDecorationTwoSprite);
    FIELD(ProgressionGradientSprite);
    FIELD(ProgressionBackgroundTopColor);
    FIELD(ProgressionBackgroundBottomColor);
    FIELD(ProgressionBackgroundSprite);
    FIELD(ScreenBackgroundMaterial);
    FIELD(ShowHeaderBackgroundImage);
    FIELD(LavaPassBackgroundSprite);
    FIELD(LavaPassNewCharacterTextLocKey);
    FIELD(RunnerDifficulty1InactiveSprite);
    FIELD(RunnerDifficulty1ActiveSprite);
    FIELD(RunnerDifficulty2InactiveSprite);
    FIELD(RunnerDifficulty2ActiveSprite);
    FIELD(RunnerDifficulty3InactiveSprite);
    FIELD(RunnerDifficulty3ActiveSprite);
    FIELD(RunnerDifficultyGlowSprite);
    FIELD(LavaPassUnlockedDialogTitleLocKey);
    FIELD(EventFinishedDialogTitleLocKey);
    FIELD(BuyOfferLavaPassDialogTitleLocKey);
}

// Covers all seven members of the tuning, under the same rule as the theme's list.
DESCRIBE(GlobalFloorIsLavaConfig, Engine::Asset) {
    FIELD(HardCurrencyLavaPassPrice);
    FIELD(FreeCharacterAttemptNoAdsPrice);
    FIELD(CharacterStartPositionOffset);
    FIELD(ProgressFillDuration);
    FIELD(ProgressScrollDuration);
    FIELD(MilestonesUnlockedWithPass);
    // Holds pointers to assets of the type described above, not the themes' values themselves.
    FIELD(ThemeConfigs);
}

} // namespace Korvalen::Brisklane
