#pragma once

#include "engine/assets/Assets.h"
#include "engine/render/mesh/MeshData.h"

#include <functional>
#include <memory>

namespace Korvalen::Engine {

namespace Gl {
class MeshBuffers;
}

/// Triangles to draw. A model's mesh is built when it is first read, and reaches the device when first drawn. A mesh
/// that is built by a function lets its arrays go once the device has them, keeping what a skinned draw reads of its
/// bones, and builds them again if they are read after that. One that was built only to be looked at (its bones, box or
/// triangles) and is not drawn soon after lets them go too: see `LetIdleArraysGo`.
class Mesh : public Asset {
public:
    /// How many of the transforms in "_InstanceData" a queued draw of this mesh shows.
    int InstanceSlots = 10;
    /// Drawn only in the place of another mesh, whose bones a skinned draw reads: it keeps only their names.
    bool IsStandIn = false;

    Mesh();
    explicit Mesh(MeshData data);
    ~Mesh() override;

    std::shared_ptr<Mesh> Clone() const;

    const MeshData& Data() const;
    /// What the arrays hold, without building them again.
    int TriangleCount() const;
    const std::vector<std::string>& BoneNames() const;
    const std::vector<Matrix4>& BindPoses() const;
    /// Whether its vertices follow bones.
    bool IsSkinned() const;
    /// The arrays, to be changed before the next draw; ask again for every change.
    MeshData& Edit();
    void Clear() { Edit().Clear(); }
    void BuildLater(std::function<MeshData()> build);
    /// Lets the arrays go until they are read again, as the device's copy does: for a mesh that was built only to be
    /// looked at. Nothing for a mesh that was not built by a function.
    void LetArraysGo() { ReleaseArrays(); }
    /// Once a frame drawn: meshes built by a function whose arrays no draw has taken to the device for `IdleFrames`
    /// such calls let them go, as if they had been drawn. Main thread only.
    static void LetIdleArraysGo();
    static constexpr int IdleFrames = 120;

    /// A cheaper mesh of the same shape, bones and colours, for when this one is small in the view, whose own
    /// `Coarser` may be cheaper still; null if none.
    virtual Mesh* Coarser() { return nullptr; }
    /// Of the sides that the round parts of a copy made by `Coarser` keep; 1 for a mesh drawn as it was made.
    virtual float SideShare() const { return 1; }
    /// The most that `SideShare` of the mesh from `Coarser` may be, told without building it; 0 where there is none.
    virtual float CoarserShareAtMost() const { return 0; }
    /// The radius of the biggest part that `Coarser` simplifies, in the mesh's own space; 0 where nothing is.
    virtual float SimplifiedRadius() const { return 0; }
    /// The box around the triangles, in the mesh's own space.
    const Bounds& LocalBounds() const;
    Gl::MeshBuffers& Buffers();
    /// Counts the changes of its arrays, so that a picture that shows it knows when to draw it again.
    uint64_t Version() const { return _version; }

private:
    struct Built;

    void ReleaseArrays();
    void Forget() const;

    mutable MeshData _data;
    mutable std::function<MeshData()> _build;
    /// Whether `_data` has yet to come from `_build`, and whether it has come and gone.
    mutable bool _unbuilt = false;
    mutable bool _released = false;
    /// Whether it is among the meshes whose built arrays wait for a draw.
    mutable bool _waitsForDraw = false;
    mutable int64_t _builtAt = 0;
    int _releasedTriangles = 0;
    std::vector<std::string> _releasedBoneNames;
    std::vector<Matrix4> _releasedBindPoses;
    bool _releasedSkinned = false;
    mutable Bounds _bounds;
    mutable bool _boundsKnown = false;
    std::unique_ptr<Gl::MeshBuffers> _buffers;
    bool _uploaded = false;
    uint64_t _version = 0;
};

} // namespace Korvalen::Engine
