#pragma once

#include "engine/render/Renderer.h"

namespace Korvalen::Brisklane {

/// Swaps scenery for its football version while the mini-world reskin is on.
class MiniWorldReskinController : public Engine::Component {
public:
    std::vector<Ref<Engine::Renderer>> DefaultMeshRenderers;
    std::vector<Ref<Engine::Renderer>> ReskinMeshRenderers;

protected:
    void OnCreated() override;
};

} // namespace Korvalen::Brisklane
