#pragma once

#include <span>
#include <string_view>

#include "engine/core/time/Stopwatch.h"
#include "foundation/util/ActiveComponent.h"

namespace Korvalen::Brisklane {

class Main;

/// The one object of the first scene. It picks the language, loads the game's four lasting templates behind the native
/// loading screen, starts `Main`, enters the first state, and then removes itself.
class StartUpController : public Enterprise::ActiveComponent {
public:
    /// Whether one of the four templates has exactly this name.
    static bool IsStartupScene(std::string_view sceneName);

    static std::string ParseLocalizationLanguage(std::string_view rawCode);
    static bool IsSupportedLocalizationLanguage(std::string_view code);
    /// In the order that the developer menu offers them.
    static std::span<const std::string_view> SupportedLocalizationLanguageCodes();
    /// English for a language that the game lacks.
    static std::string GetSupportedLocalizationLanguageOrDefault(std::string_view rawCode);
    /// Forgets the player's choice of language if the game no longer has it.
    static void ClearUnsupportedOverriddenLocalizationLanguage();

    /// Instantiates "TemplatedScenes/<name>" as a root that survives scene loads.
    static Engine::Task<Ref<Engine::SceneObject>> LoadTemplatedScene(std::string name);

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    Engine::Task<> PrepareFramework();
    Engine::Task<> InitMainAsync();
    Engine::Task<> LoadTemplates();
    Engine::Task<> EnterFirstState(Main& main);
    void ReportStartUpTime(Main& main);
    void UpdateProgressBar();

    Engine::Stopwatch Stopwatch;
    Engine::Task<> _frameworkReady;
    bool CompletedMainInit = false;
};

} // namespace Korvalen::Brisklane
