/*
 * Runs the builder's screen from entry to exit. Init stores the visit's setup, loads the yard's
 * pictures, fills the rows and starts the animator; OnUpdate then ticks the camera, packages,
 * currency bar and tutorial. An upgrade goes through TriggerYardUpgrade, the animation's
 * OnUpgradeYardUI event, which refreshes the rows, and TriggerBackToEmpty, which returns to them
 * or leaves. The tutorial is a small step machine with a delay, moved on by UpdateTutorial and by
 * the end of an upgrade. OnYardStateExit puts the home screen back and drops the pictures, so Init
 * has to come before any refresh.
 */
#include "ui/home/builder/YardUpgradeUiController.h"

#include "engine/anim/Animator.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/core/time/Time.h"
#include "flow/states/BaseGameState.h"
#include "flow/tutorial/TutorialHandHelper.h"
#include "meta/collection/YardManager.h"
#include "meta/collection/yard/DeliveryPackageController.h"
#include "player/TutorialManager.h"
#include "services/ads/WatchVideoManager.h"
#include "services/analytics/TutorialState.h"
#include "states/home/HomeController.h"
#include "ui/home/BuilderCameraController.h"
#include "ui/home/HomeAnimationEvents.h"
#include "ui/home/HomeSceneInput.h"
#include "ui/home/HomeUiController.h"
#include "ui/home/LockedYardUiController.h"
#include "ui/home/ScorePanelController.h"
#include "ui/home/builder/BuilderWidgets.h"
#include "ui/toolkit/buttons/GameActionButton.h"
#include "ui/toolkit/text/Localizer.h"
#include "ui/toolkit/widgets/CurrencyBarController.h"
#include "ui/toolkit/widgets/MultiplierEffectController.h"

