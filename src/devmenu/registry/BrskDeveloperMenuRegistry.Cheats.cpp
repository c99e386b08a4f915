/*
 * Carries out the developer menu's cheats by handing `DebugInvoke` a label and, for most of them,
 * a step. The steps that need the game or one of its managers look it up when they run, not when
 * the cheat is defined, and do nothing if it is missing. Two helpers cover the common cases: a
 * method of the menu's targets, and a method of a manager that the registry can find. A few cheats
 * pass a label and no step.
 */
#include "devmenu/registry/BrskDeveloperMenuRegistry.h"
#include "backend/timing/AppSession.h"
#include "devmenu/registry/BrskDeveloperMenuTargets.h"
#include "meta/collection/YardManager.h"
#include "platform/native/AppPlugin.h"
#include "player/TutorialManager.h"
#include "player/currency/BrskCurrencyManager.h"

namespace Korvalen::Brisklane {

namespace {

using Registry = BrskDeveloperMenuRegistry;

/// Records the label whether or not there is a game to take the step.
void OnGame(const std::string& label, void (BrskDeveloperMenuTargets::*step)()) {
    // The step captures this call's arguments by reference, so it has to run before `DebugInvoke`
    // returns; kept for later, it would refer to dead arguments.
    Registry::DebugInvoke(label, [&] {
        if (BrskDeveloperMenuTargets* game = Registry::GetTargets()) (game->*step)();
    });
}

// `Target` is deduced from both the lookup and the step, so the two must name the same class. A
// method inherited from a base class has the base's pointer type and would not compile here
// without a cast.
template <class Target>
void OnTarget(const std::string& label, Target* (*lookup)(), void (Target::*step)()) {
    Registry::DebugInvoke(label, [&] {
        if (Target* target = lookup()) (target->*step)();
    });
}

} // namespace

void BrskDeveloperMenuRegistry::DebugSendLogs() {
    DebugInvoke("Send Logs");
}

void BrskDeveloperMenuRegistry::DebugSendAllLogs() {
    DebugInvoke("Send All Logs");
}

void BrskDeveloperMenuRegistry::DebugOpenNativeSettings() {
    DebugInvoke("Native Settings", [] { Enterprise::AppPlugin::ShowNativeSettings(); });
}

void BrskDeveloperMenuRegistry::DebugCurrencyZero() {
    OnTarget("Currency Zero", &GetCurrencyManager, &BrskCurrencyManager::RemoveAllCurrency);
}

void BrskDeveloperMenuRegistry::DebugCurrencySome() {
    OnTarget("Currency Some", &GetCurrencyManager, &BrskCurrencyManager::GetComeCurrency);
}

void BrskDeveloperMenuRegistry::DebugCurrencyPlenty() {
    OnTarget("Currency Plenty", &GetCurrencyManager, &BrskCurrencyManager::GetPlentyCurrency);
}

void BrskDeveloperMenuRegistry::DebugUnlockAllCustomizations() {
    OnTarget("Unlock All", &GetYardManager, &YardManager::UnlockAllCustomizations);
}

void BrskDeveloperMenuRegistry::DebugUnlockAndBuildAll() {
    OnTarget("Unlock & Build All", &GetYardManager, &YardManager::UnlockAndBuildAll);
}

void BrskDeveloperMenuRegistry::DebugYardDebug() {
    DebugInvoke("Yard DBG");
}

void BrskDeveloperMenuRegistry::DebugAddOneRun() {
    OnTarget("Run +1", &GetTutorialManager, &TutorialManager::AddOneRun);
}

void BrskDeveloperMenuRegistry::DebugForceNewSession() {
    Registry::DebugInvoke("Session++", [] {
        // The session is a member of the targets and not the result of a registry lookup, so
        // `OnTarget` does not fit. Both the game and its session may be missing, and each is
        // checked.
        BrskDeveloperMenuTargets* game = GetTargets();
        if (Enterprise::AppSession* session = game ? game->AppSession.Get() : nullptr) session->DbgForceNewSession();
    });
}

void BrskDeveloperMenuRegistry::DebugResetAndQuit() {
    OnGame("Reset & Quit", &BrskDeveloperMenuTargets::ResetQuit);
}

void BrskDeveloperMenuRegistry::DebugSyncUserState() {
    OnGame("Sync User State To BE", &BrskDeveloperMenuTargets::SyncUserToBackend);
}

void BrskDeveloperMenuRegistry::DebugRemoveCurrentUserFromICloud() {
    OnGame("Clear iCloud", &BrskDeveloperMenuTargets::DbgRemoveCurrentUserFromICloud);
}

void BrskDeveloperMenuRegistry::DebugRequestNewGrid() {
    // The step's name shares no words with its label, so a search for one does not find the other.
    OnGame("Request New Grid", &BrskDeveloperMenuTargets::DeveloperMenuTriggerSettingsBuildNumberSend);
}

void BrskDeveloperMenuRegistry::DebugSkipAllTutorials() {
    OnTarget("Skip All", &GetTutorialManager, &TutorialManager::SkipTutorial);
}

void BrskDeveloperMenuRegistry::DebugSkipRunTutorial() {
    OnTarget("Skip Run Tutorial", &GetTutorialManager, &TutorialManager::SkipRunTutorial);
}

void BrskDeveloperMenuRegistry::DebugSkipBuildTutorial() {
    OnTarget("Skip Build Tutorial", &GetTutorialManager, &TutorialManager::SkipBuildTutorial);
}

} // namespace Korvalen::Brisklane
