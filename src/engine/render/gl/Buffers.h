/*
 * Holds geometry on the device: meshes that keep their data between draws, and streamed batches
 * refilled for each one, plus helpers for the matrix rows that instances carry. The handles are
 * made with their owner and stop being live once the context changes.
 */
#pragma once

#include "engine/render/DrawContext.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/mesh/MeshData.h"

namespace Korvalen::Engine::Gl {

/// The first three rows of an instance's local-to-world matrix.
using InstanceRows = std::array<Vector4, 3>;

// glm stores columns, so the transpose makes rows[0] the first row; the fourth is dropped, being
// 0, 0, 0, 1 for an affine matrix.
inline InstanceRows RowsOf(const Matrix4& matrix) {
    const Matrix4 rows = glm::transpose(matrix);
    return {rows[0], rows[1], rows[2]};
}

// An odd number of flipped axes reverses the winding: scale (-1, 1, 1) gives -1, while (-1, -1, 1)
// gives 1.
inline bool IsMirrored(const InstanceRows& rows) {
    return glm::determinant(glm::mat3(rows[0], rows[1], rows[2])) < 0;
}

/// A mesh on the device.
class MeshBuffers {
public:
    bool IsLive() const { return _layout.IsLive(); }
    int TriangleCount() const { return _indexCount / 3; }

    void Upload(const MeshData& data);
    void Draw(std::span<const InstanceRows> instances);

private:
    Handle _layout{Handle::Kind::VertexArray};
    Handle _vertices{Handle::Kind::Buffer};
    Handle _indices{Handle::Kind::Buffer};
    Handle _instances{Handle::Kind::Buffer};
    int _indexCount = 0;
    GLenum _indexType = GL_UNSIGNED_INT;
};

/// Carries geometry that changes with every draw.
class StreamBuffers {
public:
    StreamBuffers();

    bool IsLive() const { return _layout.IsLive(); }
    void Draw(std::span<const BatchVertex> vertices, std::span<const uint32_t> indices);

private:
    Handle _layout{Handle::Kind::VertexArray};
    Handle _vertices{Handle::Kind::Buffer};
    Handle _indices{Handle::Kind::Buffer};
};

} // namespace Korvalen::Engine::Gl
