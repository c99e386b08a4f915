#pragma once

#include "data/run/RunnerMode.h"
#include "engine/assets/JoinedFields.h"
#include "engine/core/Dep.h"
#include "engine/core/time/DateTime.h"
#include "flow/states/StateControllerBehaviour.h"
#include "ui/home/HomeUiNotificationsController.h"

namespace Korvalen::Engine {
class Animator;
class CanvasGroup;
class Sprite;
} // namespace Korvalen::Engine

namespace Korvalen::Enterprise {
class INotificationBanner;
class ManualNewsManager;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

class BackgroundAnimatorController;
class BuilderAnimationController;
class BuilderCameraController;
class BuilderGoController;
class CharacterInstance;
class GameActionButton;
class GameActionButtonPlus;
class GrayedOutUIController;
class HomeController;
class HomeSceneColliderHelper;
class HomeScreenSwipeController;
class LockedYardUiController;
class ManualNewsButtonController;
class MultiplierEffectController;
class NotificationBannerController;
class RunnerManager;
class ScorePanelController;
class ScreenSwipeController;
class SharedEventsManager;
class TransportMetaCollectionTransportController;
class TutorialManager;
class YardController;
class YardManager;

/// The buttons, badges and tutorial hints that lie over the yard. The home states decide what it shows.
class HomeUiController : public StateControllerUiBehaviour {
public:
    using NotificationType = HomeUiNotificationsController::NotificationType;

    /// What it gets on every entry.
    struct Setup {
        Dep<YardManager> Yards;
        Dep<TutorialManager> Tutorials;
        Dep<RunnerManager> Runs;
        Dep<SharedEventsManager> SharedEvents;
        Dep<Enterprise::ManualNewsManager> News;
        Ref<CharacterInstance> Character;
        int VaultCount = 0;
        int MaxVaults = 0;
        bool AnimateUi = false;
        bool CanOpenLeaderboards = false;
    };

    /// The buttons that come and go with the network and the configuration.
    struct PromoButtons {
        bool VideoGallery = false;
        bool Grid = false;
        bool GameWall = false;
        bool RemoveAds = false;
    };

    /// Of an entry point that opens after some runs.
    struct RunsLock {
        int RequiredRuns = 0;
        bool EnoughRunsCompleted = true;
        /// For a language that is read from the right.
        bool Flip = false;
    };

    Ref<GameActionButtonPlus> GoButton;
    Ref<GameActionButton> TutorialGoButton;
    Ref<GameActionButton> BuildButton;
    Ref<GameActionButton> ShopButton;
    Ref<GameActionButton> SettingsButton;
    Ref<GameActionButton> LeaderboardButton;
    Ref<GameActionButton> MissionsButton;
    Ref<GameActionButton> ArrowLeftButton;
    Ref<GameActionButton> ArrowRightButton;
    Ref<GameActionButton> SingleplayerButton;
    Ref<GameActionButton> VideoGalleryButton;
    Ref<GameActionButton> GameWallButton;
    Ref<GameActionButton> GridButton;
    Ref<GameActionButton> RemoveAdsButton;
    Ref<GameActionButton> HubMapButton;
    Ref<GameActionButton> StartWorldSelectionButton;

    Ref<BuilderGoController> GoButtonController;
    Ref<BuilderGoController> TutorialGoButtonController;
    Ref<Brisklane::VaultButtonController> VaultButtonController;
    Ref<ManualNewsButtonController> NewsButton;
    Ref<TransportMetaCollectionHomeButtonController> TransportButton;
    /// The buttons and panels of the modes and events, which their joins or their own folders add to the template;
    /// those that are a `HomeTemplatePart` start and stop with home.
    Engine::JoinedFields Joined;

