/*
 * Turns the player's actions on the home screen into state changes, dialogs, purchases and moves
 * between yards. OnAction is the entry point: it drops input while home is locked, then offers the
 * action to the plain state table, the joined states, the mode actions and its own switch, and
 * finally to BaseHomeState. The first that handles it wins, so an action added to an earlier step
 * hides a later case. The handlers below check their own conditions, such as tutorials and the
 * network, before they leave home or open something.
 */
#include "states/home/HomeState.h"

#include "backend/config/BackendConfigurationManager.h"
#include "character/model/CharacterInstance.h"
#include "dialogs/messages/AlertDialogState.h"
#include "dialogs/messages/ExitGameDialogState.h"
#include "dialogs/missions/MissionDialogState.h"
#include "dialogs/native/VideoGalleryDialogState.h"
#include "dialogs/promo/NewsDialogStates.h"
#include "dialogs/settings/ChooseNicknameDialogState.h"
#include "dialogs/shop/RemoveAdsOfferDialogState.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "flow/tutorial/TutorialHandHelper.h"
#include "meta/collection/CharacterManager.h"
#include "meta/collection/TransportMetaCollectionBqEvents.h"
#include "meta/collection/TransportMetaCollectionManager.h"
#include "meta/collection/YardLoader.h"
#include "meta/shop/MiniStoresManager.h"
#include "meta/shop/PurchaseHelper.h"
#include "meta/shop/VaultManager.h"
#include "modes/missions/MissionManager.h"
#include "platform/native/AppPlugin.h"
#include "platform/native/Publishing.h"
#include "player/TutorialManager.h"
#include "promo/news/NewsManager.h"
#include "services/analytics/TutorialState.h"
#include "services/gamecenter/LeaderboardManager.h"
#include "states/events/TransportMetaCollectionState.h"
#include "states/home/characters/CharacterSelectionState.h"
#include "states/home/yard/YardUpgradeState.h"
#include "states/modes/LeaderboardsMenuState.h"
#include "states/modes/race/RankingsState.h"
#include "states/promo/GameWallState.h"
#include "states/promo/HubMapState.h"
#include "states/settings/SettingsPageStates.h"
#include "states/settings/SettingsState.h"
#include "states/shop/RouletteState.h"
#include "states/shop/ShopState.h"
#include "ui/home/HomeEntryButtons.h"

