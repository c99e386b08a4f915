/*
 * Guides the player over the run's result screen by locking buttons, dimming the rest and pointing
 * a hand at the one to press. OnAnimationsEnd starts at most one tutorial, the builder's before
 * the vault's, and may add hints once the game over state is settled. A tutorial lifts its button
 * above the dim plate, fades the plate in over several frames and only then shows the hand.
 */
#include "ui/run/gameover/GameOverUiController.h"

#include "engine/anim/Animator.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/core/Cast.h"
#include "engine/core/time/Time.h"
#include "flow/BrskGameStateManager.h"
#include "flow/tutorial/TutorialHandHelper.h"
#include "meta/collection/YardManager.h"
#include "player/TutorialManager.h"
#include "services/analytics/TutorialState.h"
#include "states/gameover/GameOverState.h"
#include "ui/toolkit/buttons/GameActionButton.h"
#include "ui/toolkit/buttons/GameActionButtonPlus.h"

namespace Korvalen::Brisklane {

namespace {

constexpr float DimSeconds = 0.5f;
constexpr float DimAlpha = 0.5f;
constexpr const char* Pulsate = "StartPulsate";

struct HandPose {
    Vector2 Offset;
    float Rotation;
    bool Flipped;
    float Delay;
};

constexpr HandPose BuildTutorialHand{{-157, 220}, 250, true, 3};
// Mirrors the build pose: x goes from -157 to 157, the rotation from 250 to 360 - 250 = 110, and
// the flip is dropped.
constexpr HandPose VaultTutorialHand{{157, 220}, 110, false, 3};
constexpr HandPose VaultHintHand{{155, 220}, 110, false, 1.5f};
constexpr HandPose LeaderboardsHintHand{{265, -125}, 0, false, 1};

void PointAt(const Engine::Component& button, const HandPose& pose) {
    TutorialHandHelper::SetData(&button.GetTransform(), pose.Offset, pose.Rotation, pose.Flipped, -1);
    TutorialHandHelper::ShowHandWithDelay(pose.Delay);
}

} // namespace

// VaultButton isn't among these; OnAnimationsEnd enables it. StartBuildTutorial re-enables
// BuildButton alone, so the others stay locked during that step.
void GameOverUiController::ToggleButtonsForTutorial(bool isTutorialDone) {
    CloseButton->SetEnabled(isTutorialDone);
    GoButtonPanel->SetInteractable(isTutorialDone);
    SetDoubleItButtonsEnabled(isTutorialDone);
    for (const auto& button : {BuildButton, SkipAnimationsButton, SkipAnimationsInnerButton, ScoreButton})
        button->SetEnabled(isTutorialDone);
}

void GameOverUiController::DisableButtonsIfVaultTutorialNotDone() {
    if (_tutorialManager->IsVaultTutorialDone()) return;
    DynamiteCurrencyPanel->SetActive(false);
    HideDoubleItButtons();
    FitCard();
    // Until the tutorial is done, the vault button shows only if the run picked up the tutorial's
    // vault.
    VaultButton->Owner().SetActive(_tutorialManager->IsTutorialVaultPickedUp());
}

void GameOverUiController::OnAnimationsEnd() {
    // The vault's tutorial waits while the builder's is undone, even with a vault picked up.
    if (!_tutorialManager->IsBuilderTutorialDone()) {
        StartRoutine(StartBuildTutorial());
    } else if (!_tutorialManager->IsVaultTutorialDone() && _tutorialManager->IsTutorialVaultPickedUp()) {
        StartRoutine(StartVaultTutorial());
    }
    VaultButton->SetEnabled(true);
    if (IsGameOverSettled()) {
        ShowHandOnLeaderboardsButton();
        ShowHandOnVaultButton();
    }
    AnimationsEnded.Raise();
}

// Turning the plate off also lowers both raised buttons. Either way the alpha returns to 0, so the
// next fade starts from clear.
void GameOverUiController::ToggleTutorialDimPlates(bool on) {
    if (!on) {
        SetBuildTutorialOverlay(false);
        SetVaultTutorialOverlay(false);
    }
    MainTutorialPlate->Owner().SetActive(on);
    SetAlphaOnDimPlates(0);
}

void GameOverUiController::SetAlphaOnDimPlates(float alpha) {
    MainTutorialPlate->SetColor(TutorialDimPlatesColor.WithAlpha(alpha));
}

void GameOverUiController::SetButtonTutorialOverlay(bool show, Engine::CanvasGroup& button) {
    // The button's own canvas with overridden sorting draws it above the plate. Afterwards the
    // canvas is only disabled, ready for reuse.
    const auto canvas = button.Owner().GetOrAddComponent<Engine::Canvas>();
    canvas->OverrideSorting = show;
    canvas->SortingOrder = show ? TutorialCanvasSortingOrder : 0;
    canvas->SetEnabled(show);
}

Engine::Task<> GameOverUiController::DimScreen() {
    ToggleTutorialDimPlates(true);
    for (float share = 0; share < 1;) {
        // The cap makes the fade end exactly at DimAlpha. With frames of 0.2 s the share goes 0.4,
        // 0.8, 1 and the alpha 0.2, 0.4, 0.5.
        share = std::min(share + Engine::Time::Delta() / DimSeconds, 1.0f);
        SetAlphaOnDimPlates(share * DimAlpha);
        co_await Engine::NextFrame();
    }
}

Engine::Task<> GameOverUiController::StartBuildTutorial() {
    // Raised before the fade, so that the button doesn't darken with the rest.
    SetBuildTutorialOverlay(true);
    BuildButton->SetEnabled(true);
    co_await DimScreen();
    PointAt(*BuildButton, BuildTutorialHand);
    BuildAnimator->SetBool(Pulsate, true);
    _yardManager->AddEventBuildTutorialStep(TutorialState::Show, 1, "GameOverState");
}

Engine::Task<> GameOverUiController::StartVaultTutorial() {
    SetVaultTutorialOverlay(true);
    co_await DimScreen();
    PointAt(*VaultButton, VaultTutorialHand);
    VaultAnimator->SetBool(Pulsate, true);
    ShowingHandOnVaultButton.Raise();
}

bool GameOverUiController::IsGameOverSettled() {
    const auto states = BrskGameStateManager::Instance();
    return Engine::CastTo<GameOverState>(states->CurrentState()) && !StateManagerBase::Flags().StateChanging;
}

void GameOverUiController::ShowHandOnVaultButton() {
    // Written before the check, so that a false value also stops a pulse left running.
    VaultAnimator->SetBool(Pulsate, CanShowVaultTutorial);
    if (!CanShowVaultTutorial) return;
    PointAt(*VaultButton, VaultHintHand);
    ShowingHandOnVaultButton.Raise();
}

void GameOverUiController::ShowHandOnLeaderboardsButton() {
    if (!_tutorialManager->CanShowLeaderboardTutorial()) return;
    if (!ScoreButton->Interactable()) {
        // The argument tells listeners which case holds: true for a button that can't be pressed
        // and gets no hand, false when the hand is shown.
        ShowingHandOnLeaderboardsButton.Raise(true);
    } else if (CanShowHandOnLeaderboardsButton) {
        PointAt(*ScoreButton, LeaderboardsHintHand);
        ShowingHandOnLeaderboardsButton.Raise(false);
    }
}

} // namespace Korvalen::Brisklane
