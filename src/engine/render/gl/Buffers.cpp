/*
 * Packs meshes and batches into GL buffers and draws them through vertex arrays, with one set of
 * attribute locations for both. Uploading a mesh narrows its vertices, checks its indices and
 * records its layout, so that later draws refill only the instance rows. Batches keep the layout
 * made at construction and refill vertices and indices in each draw. The vertex array is bound
 * before any buffer work, because it records the index buffer and the attribute descriptions.
 */
#include "engine/render/gl/Buffers.h"

#include "engine/core/Error.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace Korvalen::Engine::Gl {

namespace {

/// The locations declared in content/Shaders/Include/Vertex.glsl.
enum Attribute : GLuint { Position, Normal, Uv, Tint, Extra, BoneIndices, BoneWeights, FirstModelRow };

// A mesh's vertex, kept narrow: the renderer reads every vertex of every mesh it draws in each frame. Colours, normals,
// finishes and weights keep 16 bits, which leaves the picture as it was with whole floats.
struct MeshVertex {
    Vector3 Position{0};
    Vector2 Uv{0};
    std::array<uint16_t, 4> Tint{};
    std::array<int16_t, 3> Normal{};
    std::array<uint16_t, 2> Finish{};
    int16_t Unused = 0;
};
// 12 + 8 + 8 + 6 + 4 + 2 bytes; the last two round the size up to the multiple of four that the
// floats need.
static_assert(sizeof(MeshVertex) == 40);

struct SkinnedVertex {
    MeshVertex Plain;
    std::array<uint8_t, 4> Bones{};
    std::array<uint16_t, 4> Weights{};
};
static_assert(sizeof(SkinnedVertex) == 52);

// Needs the layout and the source buffer bound first: the call records whichever buffer is bound
// to GL_ARRAY_BUFFER at that moment. Normalized integers reach the shader as 0 to 1, or -1 to 1 if
// signed.
void Describe(GLuint attribute, int components, GLenum type, bool normalized, size_t stride, size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, components, type, normalized, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

// Replaces the buffer's whole contents and leaves it bound to the target, which for an index
// buffer also ties it to the bound vertex array.
template <class Items>
void Fill(GLenum target, GLuint buffer, const Items& items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(std::span(items).size_bytes()), items.data(), usage);
}

// Values outside 0 to 1 are clamped; 0.5 becomes 32767.5 and rounds to 32768.
uint16_t Unsigned16(float value) {
    return static_cast<uint16_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 65535.0f));
}

// Reaches -32767 at the low end, never -32768, so both directions scale alike.
int16_t Signed16(float value) {
    return static_cast<int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
}

/// Weights that still add up to exactly one: a skinned vertex is a blend of world-space matrices, so a sum off by a
/// rounding step would move it by that share of its distance from the origin.
std::array<uint16_t, 4> Weights16(const std::array<float, 4>& weights) {
    std::array<uint16_t, 4> result{};
    int total = 0;
    for (size_t i = 0; i < 4; ++i) total += result[i] = Unsigned16(weights[i]);
    // Two weights of 0.5 both round to 32768, a total of 65536, so the first drops to 32767. If
    // all are zero, the first takes the full 65535.
    const auto heaviest = std::ranges::max_element(result) - result.begin();
    result[heaviest] = static_cast<uint16_t>(std::clamp(result[heaviest] + 65535 - total, 0, 65535));
    return result;
}

// Only positions are required. Where another stream is too short, the vertex gets an upward
// normal, a zero UV, white, or a zero finish.
void Narrow(const MeshData& data, size_t i, MeshVertex& vertex) {
    vertex.Position = data.Vertices[i];
    Vector3 normal = i < data.Normals.size() ? data.Normals[i] : Vector3(0, 1, 0);
    // The shaders normalise what reaches them, so only the direction has to survive the narrowing.
    if (const float length = glm::length(normal); length > 0) normal /= length;
    vertex.Normal = {Signed16(normal.x), Signed16(normal.y), Signed16(normal.z)};
    if (i < data.Uv.size()) vertex.Uv = data.Uv[i];
    const Color tint = i < data.Colors.size() ? data.Colors[i] : Color::White;
    vertex.Tint = {Unsigned16(tint.r), Unsigned16(tint.g), Unsigned16(tint.b), Unsigned16(tint.a)};
    const Vector2 finish = i < data.Finishes.size() ? data.Finishes[i] : Vector2(0);
    vertex.Finish = {Unsigned16(finish.x), Unsigned16(finish.y)};
}

template <class Vertex>
std::vector<Vertex> Interleave(const MeshData& data) {
    std::vector<Vertex> vertices(data.Vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        Vertex& vertex = vertices[i];
        if constexpr (std::is_same_v<Vertex, SkinnedVertex>) {
            Narrow(data, i, vertex.Plain);
            const BoneWeight weight = i < data.BoneWeights.size() ? data.BoneWeights[i] : BoneWeight{};
            std::ranges::transform(weight.Indices, vertex.Bones.begin(),
                                   [](int bone) { return static_cast<uint8_t>(bone); });
            vertex.Weights = Weights16(weight.Weights);
        } else {
            Narrow(data, i, vertex);
        }
    }
    return vertices;
}

