#include "devmenu/registry/BrskDeveloperMenuTargets.h"

#include "animation/machine/AnimationStateMachineOld.h"
#include "backend/timing/AppSession.h"
#include "character/model/CharacterInstance.h"
#include "data/common/DefaultGridConfig.h"
#include "data/modes/ObstacleArenaConfiguration.h"
#include "devmenu/DebugHelper.h"
#include "devmenu/debug/controllers/CascadeOfferDebugController.h"
#include "devmenu/debug/controllers/DebugControllerSupport.h"
#include "devmenu/debug/controllers/DiggingEventDebugController.h"
#include "devmenu/debug/controllers/ExtractionModeDebugController.h"
#include "devmenu/debug/controllers/FloorIsLavaDebugController.h"
#include "devmenu/debug/controllers/ObstacleArenaDebugController.h"
#include "devmenu/debug/controllers/RouletteProgressionDebugController.h"
#include "devmenu/debug/controllers/SevenDaysSignInDebugController.h"
#include "devmenu/debug/controllers/TokenEventDebugController.h"
#include "devmenu/debug/controllers/TransportMetaCollectionDebugController.h"
#include "devmenu/overlays/FpsController.h"
#include "devmenu/registry/BrskDeveloperMenuRegistry.h"
#include "flow/BrskGameStateManager.h"
#include "foundation/game/PerformanceChecker.h"
#include "meta/collection/Character3DManager.h"
#include "modes/arena/ObstacleArenaManager.h"
#include "platform/native/AppPlugin.h"
#include "player/TutorialManager.h"
#include "player/record/BrskPersistenceManager.h"
#include "promo/ads/VideoAdManager.h"
#include "services/BuildStoreFeatures.h"
#include "states/home/HomeState.h"

#include <fmt/format.h>

