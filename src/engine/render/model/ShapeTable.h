#pragma once

#include "engine/render/mesh/MeshData.h"
#include "engine/render/model/ModelLibrary.h"

namespace Korvalen::Engine {

/// Fails unless the line names a shape and gives it numbers that it can take.
void CheckShape(const ModelLine& line);
/// The line's shape, unpainted and before it is placed. `detail` multiplies the sides that round shapes get.
MeshData MakeShape(const ModelLine& line, float detail);

} // namespace Korvalen::Engine
