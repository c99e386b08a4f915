/*
 * Shows, hides and enables the controls of the home screen as its callers ask, and steps the parts
 * of it that move. `OnCreated` registers the clicks once; `Init` and `DeInit` then bracket each
 * visit, with `UpdateHomeUi` run every frame in between. What the player sees and can press
 * depends on separate switches: the active flags of the objects, the flags of the canvas groups,
 * and the animator state that `SetUiVisible` moves. Several methods write the swipe controller's
 * flags outright, so the last call decides.
 */
#include "ui/home/HomeUiController.h"

#include "character/model/Character3DReference.h"
#include "character/model/CharacterInstance.h"
#include "engine/anim/Animator.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/core/time/Time.h"
#include "engine/render/Camera.h"
#include "flow/tutorial/GoControllers.h"
#include "meta/collection/YardManager.h"
#include "meta/collection/yard/YardController.h"
#include "platform/native/NativePlatformContext.h"
#include "platform/native/plugins/AdPlugins.h"
#include "platform/native/plugins/StorePlugin.h"
#include "player/TutorialManager.h"
#include "states/home/HomeController.h"
#include "ui/home/BuilderCameraController.h"
#include "ui/home/HomeAnimationEvents.h"
#include "ui/home/HomeEntryButtons.h"
#include "ui/home/HomeSceneInput.h"
#include "ui/home/HomeTemplatePart.h"
#include "ui/home/HomeWidgets.h"
#include "ui/home/LockedYardUiController.h"
#include "ui/home/ManualNewsButtonController.h"
#include "ui/home/ScorePanelController.h"
#include "ui/shop/vault/VaultButtonController.h"
#include "ui/toolkit/buttons/GameActionButton.h"
#include "ui/toolkit/buttons/GameActionButtonPlus.h"
#include "ui/toolkit/screens/NotificationBannerController.h"
#include "ui/toolkit/widgets/MultiplierEffectController.h"

