/*
 * Leads a new player through cracking a vault, opening it at once and taking out the items. Run is
 * the whole script, a chain of coroutines that pause at WaitForNextStep until NextStepReady says
 * to go on. Meanwhile the buttons hang under the touch blocker and OnFixedStep keeps them on their
 * placeholders. Run does not put them back: they stay there until ReParentButtons is called.
 * HandleVaultOpeningEndLogic is separate, and brings the panels into view after the opening.
 */
#include "ui/shop/vault/VaultTutorialController.h"

#include "engine/anim/Animator.h"
#include "engine/core/time/Time.h"
#include "flow/tutorial/TutorialHandHelper.h"
#include "meta/shop/VaultManager.h"
#include "player/TutorialManager.h"
#include "services/device/ResolutionDetectionSystem.h"

namespace Korvalen::Brisklane {

namespace {

using Engine::Seconds, Engine::Task;

constexpr float StepPause = 0.6f;
/// The hand comes only to a player who hesitates this long.
constexpr float ShowHandDelay = 5;
// Progress per second, so the dimming takes half a second.
constexpr float DimmingSpeed = 2;
constexpr float DimmedAlpha = 0.5f;
// Also progress per second: a part grows in about 0.56 s.
constexpr float PopInSpeed = 1.8f;
constexpr Vector2 HandAtButton{123, -160};
constexpr float HandAngleAtButton = 345;
constexpr Vector2 HandAtLoot{-44.3f, -405.3f};

// As analytics number them.
constexpr int CrackStep = 2;
constexpr int OpenNowStep = 3;

} // namespace

DESCRIBE(VaultTutorialController, Engine::Component) {
    REQUIRED(ButtonContainer);
    REQUIRED(LootboxInfoButton);
    REQUIRED(VaultButtonRectTransformPlaceHolder);
    REQUIRED(InfoButtonRectTransformPlaceHolder);
    REQUIRED(CountdownLabel);
    REQUIRED(FreeVaultPanel);
    REQUIRED(PremiumVaultPanel);
    REQUIRED(HelperHandPosition);
    REQUIRED(TouchBlocker);
    REQUIRED(BackgroundDimmer);
    REQUIRED(CrackAnimator);
    REQUIRED(OpenNowAnimator);
    REQUIRED(ButtonsAnimator);
    REQUIRED(CrackButtonGameAction);
    REQUIRED(FreeOpenNowButtonGameAction);
    REQUIRED(ScaleCurveX);
    REQUIRED(ScaleCurveY);
}

void VaultTutorialController::Init(Dep<TutorialManager> tutorialManager, Dep<VaultManager> vaultManager) {
    _tutorialManager = tutorialManager;
    _vaultManager = vaultManager;
}

void VaultTutorialController::StartVaultTutorial() {
    StartRoutine(Run());
}

Task<> VaultTutorialController::Run() {
    // Removed at the end of Run, and in OnDestroyed too in case the tutorial is cut short.
    ResolutionDetectionSystem::ResolutionChanged().Add(this, &VaultTutorialController::OnUpdateResolution);
    TutorialInProgress = true;
    FreeVaultPanel->Owner().SetActive(false);
    BackgroundDimmer->Owner().SetActive(true);
    TouchBlocker->SetActive(true);
    // The animators stay off while PopIn sets the scale, and PromptForButton turns them on once
    // the button has grown.
    EnableAnimators(false);
    ButtonContainer->SetLocalScale(Math::Zero);
    CountdownLabel->SetLocalScale(Math::Zero);
    TutorialHandHelper::HideHand();
    UpdateTutorialHandPosition();
    co_await Seconds(StepPause);

    LiftButtons();
    // Read before both buttons are set to None. The one value is given back to both later, so they
    // are expected to share the same transition.
    const KvSelectable::TransitionType usualTransition = CrackButtonGameAction->Transition();
    SetButtonTransitions(KvSelectable::TransitionType::None);
    co_await Dim();
    // A vault that is counting down has been cracked already, so the script goes straight on to
    // opening it.
    if (!_vaultManager->IsCountingDown()) co_await TeachCracking();
    co_await TeachOpeningNow();

    SetButtonTransitions(usualTransition);
    BackgroundDimmer->Owner().SetActive(false);
    co_await TeachTakingItems();

    TouchBlocker->SetActive(false);
    TutorialInProgress = false;
    ResolutionDetectionSystem::ResolutionChanged().RemoveAll(this);
}

Task<> VaultTutorialController::TeachCracking() {
    co_await Seconds(StepPause);
    co_await PromptForButton(CrackAnimator, CrackStep);
    // Off again before TeachOpeningNow shrinks the same container to zero and lets it grow once
    // more.
    EnableAnimators(false);
}

Task<> VaultTutorialController::TeachOpeningNow() {
    ButtonContainer->SetLocalScale(Math::Zero);
    TutorialFreeOpenNowInProgress = true;
    co_await Seconds(StepPause);
    co_await PopIn(CountdownLabel);
    co_await Seconds(1);
    co_await PromptForButton(OpenNowAnimator, OpenNowStep);
    TutorialFreeOpenNowInProgress = false;
}

// Shared by both button steps: the button grows, then pulsates until the player goes on. The hand
// is hidden at the end even if its delay has not run out.
Task<> VaultTutorialController::PromptForButton(Ref<Engine::Animator> pulse, int step) {
    co_await PopIn(ButtonContainer);
    EnableAnimators(true);
    // An eager player has tapped while the button was still growing.
    if (!_isNextStepReady) TutorialHandHelper::ShowHandWithDelay(ShowHandDelay);
    pulse->SetBool("StartPulsate", true);
    // Once the tutorial counts as done, a repeated run reports no step.
    if (!_tutorialManager->IsVaultTutorialDone())
        _vaultManager->AddEventVaultTutorialStep(TutorialState::Show, step, PreviousState);

    co_await WaitForNextStep();
    pulse->SetBool("StartPulsate", false);
    TutorialHandHelper::HideHand();
}

// Waits for three steps, and the hand is offered only for the second. It gets new data first,
// because until then it points at the buttons.
Task<> VaultTutorialController::TeachTakingItems() {
    co_await WaitForNextStep();
    TutorialHandHelper::SetData(HelperHandPosition, TutorialHandMode::Click, HandAtLoot);
    TutorialHandHelper::ShowHandWithDelay(ShowHandDelay);
    co_await WaitForNextStep();
    TutorialHandHelper::HideHand();
    co_await WaitForNextStep();
}

Engine::Wait VaultTutorialController::WaitForNextStep() {
    // The condition uses this controller, which therefore has to outlive the wait.
    return Engine::Until([this] { return NextStepReady(); });
}

Task<> VaultTutorialController::Dim() {
    for (float progress = 0; progress < 1;) {
        // Clamping makes the last pass land on exactly 1, so the dimmer ends at 0.5 however long
        // the frames are. With frames of 0.1 s it takes five passes.
        progress = Math::Clamp01(progress + DimmingSpeed * Engine::Time::Delta());
        BackgroundDimmer->SetAlpha(progress * DimmedAlpha);
        co_await Engine::NextFrame();
    }
}

Task<> VaultTutorialController::PopIn(Ref<Engine::Transform> part) {
    for (float progress = 0; progress < 1;) {
        co_await Engine::NextFrame();
        progress = Math::Clamp01(progress + PopInSpeed * Engine::Time::Delta());
        // The curves' values at 1 are the scale that remains. With frames of 0.1 s, progress goes
        // 0.18, 0.36 and so on, and is cut to 1 on the sixth.
        const float width = ScaleCurveX.Evaluate(progress);
        part->SetLocalScale({width, ScaleCurveY.Evaluate(progress), width});
    }
}

void VaultTutorialController::HandleVaultOpeningEndLogic() {
    // The two routines run side by side and nobody waits for them, so the second panel starts to
    // grow half a second after the first.
    StartRoutine(RevealAfter(FreeVaultPanel, 1));
    StartRoutine(RevealAfter(PremiumVaultPanel, 1.5f));
}

Task<> VaultTutorialController::RevealAfter(Ref<Engine::Transform> part, float seconds) {
    // Shrunk before it is activated, or it would flash at full size for a frame.
    part->SetLocalScale(Math::Zero);
    co_await Seconds(seconds);
    part->Owner().SetActive(true);
    co_await PopIn(part);
}

void VaultTutorialController::LiftButtons() {
    // The parents have to be saved before the move. While _initialButtonsParent is set, it also
    // marks the buttons as lifted.
    _initialButtonsParent = ButtonContainer->Parent();
    _initialLootBoxInfoButtonParent = LootboxInfoButton->Parent();
    ButtonContainer->SetParent(&TouchBlocker->GetTransform(), Engine::Keep::Local);
    LootboxInfoButton->SetParent(&TouchBlocker->GetTransform(), Engine::Keep::Local);
    // Keeping local values under another parent can change the place on the screen, so both are
    // put back on their placeholders.
    UpdateReParentedComponentsRectTransforms();
}

void VaultTutorialController::ReParentButtons() {
    // Makes a second call harmless, as well as one before the buttons were lifted.
    if (!_initialButtonsParent) return;
    // Clearing the saved parent also stops OnFixedStep from moving the buttons.
    ButtonContainer->SetParent(std::exchange(_initialButtonsParent, nullptr), Engine::Keep::Local);
    LootboxInfoButton->SetParent(std::exchange(_initialLootBoxInfoButtonParent, nullptr), Engine::Keep::Local);
    UpdateReParentedComponentsRectTransforms();
}

void VaultTutorialController::UpdateReParentedComponentsRectTransforms() {
    ButtonContainer->SetPosition(VaultButtonRectTransformPlaceHolder->Position());
    LootboxInfoButton->SetPosition(InfoButtonRectTransformPlaceHolder->Position());
}

void VaultTutorialController::OnFixedStep() {
    // The placeholders stay in the old layout, so following them carries any shift of it over to
    // the lifted buttons.
    if (_initialButtonsParent) UpdateReParentedComponentsRectTransforms();
}

void VaultTutorialController::OnDestroyed() {
    ResolutionDetectionSystem::ResolutionChanged().RemoveAll(this);
}

void VaultTutorialController::UpdateTutorialHandPosition() {
    TutorialHandHelper::SetData(ButtonContainer, TutorialHandMode::Point, HandAtButton, HandAngleAtButton);
}

void VaultTutorialController::EnableAnimators(bool enable) {
    for (const auto& animator : {CrackAnimator, OpenNowAnimator, ButtonsAnimator}) animator->SetEnabled(enable);
}

void VaultTutorialController::SetButtonTransitions(KvSelectable::TransitionType transition) {
    CrackButtonGameAction->SetTransition(transition);
    FreeOpenNowButtonGameAction->SetTransition(transition);
}

} // namespace Korvalen::Brisklane