namespace Korvalen::Brisklane {

namespace {

/// The only track that the tutorial lets the player upgrade.
constexpr int TutorialTrack = 1;
// The plates go up to half opacity, at a rate that takes a third of a second.
constexpr float DimAlpha = 0.5f;
constexpr float DimSpeed = 3;

// Hiding without an alpha also makes the plates transparent, so the next dimming doesn't start
// with a flash of the old value.
void ShowPlates(const std::vector<Ref<Engine::Graphic>>& plates, bool visible, float alpha = 0) {
    for (const auto& plate : plates) {
        plate->Owner().SetActive(visible);
        plate->SetAlpha(alpha);
    }
}

} // namespace

DESCRIBE(YardUpgradeUiController, StateControllerUiBehaviour) {
    REQUIRED(CloseButton);
    REQUIRED(TitleText);
    REQUIRED(ElementUpgradeButton);
    REQUIRED(YardElementLevelUiController);
    REQUIRED(CurrencyBar);
    REQUIRED(ScorePanelController);
    REQUIRED(LeaderboardButtonGO);
    FIELD(ScorePanelMultiplierEffectController);
    REQUIRED(ScorePanelMultiplierEffectEvents);
    REQUIRED(Animator);
    REQUIRED(AnimationController);
    REQUIRED(HomeUiController);
    REQUIRED(HomeController);
    REQUIRED(HomeScreenSwipeController);
    REQUIRED(BuilderCamera);
    REQUIRED(DeliveryPackageController);
    REQUIRED(DoubledDeliveryPackageController);
    REQUIRED(TouchBlocker);
    REQUIRED(FirstCellButton);
    FIELD(DimPlates);
    FIELD(DimPlatesForExit);
    REQUIRED(TargetUpgradeButton);
    REQUIRED(TargetExitButton);
    FIELD(AudioEventOpen);
    FIELD(AudioEventClose);
    FIELD(AudioEventPurchase);
    METHOD(OnPlayYardSelectionSoundOpen);
    METHOD(OnPlayYardSelectionSoundClose);
}

void YardUpgradeUiController::OnCreated() {
    StateControllerUiBehaviour::OnCreated();
    CloseButton->RegisterClick(GameAction::Close);
    // The track index travels with the click, which is how one Upgrade action serves all the rows.
    for (int track = 0; track < std::ssize(ElementUpgradeButton); ++track)
        ElementUpgradeButton[track]->RegisterClick(GameAction::Upgrade, track);

    AnimationController->OnYardCutomizationHide.Add(this, &YardUpgradeUiController::OnYardCutomizationHide);
    AnimationController->OnUpgradeYardUI.Add(this, &YardUpgradeUiController::OnUpgradeYardUI);
    // Once the selection has opened, OnUpdate stops ticking the locked yard's panel.
    AnimationController->OnYardSelectionOpen.Add(this, [this] { _setup.AnimateYardSelection = false; });
    ScorePanelMultiplierEffectEvents->OnUpdateMultiplierText.Add(this, [this] { OnUpdateScoreMultiplierText.Raise(); });
}

void YardUpgradeUiController::Init(const Setup& setup) {
    // Has to come first: UpdateYardElements and the tutorial read _setup, not the argument.
    _setup = setup;
    BuilderCamera->SetBuilderScreen(true, false);
    const YardManager& yards = *setup.Yards;
    // The yard controller's own images are preferred; the yard's data is the fallback when it has
    // none. UpdateYardElements below dereferences the result.
    _yardElementImages = yards.CurrentYardController->ElementImages;
    if (!_yardElementImages) _yardElementImages = yards.CurrentYardData().YardElementImages.Load<YardElementImages>();
    // Clears the mark left by the previous visit, which OnYardCutomizationHide sets again when the
    // screen is hidden.
    CanCloseScene = false;

    HomeScreenSwipeController->Owner().SetActive(false);
    HomeUiController->Owner().SetActive(true);
    HomeUiController->EnableCamera(true);
    TitleText->Localize("build." + yards.CurrentYardId());
    CurrencyBar->SwitchCurrencyMode(CurrencyView::CurrencyWithButton);
    UpdateYardElements();

    Animator->SetBool("AnimateYardCustomization", setup.AnimateYardSelection);
    Animator->SetBool("IsYardCustomizationOpen", true);
    Animator->SetBool("IsYardUpgrading", false);
    Animator->SetBool("IsNewYard", false);

    // For a player still in the main tutorial the hint comes a second later, with touches blocked
    // meanwhile. Otherwise leftovers of the hint are cleared at once.
    if (setup.Tutorials->IsMainTutorialDone())
        ShowBuilderTutorial(false);
    else
        ScheduleTutorial(TutorialStep::UpgradeDue, 1);
}

void YardUpgradeUiController::OnUpdate() {
    BuilderCamera->OnUpdate();
    DeliveryPackageController->OnUpdate();
    DoubledDeliveryPackageController->OnUpdate();
    UpdateTutorial();
    CurrencyBar->UpdateCurrency(*_setup.Currencies);
    if (_setup.AnimateYardSelection) HomeUiController->LockedYardUi->OnUpdate();
}

void YardUpgradeUiController::OnYardStateExit(bool deactivateHomeScreen) {
    BuilderCamera->SetBuilderScreen(false, false);
    HomeScreenSwipeController->Owner().SetActive(true);
    if (deactivateHomeScreen) HomeUiController->Owner().SetActive(false);
    DisableTutorial();
    // The icons hold sprites taken from the images, so they are emptied before the images are let
    // go. From here until the next Init, UpdateYardElements has no pictures to work with.
    for (const auto& row : YardElementLevelUiController) row->ClearYardIcons();
    _yardElementImages = nullptr;
}

void YardUpgradeUiController::UpdateYardElements() {
    YardManager& yards = *_setup.Yards;
    const auto videoTrack = yards.GetVideoUpgradeableTrackForCurrentYard();
    const auto& elements = _yardElementImages->YardElements;
    const auto& tracks = yards.GetCurrentUpgradeConfig();

    for (int track = 0; track < std::ssize(YardElementLevelUiController); ++track) {
        const auto& row = YardElementLevelUiController[track];
        // A track needs both pictures and prices. With 5 rows, 4 elements and 5 tracks, the fifth
        // row is hidden and skipped, which keeps the indexing below in range.
        const bool exists = track < std::ssize(elements) && track < std::ssize(tracks);
        row->ShowContent(exists);
        if (!exists) continue;

        // Until the builder's tutorial is done, just track 1 can be tapped. Even an allowed track
        // needs a price for its next upgrade.
        const bool isAllowed = _setup.Tutorials->IsBuilderTutorialDone() || track == TutorialTrack;
        ElementUpgradeButton.at(track)->SetInteractable(isAllowed && yards.GetUpgradePrice(track).has_value());
        const bool isForVideo = videoTrack && videoTrack->TrackIndex == track;
        const auto buttonType =
            isForVideo ? YardElementLevelUpgradeButtonType::Video : YardElementLevelUpgradeButtonType::Currency;
        row->SetLevel(yards.GetCurrentYardElementLevel(track), elements[track], tracks[track], buttonType,
                      *_yardElementImages);
        // Goes out on each refresh that finds a video track among the visible rows, not once per
        // visit.
        if (isForVideo) yards.TrackUpgradeVideoButtonOffer("object-show", track);
    }
}

// An upgrade

bool YardUpgradeUiController::IsYardUpgrading() const {
    return Animator->GetBool("IsYardUpgrading");
}

// Sets two marks with different lifetimes. The animator's IsYardUpgrading is cleared when the rows
// refresh or the screen hides; BuildAnimationActive stays until TriggerBackToEmpty.
void YardUpgradeUiController::TriggerYardUpgrade() {
    BuildAnimationActive = true;
    AudioEventPurchase.Play();
    Animator->SetBool("IsYardUpgrading", true);
}

void YardUpgradeUiController::TriggerBackToEmpty() {
    if (_setup.Yards->CanProceedToNextYard()) {
        Animator->SetBool("IsNewYard", true);
        Animator->SetTrigger("ClearUi");
        // Called directly here, so CanCloseScene becomes true without waiting for the animation's
        // hide event.
        OnYardCutomizationHide();
    } else {
        Animator->SetTrigger("BackToEmpty");
    }
    // Follows an upgrade made under the hint: the exit hint is due half a second later.
    // BuildAnimationActive is read here, so it may be cleared only afterwards.
    if (_tutorialStep == TutorialStep::Upgrading && BuildAnimationActive) ScheduleTutorial(TutorialStep::ExitDue, 0.5f);
    BuildAnimationActive = false;
}

// The levels are read again at this moment of the animation, so the new picture and the next price
// appear together. The dimming has done its work once an upgrade shows.
void YardUpgradeUiController::OnUpgradeYardUI() {
    UpdateYardElements();
    HideDimPlates();
    Animator->SetBool("IsYardUpgrading", false);
    Animator->SetBool("CanUpgradeMore", true);
}

void YardUpgradeUiController::CloseYardCustomization() {
    Animator->SetBool("IsYardCustomizationOpen", false);
    BuilderCamera->SetBuilderScreen(false, false);
}

// Also lowers IsYardUpgrading, so a screen hidden in the middle of an upgrade doesn't report one
// still running.
void YardUpgradeUiController::OnYardCutomizationHide() {
    CloseYardCustomization();
    Animator->SetBool("IsYardUpgrading", false);
    CanCloseScene = true;
    HideDimPlates();
}

// The tutorial

void YardUpgradeUiController::ScheduleTutorial(TutorialStep step, float delay) {
    // Touches stay blocked through the whole delay; the method that shows the hint unblocks them,
    // or DisableTutorial does on exit.
    TouchBlocker->SetActive(true);
    _tutorialStep = step;
    _tutorialDelay = delay;
}

void YardUpgradeUiController::UpdateTutorial() {
    // The delay goes on falling below zero when nothing is due, which does no harm: None and
    // Upgrading match neither branch, and ScheduleTutorial sets a new delay.
    _tutorialDelay -= Engine::Time::Delta();
    if (_tutorialDelay > 0) return;
    if (_tutorialStep == TutorialStep::UpgradeDue) {
        // Upgrading stays set after the hint appears. It is how TriggerBackToEmpty knows that an
        // exit hint must follow.
        _tutorialStep = TutorialStep::Upgrading;
        ShowBuilderTutorial(true);
    } else if (_tutorialStep == TutorialStep::ExitDue) {
        _tutorialStep = TutorialStep::None;
        ShowBuilderExitTutorial();
    }
}

void YardUpgradeUiController::ShowBuilderTutorial(bool show) {
    TouchBlocker->SetActive(false);
    // Stops a dimming in progress, which would otherwise show the plates again on the next frame
    // after they are hidden below.
    _dimRoutine.Stop();
    if (show) {
        _dimRoutine = StartRoutine(DimAndPoint(DimPlates, {TargetUpgradeButton, {-170, -50}, -23, 1.1f}));
        return;
    }
    ShowPlates(DimPlates, false);
    TutorialHandHelper::HideHand();
    FirstCellButton->SetBool("StartPulsate", false);
}

void YardUpgradeUiController::ShowBuilderExitTutorial() {
    TouchBlocker->SetActive(false);
    _dimRoutine = StartRoutine(DimAndPoint(DimPlatesForExit, {TargetExitButton, {-155, -70}, 0, 0.6f}));
    // A visit without a previous state still gets the hint, but sends no event, as the event needs
    // that state's name.
    if (_setup.PreviousState)
        _setup.Yards->AddEventBuildTutorialStep(TutorialState::Show, 2, _setup.PreviousState->Name());
}

// Both arguments are taken by value because the coroutine outlives the call, and the Hint is a
// temporary there.
Engine::Task<> YardUpgradeUiController::DimAndPoint(Plates plates, Hint hint) {
    for (float progress = 0; progress < 1;) {
        // With frames of 0.1 seconds, progress goes 0.3, 0.6, 0.9 and then 1 instead of 1.2,
        // giving alphas of 0.15, 0.3, 0.45 and 0.5. The hand is set up after the last of these.
        progress = std::min(progress + DimSpeed * Engine::Time::Delta(), 1.0f);
        ShowPlates(plates, true, progress * DimAlpha);
        co_await Engine::NextFrame();
    }
    TutorialHandHelper::SetData(hint.Target, hint.Offset, hint.Rotation, true, -1);
    TutorialHandHelper::ShowHandWithDelay(hint.Delay);
    FirstCellButton->SetBool("StartPulsate", true);
}

void YardUpgradeUiController::DisableTutorial() {
    TouchBlocker->SetActive(false);
    _tutorialStep = TutorialStep::None;
    HideDimPlates();
}

// Clears both lists, so callers needn't know which hint was showing.
void YardUpgradeUiController::HideDimPlates() {
    ShowPlates(DimPlates, false);
    ShowPlates(DimPlatesForExit, false);
}

// The panels at the top

void YardUpgradeUiController::SetScorePanelVisibility(bool visible) {
    ScorePanelController->Owner().SetActive(visible);
}

void YardUpgradeUiController::InitScorePanel(bool leaderboardsAllowed, int64_t multiplier, int64_t highScore) {
    ScorePanelController->SetData(multiplier, highScore, true, leaderboardsAllowed);
    LeaderboardButtonGO->SetActive(leaderboardsAllowed);
}

void YardUpgradeUiController::UpdateScoreMultiplierEffect() {
    // The one Ref described as FIELD and not REQUIRED, hence the check.
    if (ScorePanelMultiplierEffectController) ScorePanelMultiplierEffectController->OnUpdate();
}

void YardUpgradeUiController::SetBuyButtonsInteractable(bool interactable) {
    CurrencyBar->SetInteractableDynamiteButton(interactable);
    CurrencyBar->SetInteractableDiamondButton(interactable);
}

} // namespace Korvalen::Brisklane
