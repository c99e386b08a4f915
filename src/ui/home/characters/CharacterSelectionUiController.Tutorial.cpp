/*
 * Shows the tutorial hints of the character screen, one stage at a time. ShowTutorialStage clears
 * the previous hint, stores the stage, locks the controls and starts a routine that dims the
 * screen and then brings the hand; the exit stage skips the dimming. The stored stage decides
 * later which layers catch touches and where the hand points.
 */
#include "ui/home/characters/CharacterSelectionUiController.h"

#include "engine/anim/Animator.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/core/time/Time.h"
#include "flow/tutorial/TutorialHandHelper.h"
#include "ui/toolkit/buttons/GameActionButton.h"

namespace Korvalen::Brisklane {

namespace {

using Stage = CharacterSelectionTutorialStage;

constexpr float DimSpeed = 3;
constexpr const char* StartPulsate = "StartPulsate";

void PointAt(const Ref<Engine::Transform>& target, Vector2 offset, float delay) {
    TutorialHandHelper::SetData(target, offset, 0, true, -1);
    TutorialHandHelper::ShowHandWithDelay(delay);
}

} // namespace

void CharacterSelectionUiController::UiInteractable(bool interactable) {
    // A layer catches touches just while the controls are locked and its own stage is on, so the
    // other stage's list lets them through.
    for (const auto& layer : DimUpgradeTutorialList)
        layer->BlocksRaycasts = !interactable && _stage == Stage::PowerupUpgrade;
    for (const auto& layer : DimSelectionTutorialList)
        layer->BlocksRaycasts = !interactable && _stage == Stage::ChangeSelection;
    PowerPanelArrowButton->SetInteractable(interactable);
    SwipeController->IsSwipeInteractable = interactable;
    SwipeController->AreButtonsInteractable = interactable;
}

void CharacterSelectionUiController::ShowTutorialStage(Stage stage) {
    // Runs before the new routine starts, because it stops all of this component's routines. The
    // stage is then stored before UiInteractable, which reads it.
    ForceEndTutorial();
    _stage = stage;
    UiInteractable(false);
    switch (stage) {
    case Stage::PowerupUpgrade: StartRoutine(DimAndShowHand(DimUpgradeTutorialList, 0)); break;
    case Stage::ChangeSelection: StartRoutine(DimAndShowHand(DimSelectionTutorialList, 1)); break;
    case Stage::Exit: ShowStageHand(); break;
    }
}

void CharacterSelectionUiController::ForceEndTutorial() {
    // A dimming left running would bring back its alpha and hand after the clean-up. The controls
    // stay as they were: unlocking them takes a separate UiInteractable(true).
    StopAllRoutines();
    // Works on DimTutorialList alone, so a layer used by a stage has to be in this list as well to
    // be hidden again.
    for (const auto& layer : DimTutorialList) layer->Owner().SetActive(false);
    SetDimAlpha(DimTutorialList, 0);
    TutorialHandHelper::HideHand();
    MagnetPulsateAnimator->SetBool(StartPulsate, false);
}

// The layers are switched on before the delay, so they can already catch touches while still
// transparent.
Engine::Task<> CharacterSelectionUiController::DimAndShowHand(DimLayers layers, float delay) {
    for (const auto& layer : layers) layer->Owner().SetActive(true);
    co_await Engine::Seconds(delay);
    for (float progress = 0; progress < 1;) {
        progress = std::min(1.0f, progress + DimSpeed * Engine::Time::Delta());
        // Progress takes a third of a second to reach 1, and half of it is the alpha, so the
        // layers end at 0.5.
        SetDimAlpha(layers, progress / 2);
        co_await Engine::NextFrame();
    }
    ShowStageHand();
}

void CharacterSelectionUiController::ShowStageHand() {
    switch (_stage) {
    case Stage::PowerupUpgrade:
        MagnetPulsateAnimator->SetBool(StartPulsate, true);
        return PointAt(UpgradeTutorialHandTarget, {-60, -160}, 4.5f);
    case Stage::ChangeSelection: {
        // The row of the arrows has no size of its own: the hand goes to whichever arrow shows, at the row's side.
        const Part& arrow = RightArrowWide && RightArrowWide->IsActiveInHierarchy() ? RightArrowWide : RightArrow;
        return PointAt(arrow ? &arrow->GetTransform() : SelectionTutorialHandTarget, {-100, -100}, 1);
    }
    case Stage::Exit: return PointAt(ExitButtonTransform, {-150, -105}, 2);
    }
}

void CharacterSelectionUiController::SetDimAlpha(const DimLayers& layers, float alpha) {
    for (const auto& layer : layers) layer->Alpha = alpha;
    // The arrow's image darkens in step with the layers: alpha 0.5 gives a grey of 0.5, alpha 0
    // gives white again. Its own opacity is kept.
    const float grey = 1 - alpha;
    PowerPanelArrowImage->SetColor({grey, grey, grey, PowerPanelArrowImage->Color().a});
}

} // namespace Korvalen::Brisklane
