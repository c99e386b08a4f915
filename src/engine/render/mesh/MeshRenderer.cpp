/*
 * Turns mesh components into entries of a draw list. A plain renderer submits its mesh at its
 * object's placement, unless it is turned away from the viewer. A skinned one finds a transform
 * for each bone name, pairs it with a rest pose and submits the resulting matrices, with a box
 * that covers every bone's reach. `_bones` is filled lazily by `Bones`, which has to run before
 * `_bones` is read directly.
 */
#include "engine/render/mesh/MeshRenderer.h"

#include "engine/assets/Describe.h"
#include "engine/render/DrawList.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Korvalen::Engine {

namespace {

/// How far a shader may push a skinned vertex out, as the outline does.
constexpr float ShaderReach = 0.05f;

Ref<Transform> FindBone(Transform& root, const std::string& name) {
    return root.ObjectName() == name ? Ref<Transform>(&root) : root.FindDescendant(name);
}

} // namespace

DESCRIBE(MeshRenderer, Renderer) {
    type.Property("Mesh", &MeshRenderer::GetMesh, &MeshRenderer::SetMesh);
    FIELD(SeenWithin);
    FIELD(Front);
    type.Shorthand({"Mesh"});
}

DESCRIBE(SkinnedMeshRenderer, MeshRenderer) {
    FIELD(RootBone);
    type.Shorthand({"Mesh"});
}

Bounds MeshRenderer::WorldBounds() const {
    const Bounds local = LocalBounds ? *LocalBounds : SharedMesh ? SharedMesh->LocalBounds() : Bounds{};
    return local.Transformed(GetTransform().LocalToWorld());
}

bool MeshRenderer::IsTurnedAway(const DrawList& list, const Matrix4& placement) const {
    if (SeenWithin >= 180) return false;
    // The fourth column of a placement is its position.
    const Vector3 toViewer = Vector3(list.Viewer()[3]) - Vector3(placement[3]);
    const Vector3 forward = Math::TransformVector(placement, Front);
    // A viewer at the very spot, or a placement scaled to nothing, gives no direction to compare,
    // so the mesh counts as facing.
    if (glm::dot(toViewer, toViewer) == 0 || glm::dot(forward, forward) == 0) return false;
    // A wider angle has a smaller cosine: with `SeenWithin` at 60, the mesh is left out once the
    // product falls below 0.5.
    return glm::dot(Math::Normalized(toViewer), Math::Normalized(forward)) < std::cos(glm::radians(SeenWithin));
}

void MeshRenderer::Submit(DrawList& list) {
    if (!SharedMesh || IsTurnedAway(list, GetTransform().LocalToWorld())) return;
    list.AddMesh(*SharedMesh, GetTransform().LocalToWorld(), *SharedMaterial(), &Properties, SortingOrder);
    for (const auto& extra : ExtraMaterials)
        if (extra) list.AddMesh(*SharedMesh, GetTransform().LocalToWorld(), *extra, &Properties, SortingOrder);
}

Material& SkinnedMeshRenderer::DefaultMaterial() const {
    return Engine::Material::Plain("Character");
}

void SkinnedMeshRenderer::OnCreated() {
    // Records the rest poses while the skeleton still stands as it was made; measured later, they
    // would take in any movement since.
    BindPoses();
}

void SkinnedMeshRenderer::OnCloned(const Component& original, const CloneMap& clones) {
    MeshRenderer::OnCloned(original, clones);
    // The original finds its bones and their rest poses once, for all its clones.
    auto& source = const_cast<SkinnedMeshRenderer&>(static_cast<const SkinnedMeshRenderer&>(original));
    _restPoses = source.BindPoses();
    for (const Ref<Engine::Transform>& bone : source.Bones()) _bones.push_back(clones.Remap(bone));
}

const std::vector<Ref<Transform>>& SkinnedMeshRenderer::Bones() {
    // An empty list means not found yet, so the search is repeated on the next call.
    if (SharedMesh && _bones.empty()) FindBones();
    return _bones;
}

void SkinnedMeshRenderer::SetBones(std::vector<Ref<Engine::Transform>> bones) {
    // Rest poses not yet known are measured with the bones in use until now, before the new ones
    // replace them.
    BindPoses();
    _bones = std::move(bones);
}

void SkinnedMeshRenderer::FindBones() {
    const std::vector<std::string>& names = SharedMesh->BoneNames();
    if (names.empty()) return;
    // Climbs from here until the first bone's name turns up at or below the ancestor reached; the
    // other bones are then looked for under that one alone.
    Ref<Engine::Transform> root = RootBone ? RootBone : Ref<Engine::Transform>(&GetTransform());
    while (root && !FindBone(*root, names.front())) root = root->Parent();
    if (!root) return;
    // A name that is not found still adds a null entry, so that positions keep matching the mesh's
    // bone indices.
    for (const std::string& name : names) _bones.push_back(FindBone(*root, name));
}

const std::vector<Matrix4>& SkinnedMeshRenderer::BindPoses() {
    if (SharedMesh && !SharedMesh->BindPoses().empty()) return SharedMesh->BindPoses();
    if (_restPoses.empty()) {
        for (const Ref<Engine::Transform>& bone : Bones())
            _restPoses.push_back(bone ? bone->WorldToLocal() * GetTransform().LocalToWorld() : Matrix4(1));
    }
    return _restPoses;
}

Matrix4 SkinnedMeshRenderer::SkinMatrix(size_t bone) {
    const std::vector<Matrix4>& poses = BindPoses();
    // A bone that is missing or has no pose carries its vertices along with the renderer's object.
    if (bone >= poses.size() || !_bones[bone]) return GetTransform().LocalToWorld();
    // The pose takes a vertex from mesh space to the bone, and the bone takes it to the world.
    // With measured poses and an unmoved skeleton the two cancel out, leaving the object's own
    // placement.
    return _bones[bone]->LocalToWorld() * poses[bone];
}

void SkinnedMeshRenderer::Submit(DrawList& list) {
    if (Bones().empty() || !SharedMesh || !SharedMesh->IsSkinned()) {
        MeshRenderer::Submit(list);
        return;
    }
    if (_bones.size() > MaxBones) throw NotSupportedError("{} has more than {} bones", ObjectName(), MaxBones);
    if (_bones.front() && IsTurnedAway(list, _bones.front()->LocalToWorld())) return;

    const Matrix4 root = SkinMatrix(0);
    const Bounds rest = SharedMesh->LocalBounds();
    // A vertex lies where a blend of its bones puts it, so within the box round the mesh's box as each bone carries it.
    Bounds reach = rest.Transformed(root);
    const Vector3 center = reach.Center;
    // A member, so that its storage is used again at the next submit.
    _skinRows.clear();
    for (size_t bone = 0; bone < _bones.size(); ++bone) {
        const Matrix4 skin = SkinMatrix(bone);
        reach.Encapsulate(rest.Transformed(skin));
        for (const Vector4& row : Gl::RowsOf(skin)) _skinRows.push_back(row);
    }
    reach.Extents += ShaderReach;
    if (!list.IsVisible(reach, *SharedMaterial())) return;
    // The mesh returned may be a coarser one; the rows still fit, as it has the same bones.
    Mesh& mesh = list.DetailFor(*SharedMesh, root, center, *SharedMaterial());
    list.AddSkinnedMesh(mesh, _skinRows, *SharedMaterial(), *this, center, reach);
    for (const auto& extra : ExtraMaterials)
        if (extra) list.AddSkinnedMesh(mesh, _skinRows, *extra, *this, center, reach);
}

} // namespace Korvalen::Engine