    Ref<Brisklane::HomeController> HomeController;
    Ref<BuilderCameraController> BuilderCamera;
    Ref<Brisklane::HomeScreenSwipeController> HomeScreenSwipeController;
    Ref<ScreenSwipeController> LockedScreenSwipeController;
    Ref<Brisklane::HomeSceneColliderHelper> HomeSceneColliderHelper;
    Ref<Brisklane::ScorePanelController> ScorePanelController;
    Ref<MultiplierEffectController> ScorePanelMultiplierEffectController;
    Ref<NotificationBannerController> NotificationBanner;
    Ref<HomeUiNotificationsController> Notifications;
    Ref<Brisklane::GrayedOutUIController> GrayedOutUIController;
    Ref<LockedYardUiController> LockedYardUi;
    Ref<Brisklane::BuilderAnimationController> BuilderAnimationController;
    Ref<BackgroundAnimatorController> BackgroundAnimationController;

    /// Other screens may put their dialogs here.
    Ref<Engine::Transform> UiParent;
    Ref<Engine::RectTransform> HomeCanvasRT;
    Ref<Engine::Camera> InternalUiCamera;
    Ref<Engine::CanvasGroup> CanvasGroup;
    /// The parts that belong to home alone.
    std::vector<Ref<Engine::CanvasGroup>> HomeUICanvasGroups;
    Ref<Engine::CanvasGroup> VaultCanvasGroup;
    Ref<Engine::CanvasGroup> GoCanvasGroup;
    Ref<Engine::CanvasGroup> GoButtonPanel;
    Ref<Engine::SceneObject> TopPanel;
    Ref<Engine::SceneObject> TopMultiplierPanel;
    Ref<Engine::SceneObject> LeaderboardsButton;
    Ref<Engine::SceneObject> SingleplayerPanel;
    Ref<Engine::SceneObject> CharacterExclamationMark;
    /// What stands over the character's head: away on the arena's yard, where the rivals of the lobby stand behind.
    Ref<Engine::SceneObject> CharacterMark;
    Ref<Engine::SceneObject> MissionButtonBackgroundNormal;
    Ref<Engine::SceneObject> MissionButtonBackgroundNotification;
    Ref<Engine::SceneObject> CharacterTutorialCamera;
    Ref<Engine::SceneObject> CharacterTutorialDim;

    Ref<Engine::Animator> Animator;
    Ref<Engine::Animator> VaultAnimator;
    Ref<Engine::Animator> ArrowNextAnimator;
    Ref<Engine::Animator> LeaderBoardAnimator;
    Ref<Engine::Animator> BuildButtonAnimator;
    Ref<Engine::Animator> TutorialGoAnimator;

    /// The build button wobbles once the player has done nothing for this many seconds.
    bool ShouldAutoWobbleBuildButton = false;
    float InactiveTime = 4;
    float CharacterTutorialVerticalOffset = 0.35f;
    /// Seconds until the character first hints at an upgrade, and between the hints.
    float IdleStartCharacterDuration = 3;
    float IdleCharacterDuration = 15;

    bool IsYardCustomizationOpening = false;
    bool IsCurrentUILocked = false;

    Event<> SettingMissionButtonVisible;
    Event<> ShowingHandOnYardArrow;
    /// True when there is no button to point at, which ends that tutorial.
    Event<bool> ShowingHandOnLeaderboardsButton;
    Event<bool> OnApplicationPaused;
    Event<> ScoreSwitchTimelineStopped;

    void Init(const Setup& setup);
    void DeInit();
    /// The step of every frame.
    void UpdateHomeUi(const PromoButtons& buttons);
    void RefreshUi() { ToggleTutorialButtons(); }
    void ToggleTutorialButtons();

    bool IsUIInteractable() const { return _isUiInteractable; }
    void SetUIInteractable(bool interactable, bool onlyHome, bool swipeDisabled);
    /// Follows `SetUiVisible` only once the animator has moved.
    bool IsUiHidden() const;
    bool IsUiVisible() const { return !IsUiHidden(); }
    void SetUiVisible(bool visible);
    void ToggleHomeUi(bool visible);
    void SetHomeCanvasActive(bool active);
    void SetActiveWorldColliders(bool active);
    void EnableCamera(bool enable);
    Ref<Engine::Camera> GetBuilderCamera() const;
    const Ref<Engine::Camera>& UiCamera() const { return InternalUiCamera; }
    void SetWorldLock(bool locked, YardController& yard, bool vaultButtonVisible, bool buildButtonVisible,
                      bool disableVaultTutorial);
    void ResetInactiveTimer() { _inactiveTimer = 0; }