namespace Korvalen::Brisklane {

void HomeState::OnAction(GameAction action, const Payload& data) {
    // Applies to every action, back and close included, and comes before the timer reset, so
    // dropped input does not count as activity.
    if (LogicController()->IsNewYardUnlocking() || !UiController()->IsUIInteractable()) return;
    UiController()->ResetInactiveTimer();
    if (BaseGameState* target = StateOpenedBy(action)) {
        ChangeState(target);
        return;
    }
    // Here the state brings its own entry data; the payload of the action is not passed on.
    if (const JoinedState* joined = GameStateManager->JoinedStateOpenedBy(action)) {
        ChangeState(joined->State, joined->EnterData);
        return;
    }
    if (ModeActions.Run(*this, action, data)) return;

    switch (action) {
    case GameAction::Close: ActionClose(); break;
    case GameAction::BackButton: OnBackPress(); break;
    case GameAction::ExitGame: ChangeState(nullptr); break;

    case GameAction::Left: GoToPreviousYard(); break;
    case GameAction::Right: GoToNextYard(); break;
    case GameAction::GoToOrrinsYard: GoToYardAndRefreshUi(YardManager->OrrinYardIndex(), "go-to-orrins"); break;

    case GameAction::Build: ActionBuild(); break;
    case GameAction::Characters: ActionCharacters(data); break;
    case GameAction::Iap:
        // Without a payload the shop gets a bool telling whether there is a vault balance: 0 gives
        // false, 3 gives true.
        ChangeState(GameStateManager->ShopState, data.IsNone() ? Payload(PurchaseHelper->GetVaultBalance() > 0) : data);
        break;
    case GameAction::Vault: ActionVault(); break;
    case GameAction::Missions: OpenMissionsDialog(); break;
    case GameAction::LeaderBoardMenu: ActionLeaderBoardMenu(); break;
    case GameAction::VideoGallery: ActionVideoGallery(); break;
    case GameAction::Grid: ActionGrid(); break;
    case GameAction::ChangeName: HandleChangeNameAction(); break;
    case GameAction::OpenTransportMetaCollection: HandleOpenTransportMetaCollectionAction(data); break;
    case GameAction::OpenHubMap: ChangeState(GameStateManager->HubMapState, HubMapEntryPoint::GridButton); break;

    case GameAction::UnlockYardDynamites: TryToUnlockCurrentYardWithDynamites(); break;
    case GameAction::UnlockYard: ActionUnlockYard(); break;
    case GameAction::DownloadYard: DownloadYardOrOpenNoInternetConnectionDialog(); break;
    case GameAction::BuyMegaSaleIap: BuyMiniStorePack(MiniStoresManager->MegaSalePurchasePack); break;
    case GameAction::BuyAllYardsIap: BuyMiniStorePack(MiniStoresManager->AllYardsPurchasePack); break;
    case GameAction::BuyRemoveAds:
        if (RequireNetwork()) DialogStateManager->OpenDialog(DialogStateManager->RemoveAdsOfferDialogState);
        break;
    case GameAction::WatchVideo: ActionWatchVideo(false); break;

    // Both answers share one handler; its argument is true for a click and false for a close.
    case GameAction::NotificationBannerClick:
    case GameAction::NotificationBannerClose:
        AnswerNotificationBanner(action == GameAction::NotificationBannerClick);
        break;

    // A key can be pressed with no matching button on screen, so the keyboard cases check first
    // what the buttons take for granted.
    case GameAction::SpaceKey:
        if (!BlockKeyboardControlsToStartRace()) OnPlayGame(GetYardRunnerMode());
        break;
    case GameAction::LeftArrowKey:
        if (!BlockKeyboardControlsToMoveYard(false)) GoToPreviousYard();
        break;
    case GameAction::RightArrowKey:
        if (!BlockKeyboardControlsToMoveYard(true)) GoToNextYard();
        break;
    default: BaseHomeState::OnAction(action, data);
    }
}

// Covers the actions that need nothing but a change of state. A null result, whether from an
// unlisted action or an empty state reference, sends OnAction on to its next step.
BaseGameState* HomeState::StateOpenedBy(GameAction action) const {
    const GameStates& states = *GameStateManager;
    switch (action) {
    case GameAction::Settings: return states.SettingsState.Get();
    case GameAction::VideoReward: return states.RouletteState.Get();
    case GameAction::GameWall: return states.GameWallState.Get();
    case GameAction::DynamicState: return states.TestingState.Get();
    default: return nullptr;
    }
}

// Has a side effect: when it returns false, the dialog about the missing connection has already
// been opened, so callers just stop.
bool HomeState::RequireNetwork() {
    if (AppPlugin::IsNetworkAvailable()) return true;
    DialogStateManager->OpenDialog(DialogStateManager->NoInternetConnectionDialogState);
    return false;
}

// The character tutorial holds the player on home. Past that, one store group quits the
// application at once, while the others go through ActionClose and may be asked first.
void HomeState::OnBackPress() {
    if (CharacterTutorialActive()) return;
    if (Publishing::Group() == StoreGroup::ChinaAndroid)
        AppPlugin::ApplicationQuit();
    else
        ActionClose();
}

void HomeState::ActionClose() {
    if (_showExitDialog)
        DialogStateManager->OpenDialog(DialogStateManager->ExitGameDialogState);
    else
        ChangeState(nullptr);
}

// Screens

void HomeState::ActionBuild() {
    TutorialHandHelper::HideHand();
    SetUiInteractable(false);
    // The builder works on the yard that home has set up.
    DeactivateOnExit = false;
    ChangeState(GameStateManager->YardCustomizationState);
}

// Stays shut while the vault tutorial is open and the newest yard index is 0 or less; an index of
// 1 is enough to get in. Entering also completes the character tutorial if it is active.
void HomeState::ActionCharacters(const Payload& characterId) {
    if (!TutorialManager->IsVaultTutorialDone() && YardManager->NewestYardIndex() <= 0) return;
    if (CharacterTutorialActive()) {
        UiController()->ToggleCharacterTutorial(false);
        CharacterManager->EventCharacterTutorialStep(TutorialState::Complete, 1);
    }
    const auto selection = std::make_shared<CharacterSelectionData>();
    // A payload that is not a string falls back to the selected character. The fallback is
    // evaluated even when an id was given, so a character must be selected in both cases.
    selection->CharacterId =
        characterId.TryAs<std::string>().value_or(CharacterManager->SelectedCharacter->GetCustomization().Id);
    selection->EntryMode = CharacterSelectionEntry::Animated;
    ChangeState(GameStateManager->CharacterSelectionState, selection);
}

// Passes true whatever the balance, unlike the Iap action, which works the value out.
void HomeState::ActionVault() {
    ChangeState(GameStateManager->ShopState, true);
    if (!TutorialManager->IsVaultTutorialDone())
        VaultManager->AddEventVaultTutorialStep(TutorialState::Complete, 1, Name());
}

void HomeState::ActionLeaderBoardMenu() {
    if (!CanOpenLeaderboards()) return;
    // Opening the screen is all the tutorial asks for, so its complete and finished steps are
    // reported together.
    if (TutorialManager->CanShowLeaderboardTutorial()) {
        LeaderboardManager->AddEventLeaderboardTutorialStep(TutorialState::Complete, 1, Name());
        LeaderboardManager->AddEventLeaderboardTutorialStep(TutorialState::Finished, 1, Name());
    }
    if (ShouldOpenRankingsDirectly())
        ChangeState(GameStateManager->RankingsState);
    else
        ChangeState(GameStateManager->LeaderboardMenuState);
}

void HomeState::OpenMissionsDialog() {
    UiController()->SetMissionButtonNotification(false);
    MissionManager->ClearMissionNotificationFlag();
    DialogStateManager->OpenDialog(DialogStateManager->MissionDialogState, "button");
    // The first opening reports both steps and marks the tutorial done, so later openings return
    // here and report nothing more.
    if (TutorialManager->IsMissionTutorialDone()) return;
    MissionManager->SendBqEventMissionsTutorialStep(TutorialState::Complete, 1);
    MissionManager->SendBqEventMissionsTutorialStep(TutorialState::Finished, 1);
    TutorialManager->SetTutorialDone(TutorialSecondaryStage::MissionTutorial);
}

void HomeState::ActionVideoGallery() {
    if (!RequireNetwork()) return;
    DialogStateManager->OpenDialog(DialogStateManager->VideoGalleryDialogState,
                                   std::make_shared<VideoGalleryDialogState::VideoGalleryDialogStateData>("Button"));
}

// Being offline opens a dialog through RequireNetwork, but news that is not ready yet leaves the
// tap without any response.
void HomeState::ActionGrid() {
    if (RequireNetwork() && ManualNewsManager->IsNewsReady())
        DialogStateManager->OpenDialog(DialogStateManager->ManualNewsDialogState);
}

// Locked yards

void HomeState::ActionUnlockYard() {
    // A yard without a purchase pack is passed over silently.
    if (const auto pack = YardManager->GetCurrentYardUnlockPurchasePack()) PurchaseHelper->ProcessPurchase(pack, "");
}

// A null pack ends in the same dialog as a missing network, so the callers can hand over their
// pack unchecked.
void HomeState::BuyMiniStorePack(const std::shared_ptr<PurchasePack>& pack) {
    if (pack && AppPlugin::IsNetworkAvailable())
        PurchaseHelper->ProcessPurchase(pack, "HomeState");
    else
        DialogStateManager->OpenDialog(DialogStateManager->NoInternetConnectionDialogState);
}

// The click is logged on each call, and a second event follows if the download cannot start. A
// backend configuration that is not ready counts as no connection, even with the network up.
void HomeState::DownloadYardOrOpenNoInternetConnectionDialog() {
    YardLoader->AddDownloadEvent("click", YardManager->CurrentYardId());
    if (AppPlugin::IsNetworkAvailable() && BackendConfigurationManager->Ready())
        return YardManager->DownloadCurrentYard();
    YardLoader->AddDownloadEvent("no-internet-dialog", YardManager->CurrentYardId());
    DialogStateManager->OpenDialog(DialogStateManager->NoInternetConnectionDialogState);
}

// The nickname and the rides

void HomeState::HandleChangeNameAction() {
    DialogStateManager->OpenDialog(DialogStateManager->ChooseNicknameDialogState,
                                   std::shared_ptr<ChooseNicknameDialogData>());
}

void HomeState::HandleOpenTransportMetaCollectionAction(const Payload& transportId) {
    // The type needs its namespace here because the member of the same name hides it inside the
    // class.
    Brisklane::TransportMetaCollectionManager& transports = *TransportMetaCollectionManager;
    const bool isUnlocked = transports.IsEntryPointUnlocked();
    // Raised before the event is sent, so the event carries the new number: the entry after number
    // 4 is logged as 5. A locked entry is logged too, with the number unchanged.
    if (isUnlocked) transports.SetEnterNumber(transports.EnterNumber() + 1);
    TransportMetaCollectionBqEvents::AddOpenEvent(!isUnlocked, *transports.SelectedTransport,
                                                  transports.NumberOfTransportUnlocks(), transports.EnterNumber());
    if (!isUnlocked) return UiController()->TransportButton->ShowPopupLocked();

    // Stays null unless the payload holds an id, so the state is then entered without a transport
    // to preview.
    std::shared_ptr<TransportMetaCollectionStateData> preview;
    if (const auto id = transportId.TryAs<std::string>()) {
        preview = std::make_shared<TransportMetaCollectionStateData>();
        preview->PreviewedTransportId = *id;
    }
    ChangeState(GameStateManager->TransportMetaCollectionState, preview);
}

// The keyboard

bool HomeState::BlockKeyboardControlsToStartRace() const {
    // The character tutorial blocks the start only once the builder tutorial is done; before that,
    // an unlocked yard is enough. A locked yard blocks it in any case.
    return (TutorialManager->IsBuilderTutorialDone() && CharacterTutorialActive()) ||
           !YardManager->IsCurrentYardUnlocked();
}

// The key follows the arrow on screen: without an active arrow on that side it does nothing, and
// the character tutorial blocks both sides.
bool HomeState::BlockKeyboardControlsToMoveYard(bool right) const {
    const bool hasArrow = right ? UiController()->IsRightArrowActive() : UiController()->IsLeftArrowActive();
    return !hasArrow || CharacterTutorialActive();
}

} // namespace Korvalen::Brisklane
