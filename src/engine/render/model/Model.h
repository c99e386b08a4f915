#pragma once

#include "engine/render/mesh/Mesh.h"
#include "engine/render/model/ModelLibrary.h"

namespace Korvalen::Engine {

/// How a model's copy for smaller views is built. `Share` stands for its sides in choosing when to draw it; a
/// `Tolerance` above 0, in the model's units, thins each round part further, to the faces that hold it that close to
/// its round.
struct ModelDetail {
    float Share = 1;
    float Coarseness = 1;
    float Tolerance = 0;
};

/// The mesh of one entry of a model library, built when first read.
class Model : public Mesh {
public:
    Model(std::shared_ptr<const ModelLibrary> library, std::string name, ModelDetail detail = {});
    ~Model() override;

    const ModelLibrary& Library() const { return *_library; }
    /// The same model with fewer sides on its round shapes (three quarters of them, then half, then for views ever
    /// farther as few as keep each part's outline close to its round), built at the first call; a copy that would
    /// save little beside the finer one is left out.
    Mesh* Coarser() override;
    float SideShare() const override { return _detail.Share; }
    float CoarserShareAtMost() const override;
    float SimplifiedRadius() const override;

private:
    std::shared_ptr<const ModelLibrary> _library;
    std::string _entry;
    ModelDetail _detail;
    float _roundestPart = 0;
    bool _roundestKnown = false;
    /// The copies, finest first, each the next one's finer; held by the model drawn as built.
    std::vector<std::unique_ptr<Model>> _copies;
    Model* _coarser = nullptr;
    bool _coarserTried = false;
};

/// Merges the parts of a library's model, and of the models it uses, into one vertex-coloured mesh. Gives the radius
/// of its biggest round part to `roundestPart`.
MeshData BuildModel(const ModelLibrary& library, std::string_view name, float coarseness = 1, float tolerance = 0,
                    float* roundestPart = nullptr);

} // namespace Korvalen::Engine
