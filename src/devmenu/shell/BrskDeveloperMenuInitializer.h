#pragma once

#include "devmenu/shell/BrskDeveloperMenuItemDefinition.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"

#include <map>
#include <set>

namespace Korvalen::Engine {
class Image;
class RectTransform;
} // namespace Korvalen::Engine

namespace Korvalen::DeveloperMenu {
class DeveloperMenuComponent;
}

namespace Korvalen::Brisklane {

class BrskRootDebugPage;
class GameController;
class BrskRuntimeDebugHudController;
class RunnerDebugController;
class SkipTutorialDebugController;
class YardDebugController;

/// Adapts the menu library to the game: it places the menu above everything, applies the game's colours, fits the
/// menu below the screen's unusable top strip, adds the runtime debug overlays, opens the root page or the last
/// chapter, and styles the shown page's buttons: their colours, a frame around selected ones and a red flash when an
/// action fails. Development builds only; a release build never creates it.
class BrskDeveloperMenuInitializer : public Engine::Component {
public:
    static constexpr const char* DeveloperMenuPrefabPath = "DeveloperMenu/DeveloperMenu";
    static constexpr const char* RuntimeDebugPrefabPath = "DeveloperMenu/DeveloperMenuRuntimeDebug";
    static constexpr const char* MenuCanvasPath = "DeveloperMenu_Canvas";
    static constexpr const char* MenuRootPath = "DeveloperMenu_Canvas/root";
    static constexpr const char* MenuHeaderPath = "DeveloperMenu_Canvas/root/Header";
    static constexpr const char* MenuScrollViewPath = "DeveloperMenu_Canvas/root/Scroll View";
    static constexpr const char* MenuCloseButtonPath = "DeveloperMenu_Canvas/root/Header/btn_close";
    static constexpr float HeaderHeight = 100;
    static constexpr int MenuCanvasSortingOrder = 32010;
    static constexpr int OverlayCanvasSortingOrder = 31990;
    static constexpr double ActionFeedbackFlashDuration = 0.2;
    static constexpr float SelectionBorderPadding = 6;
    static constexpr Engine::Color BlockedActionColor{186 / 255.0f, 47 / 255.0f, 47 / 255.0f, 0.98f};
    static constexpr Engine::Color FlashColor{0.7294118f, 0.18431373f, 0.18431373f, 1};

    static Ref<BrskDeveloperMenuInitializer>& Instance();
    /// Under the parent, once: the initializer and its launcher, with the menu and its root page.
    static void Create(Engine::Transform* parent);
    static bool IsDeveloperMenuVisible();

    const Ref<DeveloperMenu::DeveloperMenuComponent>& MenuComponent() const { return _developerMenuComponent; }
    const std::shared_ptr<BrskRootDebugPage>& RootPage() const { return _rootPage; }
    bool IsMenuVisible() const;
    void OpenDeveloperMenu();
    void CloseDeveloperMenu();
    void NotifyActionFeedback(const std::string& buttonKey, bool success);
    void SetCurrentButtonColors(const std::vector<std::string>* blockedKeys,
                                const std::map<std::string, Engine::Color>* extraColors,
                                const std::vector<std::string>* selectedKeys,
                                const std::map<std::string, BrskDeveloperMenuButtonLocator>* locators);

    /// The image of the keyed button of the shown page, or none.
    Ref<Engine::Image> FindButtonImage(const std::string& buttonKey) const;
    /// The colour that the page asked for a key, if any.
    std::optional<Engine::Color> RecordedColor(const std::string& buttonKey) const;
    bool IsSelectedKey(const std::string& buttonKey) const { return _selectedButtonsByKey.contains(buttonKey); }

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void Attach();
    void ApplyTheme();
    void FitLayout();
    void EnsureOverlays();
    void ConfigureOverlay();
    void ApplyOverlaySuppression(bool menuVisible);
    void OpenRequestedPage();
    void OnSafeAreaCalculated();
    /// Starts the runner debug panel with each run, refreshes it every frame and ends it with the run.
    void DriveRunnerDebug();
    Engine::Task<> Restyle();
    /// Paints the recorded colours and selection frames on the buttons that are there now.
    void ApplyStyles();
    void ApplyStylesBeforeRender();
    Engine::Task<> Flash(std::string buttonKey);
    static Ref<Engine::Image> SelectionFrameOf(Engine::Image& buttonImage);

    std::map<std::string, Engine::Task<>> _actionFeedbackCoroutines;
    std::map<std::string, Engine::Color> _buttonColorsByKey;
    std::set<std::string> _selectedButtonsByKey;
    std::map<std::string, BrskDeveloperMenuButtonLocator> _buttonLocators;
    /// The colour that a running flash found, so that a second failure restores it rather than the red.
    std::map<std::string, Engine::Color> _colorsBeforeFlash;
    Ref<DeveloperMenu::DeveloperMenuComponent> _developerMenuComponent;
    std::shared_ptr<BrskRootDebugPage> _rootPage;
    bool _lastKnownVisibility = false;
    bool _hasOpenedDeveloperMenuThisAppRun = false;
    Ref<Engine::RectTransform> _overlayRootRectTransform;
    Ref<RunnerDebugController> _extractedRunnerDebugController;
    Ref<RunnerDebugController> _extractedSimpleRunnerDebugController;
    Ref<YardDebugController> _extractedYardDebugController;
    Ref<SkipTutorialDebugController> _extractedSkipTutorialDebugController;
    Ref<BrskRuntimeDebugHudController> _runtimeDebugHudController;
    Ref<GameController> _drivenGameController;
    Ref<RunnerDebugController> _drivenRunnerDebugController;
};

} // namespace Korvalen::Brisklane
