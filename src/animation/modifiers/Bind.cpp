/*
 * Attaches a skinned mesh to another skeleton and lets extra bones pull on its vertices. `BindTo`
 * finds the mesh's bones by name below the given root, works on a copy of the mesh, and has
 * `AddBones` append the child `BindTransform` bones, whose weights `BindVertices` mixes into each
 * vertex. Bones, bind poses and the indices in the weights share one order and have to change
 * together.
 */
#include "animation/modifiers/Bind.h"

#include "animation/modifiers/SkinnedMeshRebinder.h"
#include "engine/assets/Describe.h"
#include "engine/core/Log.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Korvalen::Animation {

using Engine::Transform;

DESCRIBE(BindTransform, Engine::Component) {
    FIELD(Scale);
    FIELD(FallOffCurve);
}

DESCRIBE(Bind, Engine::Component) {
    FIELD(Root);
    FIELD(ParentJoint);
    FIELD(Strength);
}

namespace {

constexpr float NegligibleWeight = 1e-5f;
constexpr int WeightsPerVertex = 4;
/// An added weight reaches 0 at a third of the bone's radii.
constexpr float FalloffSteepness = 3;

} // namespace

void Bind::BindTo(Transform& root) {
    Engine::SkinnedMeshRenderer& renderer = *GetComponent<Engine::SkinnedMeshRenderer>();
    BoneMap skeleton;
    FillHierarchy(root, skeleton);
    std::vector<Ref<Transform>> bones;
    for (const std::string& name : Brisklane::SkinnedMeshRebinder::BoneNames(renderer)) {
        // All bones are looked up before anything is changed, so a missing one leaves the renderer
        // as it was.
        if (!bones.emplace_back(FindBone(FixBoneName(name), skeleton)))
            return Engine::Log::Error(
                fmt::format("{} cannot bind: {} has no bone {}", ObjectName(), root.ObjectName(), name));
    }

    // The edits go to a copy, as other renderers may use the same mesh.
    const std::shared_ptr<Engine::Mesh> mesh = renderer.SharedMesh->Clone();
    mesh->Edit().BindPoses = renderer.BindPoses();
    AddBones(mesh->Edit(), bones);
    if (renderer.RootBone) renderer.RootBone = FindBone(FixBoneName(renderer.RootBone->ObjectName()), skeleton);
    renderer.SetBones(std::move(bones));
    renderer.SharedMesh = mesh.get();
    // `_mesh` shares ownership of the copy, which outlives this function through it; the renderer
    // is handed the plain pointer.
    _mesh = mesh;

    // Takes child 0 each time because every move shortens the list. A joint below this transform
    // is left out, since its own ancestors cannot be moved under it.
    while (ParentJoint && !ParentJoint->IsChildOf(GetTransform()) && GetTransform().ChildCount() > 0)
        GetTransform().Child(0).SetParent(ParentJoint);
}

void Bind::AddBones(Engine::MeshData& mesh, std::vector<Ref<Transform>>& bones) const {
    const int firstAdded = static_cast<int>(bones.size());
    const Matrix4& meshToWorld = GetTransform().LocalToWorld();
    std::vector<Matrix4> toBindMatrices;
    // Pads or cuts the poses to the number of bones found, so that each added pose gets the same
    // index as its bone.
    mesh.BindPoses.resize(firstAdded, Matrix4(1));
    for (const Ref<BindTransform>& added : GetComponentsInChildren<BindTransform>()) {
        Transform& bone = added->GetTransform();
        bones.push_back(&bone);
        mesh.BindPoses.push_back(bone.WorldToLocal() * meshToWorld);
        // `Scale` holds the radii of an ellipsoid around the bone. Its inverse turns distances
        // into parts of the radius: with radii of 0.5, a vertex 0.25 away comes out at 0.5.
        const Matrix4 ellipsoid = bone.LocalToWorld() * Math::Compose(Math::Zero, Math::Identity, added->Scale);
        toBindMatrices.push_back(glm::inverse(ellipsoid) * meshToWorld);
    }
    mesh.BoneNames.clear();
    mesh.BoneWeights.resize(mesh.Vertices.size());
    BindVertices(mesh.Vertices, mesh.BoneWeights, toBindMatrices, firstAdded, Strength, FalloffSteepness,
                 WeightsPerVertex);
}

