#pragma once

#include "engine/assets/Node.h"

#include <functional>

namespace Korvalen::Engine {

class SceneObject;

/// Makes a template's tree from its YAML. `announce` gets the root once all objects and components exist and before
/// any field is read, so that templates can refer to each other in a circle.
SceneObject& BuildTemplate(const Node& node, const std::string& path,
                           const std::function<void(SceneObject&)>& announce);

} // namespace Korvalen::Engine
