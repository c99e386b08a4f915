#pragma once

#include "engine/render/mesh/MeshData.h"
#include "engine/render/model/ModelLibrary.h"

namespace Korvalen::Engine {

/// Fails unless the line names a shape and gives it numbers that it can take.
void CheckShape(const ModelLine& line);
/// The line's shape, unpainted and before it is placed. `detail` multiplies the sides that round shapes get;
/// `coarseness` below 1 thins them further, even where the line names its sides, for a copy seen from afar.
MeshData MakeShape(const ModelLine& line, float detail, float coarseness = 1);
/// Whether the line's shape has sides that a coarse copy thins.
bool IsRound(const ModelLine& line);

} // namespace Korvalen::Engine
