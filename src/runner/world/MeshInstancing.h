#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "foundation/util/collections/NonReallocatingList.h"

namespace Korvalen::Engine {
class Camera;
class Mesh;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class MeshInstancingRenderer;

/// The renderers that share a mesh and a material.
struct MeshInstancingGroup {
    const Engine::Mesh* Mesh = nullptr;
    const Engine::Material* Material = nullptr;
    std::vector<Ref<MeshInstancingRenderer>> Renderers;
};

/// Has `MeshInstancing` draw a mesh at its object while it is enabled. A new mesh or material moves it to another
/// group only when it is next enabled.
class MeshInstancingRenderer : public Engine::Component {
public:
    Engine::Mesh* SharedMesh = nullptr;
    Engine::Material* SharedMaterial = nullptr;
    /// How many renderers one draw covers, from 1 to `MeshInstancing::MaxInstanceCount`.
    int InstanceCount = 10;

    void SetSharedMesh(Engine::Mesh* mesh) { SharedMesh = mesh; }
    void SetSharedMaterial(Engine::Material* material) { SharedMaterial = material; }

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    friend class MeshInstancing;

    std::shared_ptr<MeshInstancingGroup> _group;
};

/// Draws many small, identical objects in batches, nearest first.
class MeshInstancing : public Engine::Component {
public:
    static constexpr int MaxInstanceCount = 10;
    static constexpr int InitialGroupCount = 30;
    /// The matrix rows that place one instance.
    static constexpr int PerInstanceDataCount = 3;

    /// Without one, the batches are drawn for every camera.
    Ref<Engine::Camera> TargetCamera;

    static Ref<MeshInstancing> Instance();

    void AddRenderer(MeshInstancingRenderer& renderer);
    void RemoveRenderer(MeshInstancingRenderer& renderer);
    /// Queues this frame's draws.
    void OnLateUpdate();

protected:
    void OnCreated() override;

private:
    std::shared_ptr<MeshInstancingGroup> PopGroup();
    void DrawGroup(const MeshInstancingGroup& group);
    void DrawBatch(const MeshInstancingRenderer& last, int instances);

    NonReallocatingList<std::shared_ptr<MeshInstancingGroup>> _groups{InitialGroupCount};
    std::vector<std::shared_ptr<MeshInstancingGroup>> _groupPool;
    std::array<Vector4, MaxInstanceCount * PerInstanceDataCount> _instanceData{};
    Engine::PropertyBlock _properties;
};

} // namespace Korvalen::Brisklane
