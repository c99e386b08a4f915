/*
 * Runs the launch as two coroutines. `OnCreated` starts `PrepareFramework`, which sets up the
 * texts and the native platform; `OnFirstFrame` starts `InitMainAsync`, which waits for the first,
 * loads the templates, starts `Main` and enters the first state. Meanwhile `OnFrame` moves the
 * loading bar on, and only `CompletedMainInit` lets it reach its end. The language functions keep
 * no state of their own and work on codes and the stored preference.
 */
#include "app/StartUpController.h"

#include "app/Main.h"
#include "app/MainBreakdownHelper.h"
#include "backend/persistence/ExtendedEnginePreferences.h"
#include "devmenu/DebugHelper.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Describe.h"
#include "engine/core/ClassName.h"
#include "engine/core/Ref.h"
#include "engine/core/text/Unicode.h"
#include "engine/core/time/Time.h"
#include "engine/scene/Scenes.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "flow/dialogs/PostLoadingDialogState.h"
#include "flow/machine/AsyncLoadingHelper.h"
#include "flow/machine/StateManagerBase.h"
#include "foundation/localization/L10n.h"
#include "foundation/localization/LanguageCodes.h"
#include "foundation/localization/LocalizationLoader.h"
#include "foundation/localization/TextFiles.h"
#include "foundation/util/ActiveComponent.h"
#include "foundation/util/Assert.h"
#include "platform/native/AppPlugin.h"
#include "platform/native/NativePlatformContext.h"
#include "platform/native/plugins/ScreenPlugins.h"
#include "platform/performance/PerformanceTracker.h"
#include "runner/GameController.h"
#include "services/SupportedLanguages.h"
#include "services/device/PerformanceManager.h"
#include "states/promo/HubMapState.h"

#include <algorithm>

