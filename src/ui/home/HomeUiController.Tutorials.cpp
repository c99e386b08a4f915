/*
 * Runs the hints that lead a new player around home: the character's lift, dimming and upgrade
 * animation, and the hand and pulsing buttons. Two clocks drive them: `UpdateHomeUi` steps the Go
 * countdown, while the upgrade hint steps itself before each canvas render for as long as it is
 * subscribed. Whether a tutorial is due is asked of the `TutorialManager` in `_setup`, so `Init`
 * has to come first. Pointing goes through one static helper, and `DismissTutorialHands` clears
 * the hand together with the pending Go countdown.
 */
#include "ui/home/HomeUiController.h"

#include "character/animation/MainCharacterAnimationController.h"
#include "character/model/Character3DReference.h"
#include "character/model/CharacterInstance.h"
#include "engine/anim/Animator.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/core/time/Time.h"
#include "engine/scene/Layers.h"
#include "flow/tutorial/TutorialHandHelper.h"
#include "meta/collection/YardManager.h"
#include "player/TutorialManager.h"
#include "runner/session/RunnerManager.h"
#include "services/analytics/TutorialState.h"
#include "states/home/HomeController.h"
#include "ui/home/HomeEntryButtons.h"
#include "ui/home/HomeSceneInput.h"
#include "ui/toolkit/buttons/GameActionButton.h"
#include "ui/toolkit/buttons/GameActionButtonPlus.h"

