/*
 * Offers the player a pending saved record beside the game on this device and carries out the
 * choice. Init hooks into the persistence manager, whose restore events reach OnRestored and may
 * open the screen; OnEnter then settles which kind of restore is meant and fills the comparison. A
 * tap asks for confirmation, and a confirmed choice runs through BeginRestore, the change to the
 * record, Restore where the managers must reread it, and GoHomeAfter. _restoreTypePending carries
 * the kind from entry to the choice, while _restoreInProgress shuts out actions once a choice is
 * made.
 */
#include "states/settings/RestoreState.h"

#include "backend/persistence/UserEntity.h"
#include "backend/timing/AppSession.h"
#include "character/animation/CharacterAnimationEvents.h"
#include "character/animation/MainCharacterAnimationController.h"
#include "character/model/CharacterInstance.h"
#include "data/common/StateEnterData.h"
#include "events/EventTokens.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "flow/states/BaseGameState.h"
#include "flow/states/BaseUiState.h"
#include "meta/collection/Character3DManager.h"
#include "meta/collection/CharacterManager.h"
#include "meta/collection/CustomizationsManager.h"
#include "meta/collection/YardManager.h"
#include "meta/shop/ShopManager.h"
#include "meta/shop/VaultManager.h"
#include "modes/missions/MissionManager.h"
#include "player/RemoteRestoreConflictManager.h"
#include "player/TutorialManager.h"
#include "player/UserDifficultyManager.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/currency/BrskUserCurrencyStateManager.h"
#include "player/record/BrskPersistenceManager.h"
#include "player/record/BrskUser.h"
#include "states/home/HomeState.h"
#include "ui/toolkit/tween/TweenSequencer.h"

