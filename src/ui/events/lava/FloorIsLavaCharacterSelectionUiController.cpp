/*
 * Turns plain values handed in by a caller into what the screen shows: each setter writes its text
 * or switches scene objects on and off at once. The click actions of the two arrow buttons are
 * registered on creation. Nothing here ticks by itself, so both countdowns move on only when their
 * methods are called again. The header's end time is the one value kept between calls; it has to
 * be set before the header timer is updated. Anything hidden stays hidden until a later setter
 * shows it again.
 */
#include "ui/events/lava/FloorIsLavaCharacterSelectionUiController.h"

#include "data/events/GlobalFloorIsLavaConfig.h"
#include "engine/assets/Describe.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/time/Countdown.h"
#include "engine/scene/SceneObject.h"
#include "flow/tutorial/GoControllers.h"
#include "flow/tutorial/HandData.h"
#include "flow/tutorial/TutorialHandHelper.h"
#include "services/TimerTextHelper.h"
#include "ui/events/lava/FloorIsLavaPassUiController.h"
#include "ui/home/characters/CharacterSelectionUiController.h"
#include "ui/toolkit/buttons/GameActionButtonPlus.h"
#include "ui/toolkit/images/AtlasImage.h"
#include "ui/toolkit/text/Localizer.h"
#include "ui/toolkit/text/RichText.h"
#include "ui/toolkit/text/StringFormatHelper.h"
#include "ui/toolkit/text/StyleableText.h"