template <class Vertex>
void DescribeVertices() {
    constexpr size_t stride = sizeof(Vertex);
    constexpr size_t plain = std::is_same_v<Vertex, SkinnedVertex> ? offsetof(SkinnedVertex, Plain) : 0;
    Describe(Position, 3, GL_FLOAT, false, stride, plain + offsetof(MeshVertex, Position));
    Describe(Normal, 3, GL_SHORT, true, stride, plain + offsetof(MeshVertex, Normal));
    Describe(Uv, 2, GL_FLOAT, false, stride, plain + offsetof(MeshVertex, Uv));
    Describe(Tint, 4, GL_UNSIGNED_SHORT, true, stride, plain + offsetof(MeshVertex, Tint));
    Describe(Extra, 2, GL_UNSIGNED_SHORT, true, stride, plain + offsetof(MeshVertex, Finish));
    if constexpr (std::is_same_v<Vertex, SkinnedVertex>) {
        // Not normalized, so bone 7 arrives as 7.0.
        Describe(BoneIndices, 4, GL_UNSIGNED_BYTE, false, stride, offsetof(Vertex, Bones));
        Describe(BoneWeights, 4, GL_UNSIGNED_SHORT, true, stride, offsetof(Vertex, Weights));
    }
}

// Leaves out triangles that repeat a corner, as they cover no area, and ignores one or two indices
// left over at the end. Corners 4, 4, 9 are skipped before the range check, so only triangles with
// three distinct corners can throw.
template <class Index>
std::vector<Index> VisibleTriangles(const MeshData& data) {
    std::vector<Index> indices;
    indices.reserve(data.Indices.size());
    for (size_t i = 0; i + 2 < data.Indices.size(); i += 3) {
        const int a = data.Indices[i], b = data.Indices[i + 1], c = data.Indices[i + 2];
        if (a == b || b == c || a == c) continue;
        if (std::min({a, b, c}) < 0 || static_cast<size_t>(std::max({a, b, c})) >= data.Vertices.size())
            throw ArgumentError("A triangle names a missing vertex");
        indices.insert(indices.end(), {static_cast<Index>(a), static_cast<Index>(b), static_cast<Index>(c)});
    }
    return indices;
}

// Any one of the three makes the mesh skinned; vertices without a weight entry then use a default
// BoneWeight.
bool HasBones(const MeshData& data) {
    return !data.BoneWeights.empty() || !data.BoneNames.empty() || !data.BindPoses.empty();
}

} // namespace

void MeshBuffers::Upload(const MeshData& data) {
    glBindVertexArray(_layout);
    // Most meshes have far fewer vertices than 16 bits can name, and the renderer reads their indices in every draw.
    _indexType = data.Vertices.size() <= 65536 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
    if (_indexType == GL_UNSIGNED_SHORT) {
        const std::vector<uint16_t> indices = VisibleTriangles<uint16_t>(data);
        _indexCount = static_cast<int>(indices.size());
        Fill(GL_ELEMENT_ARRAY_BUFFER, _indices, indices, GL_STATIC_DRAW);
    } else {
        const std::vector<uint32_t> indices = VisibleTriangles<uint32_t>(data);
        _indexCount = static_cast<int>(indices.size());
        Fill(GL_ELEMENT_ARRAY_BUFFER, _indices, indices, GL_STATIC_DRAW);
    }

    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    // A layout filled before by a skinned mesh would keep its bone arrays enabled, with offsets
    // meant for the wider vertex.
    glDisableVertexAttribArray(BoneIndices);
    glDisableVertexAttribArray(BoneWeights);
    if (HasBones(data)) {
        Fill(GL_ARRAY_BUFFER, _vertices, Interleave<SkinnedVertex>(data), GL_STATIC_DRAW);
        DescribeVertices<SkinnedVertex>();
    } else {
        Fill(GL_ARRAY_BUFFER, _vertices, Interleave<MeshVertex>(data), GL_STATIC_DRAW);
        DescribeVertices<MeshVertex>();
    }

    // The attributes remember the buffer, not its contents, so Draw can refill it without
    // describing it again.
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    for (GLuint row = 0; row < 3; ++row) {
        Describe(FirstModelRow + row, 4, GL_FLOAT, false, sizeof(InstanceRows), row * sizeof(Vector4));
        // Advances once per instance rather than per vertex; the rows lie 16 bytes apart within a
        // 48-byte stride.
        glVertexAttribDivisor(FirstModelRow + row, 1);
    }
}

void MeshBuffers::Draw(std::span<const InstanceRows> instances) {
    glBindVertexArray(_layout);
    Fill(GL_ARRAY_BUFFER, _instances, instances, GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, _indexCount, _indexType, nullptr, static_cast<GLsizei>(instances.size()));
}

// The normal and model-row arrays stay disabled in this layout, so that the constants set in Draw
// reach the shader.
StreamBuffers::StreamBuffers() {
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    constexpr size_t stride = sizeof(BatchVertex);
    Describe(Position, 3, GL_FLOAT, false, stride, offsetof(BatchVertex, Position));
    Describe(Uv, 2, GL_FLOAT, false, stride, offsetof(BatchVertex, Uv));
    Describe(Tint, 4, GL_UNSIGNED_BYTE, true, stride, offsetof(BatchVertex, Tint));
    Describe(Extra, 4, GL_FLOAT, false, stride, offsetof(BatchVertex, Extra));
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
