#pragma once

#include "engine/core/time/DateTime.h"
#include "foundation/json/JSONNode.h"
#include "meta/collection/CollectionScreens.h"
#include "states/home/BaseHomeState.h"
#include "states/home/HomeActions.h"
#include "states/home/HomeButtons.h"

#include <set>

namespace Korvalen::Enterprise {
class NotificationBannerManager;
class StoreManager;
class UserSupportManager;
struct PurchasePack;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

class AutoOpenManager;
class BaseDialogState;
class CharacterSelectionManager;
class DailyContestManager;
class DeepLinkManager;
class EventTokens;
class MissionManager;
class PremiumRouletteEventManager;
struct AssetBundleLoadData;
struct YardData;

namespace Config {
struct GameBackendConfiguration;
}

enum class HomeStateAutoOpenTarget { None, CharacterSelection, TransportMetaCollection };

/// Enter data of the home state.
struct HomeStateData : Engine::Record {
    /// Moves on to the arena's yard; analytics hear of the source.
    bool RefreshObstacleArenaYard = false;
    std::string ObstacleArenaOpenSource = "icon";
    /// A screen to open at once, and the id of the character or transport that it is to show.
    HomeStateAutoOpenTarget AutoOpenTarget = HomeStateAutoOpenTarget::None;
    std::string AutoOpenTargetId;
};

/// Where the player is between runs, and from where every other screen is reached.
class HomeState : public BaseHomeState, public HomeScreen {
public:
    using BaseHomeState::BaseHomeState;

    Dep<Brisklane::AutoOpenManager> AutoOpenManager;
    Dep<Brisklane::CharacterSelectionManager> CharacterSelectionManager;
    Dep<Brisklane::DailyContestManager> DailyContestManager;
    Dep<Brisklane::DeepLinkManager> DeepLinkManager;
    Dep<Brisklane::MissionManager> MissionManager;
    Dep<Enterprise::NotificationBannerManager> NotificationBannerManager;
    Dep<Brisklane::PremiumRouletteEventManager> PremiumRouletteEventManager;
    Dep<Enterprise::StoreManager> StoreManager;
    Dep<Brisklane::EventTokens> EventTokens;
    Dep<Enterprise::UserSupportManager> UserSupportManager;

    /// A rented outfit whose removal waits until the player is back home; empty for none.
    std::string PendingSkinRemovalID;
    /// What the modes and events add to home's actions; their joins fill it as the screens start.
    HomeActions ModeActions;
    /// The modes' and events' buttons; their joins fill it as the screens start.
    HomeButtons ModeButtons;

    /// Hands home to the characters.
    void Init();
    std::string& PendingSkinRemoval() override { return PendingSkinRemovalID; }
    void ShowSelectedCharacterInHitArea() override;
    bool CanLoadGrid() const override { return true; }
    bool IsHome() const override { return true; }
    void OnEnter(BaseGameState* previousState, const Payload& data) override;
    void OnVisibleEnter(BaseGameState* previousState, const Payload& data) override;
    void OnExit(BaseGameState* nextState, const Payload& data) override;
    void OnAction(GameAction action, const Payload& data) override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void RefreshUi() override;

    bool CanOpenPopups(BaseGameState* previousState) const override;
    /// Whether a run that a deep link asks for may start now.
    bool CanPutPlayerToRunModeAutomatically();
    void DisableGrayOutParameter();
    void ActionVideoGallery();
    void ActionWatchVideo(bool fromInfoDialog);
    void DirectWatchVideo();

    /// Tells the player when there is no network.
    bool RequireNetwork();
    /// Moves on to the yard at `index` and refreshes what home shows there; `source` is what asked, for the analytics.
    void GoToYardAndRefreshUi(int index, const std::string& source);
    /// Starts counting the time for which the current yard is seen.
    void RestartImpression();

private:
    using DownloadData = std::shared_ptr<AssetBundleLoadData>;

    /// What the chest looks like.
    struct DeliveryPackageType {
        bool Premium = false;
        bool Doubler = false;
        std::string ItemId;

        bool operator==(const DeliveryPackageType&) const = default;
    };

    // Life (HomeState.cpp).
    void OnGridUpdate(const Config::GameBackendConfiguration& configuration);
    void Subscribe();
    template <class... Args, class Method>
    void ListenDuringVisit(Event<Args...>& event, Method method);
    void ShowProgressOnEnter(const BaseGameState* previousState);
    void HookUpToCharacterAnimationEvents();
    bool TryAutoOpenTarget();
    bool TryOpenPopupsWithFrequencyInSeconds(double seconds);
    void TryToShowConsumableState() override;
    void TryToStartDailyContestRun();
    bool IsDailyContestSelection(const BaseGameState* state) const;
    void UpdateImpression();
    void GoToNewlyUnlockedYard();
    void TryToUnlockUiAndScene(bool canShowDialog);
    void CheckAndShowTutorials(bool dialogExit);
    void CheckAndShowCharacterTutorial(bool dialogExit);
    void CheckAndSetCharacterAudioMute();
    void UpdateTransport();

