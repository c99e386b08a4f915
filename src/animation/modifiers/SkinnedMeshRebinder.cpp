/*
 * Gives skinned renderers a new bone list, made of the transforms with the same names under
 * another skeleton's root joint. The names come from the mesh or the present bones, and each is
 * searched for through the whole hierarchy. An exception ends `BindTemplate` at once: renderers
 * bound before it stay bound, and later ones are not touched.
 */
#include "animation/modifiers/SkinnedMeshRebinder.h"

#include "engine/render/mesh/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Korvalen::Brisklane {

using Engine::SkinnedMeshRenderer, Engine::Transform;

void SkinnedMeshRebinder::BindTemplate(const Ref<Engine::SceneObject>& templateInstance,
                                       const Ref<Transform>& rootJoint, const Ref<Transform>& parent) {
    for (const auto& renderer :
         templateInstance->GetComponentsInChildren<SkinnedMeshRenderer>(Engine::Search::IncludeInactive))
        BindRenderer(renderer, rootJoint, parent);
}

void SkinnedMeshRebinder::BindRenderer(const Ref<SkinnedMeshRenderer>& renderer, const Ref<Transform>& rootJoint,
                                       const Ref<Transform>& parent) {
    std::vector<Ref<Transform>> bones;
    for (const std::string& name : BoneNames(*renderer)) {
        if (!bones.emplace_back(FindChildByName(rootJoint, name)))
            throw Engine::Error("Bone {} not found! Trying to bind to {}", name, parent->ObjectName());
    }
    // Skin weights refer to bones by index, so the list keeps the order of the names, and it is
    // handed over only once it is complete.
    renderer->SetBones(std::move(bones));
    if (renderer->RootBone) renderer->RootBone = FindChildByName(rootJoint, renderer->RootBone->ObjectName());
}

// Where a name occurs twice, the first hit wins: a direct child comes before a deeper descendant
// of an earlier sibling.
Ref<Transform> SkinnedMeshRebinder::FindChildByName(const Ref<Transform>& transform, std::string_view childName) {
    if (transform->ObjectName() == childName) return transform;
    if (Ref<Transform> child = transform->Find(childName)) return child;
    for (Transform* child : transform->Children()) {
        if (Ref<Transform> found = FindChildByName(child, childName)) return found;
    }
    return nullptr;
}

std::vector<std::string> SkinnedMeshRebinder::BoneNames(SkinnedMeshRenderer& renderer) {
    if (renderer.SharedMesh && !renderer.SharedMesh->BoneNames().empty()) return renderer.SharedMesh->BoneNames();
    std::vector<std::string> names;
    for (const Ref<Transform>& bone : renderer.Bones()) names.push_back(bone->ObjectName());
    return names;
}

} // namespace Korvalen::Brisklane