namespace Korvalen::Brisklane {

namespace {

// Switches the scene object that carries the component, so everything beneath it goes too. A null
// reference is passed over.
template <class T>
void Show(const Ref<T>& part, bool visible) {
    if (part) part->Owner().SetActive(visible);
}

} // namespace

// The required references are used below without a null check of their own, apart from those that
// go through `Show`.
DESCRIBE(FloorIsLavaCharacterSelectionUiController, StateControllerUiBehaviour) {
    REQUIRED(HeaderImage);
    REQUIRED(HeaderText);
    REQUIRED(HeaderTimerPanel);
    REQUIRED(HeaderTimerClock);
    REQUIRED(HeaderTimerText);
    REQUIRED(HeaderEventExpiredText);
    REQUIRED(CharacterNameLocalizer);
    REQUIRED(AttemptsLocalizer);
    REQUIRED(AdditionalSecondaryCharacterLocalizer);
    REQUIRED(LavaPassTitleLocalizer);
    REQUIRED(AttemptsLocalizationKey);
    REQUIRED(FreeRunPriceText);
    REQUIRED(CooldownPanel);
    REQUIRED(CooldownTimerText);
    REQUIRED(LeftButton);
    REQUIRED(RightButton);
    REQUIRED(GoButton);
    REQUIRED(WatchVideoButton);
    REQUIRED(GetFreeRunButton);
    REQUIRED(OpenLavaPassButton);
    REQUIRED(ActivateLavaPassButton);
    REQUIRED(GoButtonImageController);
    REQUIRED(StartButtonTokenImage);
    // Not required, unlike the references above, which is why `TrySetUiInteractable` tests it
    // first.
    FIELD(SwipeController);
    FIELD(TutorialHandOffset);
    FIELD(TutorialHandRotation);
}

void FloorIsLavaCharacterSelectionUiController::OnCreated() {
    StateControllerUiBehaviour::OnCreated();
    LeftButton->RegisterClick(GameAction::Left);
    RightButton->RegisterClick(GameAction::Right);
}

void FloorIsLavaCharacterSelectionUiController::SetHeaderText(const TextStyleConfig& style) {
    HeaderText->SetStyle(style);
}

void FloorIsLavaCharacterSelectionUiController::UpdateHeaderTimer() {
    const TimeSpan remaining = Engine::Countdown::Until(_headerTimerEndTime);
    // In the last second, and after the end, the text is left as it was: with 0.6 seconds
    // remaining nothing is written, and the previous reading stays up until `ShowEventOver` hides
    // the panel.
    if (remaining < TimeSpan::FromSeconds(1)) return;
    HeaderTimerText->SetContent(TimerTextHelper::GetFormattedTimerText(remaining));
}

// No flag records that the event has ended. A later `SetGoButtonActive(true)`, or
// `TrySetCooldownTimer` with a non-zero time, would bring its part back, so the caller must stop
// sending those. The arrow buttons are not touched.
void FloorIsLavaCharacterSelectionUiController::ShowEventOver() {
    HeaderTimerPanel->SetActive(false);
    HeaderTimerClock->SetActive(false);
    HeaderEventExpiredText->SetActive(true);
    Show(GoButton, false);
    Show(WatchVideoButton, false);
    Show(GetFreeRunButton, false);
    Show(OpenLavaPassButton, false);
    Show(ActivateLavaPassButton, false);
    Show(AttemptsLocalizer, false);
    CooldownPanel->SetActive(false);
    HideTutorialHand();
}

void FloorIsLavaCharacterSelectionUiController::LocalizeGoButton() {
    GoButtonImageController->SetInternationalOrChineseImage();
}

void FloorIsLavaCharacterSelectionUiController::SetCharacterName(const std::string& characterId) {
    // The id becomes the tail of the localization key, so "skater_nell" looks up
    // "customization.skater_nell".
    CharacterNameLocalizer->Localize("customization." + characterId);
}

void FloorIsLavaCharacterSelectionUiController::SetButtonsActive(bool left, bool right) {
    Show(LeftButton, left);
    Show(RightButton, right);
}

void FloorIsLavaCharacterSelectionUiController::SetGoButtonActive(bool active) {
    Show(GoButton, active);
}

void FloorIsLavaCharacterSelectionUiController::SetWatchVideoButtonActive(bool active) {
    Show(WatchVideoButton, active);
}

void FloorIsLavaCharacterSelectionUiController::SetGetFreeRunButtonActive(bool active) {
    Show(GetFreeRunButton, active);
}

bool FloorIsLavaCharacterSelectionUiController::IsWatchVideoButtonActive() const {
    // Reads the button object's own switch, the one `SetWatchVideoButtonActive` sets, not whether
    // its parents are showing.
    return WatchVideoButton->Owner().IsActiveSelf();
}

void FloorIsLavaCharacterSelectionUiController::SetFreeRunPrice(int price) {
    FreeRunPriceText->SetContent(StringFormatHelper::FormatCurrencyAmountLong(price) + " [0]");
}

void FloorIsLavaCharacterSelectionUiController::SetLavaPassUi(bool show,
                                                              const std::shared_ptr<Enterprise::PurchasePack>& pack,
                                                              bool canBuyForHardCurrency, int hardCurrencyPrice) {
    Show(OpenLavaPassButton, show);
    Show(ActivateLavaPassButton, show);
    // Runs even when `show` is false, so the hidden button already holds the current pack and
    // price.
    ActivateLavaPassButton->UpdateActivateButton(pack, canBuyForHardCurrency, hardCurrencyPrice);
}

void FloorIsLavaCharacterSelectionUiController::SetAttempts(int attempts, int maxAttempts, bool showAttempts) {
    Show(AttemptsLocalizer, showAttempts);
    AttemptsLocalizer->Localize(AttemptsLocalizationKey, attempts, maxAttempts);
}

void FloorIsLavaCharacterSelectionUiController::TrySetCooldownTimer(DateTime endTime) {
    if (endTime == DateTime()) {
        CooldownPanel->SetActive(false);
        return;
    }
    CooldownPanel->SetActive(true);
    // One second more than is left, so that the count reaches 00:00 only as the run comes back.
    const TimeSpan remaining = Engine::Countdown::Until(endTime) + TimeSpan::FromSeconds(1);
    // The extra second is already in the sum, so this returns only once the end has passed: 0.4
    // seconds left counts as 1.4 and is still written. The panel stays visible with its last text
    // until a call with the zero date-time.
    if (remaining < TimeSpan::FromSeconds(1)) return;
    CooldownTimerText->SetContent(TimerTextHelper::GetReducedFormattedTimerText(remaining));
}

void FloorIsLavaCharacterSelectionUiController::TrySetUiInteractable(bool interactable) {
    if (!SwipeController) return;
    SwipeController->IsSwipeInteractable = interactable;
    SwipeController->AreButtonsInteractable = interactable;
}

void FloorIsLavaCharacterSelectionUiController::TryShowTutorialHand() {
    // Checks the whole parent chain, so the hand never points at a button whose own switch is on
    // but whose panel is hidden.
    if (!GoButton->Owner().IsActiveInHierarchy()) return;
    TutorialHandHelper::SetData(&GoButton->GetTransform(), TutorialHandMode::Point, TutorialHandOffset,
                                TutorialHandRotation, false);
    TutorialHandHelper::ShowHand();
}

void FloorIsLavaCharacterSelectionUiController::HideTutorialHand() {
    TutorialHandHelper::HideHand();
}

// Picks the line by exact id: "relic_nell" fails the first two tests and gives
// "lava.escape-run.relic_nell". An id outside the four gives a null key, which hides the line and
// must not reach `Localize`.
void FloorIsLavaCharacterSelectionUiController::SetupFreeCharacterAdditionalLocalizer(const std::string& id) {
    const char* key = id == ExplorerBodoId ? ExplorerBodoAdditionalLocalizationKey
                      : id == SkaterNellId ? SkaterNellAdditionalLocalizationKey
                      : id == RelicNellId  ? RelicNellAdditionalLocalizationKey
                      : id == MagmaFerroId ? MagmaFerroAdditionalLocalizationKey
                                           : nullptr;
    // A runner without a line of its own must not keep the one of the runner shown before it.
    Show(AdditionalSecondaryCharacterLocalizer, key != nullptr);
    if (key) AdditionalSecondaryCharacterLocalizer->Localize(key);
}

// A null theme changes nothing, and a missing sprite leaves the current image in place. The header
// image's visibility and the pass title are applied from each theme given.
void FloorIsLavaCharacterSelectionUiController::ApplyTheme(const FloorIsLavaThemeConfig* theme) {
    if (!theme) return;
    HeaderImage->Owner().SetActive(theme->ShowHeaderBackgroundImage);
    if (theme->HeaderBackgroundSprite) HeaderImage->SetSprite(theme->HeaderBackgroundSprite);
    LavaPassTitleLocalizer->Localize(theme->LavaPassNameLocKey);
    if (theme->TokenSprite) StartButtonTokenImage->SetSpriteAndMaterialWithSprite(theme->TokenSprite);
}

} // namespace Korvalen::Brisklane
