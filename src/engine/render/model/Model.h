#pragma once

#include "engine/render/mesh/Mesh.h"
#include "engine/render/model/ModelLibrary.h"

namespace Korvalen::Engine {

/// The mesh of one entry of a model library, built when first read.
class Model : public Mesh {
public:
    Model(std::shared_ptr<const ModelLibrary> library, std::string name);

    const ModelLibrary& Library() const { return *_library; }

private:
    std::shared_ptr<const ModelLibrary> _library;
};

/// Merges the parts of a library's model, and of the models it uses, into one vertex-coloured mesh.
MeshData BuildModel(const ModelLibrary& library, std::string_view name);

} // namespace Korvalen::Engine
