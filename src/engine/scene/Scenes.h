#pragma once

#include "engine/scene/SceneObject.h"

namespace Korvalen::Engine {

enum class LoadMode { Replace, Additive };

/// The scene as a whole. A named scene is the template "Scenes/<name>", instantiated as one root object.
namespace Scenes {

/// Loads the scene in the next frame. `Replace` first destroys every root that does not survive loads.
Task<> Load(std::string name, LoadMode mode = LoadMode::Replace);
/// Destroys a scene's root in the next frame.
Task<> Unload(std::string name);
bool IsLoaded(std::string_view name);
/// The scene that was last loaded in replace mode.
const std::string& ActiveName();
Ref<SceneObject> ActiveRoot();

/// Raised after the new objects' creation and activation hooks and before their first-frame hooks.
Event<const std::string&, LoadMode>& Loaded();
Event<const std::string&>& Unloaded();

/// Keeps the object and its descendants through scene loads. It becomes a root if it is not one.
void SurviveLoads(SceneObject& object);

/// Valid until a root is added or removed.
std::span<Transform* const> Roots();
/// The first active object with this name, or at this path below an object of any depth: "Canvas/Title".
Ref<SceneObject> Find(std::string_view path);
Ref<SceneObject> FindWithTag(std::string_view tag);

/// Every `T` of the scene, by a full search.
template <class T>
std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) {
    std::vector<Ref<T>> found;
    for (const Transform* root : Roots()) {
        if (search == Search::ActiveOnly && !root->Owner().IsActiveSelf()) continue;
        for (const auto& component : root->GetComponentsInChildren<T>(search)) found.push_back(component);
    }
    return found;
}

/// Calls the pause or focus hook of every created component on an active object.
void NotifyAppPause(bool paused);
void NotifyAppFocus(bool focused);

} // namespace Scenes
} // namespace Korvalen::Engine
