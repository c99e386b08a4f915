/*
 * Disposes of run-time objects in the way their kind needs: giving up a share, releasing an asset
 * or destroying a scene object.
 */
#include "foundation/game/DynamicDisposableObject.h"

#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"

namespace Korvalen::Enterprise {

void DynamicDisposableObject::Dispose() {
    _owned.reset();
    // The member is emptied first, so a second Dispose does not release the same object again.
    const Ref<Engine::Object> object = std::exchange(_object, nullptr);
    if (const auto asset = object.As<Engine::Asset>()) {
        Engine::Assets::Release(asset.Get());
    } else {
        Engine::Destroy(object);
    }
}

void DynamicDisposableObjectController::Dispose() {
    for (DynamicDisposableObject& object : std::exchange(_dynamicObjects, {})) object.Dispose();
}

} // namespace Korvalen::Enterprise
