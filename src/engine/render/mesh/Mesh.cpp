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
    if (_build) _data = std::exchange(_build, nullptr)();
    return _data;
}

MeshData& Mesh::Edit() {
    Data();
    _boundsKnown = _uploaded = false;
    return _data;
}

void Mesh::BuildLater(std::function<MeshData()> build) {
    _build = std::move(build);
    _boundsKnown = _uploaded = false;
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
    if (!std::exchange(_uploaded, true)) _buffers->Upload(Data());
    return *_buffers;
}

} // namespace Korvalen::Engine
