/*
 * Turns scene requests into work done at the start of a frame, and answers questions about what is
 * loaded. `Load` and `Unload` suspend on a wait kept in one shared `State`; `StartFrame` completes
 * the waits, after which the coroutines change the scene graph and the list of loaded scenes and
 * raise the events. The object searches don't use that list: they walk down from the scene graph's
 * roots.
 */
#include "engine/scene/Scenes.h"

#include "engine/assets/Assets.h"
#include "engine/core/Loop.h"
#include "engine/core/Static.h"
#include "engine/scene/SceneGraph.h"

#include <algorithm>

namespace Korvalen::Engine::Scenes {
namespace {

struct LoadedScene {
    std::string Name;
    Ref<SceneObject> Root;
};

struct State {
    std::vector<LoadedScene> Scenes;
    std::vector<CompletionSource<>> WaitingForNextFrame;
    std::string ActiveName;
    Event<const std::string&, LoadMode> Loaded;
    Event<const std::string&> Unloaded;
};

/// Scenes change before the frame's first-frame hooks, so that the new objects get theirs in the same frame.
Task<> NextFrameStart() {
    return Static<State>().WaitingForNextFrame.emplace_back().GetTask();
}

void StartFrame() {
    // The list is taken out before any wait completes, so a request made meanwhile joins a new
    // list for the next frame and can't disturb this loop.
    for (const auto& waiting : std::exchange(Static<State>().WaitingForNextFrame, {})) waiting.SetResult();
}

const FrameStep loadStep(Phase::Prepare, &StartFrame, -1);

template <class Predicate>
Ref<SceneObject> FindActive(std::span<Transform* const> candidates, const Predicate& matches) {
    for (const Transform* candidate : candidates) {
        // An inactive object hides its whole subtree from the search.
        if (!candidate->Owner().IsActiveInHierarchy()) continue;
        if (Ref<SceneObject> found = matches(*candidate)) return found;
        if (Ref<SceneObject> found = FindActive(candidate->Children(), matches)) return found;
    }
    return nullptr;
}

} // namespace

Task<> Load(std::string name, LoadMode mode) {
    co_await NextFrameStart();
    // Looked up before anything is destroyed, so a lookup that throws leaves the old scenes in
    // place.
    SceneObject& scene = Assets::Require<SceneObject>("Scenes/" + name);
    State& state = Static<State>();
    if (mode == LoadMode::Replace) {
        SceneGraph::Instance().DestroyAllButSurvivors();
        // The list is already empty when the handlers run: `IsLoaded` is false for every old
        // scene, while `ActiveName` still gives the old name.
        for (const LoadedScene& old : std::exchange(state.Scenes, {})) state.Unloaded.Raise(old.Name);
        state.ActiveName = name;
    }
    const Ref<SceneObject> root = Instantiate(&scene);
    state.Scenes.push_back({name, root});
    state.Loaded.Raise(name, mode);
}

Task<> Unload(std::string name) {
    co_await NextFrameStart();
    State& state = Static<State>();
    // A name loaded twice has two entries; one call removes only the earlier.
    const auto scene = std::ranges::find(state.Scenes, name, &LoadedScene::Name);
    if (scene == state.Scenes.end()) co_return;
    // Copied out first, since erasing the entry invalidates the iterator.
    const Ref<SceneObject> root = scene->Root;
    state.Scenes.erase(scene);
    DestroyNow(root);
    state.Unloaded.Raise(name);
}

bool IsLoaded(std::string_view name) {
    return std::ranges::count(Static<State>().Scenes, name, &LoadedScene::Name) > 0;
}

const std::string& ActiveName() {
    return Static<State>().ActiveName;
}

Ref<SceneObject> ActiveRoot() {
    const std::vector<LoadedScene>& scenes = Static<State>().Scenes;
    const auto active = std::ranges::find(scenes, ActiveName(), &LoadedScene::Name);
    // None once the active scene is unloaded, although its name stays.
    return active == scenes.end() ? nullptr : active->Root;
}

Event<const std::string&, LoadMode>& Loaded() {
    return Static<State>().Loaded;
}

Event<const std::string&>& Unloaded() {
    return Static<State>().Unloaded;
}

void SurviveLoads(SceneObject& object) {
    object.GetTransform().SetParent(nullptr);
    SceneGraph::Instance().MarkSurvivor(object);
}

std::span<Transform* const> Roots() {
    return SceneGraph::Instance().Roots();
}

Ref<SceneObject> Find(std::string_view path) {
    const std::string_view name = path.substr(0, path.find('/'));
    // "Canvas/Title" leaves "Title"; for plain "Canvas" the minimum is 6, so the rest is empty and
    // the candidate itself is found.
    const std::string_view rest = path.substr(std::min(name.size() + 1, path.size()));
    return FindActive(Roots(), [&](const Transform& candidate) -> SceneObject* {
        const Ref<Transform> found = candidate.ObjectName() == name ? candidate.Find(rest) : nullptr;
        // `Transform::Find` also returns inactive objects, hence this second check.
        return found && found->Owner().IsActiveInHierarchy() ? &found->Owner() : nullptr;
    });
}

Ref<SceneObject> FindWithTag(std::string_view tag) {
    return FindActive(Roots(), [&](const Transform& candidate) {
        return candidate.Owner().Tag == tag ? &candidate.Owner() : nullptr;
    });
}

void NotifyAppPause(bool paused) {
    SceneGraph::Instance().NotifyAppPause(paused);
}

void NotifyAppFocus(bool focused) {
    SceneGraph::Instance().NotifyAppFocus(focused);
}

} // namespace Korvalen::Engine::Scenes
