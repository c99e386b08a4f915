#pragma once

#include "engine/canvas/UiBehaviour.h"
#include "engine/scene/Scenes.h"
#include "flow/machine/GameStateManager.h"

#include <string_view>
#include <vector>

namespace Korvalen::Engine {
class Button;
class Canvas;
class Image;
} // namespace Korvalen::Engine

namespace Korvalen::Enterprise {

class NewsManager;
class NewsState;
class NewsUiController;

enum class NewsAction { None, Ok, Close, BackButton, Left, Right, Up, Down, NewsOpenURL };

/// The one state of the news machine: it opens the native news on its second update, and closes when the native side
/// reports that news closed, or at the back key.
class NewsState : public StateManager<NewsState, NewsAction>::State {
public:
    static constexpr std::string_view LevelName = "News";

    Ref<NewsUiController> UiController;
    NewsManager* NewsManagerShown = nullptr;
    int OpenAfterFrames = -1;

    using State::State;

    void Initialize(NewsManager* newsManager) { NewsManagerShown = newsManager; }
    void OnEnter(NewsState* previousState, const Payload& data) override;
    void OnExit(NewsState* nextState, const Payload& data) override;
    void OnAction(NewsAction action, const Payload& data) override;
    void OnUpdate() override;
    void Close();
    void OnNewsClosed();
};

/// Shows news over everything else: it loads the scene "News" on top of the game, and unloads it when the news has
/// closed. A third machine beside the game's and the dialogs', sharing their flags.
class NewsStateManager : public GameStateManager<NewsState, NewsAction> {
public:
    static constexpr std::string_view LevelName = NewsState::LevelName;

    NewsStateManager();
    ~NewsStateManager() override;

    /// The last one made.
    static NewsStateManager* Instance();

    void Init() override;
    void InitializeNewsState(NewsManager* newsManager, Engine::LoadMode loadMode);
    void Enter();
    void Exit();
    bool OnBackPress() override;
    bool BlockStateChange(NewsState*) override { return false; }
    /// Completes the change once the scene is there.
    using GameStateManager::OnLevelWasLoaded;
    void OnLevelWasLoaded(int level);
    NewsState& State() { return *_newsState; }

protected:
    bool CanLoadLevel() const override;
    std::string LoadLevelName() const override { return std::string(LevelName); }
    Pair<NewsState*, Payload> GetEntryStateAndData() override { return {_newsState.get(), {}}; }
    void StartStateChange() override;
    void ToNullState() override;

private:
    std::unique_ptr<NewsState> _newsState;
    std::optional<std::string> _additiveSceneName;
    Engine::LoadMode _loadSceneMode = Engine::LoadMode::Additive;
};

/// The screen of the scene "News": it tells the machine that the scene has loaded.
class NewsUiController : public Engine::Component {
public:
    Ref<Engine::Button> CloseButton;
    std::vector<Ref<Engine::Canvas>> Canvases;
    NewsState* NewsStateRef = nullptr;

    const std::vector<Ref<Engine::Canvas>>& GetCanvases() const { return Canvases; }
    void OnCloseButtonClick();

protected:
    void OnCreated() override;
    void OnDestroyed() override;
};

/// Holds the picture of the news scene's close mark.
class NewsUIProxy : public Engine::Component {
public:
    Ref<Engine::Image> ImageClose;
};

} // namespace Korvalen::Enterprise
