#include "engine/render/DrawList.h"

#include "engine/core/Static.h"
#include "engine/render/LookHash.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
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
    /// Holds whatever it draws, in the world.
    Bounds Reach;
    /// Where it draws, once the list has been marked.
    Rect Pixels;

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
    /// The part of `Order` that a limited draw takes.
    std::vector<Item*> Within;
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

/// A shader's outline reaches at least this far beyond the mesh, in the world.
constexpr float LeastOutlineReach = 0.05f;
/// Room around what an item may draw on for rounding, in pixels.
constexpr float PixelMargin = 2;
const PropertyId OutlineWidthId = "_OutlineWidth";

/// Lists hand their storage on, so that a frame allocates none. Several can be alive at once: a view kept for the
/// frame, and those that its canvases draw with.
struct SpareStorage {
    std::vector<std::unique_ptr<DrawList::Storage>> Spares;
};

std::unique_ptr<DrawList::Storage> TakeSpare() {
    auto& spares = Static<SpareStorage>().Spares;
    if (spares.empty()) return std::make_unique<DrawList::Storage>();
    std::unique_ptr<DrawList::Storage> storage = std::move(spares.back());
    spares.pop_back();
    return storage;
}

void AddBlock(LookHash& look, const PropertyBlock& block) {
    for (const PropertyBlock::Entry& entry : block.Entries()) {
        look.Add(static_cast<uint64_t>(std::bit_cast<uint32_t>(entry.Id)));
        look.Add(entry.Value);
        look.Add(entry.Array);
        if (const Texture* picture = entry.Picture.Get()) {
            look.Add(picture);
            look.Add(picture->Version());
        }
    }
    look.Add(static_cast<uint64_t>(block.Count()));
}

} // namespace

DrawList::DrawList(Painter& painter, Culling culling)
    : _painter(painter), _viewer(painter.View().ToWorld()), _storage(TakeSpare()) {
    const Matrix4& projection = painter.View().Projection;
    if (culling == Culling::ToView) _frustum = Frustum::Of(projection * painter.View().View);
    if (culling == Culling::ToView && projection[2][3] != 0) _lens = projection[1][1];
    _bend = WorldBend::Seen(painter.View().Atmosphere, _viewer[3].z);
    if (painter.View().Atmosphere) {
        const Vector4 fog = Shader::Globals().GetVector("_FogParameters");
        if (const float melt = Shader::Globals().GetVector("_FogParameters2").y; melt > 0) {
            _fogEnd = fog.z;
            _meltStart = fog.y;
            _meltScale = melt;
        }
    }
}

DrawList::~DrawList() {
    _storage->Items.clear();
    _storage->Order.clear();
    Static<SpareStorage>().Spares.push_back(std::move(_storage));
}

Bounds DrawList::Bent(const Bounds& world) const {
    const Vector2 nearEnd = _bend.OffsetAt(world.Min().z), middle = _bend.OffsetAt(world.Center.z);
    const Vector2 farEnd = _bend.OffsetAt(world.Max().z);
    const Vector3 least(glm::min(glm::min(nearEnd, middle), farEnd), 0);
    const Vector3 most(glm::max(glm::max(nearEnd, middle), farEnd), 0);
    return Bounds::FromCorners(world.Min() + least, world.Max() + most);
}

// The melting of Fog in content/Shaders/Include/Atmosphere.glsl. Its first stage, a light haze, leaves outlines as
// sharp against the sky as they were.
float DrawList::SeenThroughFog(float ahead) const {
    if (_meltScale == 0) return 1;
    float melt = std::clamp((ahead - _meltStart) * _meltScale, 0.0f, 1.0f);
    melt *= melt * (3 - 2 * melt);
    return 1 - melt;
}

bool DrawList::IsVisible(const Bounds& world, const Material& material) const {
    const Shader& shader = Need(material.Shader());
    if (!_frustum || shader.FillsScreen) return true;
    if (!shader.Bends) return _frustum->Intersects(world);

    const Vector3 ahead(_viewer[2]);
    if (glm::dot(world.Center - Vector3(_viewer[3]), ahead) - glm::dot(world.Extents, glm::abs(ahead)) > _fogEnd)
        return false;
    return _frustum->Intersects(Bent(world));
}

Mesh& DrawList::DetailFor(Mesh& mesh, const Matrix4& transform, Vector3 center, const Material& material,
                          int* coarseness) const {
    if (coarseness) *coarseness = 0;
    if (_lens == 0) return mesh;
    const float ahead = glm::dot(center - Vector3(_viewer[3]), Vector3(_viewer[2]));
    const float scale = std::max({glm::length(transform[0]), glm::length(transform[1]), glm::length(transform[2])});
    if (mesh.SimplifiedRadius() == 0 || ahead <= 0) return mesh;
    // A copy's faults fade with the rest of its colour as the fog takes it; what does not bend stands clear of it.
    const float seen = Need(material.Shader()).Bends ? SeenThroughFog(ahead) : 1;
    const float radius = mesh.SimplifiedRadius() * scale * seen;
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
                              const Bounds& reach, int sortingOrder) {
    _isSorted = _isMarked = false;
    Item& item = _storage->Items.emplace_back();
    item.Content.Material = &material;
    item.Content.Properties = properties && !properties->IsEmpty() ? properties : nullptr;
    item.Queue = material.RenderQueue();
    item.SortingOrder = sortingOrder;
    const float distance = glm::dot(center - Vector3(_viewer[3]), Vector3(_viewer[2]));
    item.Distance = std::isnan(distance) ? 0 : distance;
    item.Reach = reach;
    if (Need(material.Shader()).HasOutlinePass) {
        const float width = std::max(material.GetFloat(OutlineWidthId),
                                     item.Content.Properties ? properties->GetFloat(OutlineWidthId) : 0.0f);
        item.Reach.Extents += std::max(width, LeastOutlineReach);
    }
    return item;
}