void Bind::BindVertices(std::span<const Vector3> vertices, std::span<Engine::BoneWeight> boneWeights,
                        std::span<const Matrix4> toBindMatrices, int bindPosesIndex, float power, float strength,
                        int maxWeights) {
    for (size_t vertex = 0; vertex < vertices.size(); ++vertex) {
        VertexBoneInfo info;
        info.FromBoneWeight(boneWeights[vertex]);
        for (int bone = 0; bone < std::ssize(toBindMatrices); ++bone) {
            const float distance = glm::length(Math::TransformPoint(toBindMatrices[bone], vertices[vertex]));
            // `AddBones` passes `Strength` as `power` and the steepness as `strength`. With a
            // power of 1, a distance of 0.1 gives 1 - 0.3 = 0.7; from a third of the radius on the
            // result is 0 or less, and `AddWeight` drops it.
            if (distance < 1)
                info.AddWeight(bindPosesIndex + bone, 1 - std::pow(distance * strength, power), maxWeights);
        }
        info.Normalize();
        info.ToBoneWeight(boneWeights[vertex]);
    }
}

std::string Bind::FixBoneName(const std::string& name) {
    // Cuts a prefix, "rig:Hips" becoming "Hips". Without a colon `rfind` returns `npos`, which
    // wraps to 0 when 1 is added, so the whole name stays.
    return name.substr(name.rfind(':') + 1);
}

void Bind::FillHierarchy(Transform& root, BoneMap& map) {
    // The first object of a name wins; a later one is skipped together with all below it.
    if (!map.emplace(root.ObjectName(), &root).second) return;
    for (Transform* child : root.Children()) FillHierarchy(*child, map);
}

Ref<Transform> Bind::FindBone(const std::string& name, const BoneMap& map) {
    return map.contains(name) ? map.at(name) : nullptr;
}

void Bind::VertexBoneInfo::FromBoneWeight(const Engine::BoneWeight& boneWeight) {
    // Slot 0 is taken even at weight 0, so the list is never empty. Reading stops at the first
    // negligible weight, which expects them in descending order.
    for (int slot = 0; slot < WeightsPerVertex && (slot == 0 || boneWeight.Weights[slot] > NegligibleWeight); ++slot)
        Weights.push_back({boneWeight.Indices[slot], boneWeight.Weights[slot]});
}

void Bind::VertexBoneInfo::AddWeight(int index, float weight, int maxWeights) {
    if (weight <= NegligibleWeight) return;
    // Keeps the list descending, so that the cut below removes the smallest weight: 0.4 goes
    // between 0.6 and 0.3.
    Weights.insert(std::ranges::find_if(Weights, [weight](const Weight& entry) { return entry.weight < weight; }),
                   {index, weight});
    if (std::ssize(Weights) > maxWeights) Weights.erase(Weights.begin() + maxWeights);
}

void Bind::VertexBoneInfo::Normalize() {
    float sum = 0;
    for (const Weight& entry : Weights) sum += entry.weight;
    if (sum > 0) Scale(1 / sum);
}

void Bind::VertexBoneInfo::Scale(float factor) {
    for (Weight& entry : Weights) entry.weight *= factor;
}

void Bind::VertexBoneInfo::ToBoneWeight(Engine::BoneWeight& boneWeight) const {
    // Cleared first, so that slots beyond the list have no influence whatever index they still
    // hold.
    boneWeight.Weights = {};
    for (int slot = 0; slot < WeightsPerVertex && slot < std::ssize(Weights); ++slot) {
        boneWeight.Indices[slot] = Weights[slot].index;
        boneWeight.Weights[slot] = Weights[slot].weight;
    }
    // A vertex without any weight follows its first bone entirely.
    if (boneWeight.Weights[0] <= 0) boneWeight.Weights[0] = 1;
}

} // namespace Korvalen::Animation