namespace Korvalen::Brisklane {

/// One controller for each feature whose manager the menu was given.
struct BrskDeveloperMenuTargets::DebugControllerSet {
    std::unique_ptr<TokenEventDebugController> TokenEvent;
    std::unique_ptr<CascadeOfferDebugController> CascadeOffer;
    std::unique_ptr<DiggingEventDebugController> DiggingEvent;
    std::unique_ptr<ExtractionModeDebugController> ExtractionMode;
    std::unique_ptr<RouletteProgressionDebugController> RouletteProgression;
    std::unique_ptr<SevenDaysSignInDebugController> SevenDaysSignIn;
    std::unique_ptr<FloorIsLavaDebugController> FloorIsLava;
    std::unique_ptr<TransportMetaCollectionDebugController> TransportMetaCollection;
    std::unique_ptr<ObstacleArenaDebugController> ObstacleArena;
};

namespace {

std::vector<std::string> ArenaRewardCharacters(const GlobalObstacleArenaConfig* config) {
    std::vector<std::string> ids;
    if (!config) return ids;
    for (const ObstacleArenaRewardConfiguration& reward : config->FinalRewards)
        if (reward.Type == "character") ids.push_back(reward.Value);
    return ids;
}

} // namespace

BrskDeveloperMenuTargets::BrskDeveloperMenuTargets() = default;

BrskDeveloperMenuTargets::~BrskDeveloperMenuTargets() {
    // The menu may outlive the game for a frame; it must find none then, not these.
    if (BrskDeveloperMenuRegistry::GetTargets() == this) BrskDeveloperMenuRegistry::SetTargets(nullptr);
}

void BrskDeveloperMenuTargets::DeveloperMenuTriggerSettingsBuildNumberSend() {
    PersistenceManager->Save(PersistenceType::All);
}

void BrskDeveloperMenuTargets::SyncUserToBackend() {
    PersistenceManager->Save(PersistenceType::All);
}

void BrskDeveloperMenuTargets::ResetTutorial() {
    TutorialManager->ResetAllTutorials();
    PersistenceManager->Save(PersistenceType::All);
}

void BrskDeveloperMenuTargets::ResetQuit() {
    OnResetQuit.Raise();
}

void BrskDeveloperMenuTargets::DbgRemoveCurrentUserFromICloud() {
    PersistenceManager->DbgRemoveCurrentUserFromICloud(false);
    Enterprise::AppPlugin::ApplicationQuit();
}

void BrskDeveloperMenuTargets::ForceRefreshState() {
    Need(GameStateManager->CurrentState()).DebugRefreshState();
}

void BrskDeveloperMenuTargets::DynamicStateTest() {
    if (GameStateManager->CurrentState() == GameStateManager->HomeState.Get())
        GameStateManager->FireAction(GameAction::DynamicState);
}

void BrskDeveloperMenuTargets::ToggleFPS() {
    FpsController::SetShowFpsPing(!FpsController::ShowFpsPing());
    if (BuildStoreFeatures::IsUIEnabled()) BuildStoreFeatures::SetFPSEnabled(FpsController::ShowFpsPing());
}

void BrskDeveloperMenuTargets::ToggleAutocompleteAds() {
    Enterprise::VideoAdManager::AutocompleteVideo() = !Enterprise::VideoAdManager::AutocompleteVideo();
}

void BrskDeveloperMenuTargets::AssetAnimationDBG() {
    using DebugInfoType = Animation::AnimationStateMachineOld::DebugInfoType;
    Animation::AnimationStateMachineOld& machine =
        *Need(Character3DManager->GetSelectedCharacter()).AnimationStateMachine;
    machine.DebugInfo = machine.DebugInfo == DebugInfoType::None ? DebugInfoType::Detailed : DebugInfoType::None;
}

void BrskDeveloperMenuTargets::DisableDbg() {
    DebugHelper::ShowDebug() = false;
}

void BrskDeveloperMenuTargets::NewSession() {
    AppSession->DbgForceNewSession();
}

void BrskDeveloperMenuTargets::NativeSettings() {
    Enterprise::AppPlugin::ShowNativeSettings();
}

void BrskDeveloperMenuTargets::SendPerformanceData() {
    PerformanceChecker::SendData();
}

void BrskDeveloperMenuTargets::UpdateCurrentSessionInDebugInfo(int64_t ticks) {
    CurrentSessionInfo = fmt::format("Session ID: {}", AppSession->SessionId());
    GetOrCreateExtractionModeDebugController();
}

void BrskDeveloperMenuTargets::CreateDebugControllers() {
    auto controllers = std::make_unique<DebugControllerSet>();
    const std::vector<double>& endIn = DebugControllers::EndInSeconds();
    if (TokenEventManager && DiggingEventManager && DialogStateManager && Preferences)
        controllers->TokenEvent = std::make_unique<Brisklane::TokenEventDebugController>(
            endIn, *TokenEventManager, *DiggingEventManager, *DialogStateManager, *Preferences);
    if (CascadeOfferManager)
        controllers->CascadeOffer = std::make_unique<Brisklane::CascadeOfferDebugController>(*CascadeOfferManager);
    if (TokenEventManager && DiggingEventManager && GameStateManager)
        controllers->DiggingEvent = std::make_unique<Brisklane::DiggingEventDebugController>(
            *TokenEventManager, *DiggingEventManager, *GameStateManager, endIn);
    if (RouletteProgressionManager)
        controllers->RouletteProgression =
            std::make_unique<Brisklane::RouletteProgressionDebugController>(*RouletteProgressionManager);
    if (SevenDaysSignInManager)
        controllers->SevenDaysSignIn =
            std::make_unique<Brisklane::SevenDaysSignInDebugController>(*SevenDaysSignInManager);
    if (CurrencyManager && FloorIsLavaManager)
        controllers->FloorIsLava =
            std::make_unique<Brisklane::FloorIsLavaDebugController>(*CurrencyManager, *FloorIsLavaManager);
    if (TransportMetaCollectionManager)
        controllers->TransportMetaCollection =
            std::make_unique<Brisklane::TransportMetaCollectionDebugController>(*TransportMetaCollectionManager);
    if (ObstacleArenaManager && CharacterManager)
        controllers->ObstacleArena = std::make_unique<Brisklane::ObstacleArenaDebugController>(
            *ObstacleArenaManager, *CharacterManager,
            ArenaRewardCharacters(ObstacleArenaManager->GlobalObstacleArenaConfig.Get()), GameStateManager.Get(),
            RunnerManager.Get());
    _debugControllers = std::move(controllers);
    GetOrCreateExtractionModeDebugController();
}

ExtractionModeDebugController* BrskDeveloperMenuTargets::GetOrCreateExtractionModeDebugController() {
    if (!_debugControllers || !ExtractionModeManager) return nullptr;
    if (!_debugControllers->ExtractionMode) {
        const Brisklane::DefaultGridConfig* grid = DefaultGridConfig.Get();
        _debugControllers->ExtractionMode = std::make_unique<Brisklane::ExtractionModeDebugController>(
            ExtractionModeManager.Get(), grid ? grid->ExtractionModeConfig.get() : nullptr);
    }
    return _debugControllers->ExtractionMode.get();
}

TokenEventDebugController* BrskDeveloperMenuTargets::GetTokenEventDebugController() const {
    return _debugControllers ? _debugControllers->TokenEvent.get() : nullptr;
}

CascadeOfferDebugController* BrskDeveloperMenuTargets::GetCascadeOfferDebugController() const {
    return _debugControllers ? _debugControllers->CascadeOffer.get() : nullptr;
}

DiggingEventDebugController* BrskDeveloperMenuTargets::GetDiggingEventDebugController() const {
    return _debugControllers ? _debugControllers->DiggingEvent.get() : nullptr;
}

ExtractionModeDebugController* BrskDeveloperMenuTargets::GetExtractionModeDebugController() const {
    return _debugControllers ? _debugControllers->ExtractionMode.get() : nullptr;
}

RouletteProgressionDebugController* BrskDeveloperMenuTargets::GetRouletteProgressionDebugController() const {
    return _debugControllers ? _debugControllers->RouletteProgression.get() : nullptr;
}

SevenDaysSignInDebugController* BrskDeveloperMenuTargets::GetSevenDaysSignInDebugController() const {
    return _debugControllers ? _debugControllers->SevenDaysSignIn.get() : nullptr;
}

FloorIsLavaDebugController* BrskDeveloperMenuTargets::GetFloorIsLavaDebugController() const {
    return _debugControllers ? _debugControllers->FloorIsLava.get() : nullptr;
}

TransportMetaCollectionDebugController* BrskDeveloperMenuTargets::GetTransportMetaCollectionDebugController() const {
    return _debugControllers ? _debugControllers->TransportMetaCollection.get() : nullptr;
}

ObstacleArenaDebugController* BrskDeveloperMenuTargets::GetObstacleArenaDebugController() const {
    return _debugControllers ? _debugControllers->ObstacleArena.get() : nullptr;
}

} // namespace Korvalen::Brisklane
