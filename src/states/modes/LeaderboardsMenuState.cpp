/*
 * Runs the hub screen that leads to the game service's leaderboard and achievements and to the
 * race rankings. Entering subscribes to sign-in changes, sets the buttons and mutes voices;
 * leaving drops that subscription and unmutes. A service tap while signed out also sets a flag,
 * which OnUpdate acts on once the player is signed in. The state is hidden manually, so every exit
 * has to reach NotifyStateHidden, either at once or when the exit animator reports the scene
 * deactivated.
 */
#include "states/modes/LeaderboardsMenuState.h"

#include "dialogs/messages/AlertDialogState.h"
#include "dialogs/native/LeaderboardDialogState.h"
#include "engine/scene/Scenes.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "flow/dialogs/DialogStates.h"
#include "flow/tutorial/TutorialHandHelper.h"
#include "meta/collection/Character3DManager.h"
#include "meta/collection/CharacterManager.h"
#include "platform/native/AppPlugin.h"
#include "platform/native/ComplianceManager.h"
#include "platform/native/GameCenterManager.h"
#include "player/TutorialManager.h"
#include "services/audio/GameAudioEventManager.h"
#include "services/gamecenter/BrskGameCenterManager.h"
#include "states/home/HomeState.h"
#include "states/modes/race/RankingsState.h"
#include "ui/toolkit/screens/GameStateExitAnimator.h"

namespace Korvalen::Brisklane {

void LeaderboardsMenuState::OnEnter(BaseGameState* previousState, const Payload& data) {
    BaseUiState::OnEnter(previousState, data);
    // Removing first keeps a single subscription, so a repeated entry can't make the handler run
    // twice.
    GameCenterManager->OnSignInChanged.RemoveAll(this);
    GameCenterManager->OnSignInChanged.Add(this, &LeaderboardsMenuState::OnGameCenterUserSignIn);
    // The event reports only later changes, so the present sign-in status has to be read once
    // here.
    UpdateGameCenter();
    Character3DManager->DeactivateCharacter(CharacterManager->SelectedCharacter);
    OnMenuOpened.Raise(*this);
    TutorialManager->SetTutorialDone(TutorialSecondaryStage::LeaderboardTutorial);
    TutorialHandHelper::HideHand();
    if (const auto& exit = UiController()->GameStateExitAnimator) {
        exit->DeactivatedScene.RemoveAll(this);
        exit->DeactivatedScene.Add(this, &LeaderboardsMenuState::OnSceneDeactivated);
    }
    MuteVoices(true);
    // Drops a request left from an earlier visit, which would otherwise open the dialog unasked on
    // the first signed-in update.
    AutoOpenLeaderboards = false;
    DialogStateManager->CloseDialogOnMainStateExit();
    // Exit leads to the home state with an empty payload, whichever state came before.
    _backStateAndData = {GameStateManager->HomeState.Get(), Payload()};
}

void LeaderboardsMenuState::UpdateGameCenter() {
    LeaderboardsMenuUiController& screen = *UiController();
    const bool available = GameCenterManager->AreGameCenterFeaturesAvailable();
    // The leaderboard needs both permission and availability, achievements only the latter: with
    // the service available but accounts disallowed, the first button gets false and the second
    // true.
    screen.UpdateLeaderBoardsButton(ComplianceManager->IsThirdPartyUserAccountAllowed("leaderboards") && available);
    screen.UpdateAchievementsButtons(available);
    if (GameCenterManager->IsSignedIn())
        screen.SetPostLoginSprites();
    else
        screen.SetPreLoginSprites();
}

void LeaderboardsMenuState::OnAction(GameAction action, const Payload& data) {
    switch (action) {
    case GameAction::Close:
    case GameAction::BackButton: return Exit();
    case GameAction::Rankings: return void(ChangeState(GameStateManager->RankingsState));
    case GameAction::GameCenter:
        // Offline, this returns before any flag is set, so nothing opens by itself later.
        if (!AppPlugin::IsNetworkAvailable())
            return void(DialogStateManager->OpenDialog(DialogStateManager->NoInternetConnectionDialogState));
        return OpenGameCenter();
    case GameAction::Achievements:
        if (!AppPlugin::IsNetworkAvailable())
            return void(DialogStateManager->OpenDialog(DialogStateManager->NoInternetConnectionDialogState));
        return OpenAchievements();
    default: return;
    }
}

void LeaderboardsMenuState::Exit() {
    ChangeState(Dep<BaseGameState>(_backStateAndData.first), _backStateAndData.second);
}

void LeaderboardsMenuState::OpenGameCenter() {
    // The flag is set before the dialog is requested, and the request goes out even while signed
    // out.
    if (!GameCenterManager->IsSignedIn()) AutoOpenLeaderboards = true;
    OpenLeaderboardDialog();
}

bool LeaderboardsMenuState::OpenLeaderboardDialog() {
    return DialogStateManager->OpenDialog(DialogStateManager->LeaderboardDialogState,
                                          BrskGameCenterManager::Leaderboard());
}

void LeaderboardsMenuState::OpenAchievements() {
    if (!GameCenterManager->IsSignedIn()) AutoOpenAchievements = true;
    GameCenterManager->OpenAchievements();
}

void LeaderboardsMenuState::OnUpdate() {
    BaseUiState::OnUpdate();
    if (!GameCenterManager->IsSignedIn()) return;
    // A refused opening is tried again in the next frame.
    if (AutoOpenLeaderboards && OpenLeaderboardDialog()) AutoOpenLeaderboards = false;
    // The flag is cleared before the call, so achievements are requested once, whereas a refused
    // leaderboard dialog keeps its flag.
    if (std::exchange(AutoOpenAchievements, false)) GameCenterManager->OpenAchievements();
}

void LeaderboardsMenuState::OnExit(BaseGameState* nextState, const Payload& data) {
    const auto& exit = UiController() ? UiController()->GameStateExitAnimator : nullptr;
    const bool playsExit = exit && CanDeactivateScene(Engine::Scenes::ActiveName());
    if (playsExit) {
        exit->DeactivatedScene.RemoveAll(this);
        exit->DeactivatedScene.Add(this, &LeaderboardsMenuState::OnSceneDeactivated);
    }
    BaseUiState::OnExit(nextState, data);
    // With no exit animation no scene callback will follow, so hiding is reported now, with the
    // payload.
    if (!playsExit) NotifyStateHidden(data);
    GameCenterManager->OnSignInChanged.RemoveAll(this);
    MuteVoices(false);
}

void LeaderboardsMenuState::OnSceneDeactivated() {
    // Works once per exit: it unsubscribes itself, then reports the state hidden without a
    // payload.
    if (const auto screen = UiController()) screen->GameStateExitAnimator->DeactivatedScene.RemoveAll(this);
    NotifyStateHidden();
}

void LeaderboardsMenuState::MuteVoices(bool mute) {
    GameAudioEventMng->SetGameMuteSfxGameOneshotVoice(mute);
    GameAudioEventMng->SetGameMuteSfxGameOneshotVoiceBuilder(mute);
}

} // namespace Korvalen::Brisklane
