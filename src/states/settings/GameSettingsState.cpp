/*
 * Runs the settings screen for sound and Game Center. Data is what the view shows: InitData fills
 * it on entry, and RefreshUi reads the current values back from the managers after each change.
 * PreviousData keeps the values from entry, and OnExit reports the two side by side. Signing in
 * ends in a callback, so ActionGameCenter raises CanAutoConnectToBackEnd and
 * GameCenterSignInChange uses it up when the sign-in arrives.
 */
#include "states/settings/GameSettingsState.h"

#include "backend/persistence/UserEntity.h"
#include "dialogs/messages/AlertDialogState.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BaseDialogState.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "flow/states/BaseGameState.h"
#include "flow/states/BaseUiState.h"
#include "platform/native/AppPlugin.h"
#include "platform/native/ComplianceManager.h"
#include "platform/native/GameCenterManager.h"
#include "platform/native/Publishing.h"
#include "player/record/BrskPersistenceManager.h"
#include "services/BrskBackendHelper.h"
#include "services/analytics/SharedEventsManager.h"
#include "services/audio/GameAudioEventManager.h"
#include "states/settings/RestoreState.h"
#include "states/settings/SettingsState.h"
#include "ui/home/settings/SettingsCells.h"

namespace Korvalen::Brisklane {

namespace {

// For the Amazon group no sign-in listener is added, and RefreshUi leaves the sign-in and restore
// fields as InitData made them.
bool StoreHasGameService() {
    return Publishing::Group() != StoreGroup::Amazon;
}

} // namespace

void GameSettingsState::OnEnter(BaseGameState* previousState, const Payload& data) {
    BaseUiState::OnEnter(previousState, data);
    if (StoreHasGameService()) GameCenterManager->OnSignInChanged.Add(this, &GameSettingsState::GameCenterSignInChange);
    DialogStateManager->OnStateExit.Add(this, &GameSettingsState::OnDialogStateExit);
    InitData();
    RefreshUi();
    // Copied after RefreshUi, which fills in the music and sound values. An earlier copy would
    // hold defaults, and OnExit would report changes that the player never made.
    PreviousData = Data;
}

void GameSettingsState::OnExit(BaseGameState* nextState, const Payload& data) {
    BaseUiState::OnExit(nextState, data);
    GameCenterManager->OnSignInChanged.RemoveAll(this);
    DialogStateManager->OnStateExit.RemoveAll(this);
    // Only the values at entry and exit go out: music switched off and on again is sent as true
    // and true.
    SharedEventsManager->AddEventSettingChange("music", PreviousData.IsMusicActive, Data.IsMusicActive, false);
    SharedEventsManager->AddEventSettingChange("sound-fx", PreviousData.IsSfxActive, Data.IsSfxActive, false);
    SharedEventsManager->AddEventSettingChange("reminder-sound", PreviousData.ReminderSoundActive,
                                               Data.ReminderSoundActive, false);
}

// Replaces the whole of Data. The intro animation is on for the first refresh only, as RefreshUi
// clears it once the view has been updated.
void GameSettingsState::InitData() {
    Data = {
        .IsSignedIntoGameCenter = GameCenterManager->IsSignedIn(),
        .GameCenterAvailable = GameCenterManager->Available(),
        .IsGameCenterAllowed = ComplianceManager->IsThirdPartyUserAccountAllowed("Gamecenter"),
        .PlayIntroAnimation = true,
    };
}

void GameSettingsState::RefreshUi() {
    if (StoreHasGameService()) {
        const std::string restoreId = PersistenceManager->UserEntity()->RestoreId.value_or("");
        const bool isAnotherPlayers = !restoreId.empty() && restoreId != GameCenterPlayerIdProvider->UniquePlayerId();
        Data.IsSignedIntoGameCenter = GameCenterManager->IsSignedIn();
        // Restoring is offered when signed out, or when the stored restore id belongs to a
        // different player than the one signed in. A signed-in player with a matching id, or with
        // none stored, gets no offer.
        Data.CanRestoreWithGameCenter = !Data.IsSignedIntoGameCenter || isAnotherPlayers;
    }
    Data.IsMusicActive = !GameAudioEventMng->SettingsMuteMusic();
    Data.IsSfxActive = !GameAudioEventMng->SettingsMuteSfx();
    UiController()->RefreshUi(Data);
    Data.PlayIntroAnimation = false;
}

void GameSettingsState::OnAction(GameAction action, const Payload& data) {
    switch (action) {
    case GameAction::Close:
    case GameAction::BackButton: ChangeState(GameStateManager->SettingsState); break;
    case GameAction::ToggleSetting: ToggleSetting(Need(data.Shared<CheckmarkCellData>())); break;
    case GameAction::GameCenter: ActionGameCenter(data); break;
    case GameAction::OpenUrl: BackendHelper->TryOpenUrl(data.TryAs<std::string>().value_or("")); break;
    case GameAction::FilingText: BackendHelper->OpenFilingWeb(); break;
    default: break;
    }
}

// Flips the setting in the audio manager and never in Data, which RefreshUi then reads back. A row
// of another type changes neither setting.
void GameSettingsState::ToggleSetting(const CheckmarkCellData& row) {
    if (row.Type == SettingsCellType::SoundFX)
        GameAudioEventMng->SetSettingsMuteSfx(!GameAudioEventMng->SettingsMuteSfx());
    if (row.Type == SettingsCellType::Music)
        GameAudioEventMng->SetSettingsMuteMusic(!GameAudioEventMng->SettingsMuteMusic());
    GameAudioEventMng->SaveUserPrefs();
    RefreshUi();
}

// The order of the tests matters: offline shows a dialog, and a signed-out player is signed in if
// possible. Only then is the payload read as a bool, where false signs out and true restores. An
// unset RestoreId differs from any id, so a first restore passes the last test.
void GameSettingsState::ActionGameCenter(const Payload& offersRestore) {
    if (!AppPlugin::IsNetworkAvailable()) {
        DialogStateManager->OpenDialog(DialogStateManager->NoInternetConnectionDialogState);
    } else if (!GameCenterManager->IsSignedIn() && GameCenterManager->IsSignInAvailable()) {
        CanAutoConnectToBackEnd = true;
        GameCenterManager->ManualSignIn();
    } else if (!GameCenterManager->IsSignOutAvailable()) {
        return;
    } else if (!offersRestore.As<bool>()) {
        // A sign-out doesn't use the flag up, so it stays raised for the next sign-in.
        CanAutoConnectToBackEnd = true;
        GameCenterManager->ManualSignOut();
    } else if (const std::string id = GameCenterPlayerIdProvider->UniquePlayerId();
               !id.empty() && id != PersistenceManager->UserEntity()->RestoreId) {
        SendStateToBackendAndRefresh();
    }
}

void GameSettingsState::GameCenterSignInChange(bool isSignedIn) {
    // The exchange is evaluated only for a sign-in, and it clears the flag so that one request
    // connects once.
    if (isSignedIn && std::exchange(CanAutoConnectToBackEnd, false)) SendStateToBackendAndRefresh();
    RefreshUi();
}

void GameSettingsState::SendStateToBackendAndRefresh() {
    if (GameStateManager->RestoreState->CanOpen()) ChangeState(GameStateManager->RestoreState);
    // Saves whether or not the restore screen could be opened.
    PersistenceManager->Save(PersistenceType::All);
}

void GameSettingsState::OnDialogStateExit(BaseDialogState*, const Payload&) {
    // Leaves the view alone when a dialog closes on the way to another state.
    if (GameStateManager->NextState() == this) RefreshUi();
}

} // namespace Korvalen::Brisklane
