/*
 * Describes the outline configuration to the asset system, listing its two shader pointers as
 * fields.
 */
#include "data/common/OutlineShaderConfig.h"

#include "engine/assets/Describe.h"
#include "engine/render/Shader.h"

namespace Korvalen::Brisklane {

DESCRIBE(OutlineShaderConfig, Engine::Asset) {
    FIELD(OutlineVCShader);
    FIELD(OutlineTextureShader);
}

} // namespace Korvalen::Brisklane
