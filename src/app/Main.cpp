/*
 * Runs the app around its managers: it starts them, updates them in each frame, passes on pause,
 * resume, back key and scene loads, resets saved data and takes things down. StartApp sets
 * Started, which opens the frame updates; until then the managers may be only partly made. Notices
 * about damaged or unsaved progress go into the dialog manager's queue of reward dialogs instead
 * of being shown at once. On pause, the managers are told first and the record is written
 * afterwards.
 */
#include "app/Main.h"

#include "animation/assets/AssetManager.h"
#include "app/MainBreakdownHelper.h"
#include "app/StartUpController.h"
#include "backend/net/DownloadManager.h"
#include "backend/persistence/ExtendedEnginePreferences.h"
#include "backend/persistence/IPreferences.h"
#include "backend/persistence/MigrationPreferences.h"
#include "backend/persistence/SavedDataDamage.h"
#include "backend/persistence/UserPrefs.h"
#include "backend/timing/AppSession.h"
#include "data/common/OutlineShaderConfig.h"
#include "devmenu/DebugHelper.h"
#include "devmenu/registry/BrskDeveloperMenuRegistry.h"
#include "devmenu/registry/BrskDeveloperMenuTargets.h"
#include "devmenu/shell/BrskDeveloperMenuInitializer.h"
#include "dialogs/messages/AlertDialogState.h"
#include "dialogs/messages/ToastDialogState.h"
#include "dialogs/promo/NewsStateManager.h"
#include "engine/assets/Describe.h"
#include "engine/core/Application.h"
#include "engine/core/Ref.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/SetAside.h"
#include "engine/scene/Scenes.h"
#include "flow/BrskGameStateManager.h"
#include "flow/MainKeyboardController.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "flow/machine/StateManagerBase.h"
#include "flow/popups/AutoOpenManager.h"
#include "flow/popups/BrskMasterPopupManager.h"
#include "foundation/cache/WebMeshManager.h"
#include "foundation/startup/LifecycleEventHandler.h"
#include "foundation/util/ActiveComponent.h"
#include "foundation/util/Assert.h"
#include "foundation/util/BuildConfig.h"
#include "media/audio/AudioEventManager.h"
#include "meta/collection/AssetBundleManager.h"
#include "meta/collection/Character3DManager.h"
#include "meta/collection/CustomizationsManager.h"
#include "meta/collection/RentManager.h"
#include "meta/collection/YardLoader.h"
#include "meta/shop/PurchaseHelper.h"
#include "meta/shop/purchasing/PurchasingWorker.h"
#include "meta/shop/purchasing/StoreManager.h"
#include "modes/missions/MissionManager.h"
#include "platform/native/Publishing.h"
#include "player/ItemConfigCache.h"
#include "player/ItemConfigManager.h"
#include "player/RemoteRestoreConflictManager.h"
#include "player/TutorialManager.h"
#include "player/UserDifficultyManager.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/currency/BrskUserCurrencyStateManager.h"
#include "player/record/BrskPersistenceManager.h"
#include "runner/input/MainTouchController.h"
#include "runner/world/AnimationPreloadConfig.h"
#include "runner/world/MeshInstancing.h"
#include "services/DeepLinkManager.h"
#include "services/ads/BrskAdManager.h"
#include "services/ads/BrskVideoClipManager.h"
#include "services/ads/GoogleAdsManager.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/audio/GameAudioEventManager.h"
#include "services/debug/MiscDebugSettings.h"
#include "services/device/NotchManager.h"
#include "services/device/ResolutionDetectionSystem.h"
#include "states/run/RunnerState.h"
#include "states/settings/RestoreState.h"
#include "ui/toolkit/adapt/SaferAreaSystem.h"
#include "ui/toolkit/tween/TweenFactory.h"