    void SetLeftArrowVisibility(bool visible);
    void SetRightArrowVisibility(bool visible);
    void SetLeftSwipeEnabled(bool enabled);
    void SetRightSwipeEnabled(bool enabled);
    bool IsLeftArrowActive() const;
    bool IsRightArrowActive() const;

    void SetGoButtonMode(RunnerMode mode);
    void SetTutorialGoButtonVisible(bool visible);
    void SetShopButtonVisible(bool visible);
    void UpdateVaultState(TimeSpan timeLeft, bool freeVaultReady, bool vaultReady);
    void SetLeaderboardsButtonVisibility(bool visible);
    void SetLeaderboardsButtonInteractability(bool interactable);
    void SetMissionButtonVisibility(bool visible);
    void SetMissionButtonNotification(bool on);
    void SetScorePanelVisibility(bool visible);
    void RefreshScorePanel(bool passedAgeGate, int64_t multiplier, int64_t highScore);
    void SetSingleplayerButtonVisibility(bool visible);
    void SetStartWorldSelectionButtonActive(bool active);
    void SetTransportMetaCollectionButtonVisuals(bool active, bool noTransportPanel, bool locked = false,
                                                 int requiredMultiplier = 0, bool flipMultiplierIcons = false);

    // The character's hints (HomeUiController.Tutorials.cpp, like all that follows).
    void ToggleCharacterTutorial(bool enable);
    void CheckAndShowCharacterUpgradeAvailable(bool canShow, bool canUpgrade, bool notFullyUpgraded, bool newlyUnlocked,
                                               bool instant);
    void UpdateCharacterExclamationMark(bool show, bool instant);
    void SetCharacterUpgradeAnimationBlocked(bool blocked);
    void HideCharacterOutlineCallback();

    // The pointing hand. Each of these decides for itself whether its tutorial is due.
    void StartCountdownForGoPulsating();
    void CancelCountdownForGoPulsating();
    void ShowHandOnYardArrow(int numberOfAllRuns);
    void ShowHandOnLeaderboardsButton(int numberOfAllRuns);
    void ShowHandOnVaultButton(bool yardLocked);
    // This one does not.
    void ShowHandOnStartWorldSelectionButton();
    void DismissTutorialHands();

protected:
    void OnCreated() override;
    void OnAppPause(bool paused) override { OnApplicationPaused.Raise(paused); }

private:
    void RegisterButtons();
    void OnLockedYardEntryAnimationFinished();
    void WobbleBuildButton();
    void CountdownGoPulsating();
    void ShowHandOnGo();
    void ShowHandOnCharacter();
    void DisablePulsatingButtons();
    void ToggleCharacterTutorialPositionOffset(bool enable);
    void ToggleCharacterTutorialAnimation(bool show);
    void ToggleCharacterUpgradeAvailable(bool show);
    void AnimateCharacterUpgrade();

    Setup _setup;
    bool _isUiInteractable = true;
    float _inactiveTimer = 0;
    int _swipeAreaSiblingIndex = 0;
    /// Seconds until Go pulsates, while that is pending.
    std::optional<float> _pulsatingCountdown;
    /// Where the character stood before the tutorial lifted it.
    std::optional<Vector3> _characterRestPosition;
    float _characterUpgradeAnimationTimer = 0;
    bool _canShowUpgradeCharacterAnimation = false;
    bool _isCharacterInUpgradeAnimation = false;
    bool _isCharacterUpgradeAnimationBlocked = false;
};

} // namespace Korvalen::Brisklane
