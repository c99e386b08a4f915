#pragma once

#include "engine/render/mesh/MeshData.h"
#include "foundation/Enterprise.h"

#include <span>

namespace Korvalen::Enterprise::MeshSerializer {

/// Decodes the compact, little-endian mesh file: vertex count, triangle count and format flags, then positions as
/// 16-bit steps within stored bounds, the optional normals, colours and texture coordinates, and 16-bit indices.
/// Throws `FormatError` for a file that is malformed, ends early or refers to a vertex it lacks.
Engine::MeshData ReadMesh(std::span<const uint8_t> bytes);

} // namespace Korvalen::Enterprise::MeshSerializer