namespace Korvalen::Brisklane {

DESCRIBE(Main, MainHelper) {
    REQUIRED(MainBreakdownHelper);
    FIELD(DownloadManagerConfiguration);
}

// The list is emptied by hand because a standard container does not promise to destroy its
// elements in this order.
Main::~Main() {
    // Newest first, since a manager may still use the older ones as it goes.
    while (!_managers.empty()) _managers.pop_back();
}

Ref<Main> Main::Instance() {
    return ActiveComponentFactory::GetActiveComponent<Main>();
}

bool Main::IsInGooglePlayPcGroup() {
    return Publishing::Group() == StoreGroup::GooglePlayPc;
}

OutlineShaderConfig* Main::OutlineShaderConfig() const {
    return MainBreakdownHelper->Run->OutlineShaderConfig;
}

AnimationPreloadConfig* Main::AnimationPreloadConfig() const {
    return MainBreakdownHelper->Run->AnimationPreloadConfig;
}

// Needs the managers made and injected, as it goes straight to the persistence, dialog and store
// managers. Setting Started also allows OnDestroyed to save the customizations.
void Main::StartApp() {
    Started = true;
    TellOfDamagedSave();
    OnAppStart();
    if constexpr (BuildConfig::IsDevel) {
        if (BrskDeveloperMenuTargets* menu = BrskDeveloperMenuRegistry::GetTargets()) menu->CreateDebugControllers();
        if (DebugHelper::DeveloperMenuWanted()) BrskDeveloperMenuInitializer::Create(&GetTransform());
    }
}

// Queues at most one notice at the start, the gravest that applies: whole save damaged, part
// damaged, save missing, files set aside.
void Main::TellOfDamagedSave() {
    // Queued with the rewards, so that it waits for a screen that has room for it. A value saved beside the record
    // that turns out to be damaged later in the launch is told of too, once.
    auto told = std::make_shared<bool>(false);
    // The flag is shared because this callback outlives the method: it stays registered for
    // reports that come later in the launch.
    const auto tellOfPart = [this, told] {
        // The exchange returns the old value while setting the flag, so the first call queues the
        // dialog and later ones do nothing.
        if (!std::exchange(*told, true))
            DialogStateManager->PendingRewardDialogs.push_back({DialogStateManager->PartlyDamagedSaveDialogState, {}});
    };
    // A launch that ended before the player read of its set-back left a note of it, which tells it here.
    const auto& damage = PersistenceManager->Damage();
    const Enterprise::SavedDataDamage::Setback untold = Enterprise::SavedDataDamage::Untold();
    // Whole damage wins over partial. If this launch found part of the record damaged but an
    // untold note says the whole was, the player gets the whole-save dialog, and the flag keeps
    // the partial one from following.
    if ((damage && damage->IsWhole) || untold == Enterprise::SavedDataDamage::Setback::Whole) {
        DialogStateManager->PendingRewardDialogs.push_back({DialogStateManager->DamagedSaveDialogState, {}});
        *told = true;
    } else if (damage || Enterprise::SavedDataDamage::Any() || untold == Enterprise::SavedDataDamage::Setback::Part) {
        tellOfPart();
    } else if (Engine::KeyValueStore::SaveMissing()) {
        // Nothing of it was kept, so the player hears that it is lost, not that a copy waits.
        DialogStateManager->PendingRewardDialogs.push_back({DialogStateManager->MissingSaveDialogState, {}});
        *told = true;
    } else if (!Engine::SetAside::BesideSave().empty()) {
        // What stood beside the save held nothing of it: the player hears that it was put right, not that anything
        // was set back.
        DialogStateManager->PendingRewardDialogs.push_back({DialogStateManager->SetAsideDialogState, {}});
    }
    // Registered last, when the flag is settled. After a whole, partial or missing save, later
    // reports add nothing. After a set-aside notice, or none, the flag is still false, so the
    // first later report queues one dialog.
    Enterprise::SavedDataDamage::OnReport(tellOfPart);
}

void Main::OnAppStart() {
    StoreManager->OnAppStartOrResume();
}

void Main::InitGoogleAdsSdk() {
    GoogleAdsManager->Init();
}

// One frame of the app. Input comes first, so the state machines further down act on this frame's
// touches and keys.
void Main::OnFrame() {
    if (!Started) return;
    HandleBackKey();
    LifecycleEventHandler::TriggerOnUpdateActions();
    ResolutionDetectionSystem::OnUpdate();
    // The open developer menu takes every touch and key, so that a drag on its list or an arrow key pressed while it
    // covers the screen does not also steer the game.
    if (DebugHelper::IsDebugPanelOpen()) {
        // Clearing, and not just skipping the update, drops touches that were already down when
        // the menu opened, so they do not carry on after it closes.
        MainBreakdownHelper->Run->MainTouchController->ClearTouches();
    } else {
        MainBreakdownHelper->Run->MainTouchController->OnUpdate();
        MainKeyboardController->OnUpdate();
    }
    Character3DManager->OnUpdate();
    Animation::AssetManager::Update();
    Audio::AudioEventManager::OnUpdate();
    MainBreakdownHelper->Features->GameAudioEventMng->OnUpdate();
    MiscDebugSettings->UpdateLowMemory();
    AssetBundleManager->OnUpdate();
    YardLoader->OnUpdate();
    MissionManager->OnUpdate();
    RemoteRestoreConflictManager->OnUpdate();
    AutoOpenManager->OnUpdate();
    GameStateManager->Update();
    NewsStateManager->OnUpdate();
    DialogStateManager->Update();
    BrskAdManager->Update();
    TweenFactory::OnUpdate();
    GoogleAdsManager->OnUpdate();
    RentManager->OnUpdate();
    BrskMasterPopupManager->OnUpdate();
    // Runs after the dialog machine's update, so its check of the current dialog sees this frame's
    // state.
    TellOfUnsavedProgress();
    ToastDialogState::TellCut(*DialogStateManager);
}

// Called in every frame, so it has to make sure by itself that the notice is not queued twice.
void Main::TellOfUnsavedProgress() {
    BaseDialogState* const notice = DialogStateManager->NoSpaceDialogState.Get();
    std::vector<DialogStateWrapper>& queue = DialogStateManager->PendingRewardDialogs;
    const auto isNotice = [notice](const DialogStateWrapper& entry) { return entry.DialogState.Get() == notice; };
    // The queue alone is not enough to tell: once the notice is on screen it may have left the
    // queue, and without the CurrentState check the next frame would add it again. The question to
    // the store comes last and is skipped when an earlier test has settled the matter.
    if (DialogStateManager->NoSpaceDialogState->IsRead() || DialogStateManager->CurrentState() == notice ||
        std::ranges::any_of(queue, isNotice) || !Engine::KeyValueStore::CannotSave())
        return;
    // Queued with the rewards, so that it waits for a screen that has room for it and never stops a run.
    queue.push_back({notice, {}});
}

void Main::OnLateFrame() {
    if (!Started) return;
    StateManagerBase::AfterUpdate();
    Character3DManager->OnLateUpdate();
    MeshInstancing->OnLateUpdate();
    GameStateManager->OnLateUpdate();
    WebMeshManager::OnLateUpdate();
    GameStateManager->LoadDynamicTemplateIfNeeded(false);
}

// The state machines and the video manager hear of the pause before the record goes to disk, so
// whatever they put into it on pausing is saved as well. The preferences are saved last for the
// same reason.
void Main::OnPaused() {
    LifecycleEventHandler::TriggerOnPauseActions();
    GameStateManager->OnAppPause();
    NewsStateManager->OnAppPause();
    DialogStateManager->OnAppPause();
    VideoClipManager->OnAppPause();
    PersistenceManager->Save(PersistenceType::Disk);
    AnalyticsHelper->OnAppPause();
    WebMeshManager::SaveCachedMeshes();
    UserPrefs::Save();
}

void Main::OnAppResume() {
    LifecycleEventHandler::TriggerOnResumeActions();
    GameStateManager->OnAppResume();
    NewsStateManager->OnAppResume();
    DialogStateManager->OnAppResume();
    PurchaseHelper->OnAppResume();
    StoreManager->OnAppStartOrResume();
    MainBreakdownHelper->Features->GameAudioEventMng->OnAppResume();
    ItemConfigManager->OnAppResume();
    AnalyticsHelper->OnAppResume();
    // No rewarded ad is loaded here while a run is the current state; in any other state a resume
    // asks for one.
    if (GameStateManager->CurrentState() != GameStateManager->RunnerState.Get()) VideoClipManager->LoadRewardedAd();
    if (DeepLinkManager->CheckDeepLinkType() != DeepLinkType::None) GameStateManager->OnDeepLinkChanged();
}

// The press goes to one receiver: news before dialogs, and dialogs before the game state. An open
// dialog thus takes the key and the game beneath it does not react.
void Main::OnBackPress() {
    // The open developer menu takes the back key for itself.
    if (DebugHelper::IsDebugPanelOpen()) return;
    if (NewsStateManager->IsActive())
        NewsStateManager->OnBackPress();
    else if (DialogStateManager->IsActive())
        DialogStateManager->OnBackPress();
    else
        GameStateManager->OnBackPress();
}

void Main::OnActivated() {
    Engine::Scenes::Loaded().Add(this, &Main::OnSceneLoaded);
}

// Must name the same object and method as OnActivated, or the handler would stay registered.
void Main::OnDeactivated() {
    Engine::Scenes::Loaded().Remove(this, &Main::OnSceneLoaded);
}

// Handles the load of the Main scene by hand. The flag tells OnSceneLoaded that scene events from
// now on are for later scenes.
void Main::OnMainLoaded() {
    MainSceneOnLoadedCalledManually = true;
    BlockFirstInputs();
}

void Main::OnSceneLoaded(const std::string& sceneName, Engine::LoadMode) {
    if (!MainSceneOnLoadedCalledManually) {
        // Before the flag is set, the one event expected is that of Main itself. It is ignored,
        // since OnMainLoaded does its work.
        Assert::IsTrue(sceneName == "Main",
                       "OnSceneLoaded was called for a non-Main scene before ManualOnSceneLoaded!");
        return;
    }
    BlockFirstInputs();
    // The news scene and the startup scenes block the first inputs like any other, but are not
    // reported to the game state machine as a level.
    if (sceneName != NewsStateManager->LevelName && !StartUpController::IsStartupScene(sceneName))
        GameStateManager->OnLevelWasLoaded();
}

void Main::BlockFirstInputs() {
    MainBreakdownHelper->Run->MainTouchController->OnSceneLoaded();
    MainKeyboardController->OnSceneLoaded();
}

void Main::OnDestroyed() {
    // Comes first, because the registered callback holds this Main and its dialog manager. A
    // report arriving during the teardown then finds nothing to call.
    Enterprise::SavedDataDamage::OnReport({});
    MainHelper::OnDestroyed();
    SaferAreaSystem::OnDestroyed();
    // Made in the ninth of ten groups, so it may be missing if the app is closed during the
    // launch.
    if (NotchManager) NotchManager->OnDestroyed();
    // Before the start they may not have read the record yet, and would write their defaults over it.
    if (Started) CustomizationsManager->SaveCustomizationFieldsToPersistenceManager();
    MigrationPreferences::Dispose();
}

void Main::AppQuit() {
    Engine::Application::Quit();
}

void Main::ClearAllPrefs() {
    UserPrefs::Clear();
    UserPrefs::Save();
}

// Clears the managers' own preferences along with the stores, and saves at the end, so that what
// reaches the disk is the cleared state.
void Main::ClearPrefs() {
    UserPrefs::Clear();
    MissionManager->ClearPrefs();
    AppSession->ClearPrefs();
    PurchasingWorker->ClearPrefs();
    ItemConfigCache->ClearPrefs();
    Preferences->Clear();
    UserPrefs::Save();
    ExtendedEnginePreferences().Save();
}

// Resets the player's progress: preferences first, then the record, then the managers that keep
// parts of it in memory. Without those later steps, they would go on with the old values.
void Main::CleanUserData() {
    ClearPrefs();
    PersistenceManager->ClearPrefs();
    PersistenceManager->ResetCurrentUser();
    CustomizationsManager->ResetUnlockedCustomizations();
    DialogStateManager->ClearAllRewardDialogs();
    // The reset runs first, as the argument, and its result is what CurrencyManager restores, so
    // the stored and the live currency agree.
    CurrencyManager->RestoreState(BrskUserCurrencyStateManager->ResetCurrencyState(), true);
    TutorialManager->ResetAllTutorials();
    UserDifficultyManager->Restore();
    // Has to stay last, so that the record written to disk includes all the resets above.
    PersistenceManager->Save(PersistenceType::Disk);
}

} // namespace Korvalen::Brisklane
