#include "engine/render/DrawList.h"

#include "engine/core/Static.h"
#include "engine/render/Renderer.h"
#include "engine/render/mesh/Mesh.h"

#include <algorithm>

namespace Korvalen::Engine {

struct DrawList::Item {
    /// Null for a batch.
    Mesh* Shape = nullptr;
    /// The mesh as it was added, before a coarser copy took its place.
    Mesh* Whole = nullptr;
    /// How many copies coarser than `Whole` it would be drawn on its own.
    int Coarseness = 0;
    Gl::InstanceRows Rows{};
    bool IsMirrored = false;
    std::span<const Vector4> Bones;
    /// Carries the material and the properties of meshes too.
    Batch Content;
    int Queue = 0;
    int SortingOrder = 0;
    float Distance = 0;
    /// Of the nearest item that can share this one's draw call.
    float GroupDistance = 0;
    int Group = 0;

    bool IsTransparent() const { return Queue >= RenderQueues::Transparent; }
    auto BatchKey() const {
        return std::tuple(Queue, Content.Material->InstanceId(), Whole ? Whole->InstanceId() : 0, IsMirrored);
    }
    bool IsInstanceable() const { return Shape && Bones.empty() && !Content.Properties; }
    bool CanShareCallWith(const Item& other) const {
        return IsInstanceable() && other.IsInstanceable() && BatchKey() == other.BatchKey();
    }
};

struct DrawList::Storage {
    std::vector<Item> Items;
    std::vector<Item*> Order;
    std::vector<Gl::InstanceRows> Instances;
};

namespace {

/// A copy that keeps a share of the sides of a mesh's round parts stands in for it once the biggest part that it
/// simplifies has a radius below this much of half the view's height for each of that share: 0.08 for half the
/// sides, 0.12 for three quarters, which the runner that the camera follows stays well above.
constexpr float CoarseBelowPerSide = 0.16f;

/// Copies of a mesh that share a call are split into a near call and a far one once drawing the far ones coarse
/// saves this many triangles, which costs more than a call.
constexpr size_t SplitSaving = 256;

size_t TrianglesOf(const Mesh& mesh) {
    return static_cast<size_t>(mesh.TriangleCount());
}

/// Lists hand their storage on, so that a frame allocates none.
struct SpareStorage {
    std::unique_ptr<DrawList::Storage> Spare;
};

} // namespace

DrawList::DrawList(Painter& painter, Culling culling)
    : _painter(painter), _viewer(painter.View().ToWorld()), _storage(std::move(Static<SpareStorage>().Spare)) {
    if (!_storage) _storage = std::make_unique<Storage>();
    const Matrix4& projection = painter.View().Projection;
    if (culling == Culling::ToView) _frustum = Frustum::Of(projection * painter.View().View);
    if (culling == Culling::ToView && projection[2][3] != 0) _lens = projection[1][1];
    if (painter.View().Atmosphere) {
        _bendFactor = Shader::Globals().GetVector("_WorldCurvatureFactor");
        _bendScale = Shader::Globals().GetFloat("_OneOverWorldCurvatureDistance");
        if (Shader::Globals().GetVector("_FogParameters2").y > 0)
            _fogEnd = Shader::Globals().GetVector("_FogParameters").z;
    }
}

DrawList::~DrawList() {
    _storage->Items.clear();
    Static<SpareStorage>().Spare = std::move(_storage);
}

// The same formula as Bend in content/Shaders/Include/Vertex.glsl.
Vector2 DrawList::BendAt(float z) const {
    const float ahead = std::max(z - _viewer[3].z, 0.0f) * _bendScale;
    return (Vector2(_bendFactor) + Vector2(_bendFactor.z, _bendFactor.w) * ahead) * ahead * ahead;
}

bool DrawList::IsVisible(const Bounds& world, const Material& material) const {
    const Shader& shader = Need(material.Shader());
    if (!_frustum || shader.FillsScreen) return true;
    if (!shader.Bends) return _frustum->Intersects(world);

    const Vector3 ahead(_viewer[2]);
    if (glm::dot(world.Center - Vector3(_viewer[3]), ahead) - glm::dot(world.Extents, glm::abs(ahead)) > _fogEnd)
        return false;

    const Vector2 nearEnd = BendAt(world.Min().z), middle = BendAt(world.Center.z), farEnd = BendAt(world.Max().z);
    const Vector3 least(glm::min(glm::min(nearEnd, middle), farEnd), 0);
    const Vector3 most(glm::max(glm::max(nearEnd, middle), farEnd), 0);
    return _frustum->Intersects(Bounds::FromCorners(world.Min() + least, world.Max() + most));
}

Mesh& DrawList::DetailFor(Mesh& mesh, const Matrix4& transform, Vector3 center, int* coarseness) const {
    if (coarseness) *coarseness = 0;
    if (_lens == 0) return mesh;
    const float ahead = glm::dot(center - Vector3(_viewer[3]), Vector3(_viewer[2]));
    const float scale = std::max({glm::length(transform[0]), glm::length(transform[1]), glm::length(transform[2])});
    const float radius = mesh.SimplifiedRadius() * scale;
    if (radius == 0 || ahead <= 0) return mesh;
    // Seen too large for even the finest copy that it may have, it needs none built: a model near the camera never
    // does.
    if (radius * _lens >= CoarseBelowPerSide * mesh.CoarserShareAtMost() * ahead) return mesh;
    Mesh* drawn = &mesh;
    for (Mesh* coarser = mesh.Coarser(); coarser; coarser = coarser->Coarser()) {
        if (radius * _lens >= CoarseBelowPerSide * coarser->SideShare() * ahead) break;
        drawn = coarser;
        if (coarseness) ++*coarseness;
    }
    return *drawn;
}

DrawList::Item& DrawList::Add(const Material& material, const PropertyBlock* properties, Vector3 center,
                              int sortingOrder) {
    Item& item = _storage->Items.emplace_back();
    item.Content.Material = &material;
    item.Content.Properties = properties && !properties->IsEmpty() ? properties : nullptr;
    item.Queue = material.RenderQueue();
    item.SortingOrder = sortingOrder;
    const float distance = glm::dot(center - Vector3(_viewer[3]), Vector3(_viewer[2]));
    item.Distance = std::isnan(distance) ? 0 : distance;
    return item;
}

void DrawList::AddMesh(Mesh& mesh, const Matrix4& transform, const Material& material, const PropertyBlock* properties,
                       int sortingOrder) {
    const Bounds bounds = mesh.LocalBounds().Transformed(transform);
    if (!IsVisible(bounds, material)) return;
    Item& item = Add(material, properties, bounds.Center, sortingOrder);
    item.Whole = &mesh;
    item.Shape = &DetailFor(mesh, transform, bounds.Center, &item.Coarseness);
    item.Rows = Gl::RowsOf(transform);
    item.IsMirrored = Gl::IsMirrored(item.Rows);
}

void DrawList::AddSkinnedMesh(Mesh& mesh, std::span<const Vector4> bones, const Material& material,
                              const Renderer& renderer, Vector3 center) {
    Item& item = Add(material, &renderer.Properties, center, renderer.SortingOrder);
    item.Shape = item.Whole = &mesh;
    item.Rows = {bones[0], bones[1], bones[2]};
    item.Bones = bones;
}

void DrawList::AddBatch(const Batch& batch, Vector3 center, int sortingOrder) {
    Add(Need(batch.Material), batch.Properties, center, sortingOrder).Content = batch;
}

void DrawList::Sort() {
    std::vector<Item*>& order = _storage->Order;
    order.clear();
    for (Item& item : _storage->Items) order.push_back(&item);

    std::ranges::sort(order, {}, [](const Item* item) {
        return std::tuple(item->BatchKey(), item->IsInstanceable(), item->Distance, item);
    });
    for (size_t i = 0; i < order.size(); ++i) {
        const bool continues = i > 0 && order[i]->CanShareCallWith(*order[i - 1]);
        order[i]->Group = continues ? order[i - 1]->Group : static_cast<int>(i);
        order[i]->GroupDistance = continues ? order[i - 1]->GroupDistance : order[i]->Distance;
    }
    ShareDetail(order);

    std::ranges::sort(order, {}, [this](const Item* item) {
        const float distance = item->IsTransparent() ? -item->Distance : SortByDistance ? item->GroupDistance : 0;
        return std::tuple(item->Queue, item->SortingOrder, distance, item->Group, item->Distance, item);
    });
}

// Copies that share a call are drawn alike, as finely as the one that needs it most, so that a repeated mesh near
// and far stays one call; unless drawing the farther ones coarser saves more than another call costs, when they get a
// call of their own, and so on.
void DrawList::ShareDetail(std::span<Item* const> order) {
    for (size_t first = 0, end = 0; first < order.size(); first = end) {
        for (end = first + 1; end < order.size() && order[end]->Group == order[first]->Group;) ++end;
        for (int group = order[first]->Group; group >= 0;)
            group = ShareDetail(order.subspan(first, end - first), group);
    }
}

// Gives the group that it split off, or -1.
int DrawList::ShareDetail(std::span<Item* const> copies, int group) {
    const Item* finest = nullptr;
    for (const Item* item : copies)
        if (item->Group == group && (!finest || item->Coarseness < finest->Coarseness)) finest = item;
    Mesh* const fine = finest->Shape;

    size_t saving = 0;
    const Item* nearestCoarser = nullptr;
    for (const Item* item : copies) {
        if (item->Group != group || item->Shape == fine) continue;
        saving += TrianglesOf(*fine) - std::min(TrianglesOf(*fine), TrianglesOf(*item->Shape));
        // In order of distance within the call, so the first is the nearest.
        if (!nearestCoarser) nearestCoarser = item;
    }
    if (saving < SplitSaving) {
        for (Item* item : copies)
            if (item->Group == group) item->Shape = fine;
        return -1;
    }
    // Past every group that the sort gave out.
    const int split = static_cast<int>(_storage->Items.size() + (nearestCoarser - _storage->Items.data()));
    for (Item* item : copies) {
        if (item->Group != group || item->Shape == fine) continue;
        item->Group = split;
        item->GroupDistance = nearestCoarser->Distance;
    }
    return split;
}

void DrawList::Draw(bool withSky) {
    Sort();
    for (std::span<Item* const> rest = _storage->Order; !rest.empty();) {
        const Item& first = *rest.front();
        if (withSky && Need(first.Content.Material->Shader()).State.Blend) {
            _painter.DrawSky();
            withSky = false;
        }
        size_t count = 1;
        while (count < rest.size() && rest[count]->CanShareCallWith(first) && rest[count]->Shape == first.Shape)
            ++count;
        DrawRun(rest.first(count));
        rest = rest.subspan(count);
    }
    if (withSky) _painter.DrawSky();
}

void DrawList::DrawRun(std::span<Item* const> run) {
    const Item& first = *run.front();
    if (!first.Shape) {
        _painter.Draw(first.Content);
        return;
    }
    _storage->Instances.clear();
    for (const Item* item : run) _storage->Instances.push_back(item->Rows);
    _painter.DrawMesh(*first.Shape, *first.Content.Material, first.Content.Properties, _storage->Instances,
                      first.Bones);
}

} // namespace Korvalen::Engine
