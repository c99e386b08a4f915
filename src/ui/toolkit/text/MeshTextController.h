#pragma once

#include "engine/render/mesh/MeshRenderer.h"

namespace Korvalen::Brisklane {

/// Writes a whole number with 3-D digits, and fades their material.
class MeshTextController : public Engine::Component {
public:
    /// From 0 to 9.
    std::vector<Engine::Mesh*> DigitMeshes;
    std::vector<Ref<Engine::MeshRenderer>> Digits;
    Engine::Material* MaterialInstance = nullptr;
    /// A clip drives it.
    float Alpha = 1;

    void SetValue(int value);
    void UpdateHighscoreAlpha(float alpha);
    void OnUpdate();

private:
    float _materialAlpha = 1;
};

} // namespace Korvalen::Brisklane