namespace Korvalen::Brisklane {

namespace {

// The values are matched by position, so this order must follow the field order of
// RestoreGameViewData.
RestoreGameViewData SummaryOf(const BrskUser& user) {
    return {user.HighScore, user.Multiplier, user.GoldBarBalance, user.DynamiteBalance, user.DiamondBalance};
}

/// A record from a newer version may name a character that this one lacks.
std::string LastUnlockedCharacter(const BrskUser& user, const CharacterManager& characters) {
    const auto* group = user.CustomizationGroupsData ? user.CustomizationGroupsData->Find("cs") : nullptr;
    // Each link is tested before the next is followed, as the group may be absent, null or without
    // a list. The test for an empty list also keeps back() below valid.
    if (!group || !*group || !(*group)->Unlocked || (*group)->Unlocked->empty())
        return CharacterManager::DefaultCharacterId;
    // Only the last entry counts: for a list a, b, c the result is c, or the default character if
    // c is unknown here, even when b would be known.
    const std::string& id = (*group)->Unlocked->back();
    return characters.CharacterCustomizationExists(id) ? id : CharacterManager::DefaultCharacterId;
}

} // namespace

void RestoreState::Init() {
    AppSession->RegisterAndTriggerOnNewSessionEvent(
        Guarded(this, [this](int) { PersistenceManager->CheckForCloudRestore(); }));
    // A record must beat the local high score strictly to be valid. With 5000 here, a candidate of
    // 5000 is turned down and one of 5001 passes.
    PersistenceManager->OnEntityDataValidation = [this](const BrskUser& candidate) {
        return PersistenceManager->UserEntity()->HighScore < candidate.HighScore;
    };
    _entityEvents = PersistenceManager->RegisterEntityEvents({.Restored = [this](const auto&) { OnRestored(); }});
    // A cloud record that is already pending at start is noted here. The next restore event then
    // opens the screen through OnRestored.
    HasCloudRestore = IsOnlyCloudPending();
}

// This is an equality and not a test for one flag: with Cloud and Backend both pending it is
// false.
bool RestoreState::IsOnlyCloudPending() const {
    return PersistenceManager->GetValidPendingRestoreTypes() == PersistenceType::Cloud;
}

// Holds when the cloud restore is pending but the manager has no separate cloud record to compare.
// OnEnter clears HasCloudRestore, so the answer may change once the screen is entered.
bool RestoreState::IsAutomaticCloudRestorePending() const {
    return HasCloudRestore && IsOnlyCloudPending() && !PersistenceManager->RestoredCloudUserEntity();
}

// The result can be null even with exactly one kind pending, if the manager holds no record of it.
// With both kinds pending neither test matches and the result is null too.
std::shared_ptr<BrskUser> RestoreState::Candidate() const {
    if (IsOnlyCloudPending()) return PersistenceManager->RestoredCloudUserEntity();
    const bool isOnlyBackendPending = PersistenceManager->GetValidPendingRestoreTypes() == PersistenceType::Backend;
    return isOnlyBackendPending ? PersistenceManager->RestoredKvBackendUserEntity() : nullptr;
}

void RestoreState::OnRestored() {
    // The exchange uses the flag up, so one noted cloud restore opens the screen once. The payload
    // true makes OnEnter take the automatic path. A restore from the backend alone, with the flag
    // clear, opens nothing here.
    if (std::exchange(HasCloudRestore, false) || IsOnlyCloudPending()) ChangeState(this, true);
}

// The automatic case needs no candidate, since OnEnter then compares the present record with a
// fresh default one.
bool RestoreState::CanOpen() const {
    return IsAutomaticCloudRestorePending() || Candidate();
}

std::string RestoreState::CanOpenMasterPopup(const std::string&, const std::string&,
                                             MasterPopupResolution& resolution) {
    resolution = CanOpen() ? MasterPopupResolution::CanOpen : MasterPopupResolution::NoData;
    // An empty string goes with CanOpen. Otherwise the reason tells apart nothing valid pending
    // from something pending without a usable record, such as both kinds at once.
    if (CanOpen()) return "";
    return PersistenceManager->GetValidPendingRestoreTypes() == PersistenceType{} ? "RestoreNotReady"
                                                                                  : "RestorePayloadMissing";
}

void RestoreState::OnEnter(BaseGameState* previousState, const Payload& data) {
    // Must be worked out before HasCloudRestore is cleared below, because the check reads that
    // flag.
    _isAutomaticCloudRestore = data == true || IsAutomaticCloudRestorePending();
    BaseUiState::OnEnter(previousState, data);
    _restoreInProgress = false;
    HasCloudRestore = false;
    _restoreTypePending =
        _isAutomaticCloudRestore ? PersistenceType::Cloud : PersistenceManager->GetValidPendingRestoreTypes();

    // The restored cloud copy is already the player's record here, so it takes the side of the old
    // game, and a default user stands for the current one.
    if (_isAutomaticCloudRestore) {
        ShowUserComparison(*PersistenceManager->UserEntity(), *BrskUserCurrencyStateManager->CreateDefaultUserEntity());
    } else if (const auto candidate = Candidate()) {
        ShowUserComparison(*candidate, *PersistenceManager->UserEntity());
    } else {
        // A change from inside this one would be refused.
        _restoreInProgress = true;
        EnqueueStateChange(GameStateManager->HomeState);
    }
}

void RestoreState::ShowUserComparison(const BrskUser& oldGame, const BrskUser& currentGame) {
    // The figure is loaded far away so that it isn't seen before CenterCharacterToWrapper puts it
    // in its place.
    const Vector3 outOfSight(999);
    const auto character = Character3DManager->LoadOrRepositionCharacter(
        LastUnlockedCharacter(oldGame, *CharacterManager), outOfSight, BotType::Race);
    UiController()->SetData(SummaryOf(oldGame), SummaryOf(currentGame),
                            _restoreTypePending == PersistenceType::Backend ? PersistenceManager->RestoreLeftOut()
                                                                            : std::vector<std::string>());
    UiController()->CenterCharacterToWrapper(*character);
    UiController()->IntroTween->Play();

    // The selected character is muted first, so if both names lead to the same instance it still
    // ends up audible. BeginRestore gives the selected one its sound back.
    CharacterManager->SelectedCharacter->CharacterAnimationEvents->AudioEnabled = false;
    character->CharacterAnimationEvents->AudioEnabled = true;
    // The place is set before the action starts, so that the race-over action begins with place 1.
    character->MainCharacterAnimationController->SetRacePlace(1);
    character->MainCharacterAnimationController->SetAnimationAction(
        MainCharacterAnimationController::Action::RaceGameOver);
}

void RestoreState::OnUpdate() {
    BaseUiState::OnUpdate();
    BaseGameState::OnUpdate();
}

// Repeated in the late update so that the 3D figure stays with its frame in the UI while the
// panels move.
void RestoreState::OnLateUpdate() {
    UiController()->UpdateCharacterPositionAndScale();
}

void RestoreState::OnAction(GameAction action, const Payload&) {
    // Without this, a second tap on a confirm button during the exit tween would start the restore
    // again, with _restoreTypePending already cleared.
    if (_restoreInProgress) return;
    switch (action) {
    // Taken and ignored, so that it doesn't reach RejectAction.
    case GameAction::BackButton: break;
    case GameAction::ContinueCurrentGame: AskToConfirm(UiController()->ContinueCurrentGame); break;
    case GameAction::ContinueOldGame: AskToConfirm(UiController()->TakingOldGame()); break;
    case GameAction::CancelCurrentRestore: Reconsider(UiController()->ContinueCurrentGame); break;
    case GameAction::CancelOldRestore: Reconsider(UiController()->TakingOldGame()); break;
    case GameAction::ConfirmContinueCurrentGame: KeepCurrentGame(); break;
    case GameAction::ConfirmContinueOldGame: TakeOldGame(); break;
    default: RejectAction(action);
    }
}

// Changes only what is on screen. The record stays untouched until one of the confirm actions, so
// Reconsider has only tweens and dialogs to undo.
void RestoreState::AskToConfirm(const Confirmation& confirmation) {
    UiController()->ShowDialog(confirmation);
    UiController()->HidePanelsTween->Play();
}

void RestoreState::Reconsider(const Confirmation& confirmation) {
    confirmation.ExitTween->Play(this, [screen = UiController()] { screen->HideDialogs(); });
    UiController()->ShowPanelsTween->Play();
}

void RestoreState::KeepCurrentGame() {
    BeginRestore();
    PersistenceManager->CancelRestore(_restoreTypePending, false);
    if (_restoreTypePending == PersistenceType::Cloud) RemoteRestoreConflictManager->SelectLocalState();
    // In the automatic case the current game on offer was only a default user, so keeping it means
    // wiping the restored progress. In the other cases the local record is already in force and no
    // manager has to reread it.
    if (_isAutomaticCloudRestore) ResetToNewUser();
    GoHomeAfter(UiController()->ContinueCurrentGame);
}

void RestoreState::TakeOldGame() {
    BeginRestore();
    // The record has to be replaced before Restore, which makes the managers read it again.
    PersistenceManager->ApplyRestore(_restoreTypePending);
    if (_restoreTypePending == PersistenceType::Cloud) RemoteRestoreConflictManager->ClearLocalStateSelection();
    Restore();
    GoHomeAfter(UiController()->TakingOldGame());
}

void RestoreState::BeginRestore() {
    _restoreInProgress = true;
    CharacterManager->SelectedCharacter->CharacterAnimationEvents->AudioEnabled = true;
    Character3DManager->DestroyBots();
}

// Goes last in both choices: it clears _restoreTypePending at once, without waiting for the tween,
// and the steps before it still need that value.
void RestoreState::GoHomeAfter(const Confirmation& confirmation) {
    confirmation.ExitTween->Play(this, [this] { EnqueueStateChange(GameStateManager->HomeState); });
    _restoreTypePending = {};
}

// The stores are reset first and reread afterwards. Restore ends with a save, so the emptied state
// is also what reaches the disk.
void RestoreState::ResetToNewUser() {
    CustomizationsManager->ResetUnlockedCustomizations();
    CurrencyManager->RestoreState(BrskUserCurrencyStateManager->ResetCurrencyState(), true);
    TutorialManager->ResetAllTutorials();
    Restore();
}

void RestoreState::Restore() {
    DialogStateManager->ClearAllRewardDialogs();
    CustomizationsManager->SetCustomizationGroups(
        CustomizationsManager->CreateCustomizationGroupsFromPersistenceManager());
    TutorialManager->Restore(false);
    YardManager->Restore();
    CharacterManager->Restore();
    VaultManager->Restore();
    EventTokens->Restore();
    ShopManager->RefreshAllProducts();
    MissionManager->Restore();
    UserDifficultyManager->Restore();
    CurrencyManager->Reload();
    // Saved last, so that the disk gets the record as it stands after the managers have reloaded.
    // Only the disk copy is written here.
    PersistenceManager->Save(PersistenceType::Disk);
}

} // namespace Korvalen::Brisklane
