/*
 * Carries out the developer menu's actions on the running game, each method passing the request to
 * a manager or a static service. It also owns what the sections work with: CreateParts builds one
 * part for each section that asks for one, and CreateDebugControllers then builds the controllers
 * of the shared features and tells each part to make its own. That order matters, since
 * controllers can only be made for parts that already exist. The getters answer null until the
 * controllers are there, so callers must expect null.
 */
#include "devmenu/registry/BrskDeveloperMenuTargets.h"

#include "animation/machine/AnimationStateMachineOld.h"
#include "backend/timing/AppSession.h"
#include "character/model/CharacterInstance.h"
#include "devmenu/DebugHelper.h"
#include "devmenu/debug/controllers/RouletteProgressionDebugController.h"
#include "devmenu/debug/controllers/TransportMetaCollectionDebugController.h"
#include "devmenu/overlays/FpsController.h"
#include "devmenu/registry/BrskDeveloperMenuRegistry.h"
#include "devmenu/registry/BrskDeveloperMenuSections.h"
#include "flow/BrskGameStateManager.h"
#include "foundation/game/PerformanceChecker.h"
#include "meta/collection/Character3DManager.h"
#include "platform/native/AppPlugin.h"
#include "player/TutorialManager.h"
#include "player/record/BrskPersistenceManager.h"
#include "promo/ads/VideoAdManager.h"
#include "services/BuildStoreFeatures.h"
#include "states/home/HomeState.h"

#include <fmt/format.h>

namespace Korvalen::Brisklane {

/// One controller for each shared feature whose manager the menu was given.
struct BrskDeveloperMenuTargets::DebugControllerSet {
    std::unique_ptr<RouletteProgressionDebugController> RouletteProgression;
    std::unique_ptr<TransportMetaCollectionDebugController> TransportMetaCollection;
};

// Defaulted here and not in the header because destroying the unique_ptr to DebugControllerSet
// needs the complete struct, which only this file defines.
BrskDeveloperMenuTargets::BrskDeveloperMenuTargets() = default;

// The registry is cleared only while it still points at this object, so destroying an old set of
// targets leaves a newer registered set in place.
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
    // The save comes after the reset so that the stored player holds the reset tutorials and not
    // the earlier progress.
    PersistenceManager->Save(PersistenceType::All);
}

void BrskDeveloperMenuTargets::ResetQuit() {
    OnResetQuit.Raise();
}

void BrskDeveloperMenuTargets::DbgRemoveCurrentUserFromICloud() {
    PersistenceManager->DbgRemoveCurrentUserFromICloud(false);
    // Quitting comes last, because the removal has to be requested while the app is still running.
    Enterprise::AppPlugin::ApplicationQuit();
}

void BrskDeveloperMenuTargets::ForceRefreshState() {
    Need(GameStateManager->CurrentState()).DebugRefreshState();
}

void BrskDeveloperMenuTargets::DynamicStateTest() {
    // Compares by identity with the home state object, so in any other state the action does
    // nothing.
    if (GameStateManager->CurrentState() == GameStateManager->HomeState.Get())
        GameStateManager->FireAction(GameAction::DynamicState);
}

void BrskDeveloperMenuTargets::ToggleFPS() {
    FpsController::SetShowFpsPing(!FpsController::ShowFpsPing());
    // Reads the flag back after the flip, so the store feature receives the new value; moved above
    // the flip it would get the old one.
    if (BuildStoreFeatures::IsUIEnabled()) BuildStoreFeatures::SetFPSEnabled(FpsController::ShowFpsPing());
}

void BrskDeveloperMenuTargets::ToggleAutocompleteAds() {
    Enterprise::VideoAdManager::AutocompleteVideo() = !Enterprise::VideoAdManager::AutocompleteVideo();
}

void BrskDeveloperMenuTargets::AssetAnimationDBG() {
    using DebugInfoType = Animation::AnimationStateMachineOld::DebugInfoType;
    Animation::AnimationStateMachineOld& machine =
        *Need(Character3DManager->GetSelectedCharacter()).AnimationStateMachine;
    // Only None leads to Detailed. Any other value goes back to None, so a second press switches
    // the diagnostics off.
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
    // The text is a snapshot that stays unchanged until the next call.
    CurrentSessionInfo = fmt::format("Session ID: {}", AppSession->SessionId());
}

void BrskDeveloperMenuTargets::CreateParts(const Services& services) {
    // Dropping the old parts destroys their controllers too, so pointers obtained earlier through
    // FindPart must not be kept across this call.
    _parts.clear();
    // A section without a MakePart function adds nothing: the Floor Is Lava event section brings a
    // part, while its token section brings none.
    for (const BrskDeveloperMenuSection& section : BrskDeveloperMenuSections::Joined().All())
        if (section.MakePart) _parts.push_back(section.MakePart(services));
}

void BrskDeveloperMenuTargets::CreateDebugControllers() {
    auto controllers = std::make_unique<DebugControllerSet>();
    if (RouletteProgressionManager)
        controllers->RouletteProgression =
            std::make_unique<Brisklane::RouletteProgressionDebugController>(*RouletteProgressionManager);
    if (TransportMetaCollectionManager)
        controllers->TransportMetaCollection =
            std::make_unique<Brisklane::TransportMetaCollectionDebugController>(*TransportMetaCollectionManager);
    // The set is stored only when complete, so until this line the getters still answer with the
    // previous controllers, or null on the first call. A repeated call replaces the shared
    // controllers.
    _debugControllers = std::move(controllers);
    for (const std::unique_ptr<BrskDeveloperMenuPart>& part : _parts) part->CreateDebugController();
}

RouletteProgressionDebugController* BrskDeveloperMenuTargets::GetRouletteProgressionDebugController() const {
    // Null has two causes: CreateDebugControllers has not run, or it ran without this feature's
    // manager.
    return _debugControllers ? _debugControllers->RouletteProgression.get() : nullptr;
}

TransportMetaCollectionDebugController* BrskDeveloperMenuTargets::GetTransportMetaCollectionDebugController() const {
    return _debugControllers ? _debugControllers->TransportMetaCollection.get() : nullptr;
}

} // namespace Korvalen::Brisklane
