#pragma once

#include "engine/render/Painter.h"

namespace Korvalen::Engine {

enum class Culling { None, ToView };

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
    /// The mesh's coarsest copy whose round parts, which it simplifies, look small enough in a perspective view. Gives
    /// how many copies coarser than `mesh` that is to `coarseness`.
    Mesh& DetailFor(Mesh& mesh, const Matrix4& transform, Vector3 center, int* coarseness = nullptr) const;

    void AddMesh(Mesh& mesh, const Matrix4& transform, const Material& material, const PropertyBlock* properties,
                 int sortingOrder = 0);
    void AddSkinnedMesh(Mesh& mesh, std::span<const Vector4> bones, const Material& material, const Renderer& renderer,
                        Vector3 center);
    void AddBatch(const Batch& batch, Vector3 center, int sortingOrder);

    /// The sky goes between the solid and the transparent things.
    void Draw(bool withSky = false);

    struct Item;
    struct Storage;

private:
    Item& Add(const Material& material, const PropertyBlock* properties, Vector3 center, int sortingOrder);
    Vector2 BendAt(float z) const;
    void Sort();
    void ShareDetail(std::span<Item* const> order);
    int ShareDetail(std::span<Item* const> copies, int group);
    void DrawRun(std::span<Item* const> run);

    Painter& _painter;
    Matrix4 _viewer;
    std::optional<Frustum> _frustum;
    Vector4 _bendFactor{0};
    float _bendScale = 0;
    /// Beyond this, whatever bends has melted into the sky.
    float _fogEnd = Math::Infinity;
    /// The lens's vertical scale; 0 where every mesh is drawn in full.
    float _lens = 0;
    std::unique_ptr<Storage> _storage;
};

} // namespace Korvalen::Engine
