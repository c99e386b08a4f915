#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Korvalen::Engine {
class Mesh;
class MeshRenderer;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

/// A piece of the run world that wears another mesh while a given token event runs.
class TokenEventMeshReplacer : public Engine::Component {
public:
    struct ReplaceData {
        std::string TokenEventId;
        Engine::Mesh* ReplaceItem = nullptr;
    };

    Ref<Engine::MeshRenderer> SkinnedMeshRenderer;
    Engine::Mesh* DefaultMesh = nullptr;
    std::vector<ReplaceData> ReplaceList;

    /// The first entry for the event gives its mesh; with none the default comes back.
    void TryReplaceMesh(const std::string& tokenEventId);

protected:
    void OnActivated() override;
};

} // namespace Korvalen::Brisklane