namespace Korvalen::Brisklane {
namespace {

using Engine::NextFrame;

constexpr int MaxProgressBarFrameCount = 300;
constexpr float ProgressOnStart = 0.2f;
constexpr const char* OverriddenLanguagePref = "LocalizationManager.OverriddenLanguage";

// `LoadTemplates` takes these in order and picks out "Main" and "Runner" by their spelling. A name
// changed only here would still load, but its initialisation would be skipped.
constexpr std::string_view ScenesToLoad[] = {"Main", "Runner", "Home", "DynamicTemplate"};

/// A player may choose any of the languages, so each of them needs a text for every key.
void CheckEveryLanguageHasEveryText(std::vector<std::string>& mistakes) {
    TextFiles::CheckTranslated(SupportedLanguageCodes, mistakes);
}

const Engine::ContentRule EveryLanguageHasEveryText(&CheckEveryLanguageHasEveryText);

void SetSplashScreenProgress(float progress) {
    NativePlatformContext::LoadingScreenPlugin()->SetLoadingScreenProgress(progress);
}

} // namespace

DESCRIBE(StartUpController, ActiveComponent) {}

bool StartUpController::IsStartupScene(std::string_view sceneName) {
    return std::ranges::count(ScenesToLoad, sceneName) > 0;
}

std::span<const std::string_view> StartUpController::SupportedLocalizationLanguageCodes() {
    return SupportedLanguageCodes;
}

// Trimming and lower case serve only the comparison with the two special codes: " ZH-Trad " gives
// "zh-hant". Any other code goes to the general parser just as it came.
std::string StartUpController::ParseLocalizationLanguage(std::string_view rawCode) {
    const std::string code = Engine::ToLower(Engine::Trim(rawCode));
    if (code == "zh-simp") return "zh";
    if (code == "zh-trad") return "zh-hant";
    return LanguageCodes::Parse(rawCode);
}

// Compares exactly, so a raw code has to go through `ParseLocalizationLanguage` first.
bool StartUpController::IsSupportedLocalizationLanguage(std::string_view code) {
    return std::ranges::count(SupportedLanguageCodes, code) > 0;
}

std::string StartUpController::GetSupportedLocalizationLanguageOrDefault(std::string_view rawCode) {
    const std::string code = ParseLocalizationLanguage(rawCode);
    return IsSupportedLocalizationLanguage(code) ? code : "en";
}

void StartUpController::ClearUnsupportedOverriddenLocalizationLanguage() {
    ExtendedEnginePreferences preferences;
    // A missing preference and an empty one both mean that no language was chosen, and nothing is
    // removed.
    const std::string chosen = preferences.GetStringOrNull(OverriddenLanguagePref).value_or("");
    // The stored text is parsed before the test, so "zh-simp" is kept as long as "zh" is
    // supported.
    if (chosen.empty() || IsSupportedLocalizationLanguage(ParseLocalizationLanguage(chosen))) return;
    preferences.CheckAndRemove(OverriddenLanguagePref);
    preferences.Save();
}

// The name is taken by value, so the coroutine has its own copy that outlasts the caller's while
// it is suspended.
Engine::Task<Ref<Engine::SceneObject>> StartUpController::LoadTemplatedScene(std::string name) {
    const auto root = co_await AsyncLoadingHelper::LoadAndInstantiateAsyncByPath("TemplatedScenes/" + name);
    Engine::Scenes::SurviveLoads(*root);
    co_return root;
}

void StartUpController::OnCreated() {
    // Started before anything else, so that the reported time includes the framework's
    // preparation.
    Stopwatch.Restart();
    if constexpr (BuildConfig::IsDevel) DebugHelper::ShowDebug() = true;
    // The task is kept because `InitMainAsync` waits for it and `OnFrame` asks whether it is done.
    _frameworkReady = PrepareFramework();
}

Engine::Task<> StartUpController::PrepareFramework() {
    // Has to come before the localisation starts, so that an unsupported choice is already gone by
    // then.
    ClearUnsupportedOverriddenLocalizationLanguage();
    co_await L10n::InitAsync(std::make_shared<ResourcesLocalizationLoader>(),
                             GetSupportedLocalizationLanguageOrDefault(AppPlugin::AppLanguage()));
    NativePlatformContext::Init();
    StateManagerBase::SetIsActionAndUpdateBlocked(true);
    Engine::Scenes::SurviveLoads(Owner());
    // The loading screen is reached through `NativePlatformContext`, so this follows its `Init`.
    SetSplashScreenProgress(ProgressOnStart);
    // Called here and not in the override itself, so the base's step waits until the texts and the
    // platform are ready.
    ActiveComponent::OnCreated();
}

void StartUpController::OnFirstFrame() {
    // Stored and sent texts are written in the invariant culture wherever they are made; what the player reads takes
    // the culture of the language that the texts are in, which the localisation sets once it has loaded them.
    InitMainAsync();
}

void StartUpController::OnFrame() {
    // A framework that failed to start has no loading screen to move; the start-up reports its error instead.
    if (_frameworkReady.IsDone() && !_frameworkReady.HasFailed()) UpdateProgressBar();
}

void StartUpController::UpdateProgressBar() {
    // The bar follows the frame count and not the work done: at frame 150 it stands at 0.2 + 0.8 *
    // 150 / 300 = 0.6. The cap of 299 frames holds it just below full, at about 0.997, however
    // long the launch takes. Once the launch is complete it goes to 1, even if fewer frames have
    // passed.
    const int frames =
        CompletedMainInit ? MaxProgressBarFrameCount : std::min(Engine::Time::Frame(), MaxProgressBarFrameCount - 1);
    SetSplashScreenProgress(Math::Lerp(ProgressOnStart, 1, static_cast<float>(frames) / MaxProgressBarFrameCount));
}

Engine::Task<> StartUpController::InitMainAsync() {
    co_await NextFrame();
    co_await NextFrame();
    co_await _frameworkReady;
    co_await LoadTemplates();

    // `Instance` is empty until the "Main" template exists, so it can be dereferenced only after
    // `LoadTemplates`.
    Main& main = *Main::Instance();
    main.StartApp();
    co_await NextFrame();
    co_await EnterFirstState(main);
    ReportStartUpTime(main);

    const bool hasOpened = main.DialogStateManager->OpenDialog(main.DialogStateManager->PostLoadingDialogState);
    Assert::State(hasOpened, "Failed to open PostLoadingDialogState");
    co_await NextFrame();
    // The flag is set first because `UpdateProgressBar` reads it. The call is made here since the
    // owner is destroyed next, and no later frame could be relied on to fill the bar.
    CompletedMainInit = true;
    UpdateProgressBar();
    Engine::Destroy(&Owner());
}

Engine::Task<> StartUpController::LoadTemplates() {
    for (const std::string_view name : ScenesToLoad) {
        co_await LoadTemplatedScene(std::string(name));
        if (name == "Main") {
            // Awaited to its end before the loop goes on, so the later templates are loaded with
            // `Main` already initialised.
            co_await Main::Instance()->Init();
            Main::Instance()->OnMainLoaded();
        } else if (name == "Runner") {
            co_await GameController::Instance()->Init();
        }
        co_await NextFrame();
    }
}

Engine::Task<> StartUpController::EnterFirstState(Main& main) {
    BrskGameStateManager& states = *main.GameStateManager;
    // The hub's scene is asked for only if the hub comes next, and before the state machine hears
    // that the level was loaded.
    if (states.NextState() == states.HubMapState.Get()) states.HubMapState->LoadTemplatedScene();
    states.OnLevelWasLoaded();
    main.InitGoogleAdsSdk();
    co_await NextFrame();
    AppPlugin::AfterFirstRoomSceneLoad();
    co_await NextFrame();
}

void StartUpController::ReportStartUpTime(Main& main) {
    // The time runs from `OnCreated` to the end of `EnterFirstState`, so the dialog that opens
    // afterwards is not counted.
    Stopwatch.Stop();
    main.MainBreakdownHelper->Features->PerformanceManager->TryToSendStartupTime(Stopwatch.ElapsedMilliseconds());
    // Reports the name of the current state, so a state must have been entered by now.
    main.PerformanceTracker->TrackAppFinishedLoad(Need(main.GameStateManager->CurrentState()).Name());
}

} // namespace Korvalen::Brisklane
