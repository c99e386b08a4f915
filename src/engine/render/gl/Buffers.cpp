#include "engine/render/gl/Buffers.h"

#include "engine/core/Error.h"

namespace Korvalen::Engine::Gl {

namespace {

/// The locations declared in content/Shaders/Include/Vertex.glsl.
enum Attribute : GLuint { Position, Normal, Uv, Tint, Extra, BoneIndices, BoneWeights, FirstModelRow };

struct MeshVertex {
    Vector3 Position{0};
    Vector3 Normal{0, 1, 0};
    Vector2 Uv{0};
    Color Tint{1, 1, 1, 1};
    Vector2 Finish{0};
    std::array<uint8_t, 4> Bones{};
    std::array<float, 4> Weights{1, 0, 0, 0};
};

void Describe(GLuint attribute, int components, GLenum type, size_t stride, size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, components, type, attribute == Tint, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

template <class Items>
void Fill(GLenum target, GLuint buffer, const Items& items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(std::span(items).size_bytes()), items.data(), usage);
}

std::vector<MeshVertex> Interleave(const MeshData& data) {
    std::vector<MeshVertex> vertices(data.Vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        MeshVertex& vertex = vertices[i];
        vertex.Position = data.Vertices[i];
        if (i < data.Normals.size()) vertex.Normal = data.Normals[i];
        if (i < data.Uv.size()) vertex.Uv = data.Uv[i];
        if (i < data.Colors.size()) vertex.Tint = data.Colors[i];
        if (i < data.Finishes.size()) vertex.Finish = data.Finishes[i];
        if (i < data.BoneWeights.size()) {
            std::ranges::copy(data.BoneWeights[i].Indices, vertex.Bones.begin());
            vertex.Weights = data.BoneWeights[i].Weights;
        }
    }
    return vertices;
}

std::vector<uint32_t> VisibleTriangles(const MeshData& data) {
    std::vector<uint32_t> indices;
    indices.reserve(data.Indices.size());
    for (size_t i = 0; i + 2 < data.Indices.size(); i += 3) {
        const uint32_t a = data.Indices[i], b = data.Indices[i + 1], c = data.Indices[i + 2];
        if (a == b || b == c || a == c) continue;
        if (std::max({a, b, c}) >= data.Vertices.size()) throw ArgumentError("A triangle names a missing vertex");
        indices.insert(indices.end(), {a, b, c});
    }
    return indices;
}

} // namespace

void MeshBuffers::Upload(const MeshData& data) {
    const std::vector<uint32_t> indices = VisibleTriangles(data);
    _indexCount = static_cast<int>(indices.size());

    glBindVertexArray(_layout);
    Fill(GL_ELEMENT_ARRAY_BUFFER, _indices, indices, GL_STATIC_DRAW);
    Fill(GL_ARRAY_BUFFER, _vertices, Interleave(data), GL_STATIC_DRAW);
    constexpr size_t stride = sizeof(MeshVertex);
    Describe(Position, 3, GL_FLOAT, stride, offsetof(MeshVertex, Position));
    Describe(Normal, 3, GL_FLOAT, stride, offsetof(MeshVertex, Normal));
    Describe(Uv, 2, GL_FLOAT, stride, offsetof(MeshVertex, Uv));
    Describe(Tint, 4, GL_FLOAT, stride, offsetof(MeshVertex, Tint));
    Describe(Extra, 2, GL_FLOAT, stride, offsetof(MeshVertex, Finish));
    Describe(BoneIndices, 4, GL_UNSIGNED_BYTE, stride, offsetof(MeshVertex, Bones));
    Describe(BoneWeights, 4, GL_FLOAT, stride, offsetof(MeshVertex, Weights));

    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    for (GLuint row = 0; row < 3; ++row) {
        Describe(FirstModelRow + row, 4, GL_FLOAT, sizeof(InstanceRows), row * sizeof(Vector4));
        glVertexAttribDivisor(FirstModelRow + row, 1);
    }
}

void MeshBuffers::Draw(std::span<const InstanceRows> instances) {
    glBindVertexArray(_layout);
    Fill(GL_ARRAY_BUFFER, _instances, instances, GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, _indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(instances.size()));
}

StreamBuffers::StreamBuffers() {
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    constexpr size_t stride = sizeof(BatchVertex);
    Describe(Position, 3, GL_FLOAT, stride, offsetof(BatchVertex, Position));
    Describe(Uv, 2, GL_FLOAT, stride, offsetof(BatchVertex, Uv));
    Describe(Tint, 4, GL_UNSIGNED_BYTE, stride, offsetof(BatchVertex, Tint));
    Describe(Extra, 4, GL_FLOAT, stride, offsetof(BatchVertex, Extra));
}

void StreamBuffers::Draw(std::span<const BatchVertex> vertices, std::span<const uint32_t> indices) {
    glBindVertexArray(_layout);
    Fill(GL_ARRAY_BUFFER, _vertices, vertices, GL_STREAM_DRAW);
    Fill(GL_ELEMENT_ARRAY_BUFFER, _indices, indices, GL_STREAM_DRAW);
    // Batches are already in world space.
    glVertexAttrib3f(Normal, 0, 1, 0);
    glVertexAttrib4f(FirstModelRow, 1, 0, 0, 0);
    glVertexAttrib4f(FirstModelRow + 1, 0, 1, 0, 0);
    glVertexAttrib4f(FirstModelRow + 2, 0, 0, 1, 0);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
}

} // namespace Korvalen::Engine::Gl
