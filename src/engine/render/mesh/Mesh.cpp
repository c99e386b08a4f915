/*
 * Decides when a mesh's arrays are built, sent to the device and let go. `BuildLater` only stores
 * a function; the first `Data` runs it and puts the mesh on a shared waiting list. `Buffers`
 * uploads the arrays and releases them, and `LetIdleArraysGo` releases those that waited too long,
 * after which the next read builds them again.
 */
#include "engine/render/mesh/Mesh.h"

#include "engine/core/Static.h"
#include "engine/render/gl/Buffers.h"

#include <algorithm>
#include <utility>

namespace Korvalen::Engine {

/// The meshes whose arrays were built and have not reached the device, and the frames counted so far.
struct Mesh::Built {
    // Plain pointers, so the destructor has to take its mesh off the list.
    std::vector<const Mesh*> Waiting;
    int64_t Frames = 0;
};

Mesh::Mesh() = default;
Mesh::Mesh(MeshData data) : _data(std::move(data)) {}
Mesh::~Mesh() {
    Forget();
}

void Mesh::Forget() const {
    if (std::exchange(_waitsForDraw, false)) std::erase(Static<Built>().Waiting, this);
}

void Mesh::LetIdleArraysGo() {
    Built& built = Static<Built>();
    const int64_t frame = ++built.Frames;
    for (size_t index = 0; index < built.Waiting.size();) {
        const Mesh* mesh = built.Waiting[index];
        // A mesh built at count 10 stays at 129 and is let go at 130. The index then stands still,
        // as the next mesh has moved into its place.
        if (frame - mesh->_builtAt < IdleFrames) {
            ++index;
            continue;
        }
        // Which takes it off the list.
        const_cast<Mesh*>(mesh)->ReleaseArrays();
    }
}

std::shared_ptr<Mesh> Mesh::Clone() const {
    auto copy = std::make_shared<Mesh>(Data());
    copy->Name = Name;
    copy->InstanceSlots = InstanceSlots;
    return copy;
}

const MeshData& Mesh::Data() const {
    if (std::exchange(_unbuilt, false)) {
        _data = _build();
        _released = false;
        Built& built = Static<Built>();
        _builtAt = built.Frames;
        if (!std::exchange(_waitsForDraw, true)) built.Waiting.push_back(this);
    }
    return _data;
}

int Mesh::TriangleCount() const {
    return _released ? _releasedTriangles : Data().TriangleCount();
}

const std::vector<std::string>& Mesh::BoneNames() const {
    return _released ? _releasedBoneNames : Data().BoneNames;
}

const std::vector<Matrix4>& Mesh::BindPoses() const {
    return _released ? _releasedBindPoses : Data().BindPoses;
}

bool Mesh::IsSkinned() const {
    return _released ? _releasedSkinned : !Data().BoneWeights.empty();
}

MeshData& Mesh::Edit() {
    // Builds first, so that the changes apply to the real arrays. Without `_build` they can no
    // longer be released, which would lose the changes.
    Data();
    _build = nullptr;
    Forget();
    _boundsKnown = _uploaded = false;
    ++_version;
    return _data;
}

void Mesh::BuildLater(std::function<MeshData()> build) {
    Forget();
    _build = std::move(build);
    _unbuilt = static_cast<bool>(_build);
    _released = false;
    _boundsKnown = _uploaded = false;
    ++_version;
}

const Bounds& Mesh::LocalBounds() const {
    if (!_boundsKnown) _bounds = Data().ComputeBounds();
    _boundsKnown = true;
    return _bounds;
}

Gl::MeshBuffers& Mesh::Buffers() {
    if (!_buffers || !_buffers->IsLive()) {
        _buffers = std::make_unique<Gl::MeshBuffers>();
        // New buffers are empty, so the arrays are uploaded again, and built again if they were
        // let go.
        _uploaded = false;
    }
    if (!std::exchange(_uploaded, true)) {
        _buffers->Upload(Data());
        ReleaseArrays();
    }
    return *_buffers;
}

void Mesh::ReleaseArrays() {
    Forget();
    // Arrays that no function can build again are kept.
    if (!_build || _unbuilt) return;
    // The box has to be worked out while the arrays are still here; later it would build them
    // again.
    LocalBounds();
    _releasedTriangles = _data.TriangleCount();
    _releasedBoneNames = std::move(_data.BoneNames);
    _releasedBindPoses = std::move(_data.BindPoses);
    _releasedSkinned = !_data.BoneWeights.empty();
    _data = {};
    _unbuilt = _released = true;
}

} // namespace Korvalen::Engine