namespace Korvalen::Brisklane {

namespace {

using TutorialAction = MainCharacterAnimationController::TutorialAction;

constexpr float GoPulsateDelay = 2;
/// The layer that the tutorial's camera draws over the dimmed screen.
constexpr int CharacterTutorialLayer = 8;

// Filled by position in braces where it is used. `Rotation` and `Delay` are both floats, so a
// reordering of the fields could still compile and swap, say, the 256 and the 3 in `ShowHandOnGo`.
struct Pointing {
    Vector2 Offset;
    float Rotation;
    bool Flipped;
    float Delay;
};

void PointAt(const Engine::Component& target, const Pointing& how, std::function<void()> onShown = nullptr) {
    TutorialHandHelper::SetData(&target.GetTransform(), how.Offset, how.Rotation, how.Flipped, -1);
    TutorialHandHelper::ShowHandWithDelay(how.Delay, std::move(onShown));
}

void Pulsate(Engine::Animator& button, bool pulsate) {
    button.SetBool("StartPulsate", pulsate);
}

} // namespace

// The character

void HomeUiController::ToggleCharacterTutorial(bool enable) {
    ToggleCharacterTutorialPositionOffset(enable);
    Engine::Transform& swipeArea = HomeScreenSwipeController->GetTransform();
    if (enable) {
        ToggleCharacterTutorialAnimation(true);
        ShowHandOnCharacter();
        // Last among its siblings only for the tutorial; the other branch puts it back at the
        // index that `OnCreated` recorded.
        swipeArea.SetAsLastSibling();
    } else {
        swipeArea.SetSiblingIndex(_swipeAreaSiblingIndex);
    }

    HomeScreenSwipeController->VideoRewardButtonEnabled = !enable;
    HomeScreenSwipeController->IsSwipeInteractable = !enable;
    _setup.Character->CharacterData->Owner().SetLayerRecursively(enable ? CharacterTutorialLayer
                                                                        : Engine::Layers::Default);
    CharacterTutorialCamera->SetActive(enable);
    CharacterTutorialDim->SetActive(enable);
}

void HomeUiController::ToggleCharacterTutorialPositionOffset(bool enable) {
    // A saved rest position marks the character as lifted, so a repeated call changes nothing.
    // Without this test, a second enable from height 0 with an offset of 0.35 would save 0.35 as
    // the rest position and lift to 0.7.
    if (!_setup.Character || !_setup.Character->CharacterData || enable == _characterRestPosition.has_value()) return;
    Engine::Transform& character = _setup.Character->CharacterData->GetTransform();
    if (enable) {
        _characterRestPosition = character.LocalPosition();
        character.SetLocalPosition(*_characterRestPosition + Math::Up * CharacterTutorialVerticalOffset);
    } else {
        character.SetLocalPosition(*std::exchange(_characterRestPosition, std::nullopt));
    }
}

void HomeUiController::ToggleCharacterTutorialAnimation(bool show) {
    // A block refuses only the start. The end has to pass, since
    // `SetCharacterUpgradeAnimationBlocked` sends it while the block is already set.
    if (!_setup.Character || (show && _isCharacterUpgradeAnimationBlocked)) return;
    const auto hint =
        _setup.Tutorials->IsCharacterTutorialDone() ? TutorialAction::CharacterUpgrade : TutorialAction::CharacterStart;
    _setup.Character->MainCharacterAnimationController->SetAnimationTutorialAction(show ? hint
                                                                                        : TutorialAction::CharacterEnd);
}

// An unlocking yard suppresses both hints. With `newlyUnlocked` true and `canUpgrade` false, the
// mark is asked for but the animation is not. Until the character tutorial is done, the upgrade
// animation is not touched here at all.
void HomeUiController::CheckAndShowCharacterUpgradeAvailable(bool canShow, bool canUpgrade, bool notFullyUpgraded,
                                                             bool newlyUnlocked, bool instant) {
    const bool mayHint = canShow && !HomeController->IsNewYardUnlocking();
    const bool hasUpgrade = canUpgrade && notFullyUpgraded;
    UpdateCharacterExclamationMark(mayHint && (hasUpgrade || newlyUnlocked), instant);
    if (_setup.Tutorials->IsCharacterTutorialDone()) ToggleCharacterUpgradeAvailable(mayHint && hasUpgrade);
}

void HomeUiController::UpdateCharacterExclamationMark(bool show, bool instant) {
    HomeSceneColliderHelper->OnUpdate();
    if (instant && !show) CharacterExclamationMark->GetTransform().SetLocalScale(Math::Zero);
}

void HomeUiController::ToggleCharacterUpgradeAvailable(bool show) {
    _characterUpgradeAnimationTimer = IdleStartCharacterDuration;
    _canShowUpgradeCharacterAnimation = show && !_isCharacterUpgradeAnimationBlocked;
    // Removing first keeps a single subscription; a second one would take the frame time off the
    // timer twice. It is added even when `show` is false, because the callback is what sends the
    // end and then unsubscribes.
    Engine::Canvas::BeforeRender().Remove(this, &HomeUiController::AnimateCharacterUpgrade);
    Engine::Canvas::BeforeRender().Add(this, &HomeUiController::AnimateCharacterUpgrade);
}

void HomeUiController::AnimateCharacterUpgrade() {
    if (!_canShowUpgradeCharacterAnimation) {
        ToggleCharacterTutorialAnimation(false);
        // The hint is cut short, so it will not report its end.
        _isCharacterInUpgradeAnimation = false;
        Engine::Canvas::BeforeRender().Remove(this, &HomeUiController::AnimateCharacterUpgrade);
        return;
    }
    _characterUpgradeAnimationTimer -= Engine::Time::Delta();
    // The flag holds back a new hint until `HideCharacterOutlineCallback` clears it and sets the
    // next wait. With the defaults, the first hint comes after 3 seconds and the next one 15
    // seconds after that callback.
    if (_characterUpgradeAnimationTimer > 0 || _isCharacterInUpgradeAnimation) return;
    ToggleCharacterTutorialAnimation(true);
    _isCharacterInUpgradeAnimation = true;
}

void HomeUiController::HideCharacterOutlineCallback() {
    _isCharacterInUpgradeAnimation = false;
    _characterUpgradeAnimationTimer = IdleCharacterDuration;
}

void HomeUiController::SetCharacterUpgradeAnimationBlocked(bool blocked) {
    _isCharacterUpgradeAnimationBlocked = blocked;
    if (!blocked) return;
    _canShowUpgradeCharacterAnimation = false;
    // Called directly so that the hint ends and unsubscribes now, not at the next render. The flag
    // above must be false by then, or this would only count down. Lifting the block starts nothing
    // by itself.
    AnimateCharacterUpgrade();
}

// Go

void HomeUiController::StartCountdownForGoPulsating() {
    CancelCountdownForGoPulsating();
    if (_setup.Tutorials->CanShowGoTutorial()) _pulsatingCountdown = GoPulsateDelay;
}

void HomeUiController::CancelCountdownForGoPulsating() {
    _pulsatingCountdown.reset();
    Pulsate(*TutorialGoAnimator, false);
}

void HomeUiController::CountdownGoPulsating() {
    // While the button is inactive the countdown pauses; it does not start over.
    if (!_pulsatingCountdown || !TutorialGoButton->Owner().IsActiveInHierarchy()) return;
    *_pulsatingCountdown -= Engine::Time::Delta();
    if (*_pulsatingCountdown > 0) return;
    _pulsatingCountdown.reset();
    Pulsate(*TutorialGoAnimator, true);
    ShowHandOnGo();
}

// The hand

void HomeUiController::ShowHandOnGo() {
    if (!_setup.Tutorials->CanShowGoTutorial()) return;
    PointAt(*TutorialGoButton, {{-75, 200}, 256, true, 3},
            Guarded(this, [this] { _setup.Runs->TryAddGoTutorialEventStep(TutorialState::Show); }));
}

void HomeUiController::ShowHandOnCharacter() {
    const TutorialManager& tutorials = *_setup.Tutorials;
    if (tutorials.IsVaultTutorialDone() && !tutorials.IsCharacterTutorialDone() &&
        _setup.Yards->IsCurrentYardUnlockedAndDownloaded())
        PointAt(*HomeSceneColliderHelper->CharacterColliderButton, {{180, 70}, 68, false, 3});
}

void HomeUiController::ShowHandOnYardArrow(int numberOfAllRuns) {
    const YardManager& yards = *_setup.Yards;
    if (_setup.Tutorials->IsYardTutorialDone() || numberOfAllRuns <= 2 || !_setup.Tutorials->IsCharacterTutorialDone())
        return;
    // No hand towards the coming-soon yard: with index 4 selected and that yard at 5, 4 + 1 == 5
    // and the method ends here.
    if (yards.CurrentSelectedIndex + 1 == yards.ComingSoonYardIndex()) return;
    Pulsate(*ArrowNextAnimator, true);
    PointAt(*ArrowRightButton, {{-200, 115}, 270, true, 1});
    ShowingHandOnYardArrow.Raise();
}

void HomeUiController::ShowHandOnLeaderboardsButton(int numberOfAllRuns) {
    const TutorialManager& tutorials = *_setup.Tutorials;
    if (!tutorials.CanShowLeaderboardTutorial()) return;
    // Raised before the run count is looked at, so a disabled button reports true even when the
    // hand would not be due yet.
    if (!LeaderboardButton->Interactable()) return ShowingHandOnLeaderboardsButton.Raise(true);
    if (!tutorials.IsLeaderboardTutorialDue(numberOfAllRuns)) return;
    Pulsate(*LeaderBoardAnimator, true);
    PointAt(*LeaderboardButton, {{100, -160}, 12, true, 5.5f});
    ShowingHandOnLeaderboardsButton.Raise(false);
}

void HomeUiController::ShowHandOnVaultButton(bool yardLocked) {
    const bool isDue =
        _setup.Tutorials->IsTutorialVaultPickedUp() && !_setup.Tutorials->IsVaultTutorialDone() && !yardLocked;
    // Set on both outcomes, so a call for a locked yard also stops a pulse that is running.
    Pulsate(*VaultAnimator, isDue);
    if (isDue) PointAt(*ShopButton, {{145, 220}, 110, false, 3});
}

void HomeUiController::ShowHandOnStartWorldSelectionButton() {
    PointAt(*StartWorldSelectionButton, {{-100, -140}, 0, true, 1});
}

void HomeUiController::DismissTutorialHands() {
    DisablePulsatingButtons();
    TutorialHandHelper::HideHand();
    // Without this, a countdown still pending would bring the hand back after it was hidden.
    CancelCountdownForGoPulsating();
}

void HomeUiController::DisablePulsatingButtons() {
    for (const auto& button : {LeaderBoardAnimator, ArrowNextAnimator, TutorialGoAnimator}) Pulsate(*button, false);
}

} // namespace Korvalen::Brisklane
