#pragma once

#include "engine/render/effects/ParticleSystem.h"

namespace Korvalen::Engine {

/// The white picture of a built-in look, drawn when first asked for.
Texture& PictureOf(ParticleLook look);
Pixel ToPixel(const Vector4& color);

} // namespace Korvalen::Engine
