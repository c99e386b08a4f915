#pragma once

#include "engine/render/mesh/MeshData.h"
#include "engine/render/model/ModelLibrary.h"

namespace Korvalen::Engine {

/// Fails unless the line names a shape and gives it numbers that it can take.
void CheckShape(const ModelLine& line);
/// The line's shape, unpainted and before it is placed. `detail` multiplies the sides that round shapes get;
/// `coarseness` below 1 thins them further, even where the line names its sides, for a copy seen from afar; a
/// `tolerance` above 0, in the line's own units, thins each round shape to the fewest faces that keep its outline
/// within that distance of the round, for a copy seen from farther still.
MeshData MakeShape(const ModelLine& line, float detail, float coarseness = 1, float tolerance = 0);
/// How big a part the coarse copy simplifies in this shape, in the line's own units, given the bounds of its shape:
/// the size of a round shape, whose sides it thins, and for a rounded box, whose edges it leaves sharp, a size that
/// shows as much; 0 where it changes nothing.
float SimplifiedSize(const ModelLine& line, const Bounds& bounds);

} // namespace Korvalen::Engine
