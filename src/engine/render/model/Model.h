#pragma once

#include "engine/render/mesh/Mesh.h"
#include "engine/render/model/ModelLibrary.h"

namespace Korvalen::Engine {

/// The mesh of one entry of a model library, built when first read.
class Model : public Mesh {
public:
    /// Round shapes of a model built with `coarseness` below 1 get fewer sides.
    Model(std::shared_ptr<const ModelLibrary> library, std::string name, float coarseness = 1);
    ~Model() override;

    const ModelLibrary& Library() const { return *_library; }
    /// The same model with about half the sides on its round shapes, built at the first call; null where that
    /// would save little.
    Mesh* Coarser() override;
    float SimplifiedRadius() const override;

private:
    std::shared_ptr<const ModelLibrary> _library;
    std::string _entry;
    float _coarseness;
    float _roundestPart = 0;
    std::unique_ptr<Model> _coarser;
    bool _coarserTried = false;
};

/// Merges the parts of a library's model, and of the models it uses, into one vertex-coloured mesh. Gives the radius
/// of its biggest round part to `roundestPart`.
MeshData BuildModel(const ModelLibrary& library, std::string_view name, float coarseness = 1,
                    float* roundestPart = nullptr);

} // namespace Korvalen::Engine
