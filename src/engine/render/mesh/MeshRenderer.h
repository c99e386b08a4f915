#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/mesh/Mesh.h"

namespace Korvalen::Engine {

class Transform;

/// Draws a mesh at its object. Renderers that share a mesh and a material become one draw call.
class MeshRenderer : public Renderer {
public:
    /// Not kept alive by the renderer.
    Ref<Mesh> SharedMesh;
    /// In place of the mesh's own, for culling: for a mesh that bones stretch beyond it.
    std::optional<Bounds> LocalBounds;
    /// Below 180, the mesh is left out while the viewer stands more than this many degrees from `Front`, seen from its
    /// object: for a part that shows only from the front, such as an eye set into a head. A skinned mesh is judged
    /// from its first bone instead.
    float SeenWithin = 180;
    /// The way that such a part faces, in its object's axes.
    Vector3 Front = Math::Forward;

    Mesh* GetMesh() const { return SharedMesh.Get(); }
    void SetMesh(Mesh* mesh) { SharedMesh = mesh; }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

protected:
    /// Whether the viewer stands outside `SeenWithin` of `Front` as `placement` turns it.
    bool IsTurnedAway(const DrawList& list, const Matrix4& placement) const;
};

/// Draws a mesh whose vertices follow bones.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    static constexpr size_t MaxBones = 48;

    /// The top of the skeleton. Left unset, bones are looked for under each ancestor of this object in turn.
    Ref<Engine::Transform> RootBone;

    /// One for each of the mesh's bones. Unless set, they are found by the mesh's bone names.
    const std::vector<Ref<Engine::Transform>>& Bones();
    void SetBones(std::vector<Ref<Engine::Transform>> bones);
    /// The mesh's own, or else those of the skeleton as it stands in the template.
    const std::vector<Matrix4>& BindPoses();

    void Submit(DrawList& list) override;

    void OnCloned(const Component& original, const CloneMap& clones) override;

protected:
    Engine::Material& DefaultMaterial() const override;
    void OnCreated() override;

private:
    void FindBones();
    Matrix4 SkinMatrix(size_t bone);

    std::vector<Ref<Engine::Transform>> _bones;
    std::vector<Matrix4> _restPoses;
    std::vector<Vector4> _skinRows;
};

} // namespace Korvalen::Engine
