#include "engine/render/mesh/Mesh.h"

#include "engine/render/gl/Buffers.h"

#include <utility>

namespace Korvalen::Engine {

Mesh::Mesh() = default;
Mesh::Mesh(MeshData data) : _data(std::move(data)) {}
Mesh::~Mesh() = default;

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
    Data();
    _build = nullptr;
    _boundsKnown = _uploaded = false;
    ++_version;
    return _data;
}

void Mesh::BuildLater(std::function<MeshData()> build) {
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
        _uploaded = false;
    }
    if (!std::exchange(_uploaded, true)) {
        _buffers->Upload(Data());
        ReleaseArrays();
    }
    return *_buffers;
}

void Mesh::ReleaseArrays() {
    if (!_build || _unbuilt) return;
    LocalBounds();
    _releasedTriangles = _data.TriangleCount();
    _releasedBoneNames = std::move(_data.BoneNames);
    _releasedBindPoses = std::move(_data.BindPoses);
    _releasedSkinned = !_data.BoneWeights.empty();
    _data = {};
    _unbuilt = _released = true;
}

} // namespace Korvalen::Engine
