#pragma once

#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace Korvalen::Engine {
class SceneObject;
class SkinnedMeshRenderer;
class Transform;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

/// Points the skinned meshes of an add-on or a prop at the bones of a character's skeleton, by name. A bone that the
/// skeleton lacks throws, naming `parent`, and leaves that renderer as it was.
struct SkinnedMeshRebinder {
    /// Inactive renderers are bound too.
    static void BindTemplate(const Ref<Engine::SceneObject>& templateInstance, const Ref<Engine::Transform>& rootJoint,
                             const Ref<Engine::Transform>& parent);
    static void BindRenderer(const Ref<Engine::SkinnedMeshRenderer>& renderer, const Ref<Engine::Transform>& rootJoint,
                             const Ref<Engine::Transform>& parent);
    /// The transform itself, then its children, then each child's descendants in the same way.
    static Ref<Engine::Transform> FindChildByName(const Ref<Engine::Transform>& transform, std::string_view childName);
    /// The names that the mesh gives its bones, or else those of the renderer's present bones.
    static std::vector<std::string> BoneNames(Engine::SkinnedMeshRenderer& renderer);
};

} // namespace Korvalen::Brisklane
