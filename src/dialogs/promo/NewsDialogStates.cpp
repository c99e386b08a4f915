/*
 * Covers the game while the news machine shows its scene. OnEnter hands the chosen news manager to
 * that machine, OnUpdate starts it after a countdown, and OnSharedEnter mutes and hides the game
 * once the news state has been entered. The unloading of the news scene then closes the dialog,
 * and OnExit restores sound and screen. The automatic variant swaps the news manager and adds the
 * conditions under which it may open as a master pop-up.
 */
#include "dialogs/promo/NewsDialogStates.h"

#include "data/popups/MasterPopups.h"
#include "dialogs/promo/NewsStateManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "flow/dialogs/PostLoadingDialogState.h"
#include "flow/popups/BrskMasterPopupManager.h"
#include "flow/states/StateControllerBehaviour.h"
#include "modes/contest/DailyContestManager.h"
#include "platform/native/AppPlugin.h"
#include "promo/news/NewsManager.h"
#include "services/ads/BrskVideoClipManager.h"
#include "services/audio/GameAudioEventManager.h"
#include "ui/toolkit/screens/CommonDialogControllers.h"

namespace Korvalen::Brisklane {

using Enterprise::MasterPopupResolution;

// Decides which news OnEnter passes to the machine. This is the manual kind; AutoNewsDialogState
// overrides it.
Enterprise::NewsManager& NewsDialogState::News() const {
    return *ManualNewsManager;
}

void NewsDialogState::OnEnter(BaseDialogState* previousState, const Payload& data) {
    TouchBlockingDialogState::OnEnter(previousState, data);
    DialogController()->SetBackgroundVisibility(false);
    NewsStateManager->InitializeNewsState(&News(), Engine::LoadMode::Additive);
    DelayOpening = 3;
}

void NewsDialogState::OnUpdate() {
    TouchBlockingDialogState::OnUpdate();
    if (DelayOpening < 0) return;
    // The test sees the value before the decrement: from 3, the updates see 3, 2 and 1, so the
    // third one goes on. The fourth sees 0 and leaves -1, after which the line above stops it.
    if (DelayOpening-- != 1) return;
    // Removing before adding keeps one subscription at most, and it has to be in place before
    // Enter, or the entry could be missed.
    NewsStateManager->OnStateEnter.Remove(this, &NewsDialogState::OnSharedEnter);
    NewsStateManager->OnStateEnter.Add(this, &NewsDialogState::OnSharedEnter);
    NewsStateManager->Enter();
}

void NewsDialogState::OnSharedEnter(Enterprise::NewsState*, const Payload&) {
    // Serves one entry only; OnUpdate subscribes again for the next opening.
    NewsStateManager->OnStateEnter.Remove(this, &NewsDialogState::OnSharedEnter);
    MuteMusic(true);
    Engine::Scenes::Unloaded().Remove(this, &NewsDialogState::OnSceneUnloaded);
    Engine::Scenes::Unloaded().Add(this, &NewsDialogState::OnSceneUnloaded);
    SetHomeSceneEnabled(false);
    // Touches were blocked while the scene loaded; they are let through now so that the news can
    // be used.
    DialogController()->SetBlockTouches(false);
}

void NewsDialogState::OnSceneUnloaded(const std::string& scene) {
    // The event reports every scene, so other scenes that unload meanwhile must not close the
    // dialog.
    if (scene != Enterprise::NewsState::LevelName) return;
    Engine::Scenes::Unloaded().Remove(this, &NewsDialogState::OnSceneUnloaded);
    ChangeState(nullptr);
}

void NewsDialogState::OnAction(DialogAction action, const Payload&) {
    // The base class is not called, so every action except the back key is swallowed.
    if (action == DialogAction::BackButton) ChangeState(nullptr);
}

void NewsDialogState::OnExit(BaseDialogState* nextState, const Payload& data) {
    TouchBlockingDialogState::OnExit(nextState, data);
    // Cancels a countdown still running, so a dialog closed before its third update does not start
    // the news later. The handlers are removed for the same reason: an exit can come before either
    // has fired.
    DelayOpening = -1;
    NewsStateManager->OnStateEnter.Remove(this, &NewsDialogState::OnSharedEnter);
    Engine::Scenes::Unloaded().Remove(this, &NewsDialogState::OnSceneUnloaded);
    MuteMusic(false);
    SetHomeSceneEnabled(true);
}

void NewsDialogState::MuteMusic(bool muted) {
    GameAudioEventMng->SetGameMuteSfxGameOneshotVoice(muted);
    GameAudioEventMng->SetGameMuteSfxGameOneshotVoiceBuilder(muted);
    GameAudioEventMng->SetGameMuteMusic(muted);
    GameAudioEventMng->SetGameMuteSfxGame(muted);
}

void NewsDialogState::SetHomeSceneEnabled(bool enabled) {
    BaseGameState* state = GameStateManager->CurrentState();
    // Without a current state or a registered screen there is nothing to switch, and the call does
    // nothing.
    if (state && state->RegisteredUiController) state->RegisteredUiController->Owner().SetActive(enabled);
}

// Automatic news

Enterprise::NewsManager& AutoNewsDialogState::News() const {
    return *AutoNewsManager;
}

void AutoNewsDialogState::OnExit(BaseDialogState* nextState, const Payload& data) {
    NewsDialogState::OnExit(nextState, data);
    const auto popups = BrskMasterPopupManager::Instance();
    // Tells the pop-up manager that the automatic news is over, after the base class has restored
    // the game.
    popups->TryCloseMasterPopup(popups->MasterPopupStateConfig->AutoNewsPopup);
}

bool AutoNewsDialogState::CanEnqueueMasterPopup(const std::string&, const std::string&) {
    // Readiness is enough to join the queue; the stricter conditions are tested at opening time,
    // when they may have changed.
    return AutoNewsManager->IsNewsReady();
}

std::string AutoNewsDialogState::CanOpenMasterPopup(const std::string&, const std::string&,
                                                    MasterPopupResolution& resolution) {
    // Sets the resolution and returns the text in one step; the last line uses it for success too,
    // with an empty reason.
    const auto refuse = [&resolution](MasterPopupResolution why, std::string reason) {
        resolution = why;
        return reason;
    };
    // The first failed check decides the answer: with news ready, a contest offer present and no
    // network, the result is NotAllowedTransition and not Offline.
    if (!AutoNewsManager->IsNewsReady()) return refuse(MasterPopupResolution::NoData, "News not ready!");
    if (DailyContestManager->CurrentOffer())
        return refuse(MasterPopupResolution::NotAllowedTransition, "Blocked by DailyContestManager CurrentOffer!");
    if (!VideoClipManager->IsVaultTutorialPostRunComplete())
        return refuse(MasterPopupResolution::GameCriteria, "IsVaultTutorialPostRunComplete not met!");
    if (BaseDialogState* open = DialogStateManager->CurrentState())
        return refuse(MasterPopupResolution::NotAllowedTransition,
                      "Blocked by currently opened dialog " + open->Name() + ")!");
    if (!Enterprise::AppPlugin::IsNetworkAvailable())
        return refuse(MasterPopupResolution::Offline, "Network not available!");
    if (!DialogStateManager->PostLoadingDialogState->WasClosed())
        return refuse(MasterPopupResolution::NotAllowedTransition, "Post Loading Dialog not yet closed!");
    return refuse(MasterPopupResolution::CanOpen, "");
}

} // namespace Korvalen::Brisklane