    void OnDialogStateEnter(BaseDialogState* previousDialog, const Payload& data);
    void OnDialogStateExit(BaseDialogState* nextDialog, const Payload& data);
    void OnApplicationPaused(bool paused);
    void OnYardUnlocked(const YardData* yard);
    void OnYardDownloadProgressUpdate(const YardData* yard, const DownloadData& data);
    void OnYardDownloadStartedOrFailed(const YardData* yard, const DownloadData& data);
    void OnYardDownloadSucceeded(const YardData* yard, const DownloadData& data);
    void OnBuyCompleteAction(const std::string& purchaseId);
    void OnMiniStoreProductsChange();
    void OnRequestCharacterData();
    void MovingYardCameraFinished();
    void HideCurrentYard();
    void OnBuildSwipeEnd();
    void OnSettingMissionButtonVisible();
    void OnShowingHandOnYardArrow();
    void OnShowingHandOnLeaderboardsButton(bool tutorialDone);

    // Buttons and keys (HomeState.Actions.cpp).
    BaseGameState* StateOpenedBy(GameAction action) const;
    void OnBackPress();
    void ActionClose();
    void ActionBuild();
    void ActionCharacters(const Payload& characterId);
    void ActionVault();
    void ActionLeaderBoardMenu();
    void ActionGrid();
    void ActionUnlockYard();
    void BuyMiniStorePack(const std::shared_ptr<Enterprise::PurchasePack>& pack);
    void DownloadYardOrOpenNoInternetConnectionDialog();
    void OpenMissionsDialog();
    void HandleChangeNameAction();
    void HandleOpenTransportMetaCollectionAction(const Payload& transportId);
    bool BlockKeyboardControlsToStartRace() const;
    bool BlockKeyboardControlsToMoveYard(bool right) const;

    // From yard to yard (HomeState.Navigation.cpp).
    RunnerMode GetYardRunnerMode() const;
    int PreviousYardIndex() const;
    void GoToPreviousYard();
    void GoToNextYard();
    bool CanGoToYardUnlockScreen() const;
    void TryToSetYardTutorialToDone();
    void GoToYard(int index);

    // The entry points of features and events (HomeState.EntryPoints.cpp).
    bool HasUndiscoveredCharacter() const;
    bool CanShowTransport() const;
    void UpdateNotifications();
    void UpdateCharacterExclamationMarkVisibility();
    void UpdateMissionsButtonVisibility();
    void UpdateTimeTrialButtonVisibility();
    void UpdateTimeTrialButtonState();
    void UpdateEventButtons();
    void UpdateTransportMetaCollectionButtonVisibility();

    // What appears by itself (HomeState.Offers.cpp).
    void CheckDeliveryPackageType();
    void UpdateDeliveryPackageState(bool playFallDownEvenIfAlreadyPlayed);
    JSONNode VideoOfferCustomData() const;
    void AddVideoOfferEvent(const std::string& eventId);
    void TryShowNotificationBanner();
    void HideNotificationBanner();
    bool IsNotificationBannerUp() const;
    void AnswerNotificationBanner(bool clicked);
    void TryPauseAndHideNotificationBannerShowing();
    void HideAdBannerForNotificationBanner();
    void CheckIfUserSupportMessagePending();

    /// Owns the subscriptions of one visit.
    std::unique_ptr<Engine::Trackable> _visit;
    bool _showExitDialog = true;
    bool _canShowYardUi = false;
    GameAction _pendingAutoOpenAction = GameAction::None;
    std::string _pendingAutoOpenTargetId;
    /// On the monotonic clock: the pop-ups are looked at every so often while the game runs, however the device's clock
    /// is turned.
    TimeSpan _nextHandlePopupsTime;

    /// For analytics: the yards seen during this visit, and when the current one will count as seen.
    std::set<std::string> _impressions;
    std::optional<float> _impressionTime;
    /// Home has taken the player to the race yard for a contest's run kept from the launch before.
    bool _owedRunYardSought = false;
    bool _rightSwipeOnOrrin1 = false;

    DeliveryPackageType _deliveryPackageType;
    int _deliveryPackageFallDownSessionId = -1;
    bool _previousNotificationBannerIsOpen = false;
};

} // namespace Korvalen::Brisklane
