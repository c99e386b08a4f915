/*
 * Draws the event's entry button on the home screen and runs its countdown. Control enters through
 * SetFloorIsLavaOfferButtonVisuals, which finds the button among home's joined parts, shows or
 * hides it and, only when it is visible, applies the theme and then the locked look.
 * UpdateCountdown works apart from that and hides the button by itself once the time is up. The
 * button remembers its last theme, so repeated calls leave the token and the glow alone.
 */
#include "ui/events/lava/FloorIsLavaHomeButtonController.h"

#include "data/events/GlobalFloorIsLavaConfig.h"
#include "engine/assets/Describe.h"
#include "engine/assets/JoinedFields.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/Enum.h"
#include "engine/core/Error.h"
#include "engine/core/time/Countdown.h"
#include "engine/scene/SceneObject.h"
#include "foundation/localization/L10n.h"
#include "services/TimerTextHelper.h"
#include "ui/toolkit/images/AtlasImage.h"
#include "ui/toolkit/text/Localizer.h"

namespace Korvalen::Brisklane {

namespace {

// Home's template names the button as its own.
[[maybe_unused]] const bool ButtonJoined =
    Engine::JoinRequiredPart<FloorIsLavaHomeButtonController>(&HomeUiController::Joined, "FloorIsLavaOfferButton");

} // namespace

DESCRIBE(FloorIsLavaHomeButtonController, HomeEntryButtonWithPopup) {
    REQUIRED(IconImage);
    REQUIRED(BackgroundImage);
    REQUIRED(TimerPanelUnlocked);
    REQUIRED(TimerPanelLocked);
    REQUIRED(UnlocksAtText);
    REQUIRED(UnlocksAtIcon);
    REQUIRED(UnlocksAtTextLocalizer);
    REQUIRED(UnlocksAtTextLocKey);
    REQUIRED(TokenImage);
    REQUIRED(LavaVfx);
    REQUIRED(RelicVfx);
}

void FloorIsLavaHomeButtonController::OnCreated() {
    HomeEntryButtonWithPopup::OnCreated();
    SetGameAction(GameAction::OpenLavaProgression);
}

void FloorIsLavaHomeButtonController::SetLockedVisuals(int requiredRuns, bool enoughRunsCompleted, bool flip) {
    // Halves red, green and blue but keeps alpha at 1, so a locked button turns darker, not
    // transparent.
    const float brightness = enoughRunsCompleted ? 1.f : 0.5f;
    const Color shade(brightness, brightness, brightness, 1);
    IconImage->SetColor(shade);
    BackgroundImage->SetColor(shade);
    // True only while a localization manager exists but its language is still loading. The text
    // then stays as it was until a later call can write it.
    const bool textsPending =
        L10n::IsLocalizationManagerInitialised() && !L10n::LocalizationManagerInstance().IsLanguageLoaded();
    if (!textsPending) UnlocksAtTextLocalizer->Localize(UnlocksAtTextLocKey, requiredRuns);
    TimerPanelUnlocked->SetActive(enoughRunsCompleted);
    TimerPanelLocked->SetActive(!enoughRunsCompleted);
    // Each goes to the front in turn, so the one moved last leads.
    if (flip) {
        UnlocksAtText->GetTransform().SetAsFirstSibling();
        UnlocksAtIcon->GetTransform().SetAsFirstSibling();
    } else {
        UnlocksAtIcon->GetTransform().SetAsFirstSibling();
        UnlocksAtText->GetTransform().SetAsFirstSibling();
    }
}

void FloorIsLavaHomeButtonController::ApplyTheme(const FloorIsLavaThemeConfig* theme) {
    // A null theme keeps the present look. Themes are compared by their enum value, not by
    // address, so a second config with the same Theme is ignored and the first pointer stays
    // stored.
    if (!theme || (_currentThemeConfig && _currentThemeConfig->Theme == theme->Theme)) return;
    _currentThemeConfig = theme;
    if (theme->TokenSprite) TokenImage->SetSpriteAndMaterialWithSprite(theme->TokenSprite);
    // Both glows go off first, so that a change from Lava to Relic does not leave two of them on.
    LavaVfx->SetActive(false);
    RelicVfx->SetActive(false);
    switch (theme->Theme) {
    case FloorIsLavaTheme::Relic: RelicVfx->SetActive(true); break;
    case FloorIsLavaTheme::Lava: LavaVfx->SetActive(true); break;
    default: throw Engine::OutOfRangeError("theme {}", static_cast<int>(theme->Theme));
    }
}

void FloorIsLavaHomeButtonController::UpdateCountdown() {
    if (!TimerEndTime() || !L10n::IsLocalizationManagerInitialised() ||
        !L10n::LocalizationManagerInstance().IsLanguageLoaded())
        return;
    const TimeSpan remaining = Engine::Countdown::Until(*TimerEndTime());
    // Less than a second counts as over: 0.9 seconds left hides the button, while exactly 1 second
    // still shows the time.
    if (remaining < TimeSpan::FromSeconds(1)) return SetVisibility(false);
    if (TimerText) TimerText->SetContent(TimerTextHelper::GetReducedFormattedTimerText(remaining));
}

FloorIsLavaHomeButtonController& FloorIsLavaOfferButtonOf(const HomeUiController& home) {
    // The key must be the one under which the part is joined above, or the lookup will not find
    // it.
    return Need(home.Joined.Find<FloorIsLavaHomeButtonController>("FloorIsLavaOfferButton"));
}

void SetFloorIsLavaOfferButtonVisuals(HomeUiController& home, bool visible, const FloorIsLavaThemeConfig* theme,
                                      const HomeUiController::RunsLock& lock) {
    FloorIsLavaHomeButtonController& button = FloorIsLavaOfferButtonOf(home);
    button.SetVisibility(visible);
    // A hidden button keeps its old look; the next call that shows it brings the theme and the
    // lock up to date.
    if (!visible) return;
    button.ApplyTheme(theme);
    button.SetLockedVisuals(lock.RequiredRuns, lock.EnoughRunsCompleted, lock.Flip);
}

} // namespace Korvalen::Brisklane
