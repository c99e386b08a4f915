#pragma once

#include "engine/assets/Assets.h"

namespace Korvalen::Engine {
class Shader;
}

namespace Korvalen::Brisklane {

/// The outline shaders for vertex-coloured and for textured meshes.
struct OutlineShaderConfig : Engine::Asset {
    Engine::Shader* OutlineVCShader = nullptr;
    Engine::Shader* OutlineTextureShader = nullptr;
};

} // namespace Korvalen::Brisklane
