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
    /// The same model with fewer sides on its round shapes (three quarters of them, then half), built at the first
    /// call; a copy that would save little beside this one is left out.
    Mesh* Coarser() override;
    float SideShare() const override { return _coarseness; }
    float SimplifiedRadius() const override;

private:
    std::shared_ptr<const ModelLibrary> _library;
    std::string _entry;
    float _coarseness;
    float _roundestPart = 0;
    bool _roundestKnown = false;
    /// The copies, finest first, each the next one's finer; held by the model drawn as built.
    std::vector<std::unique_ptr<Model>> _copies;
    Model* _coarser = nullptr;
    bool _coarserTried = false;
};

/// Merges the parts of a library's model, and of the models it uses, into one vertex-coloured mesh. Gives the radius
/// of its biggest round part to `roundestPart`.
MeshData BuildModel(const ModelLibrary& library, std::string_view name, float coarseness = 1,
                    float* roundestPart = nullptr);

} // namespace Korvalen::Engine
