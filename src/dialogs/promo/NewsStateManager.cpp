/*
 * Runs a small state machine that shows native news in a scene of its own. InitializeNewsState
 * must come before Enter, as it supplies the news manager and the load mode. Enter then loads the
 * scene, whose NewsUiController reports back when created, and that completes the change to
 * NewsState. The state opens the native news after a short count and goes to null when it closes,
 * which unloads an additively loaded scene.
 */
#include "dialogs/promo/NewsStateManager.h"

#include "engine/assets/Describe.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/core/Cast.h"
#include "engine/core/Enum.h"
#include "engine/core/Error.h"
#include "flow/machine/StateManager.Impl.h"
#include "foundation/util/BuildConfig.h"
#include "promo/news/NewsManager.h"

namespace Korvalen::Enterprise {

// Emits the members of both templates for the news types here, where their definitions are
// included.
template class StateManager<NewsState, NewsAction>;
template class GameStateManager<NewsState, NewsAction>;

DESCRIBE_ENUM(NewsAction, None, Ok, Close, BackButton, Left, Right, Up, Down, NewsOpenURL);

DESCRIBE(NewsUiController, Engine::Component) {
    // Required because OnCreated uses the button without a null check.
    REQUIRED(CloseButton);
    FIELD(Canvases);
}

DESCRIBE(NewsUIProxy, Engine::Component) {
    FIELD(ImageClose);
}

namespace {

NewsStateManager*& LastMade() {
    static NewsStateManager* instance = nullptr;
    return instance;
}

} // namespace

// The state

void NewsState::OnEnter(NewsState*, const Payload&) {
    OpenAfterFrames = 2;
}

void NewsState::OnExit(NewsState*, const Payload&) {
    // The manager is held for one showing only, so each opening needs a new InitializeNewsState.
    NewsManagerShown = nullptr;
}

void NewsState::OnAction(NewsAction action, const Payload&) {
    if (action == NewsAction::Close || action == NewsAction::BackButton) return Close();
    // Other actions throw when this flag is set and are otherwise ignored.
    if (BuildConfig::IsProdOrDevel)
        throw Engine::InvalidOperationError("GameAction not found: {} in {}", Engine::EnumName(action), LevelName);
}

void NewsState::OnUpdate() {
    State::OnUpdate();
    if (OpenAfterFrames < 0) return;
    // The native news opens on the second update, once the scene is drawn.
    if (OpenAfterFrames-- != 1 || !NewsManagerShown) return;
    NewsManagerShown->OnNewsClosedAction.Remove(this, &NewsState::OnNewsClosed);
    NewsManagerShown->OnNewsClosedAction.Add(this, &NewsState::OnNewsClosed);
    if (!Engine::CastTo<AutoNewsManager>(NewsManagerShown) && !Engine::CastTo<ManualNewsManager>(NewsManagerShown))
        throw Engine::InvalidOperationError("news manager not supported! {}", typeid(*NewsManagerShown).name());
    NewsManagerShown->OpenNews();
}

void NewsState::Close() {
    // Must precede the state change, since OnExit clears the pointer needed to unsubscribe.
    if (NewsManagerShown) NewsManagerShown->OnNewsClosedAction.Remove(this, &NewsState::OnNewsClosed);
    ChangeState(nullptr);
}

void NewsState::OnNewsClosed() {
    Close();
}

// The machine

NewsStateManager::NewsStateManager() : _newsState(std::make_unique<NewsState>(*this)) {
    LastMade() = this;
}

NewsStateManager::~NewsStateManager() {
    // Clears the pointer only if it is still this machine's: if B is made after A, destroying A
    // leaves B registered.
    if (LastMade() == this) LastMade() = nullptr;
}

NewsStateManager* NewsStateManager::Instance() {
    return LastMade();
}

void NewsStateManager::Init() {
    _entryState = _newsState.get();
}

void NewsStateManager::InitializeNewsState(NewsManager* newsManager, Engine::LoadMode loadMode) {
    _entryState = _newsState.get();
    _loadSceneMode = loadMode;
    _newsState->Initialize(newsManager);
}

void NewsStateManager::Enter() {
    ChangeState(_entryState);
}

void NewsStateManager::Exit() {
    ChangeState(nullptr);
}

bool NewsStateManager::OnBackPress() {
    return FireAction(NewsAction::BackButton);
}

bool NewsStateManager::CanLoadLevel() const {
    // The scene is loaded when coming from no state; leaving the news must not load it again.
    return !_currentState || ForceStateReload;
}

void NewsStateManager::StartStateChange() {
    MarkChangeStarted();
    if (!CanLoadLevel()) return StateManager::StartStateChange();
    _additiveSceneName = std::string(LevelName);
    Engine::Scenes::Load(*_additiveSceneName, _loadSceneMode);
}

void NewsStateManager::OnLevelWasLoaded(int level) {
    // The scene's own controller passes -1, which counts only in additive mode. In single mode -1
    // is ignored, while a real index such as 4 completes the change.
    if (level != -1 || _loadSceneMode == Engine::LoadMode::Additive) GameStateManager::OnLevelWasLoaded();
}

void NewsStateManager::ToNullState() {
    if (_loadSceneMode != Engine::LoadMode::Additive) return;
    if (_additiveSceneName && Engine::Scenes::IsLoaded(*_additiveSceneName))
        Engine::Scenes::Unload(*_additiveSceneName);
    _additiveSceneName.reset();
}

// The scene

void NewsUiController::OnCreated() {
    NewsStateManager* machine = NewsStateManager::Instance();
    if (!machine) return;
    NewsStateRef = &machine->State();
    NewsStateRef->UiController = this;
    CloseButton->Clicked.Add(this, &NewsUiController::OnCloseButtonClick);
    CloseButton->Owner().SetActive(false);
    // Comes last because it can complete the state change, and by then the state should already
    // know its screen.
    machine->OnLevelWasLoaded(-1);
}

void NewsUiController::OnDestroyed() {
    // The state outlives the scene, so its link to this screen is cut; the reference is null if no
    // machine existed at creation.
    if (NewsStateRef) NewsStateRef->UiController = nullptr;
    Component::OnDestroyed();
}

void NewsUiController::OnCloseButtonClick() {
    if (NewsStateManager* machine = NewsStateManager::Instance()) machine->ChangeState(nullptr);
}

} // namespace Korvalen::Enterprise
