#include "app/Main.h"
#include "animation/machine/AnimationStateMachineOld.h"
#include "backend/timing/AppSession.h"
#include "character/model/CharacterInstance.h"
#include "devmenu/DebugHelper.h"
#include "devmenu/overlays/FpsController.h"
#include "flow/BrskGameStateManager.h"
#include "foundation/game/PerformanceChecker.h"
#include "meta/collection/Character3DManager.h"
#include "platform/native/AppPlugin.h"
#include "player/TutorialManager.h"
#include "player/record/BrskPersistenceManager.h"
#include "promo/ads/VideoAdManager.h"
#include "services/BuildStoreFeatures.h"
#include "states/home/HomeState.h"

namespace Korvalen::Brisklane {

void Main::DeveloperMenuTriggerSettingsBuildNumberSend() {
    PersistenceManager->Save(PersistenceType::All);
}

void Main::SyncUserToBackend() {
    PersistenceManager->Save(PersistenceType::All);
}

void Main::ResetTutorial() {
    TutorialManager->ResetAllTutorials();
    PersistenceManager->Save(PersistenceType::All);
}

void Main::ResetQuit() {
    CleanUserData();
    AppQuit();
}

void Main::DbgRemoveCurrentUserFromICloud() {
    PersistenceManager->DbgRemoveCurrentUserFromICloud(false);
    Enterprise::AppPlugin::ApplicationQuit();
}

void Main::ForceRefreshState() {
    Need(GameStateManager->CurrentState()).DebugRefreshState();
}

void Main::DynamicStateTest() {
    if (GameStateManager->CurrentState() == GameStateManager->HomeState.Get())
        GameStateManager->FireAction(GameAction::DynamicState);
}

void Main::ToggleFPS() {
    FpsController::SetShowFpsPing(!FpsController::ShowFpsPing());
    if (BuildStoreFeatures::IsUIEnabled()) BuildStoreFeatures::SetFPSEnabled(FpsController::ShowFpsPing());
}

void Main::ToggleAutocompleteAds() {
    Enterprise::VideoAdManager::AutocompleteVideo() = !Enterprise::VideoAdManager::AutocompleteVideo();
}

void Main::AssetAnimationDBG() {
    using DebugInfoType = Animation::AnimationStateMachineOld::DebugInfoType;
    Animation::AnimationStateMachineOld& machine =
        *Need(Character3DManager->GetSelectedCharacter()).AnimationStateMachine;
    machine.DebugInfo = machine.DebugInfo == DebugInfoType::None ? DebugInfoType::Detailed : DebugInfoType::None;
}

void Main::DisableDbg() {
    DebugHelper::ShowDebug() = false;
}

void Main::NewSession() {
    AppSession->DbgForceNewSession();
}

void Main::NativeSettings() {
    Enterprise::AppPlugin::ShowNativeSettings();
}

void Main::SendPerformanceData() {
    PerformanceChecker::SendData();
}

void Main::UpdateCurrentSessionInDebugInfo(int64_t ticks) {
    CurrentSessionInfo = fmt::format("Session ID: {}", AppSession->SessionId());
    GetOrCreateExtractionModeDebugController();
}

} // namespace Korvalen::Brisklane