namespace Korvalen::Brisklane {

namespace {

// Takes a component but switches its whole scene object, so passing a parent transform hides all
// that lies under it.
void Show(const Ref<Engine::Component>& widget, bool visible) {
    widget->Owner().SetActive(visible);
}

} // namespace

// The `REQUIRED` references are used below without a null check. A reference listed as `FIELD`
// needs one, as `ScorePanelMultiplierEffectController` gets in `UpdateHomeUi`.
DESCRIBE(HomeUiController, StateControllerUiBehaviour) {
    REQUIRED(GoButton);
    REQUIRED(TutorialGoButton);
    REQUIRED(BuildButton);
    REQUIRED(ShopButton);
    REQUIRED(SettingsButton);
    REQUIRED(LeaderboardButton);
    REQUIRED(MissionsButton);
    REQUIRED(ArrowLeftButton);
    REQUIRED(ArrowRightButton);
    REQUIRED(SingleplayerButton);
    REQUIRED(VideoGalleryButton);
    REQUIRED(GameWallButton);
    REQUIRED(GridButton);
    REQUIRED(RemoveAdsButton);
    REQUIRED(HubMapButton);
    REQUIRED(StartWorldSelectionButton);

    REQUIRED(GoButtonController);
    REQUIRED(TutorialGoButtonController);
    REQUIRED(VaultButtonController);
    REQUIRED(NewsButton);
    REQUIRED(TransportButton);

    REQUIRED(HomeController);
    REQUIRED(BuilderCamera);
    REQUIRED(HomeScreenSwipeController);
    REQUIRED(LockedScreenSwipeController);
    REQUIRED(HomeSceneColliderHelper);
    REQUIRED(ScorePanelController);
    FIELD(ScorePanelMultiplierEffectController);
    REQUIRED(NotificationBanner);
    REQUIRED(Notifications);
    REQUIRED(GrayedOutUIController);
    REQUIRED(LockedYardUi);
    REQUIRED(BuilderAnimationController);
    REQUIRED(BackgroundAnimationController);

    REQUIRED(UiParent);
    REQUIRED(HomeCanvasRT);
    REQUIRED(InternalUiCamera);
    REQUIRED(CanvasGroup);
    FIELD(HomeUICanvasGroups);
    REQUIRED(VaultCanvasGroup);
    REQUIRED(GoCanvasGroup);
    REQUIRED(GoButtonPanel);
    REQUIRED(TopPanel);
    REQUIRED(TopMultiplierPanel);
    REQUIRED(LeaderboardsButton);
    REQUIRED(SingleplayerPanel);
    REQUIRED(CharacterExclamationMark);
    REQUIRED(CharacterMark);
    REQUIRED(MissionButtonBackgroundNormal);
    REQUIRED(MissionButtonBackgroundNotification);
    REQUIRED(CharacterTutorialCamera);
    REQUIRED(CharacterTutorialDim);

    REQUIRED(Animator);
    REQUIRED(VaultAnimator);
    REQUIRED(ArrowNextAnimator);
    REQUIRED(LeaderBoardAnimator);
    REQUIRED(BuildButtonAnimator);
    REQUIRED(TutorialGoAnimator);

    FIELD(ShouldAutoWobbleBuildButton);
    FIELD(InactiveTime);
    FIELD(CharacterTutorialVerticalOffset);
    FIELD(IdleStartCharacterDuration);
    FIELD(IdleCharacterDuration);
}

void HomeUiController::OnCreated() {
    StateControllerUiBehaviour::OnCreated();
    SetGoButtonMode(RunnerMode::InfiniteRun);
    RegisterButtons();
    LockedYardUi->OnEntryAnimationFinished.Add(this, &HomeUiController::OnLockedYardEntryAnimationFinished);
    // Read here, before a character tutorial can move the swipe area to the end. Read later, it
    // could record that temporary place, and ending the tutorial would leave the area there.
    _swipeAreaSiblingIndex = HomeScreenSwipeController->GetTransform().SiblingIndex();
}

// Runs once from `OnCreated`, not on each visit, so coming home again does not register the clicks
// a second time. `GoButton` is not among them; `SetGoButtonMode` changes only the data it carries.
void HomeUiController::RegisterButtons() {
    TutorialGoButton->RegisterClick(GameAction::PlayGame, RunnerMode::InfiniteRun);
    BuildButton->RegisterClick(GameAction::Build);
    ShopButton->RegisterClick(GameAction::Iap, false);
    SettingsButton->RegisterClick(GameAction::Settings);
    LeaderboardButton->RegisterClick(GameAction::LeaderBoardMenu);
    MissionsButton->RegisterClick(GameAction::Missions);
    ArrowLeftButton->RegisterClick(GameAction::Left);
    ArrowRightButton->RegisterClick(GameAction::Right);
    SingleplayerButton->RegisterClick(GameAction::GoToOrrinsYard);
    VideoGalleryButton->RegisterClick(GameAction::VideoGallery);
    GameWallButton->RegisterClick(GameAction::GameWall);
    GridButton->RegisterClick(GameAction::Grid);
    RemoveAdsButton->RegisterClick(GameAction::BuyRemoveAds);
    HubMapButton->RegisterClick(GameAction::OpenHubMap);
    StartWorldSelectionButton->RegisterClick(GameAction::OpenStartWorldSelection);
    NotificationBanner->ConfirmButton->RegisterClick(GameAction::NotificationBannerClick);
    NotificationBanner->CloseButton->RegisterClick(GameAction::NotificationBannerClose);
    Joined.ForEach<HomeTemplatePart>([this](HomeTemplatePart& part) { part.OnHomeCreated(*this); });
}

void HomeUiController::Init(const Setup& setup) {
    // Stored before anything else, because a part's `OnHomeInit` is handed this object and may
    // call methods that read `_setup`.
    _setup = setup;
    SetActiveWorldColliders(true);
    // `Character` is dereferenced here and `News` further down, so both must be set in every
    // `Setup`.
    HomeSceneColliderHelper->CharacterData = setup.Character->CharacterData;

    VaultButtonController->Init(setup.VaultCount, setup.MaxVaults, setup.SharedEvents, true);
    TransportButton->Init();
    Joined.ForEach<HomeTemplatePart>([this](HomeTemplatePart& part) { part.OnHomeInit(*this); });
    if (setup.AnimateUi) SetUiVisible(true);
    SetLeaderboardsButtonInteractability(setup.CanOpenLeaderboards);
    NewsButton->Initialize(*setup.News);
    TutorialGoButtonController->SetInternationalOrChineseImage();
}

// Stops what `Init` started in the transport button and the joined parts. The clicks and the
// locked yard's listener stay, since `OnCreated` adds them only once, and `_setup` keeps its last
// values until the next `Init`.
void HomeUiController::DeInit() {
    TransportButton->DeInit();
    Joined.ForEach<HomeTemplatePart>([this](HomeTemplatePart& part) { part.OnHomeDeInit(*this); });
}

void HomeUiController::UpdateHomeUi(const PromoButtons& buttons) {
    BuilderCamera->OnUpdate();
    HomeSceneColliderHelper->OnUpdate();
    if (ScorePanelMultiplierEffectController) ScorePanelMultiplierEffectController->OnUpdate();
    WobbleBuildButton();
    LockedYardUi->OnUpdate();
    CountdownGoPulsating();

    const bool seesAds =
        !NativePlatformContext::StorePlugin()->IsPaidUser() && NativePlatformContext::AdPlugin()->AdsEnabled();
    // Written every frame, so showing or hiding one of these buttons elsewhere lasts only until
    // the next step.
    Show(VideoGalleryButton, buttons.VideoGallery);
    // Grid needs a player who sees ads: for a paid user `seesAds` is false, so even with
    // `buttons.Grid` true the button's parent is hidden, and the button with it.
    Show(GridButton->GetTransform().Parent(), buttons.Grid && seesAds);
    Show(HubMapButton, false);
    Show(GameWallButton, buttons.GameWall);
    Show(RemoveAdsButton, buttons.RemoveAds);
}

// Time adds up until a wobble or `ResetInactiveTimer` sets it to 0. With the default of 4 seconds
// and no reset, the wobble is set at about 4, 8 and 12 seconds.
void HomeUiController::WobbleBuildButton() {
    if (!ShouldAutoWobbleBuildButton) return;
    _inactiveTimer += Engine::Time::Delta();
    if (_inactiveTimer < InactiveTime) return;
    _inactiveTimer = 0;
    BuildButtonAnimator->SetBool("Wobble", true);
}

void HomeUiController::ToggleTutorialButtons() {
    const YardManager& yards = *_setup.Yards;
    const TutorialManager& tutorials = *_setup.Tutorials;
    const bool hasRun = tutorials.IsRunTutorialDone();
    // The same span in which `ShowHandOnCharacter` may point: the vault tutorial is done and the
    // character's is not. Swiping is off during it, while the swipe controller's buttons depend on
    // the run tutorial alone.
    const bool isInCharacterTutorial = tutorials.IsVaultTutorialDone() && !tutorials.IsCharacterTutorialDone();

    Show(BuildButton, yards.CanShowBuildButton());
    Show(SettingsButton, hasRun);
    Show(LeaderboardButton, hasRun);
    HomeScreenSwipeController->IsSwipeInteractable = hasRun && !isInCharacterTutorial;
    HomeScreenSwipeController->AreButtonsInteractable = hasRun;
    SetTutorialGoButtonVisible(tutorials.CanShowGoTutorial() && yards.CanShowGoTutorialOnCurrentYard());
    SetShopButtonVisible(yards.CanShowVaultButton());
}

// The screen as a whole

void HomeUiController::SetUIInteractable(bool interactable, bool onlyHome, bool swipeDisabled) {
    _isUiInteractable = interactable;
    if (interactable)
        Notifications->UpdateNotificationsVisibility();
    else
        Notifications->HideAllNotifications();

    // Switching on restores both levels, whichever was off. Switching off touches just one: the
    // home groups with `onlyHome`, otherwise `CanvasGroup`. So (false, true) leaves `CanvasGroup`
    // as it was.
    if (interactable || onlyHome) {
        for (const auto& group : HomeUICanvasGroups) group->SetInteractable(interactable);
    }
    if (interactable || !onlyHome) {
        CanvasGroup->SetInteractable(interactable);
        CanvasGroup->BlocksRaycasts = interactable;
    }
    HomeScreenSwipeController->AreButtonsInteractable = interactable;
    // `swipeDisabled` matters only when switching on: (true, false, true) leaves the buttons
    // usable and the swipe off.
    HomeScreenSwipeController->IsSwipeInteractable = interactable && !swipeDisabled;
}

bool HomeUiController::IsUiHidden() const {
    const Engine::AnimatorStateInfo state = Animator->GetCurrentStateInfo();
    return state.IsName("NoUI") || state.IsName("RemoveUI");
}

void HomeUiController::SetUiVisible(bool visible) {
    // A request that the animator has not acted on yet must not outlive its opposite.
    Animator->ResetTrigger(visible ? "ClearUi" : "ShowUi");
    // Triggers only on a real change: showing needs a hidden UI, hiding a visible one. If a hide
    // follows a show before the animator moves, the reset drops `ShowUi`, the state still reads
    // hidden, false == true fails, and no trigger is left to fire later.
    if (visible == IsUiHidden()) Animator->SetTrigger(visible ? "ShowUi" : "ClearUi");
}

void HomeUiController::OnLockedYardEntryAnimationFinished() {
    SetUIInteractable(true, false, false);
    SetUiVisible(true);
}

void HomeUiController::ToggleHomeUi(bool visible) {
    Show(InternalUiCamera, visible);
}

void HomeUiController::SetHomeCanvasActive(bool active) {
    Show(HomeCanvasRT, active);
    // Activating the canvas does not bring them back; `SetUIInteractable` refreshes them when it
    // switches on.
    if (!active) Notifications->HideAllNotifications();
}

void HomeUiController::SetActiveWorldColliders(bool active) {
    // Sets the swipe controller's button flag and nothing else, the same flag that
    // `SetUIInteractable` and `ToggleTutorialButtons` write.
    HomeScreenSwipeController->AreButtonsInteractable = active;
}

void HomeUiController::EnableCamera(bool enable) {
    BuilderCamera->Camera->SetEnabled(enable);
}

Ref<Engine::Camera> HomeUiController::GetBuilderCamera() const {
    return BuilderCamera->Camera;
}

// `locked` swaps the normal controls for those of a locked yard, but the visibility of the build
// and vault buttons follows its own arguments. With `locked` and `buildButtonVisible` both true,
// the build button is shown but cannot be pressed.
void HomeUiController::SetWorldLock(bool locked, YardController& yard, bool vaultButtonVisible, bool buildButtonVisible,
                                    bool disableVaultTutorial) {
    IsCurrentUILocked = locked;
    yard.SetYardLocked(locked);
    Show(LockedScreenSwipeController, locked);
    SetActiveWorldColliders(!locked);

    VaultCanvasGroup->BlocksRaycasts = !locked;
    GoCanvasGroup->BlocksRaycasts = !locked;
    TopPanel->SetActive(!locked);
    TopMultiplierPanel->SetActive(!locked);
    Show(GoButtonPanel, !locked);
    GoButtonPanel->SetInteractable(!locked);
    Show(BuildButton, buildButtonVisible);
    BuildButton->SetInteractable(!locked);
    if (ShouldAutoWobbleBuildButton) BuildButtonAnimator->SetBool("Wobble", false);

    // Runs for a locked yard too, where it stops the vault's pulse. When it is skipped, the pulse
    // stays as it was.
    if (!disableVaultTutorial) ShowHandOnVaultButton(locked);
    if (!IsYardCustomizationOpening) GrayedOutUIController->SetMaterial(locked, locked);
    // `UpdateVaultState` passes nothing on during a lock, so without this the button would go on
    // showing the state it had before.
    if (locked) VaultButtonController->SetIdleState();
    SetShopButtonVisible(vaultButtonVisible);
}

// The arrows

void HomeUiController::SetLeftArrowVisibility(bool visible) {
    // An arrow goes together with the swipe in its direction, on both the home screen and the
    // locked screen. `SetLeftSwipeEnabled` alone changes only the home screen's.
    Show(ArrowLeftButton, visible);
    SetLeftSwipeEnabled(visible);
    LockedScreenSwipeController->IsSwipeLeftEnabled = visible;
}

void HomeUiController::SetRightArrowVisibility(bool visible) {
    Show(ArrowRightButton, visible);
    SetRightSwipeEnabled(visible);
    LockedScreenSwipeController->IsSwipeRightEnabled = visible;
}

void HomeUiController::SetLeftSwipeEnabled(bool enabled) {
    HomeScreenSwipeController->IsSwipeLeftEnabled = enabled;
}

void HomeUiController::SetRightSwipeEnabled(bool enabled) {
    HomeScreenSwipeController->IsSwipeRightEnabled = enabled;
}

bool HomeUiController::IsLeftArrowActive() const {
    return ArrowLeftButton->Owner().IsActiveSelf();
}

bool HomeUiController::IsRightArrowActive() const {
    return ArrowRightButton->Owner().IsActiveSelf();
}

// The other buttons

void HomeUiController::SetGoButtonMode(RunnerMode mode) {
    GoButton->UserActionData = mode;
}

void HomeUiController::SetTutorialGoButtonVisible(bool visible) {
    Show(TutorialGoButton, visible);
    Show(GoButton, !visible);
}

void HomeUiController::SetShopButtonVisible(bool visible) {
    Show(ShopButton, visible);
}

void HomeUiController::UpdateVaultState(TimeSpan timeLeft, bool freeVaultReady, bool vaultReady) {
    // An update during a lock is dropped, not kept, so the button catches up only with the first
    // call after unlocking.
    if (!IsCurrentUILocked) VaultButtonController->UpdateVaultState(timeLeft, freeVaultReady, vaultReady);
}

void HomeUiController::SetLeaderboardsButtonVisibility(bool visible) {
    // A separate field from `LeaderboardButton`, which `ToggleTutorialButtons` shows and hides;
    // neither switch changes the other.
    LeaderboardsButton->SetActive(visible);
}

void HomeUiController::SetLeaderboardsButtonInteractability(bool interactable) {
    LeaderboardButton->SetInteractable(interactable);
}

void HomeUiController::SetMissionButtonVisibility(bool visible) {
    Show(MissionsButton, visible);
}

void HomeUiController::SetMissionButtonNotification(bool on) {
    MissionButtonBackgroundNotification->SetActive(on);
    MissionButtonBackgroundNormal->SetActive(!on);
}

void HomeUiController::SetScorePanelVisibility(bool visible) {
    Show(ScorePanelController, visible);
}

void HomeUiController::RefreshScorePanel(bool passedAgeGate, int64_t multiplier, int64_t highScore) {
    // The order changes here: `passedAgeGate` comes first in this method but last in the call.
    ScorePanelController->SetData(multiplier, highScore, false, passedAgeGate);
}

void HomeUiController::SetSingleplayerButtonVisibility(bool visible) {
    SingleplayerPanel->SetActive(visible);
}

void HomeUiController::SetStartWorldSelectionButtonActive(bool active) {
    Show(StartWorldSelectionButton, active);
}

void HomeUiController::SetTransportMetaCollectionButtonVisuals(bool active, bool noTransportPanel, bool locked,
                                                               int requiredMultiplier, bool flipMultiplierIcons) {
    // Asks the animator at the moment of the call. Right after `SetUiVisible(true)` the UI may
    // still read as hidden, and the button then stays away until this method is called again.
    TransportButton->SetVisibility(active && !IsUiHidden());
    TransportButton->SetNoTransportPanelActive(noTransportPanel);
    TransportButton->SetLocked(locked);
    TransportButton->SetRequiredMultiplier(requiredMultiplier, flipMultiplierIcons);
}

} // namespace Korvalen::Brisklane