void DrawList::AddMesh(Mesh& mesh, const Matrix4& transform, const Material& material, const PropertyBlock* properties,
                       int sortingOrder) {
    const Bounds bounds = mesh.LocalBounds().Transformed(transform);
    if (!IsVisible(bounds, material)) return;
    Item& item = Add(material, properties, bounds.Center, bounds, sortingOrder);
    item.Whole = &mesh;
    item.Shape = &DetailFor(mesh, transform, bounds.Center, material, &item.Coarseness);
    item.Rows = Gl::RowsOf(transform);
    item.IsMirrored = Gl::IsMirrored(item.Rows);
}

void DrawList::AddSkinnedMesh(Mesh& mesh, std::span<const Vector4> bones, const Material& material,
                              const Renderer& renderer, Vector3 center, const Bounds& reach) {
    Item& item = Add(material, &renderer.Properties, center, reach, renderer.SortingOrder);
    item.Shape = item.Whole = &mesh;
    item.Rows = {bones[0], bones[1], bones[2]};
    item.Bones = bones;
}

void DrawList::AddBatch(const Batch& batch, const Bounds& world, int sortingOrder) {
    Add(Need(batch.Material), batch.Properties, world.Center, world, sortingOrder).Content = batch;
}

void DrawList::Mark(const Rect& viewport, std::vector<SceneMark>& marks) {
    if (!std::exchange(_isSorted, true)) Sort();
    for (Item* item : _storage->Order) {
        item->Pixels = PixelsOf(*item, viewport);
        marks.push_back({LookOf(*item), item->Pixels});
    }
    _isMarked = true;
}

uint64_t DrawList::LookOf(const Item& item) const {
    LookHash look;
    look.Add(item.Shape);
    if (item.Shape) look.Add(item.Shape->Version());
    look.Add(std::span<const Vector4>(item.Rows));
    look.Add(item.Bones);
    look.Add(static_cast<uint64_t>(item.Queue) << 32 ^ static_cast<uint32_t>(item.SortingOrder));
    const Material& material = *item.Content.Material;
    look.Add(&material);
    look.Add(material.Shader());
    AddBlock(look, material);
    for (const std::string& keyword : material.Keywords.Enabled()) look.Add(keyword);
    if (item.Content.Properties) AddBlock(look, *item.Content.Properties);
    if (const Texture* picture = item.Content.Picture) {
        look.Add(picture);
        look.Add(picture->Version());
    }
    for (const BatchVertex& vertex : item.Content.Vertices) {
        look.Add(vertex.Position);
        look.Add(vertex.Uv);
        look.Add(static_cast<uint64_t>(std::bit_cast<uint32_t>(vertex.Tint)));
        look.Add(vertex.Extra);
    }
    for (const uint32_t index : item.Content.Indices) look.Add(static_cast<uint64_t>(index));
    return look.Value;
}

// Through the corners of the box that holds all it draws; one that reaches behind the viewer may draw anywhere.
Rect DrawList::PixelsOf(const Item& item, const Rect& viewport) const {
    const Shader& shader = Need(item.Content.Material->Shader());
    if (shader.FillsScreen) return viewport;
    const Bounds box = shader.Bends ? Bent(item.Reach) : item.Reach;
    const Matrix4 toClip = _painter.View().Projection * _painter.View().View;
    Vector2 min(Math::Infinity), max(-Math::Infinity);
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 signs(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        const Vector4 clip = toClip * Vector4(box.Center + box.Extents * signs, 1);
        if (!(clip.w > 1e-4f)) return viewport;
        const Vector2 onView = Vector2(clip) / clip.w * 0.5f + 0.5f;
        min = glm::min(min, onView);
        max = glm::max(max, onView);
    }
    const Vector2 from = glm::max(viewport.Min() + viewport.Size() * min - PixelMargin, viewport.Min());
    const Vector2 to = glm::min(viewport.Min() + viewport.Size() * max + PixelMargin, viewport.Max());
    return glm::all(glm::lessThan(from, to)) ? Rect::FromCorners(from, to) : Rect{};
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

void DrawList::Draw(bool withSky, const std::optional<Rect>& part) {
    if (!std::exchange(_isSorted, true)) Sort();
    std::span<Item* const> order = _storage->Order;
    if (part && _isMarked) {
        std::vector<Item*>& within = _storage->Within;
        within.clear();
        for (Item* item : order)
            if (item->Pixels.Overlaps(*part)) within.push_back(item);
        order = within;
    }
    for (std::span<Item* const> rest = order; !rest.empty();) {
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
