#pragma once

#include "engine/render/Painter.h"
#include "engine/render/WorldBend.h"

namespace Korvalen::Engine {

enum class Culling { None, ToView };

/// One thing that a view draws, as its picture shows it: whatever would change its pixels changes `Look`.
struct SceneMark {
    uint64_t Look = 0;
    /// The part of the target that it may draw on, in pixels from the bottom left.
    Rect Pixels;
};

/// Gathers what one view sees, then draws it in order, with equal meshes as instances of one call.
/// Whatever is added must stay unchanged until `Draw`.
class DrawList {
public:
    /// Off, solid things are drawn in no particular order instead of nearest first.
    bool SortByDistance = true;

    DrawList(Painter& painter, Culling culling);
    ~DrawList();

    /// From the viewer's own space to the world, for things that turn to face it.
    const Matrix4& Viewer() const { return _viewer; }
    bool IsVisible(const Bounds& world, const Material& material) const;
    /// The mesh's coarsest copy whose round parts, which it simplifies, look small enough in a perspective view, for a
    /// mesh whose shader bends also through the fog that fades them. Gives how many copies coarser than `mesh` that is
    /// to `coarseness`.
    Mesh& DetailFor(Mesh& mesh, const Matrix4& transform, Vector3 center, const Material& material,
                    int* coarseness = nullptr) const;

    void AddMesh(Mesh& mesh, const Matrix4& transform, const Material& material, const PropertyBlock* properties,
                 int sortingOrder = 0);
    /// `reach` holds every vertex that the bones can carry.
    void AddSkinnedMesh(Mesh& mesh, std::span<const Vector4> bones, const Material& material, const Renderer& renderer,
                        Vector3 center, const Bounds& reach);
    void AddBatch(const Batch& batch, const Bounds& world, int sortingOrder);

    /// Adds what the list draws to `marks`, with the part of `viewport` (the target's pixels that the view fills) that
    /// each may draw on. The list stays as it is, to be drawn.
    void Mark(const Rect& viewport, std::vector<SceneMark>& marks);
    /// The sky goes between the solid and the transparent things. With `part`, only what `Mark` found there is drawn;
    /// the painter's limit must keep the rest unchanged. A list can be drawn more than once.
    void Draw(bool withSky = false, const std::optional<Rect>& part = std::nullopt);

    struct Item;
    struct Storage;

private:
    Item& Add(const Material& material, const PropertyBlock* properties, Vector3 center, const Bounds& reach,
              int sortingOrder);
    /// Of a surface's own colour, what the sky that it melts into leaves at this distance ahead.
    float SeenThroughFog(float ahead) const;
    /// What a bending shader makes of the box.
    Bounds Bent(const Bounds& world) const;
    uint64_t LookOf(const Item& item) const;
    Rect PixelsOf(const Item& item, const Rect& viewport) const;
    void Sort();
    void ShareDetail(std::span<Item* const> order);
    int ShareDetail(std::span<Item* const> copies, int group);
    void DrawRun(std::span<Item* const> run);

    Painter& _painter;
    Matrix4 _viewer;
    std::optional<Frustum> _frustum;
    WorldBend _bend;
    /// Beyond this, whatever bends has melted into the sky.
    float _fogEnd = Math::Infinity;
    /// Where things start to melt into the sky, and one over how far they take to.
    float _meltStart = Math::Infinity, _meltScale = 0;
    /// The lens's vertical scale; 0 where every mesh is drawn in full.
    float _lens = 0;
    bool _isSorted = false;
    bool _isMarked = false;
    std::unique_ptr<Storage> _storage;
};

} // namespace Korvalen::Engine
