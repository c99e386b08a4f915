/*
 * Sets a layer through a transform by passing the call to its owning scene object.
 */
#pragma once

#include "engine/scene/SceneObject.h"
#include "foundation/Enterprise.h"

namespace Korvalen::Enterprise::TransformHelper {

inline void SetLayerRecursively(const Engine::Transform& transform, int layer) {
    transform.Owner().SetLayerRecursively(layer);
}

} // namespace Korvalen::Enterprise::TransformHelper
