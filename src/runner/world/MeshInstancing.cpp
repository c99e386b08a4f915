/*
 * Draws objects that share a mesh and material in batches instead of one by one. Renderers join a
 * group when enabled and leave it when disabled; late in each frame the service sorts every group
 * by depth, packs the transforms into one array and issues a draw per full batch. Empty groups
 * return to a pool for the next mesh and material pair.
 */
#include "runner/world/MeshInstancing.h"

#include "engine/assets/Describe.h"
#include "engine/core/Static.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <utility>

namespace Korvalen::Brisklane {

namespace {

Ref<MeshInstancing>& TheInstance() {
    return Engine::Static<Ref<MeshInstancing>>();
}

float DepthOf(const Ref<MeshInstancingRenderer>& renderer) {
    return renderer->GetTransform().Position().z;
}

} // namespace

DESCRIBE(MeshInstancingRenderer, Engine::Component) {
    REQUIRED(SharedMesh);
    FIELD(SharedMaterial);
    FIELD(InstanceCount);
}

// Without a service at this moment the renderer joins no group, and it is not drawn until it is
// enabled again.
void MeshInstancingRenderer::OnActivated() {
    if (const auto service = MeshInstancing::Instance()) service->AddRenderer(*this);
}

// The group is tested because a renderer enabled before the service existed has none, and
// RemoveRenderer dereferences it.
void MeshInstancingRenderer::OnDeactivated() {
    if (const auto service = MeshInstancing::Instance(); service && _group) service->RemoveRenderer(*this);
}

DESCRIBE(MeshInstancing, Engine::Component) {}

Ref<MeshInstancing> MeshInstancing::Instance() {
    return TheInstance();
}

void MeshInstancing::OnCreated() {
    TheInstance() = this;
    std::generate_n(std::back_inserter(_groupPool), InitialGroupCount, std::make_shared<MeshInstancingGroup>);
}

std::shared_ptr<MeshInstancingGroup> MeshInstancing::PopGroup() {
    if (_groupPool.empty()) return std::make_shared<MeshInstancingGroup>();
    auto group = std::move(_groupPool.back());
    _groupPool.pop_back();
    return group;
}

void MeshInstancing::AddRenderer(MeshInstancingRenderer& renderer) {
    // Matches by pointer, so equal copies of a material form separate groups.
    const auto known = std::ranges::find_if(_groups, [&](const auto& group) {
        return group->Mesh == renderer.SharedMesh && group->Material == renderer.SharedMaterial;
    });
    const auto group = known == _groups.end() ? PopGroup() : *known;
    // Groups in use have at least one renderer, so an empty one has just come from PopGroup and
    // may still carry its former mesh and material.
    if (group->Renderers.empty()) {
        group->Mesh = renderer.SharedMesh;
        group->Material = renderer.SharedMaterial;
        _groups.Add(group);
    }
    group->Renderers.push_back(&renderer);
    renderer._group = group;
}

void MeshInstancing::RemoveRenderer(MeshInstancingRenderer& renderer) {
    // The local pointer keeps the group alive while the renderer lets go of it.
    const auto group = std::exchange(renderer._group, nullptr);
    std::erase(group->Renderers, &renderer);
    if (group->Renderers.empty() && _groups.Remove(group)) _groupPool.push_back(group);
}

void MeshInstancing::OnLateUpdate() {
    for (const auto& group : _groups) {
        for (const auto& renderer : group->Renderers) {
            // Checked before the sort, which dereferences each renderer. As drawing waits for a
            // second loop, a throw here leaves no group drawn.
            if (!renderer) throw Engine::MissingObjectError("Renderer destroyed ");
        }
        std::ranges::sort(group->Renderers, {}, DepthOf);
    }
    for (const auto& group : _groups) DrawGroup(*group);
}

void MeshInstancing::DrawGroup(const MeshInstancingGroup& group) {
    int instances = 0;
    for (const auto& renderer : group.Renderers) {
        // glm indexes matrices by column, so after the transpose rows[0] to rows[2] are the
        // matrix's rows. The fourth, constant for such transforms, is left out.
        const Matrix4 rows = glm::transpose(renderer->GetTransform().LocalToWorld());
        for (int row = 0; row < PerInstanceDataCount; ++row)
            _instanceData[instances * PerInstanceDataCount + row] = rows[row];
        // With a count of 10, 23 renderers give draws of 10, 10 and 3, the last from the line
        // after the loop.
        if (++instances >= std::min(renderer->InstanceCount, MaxInstanceCount))
            DrawBatch(*renderer, std::exchange(instances, 0));
    }
    if (instances > 0) DrawBatch(*group.Renderers.back(), instances);
}

// The last renderer of the batch supplies mesh, material and layer for all of it.
void MeshInstancing::DrawBatch(const MeshInstancingRenderer& last, int instances) {
    static const Engine::PropertyId InstanceDataId("_InstanceData");
    // Rows of zeros collapse the instances that the batch does not use.
    std::fill(_instanceData.begin() + instances * PerInstanceDataCount, _instanceData.end(), Vector4(0));
    _properties.SetVectorArray(InstanceDataId, _instanceData);
    // The matrix is the identity because the instance rows already hold world placements.
    Engine::Graphics::DrawMesh(Need(last.SharedMesh), Matrix4(1), last.SharedMaterial, last.Owner().Layer,
                               TargetCamera.Get(), &_properties);
}

} // namespace Korvalen::Brisklane
