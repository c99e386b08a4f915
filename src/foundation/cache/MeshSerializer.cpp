/*
 * Turns a compact byte form into mesh data, reading strictly forwards: a header, then positions,
 * normals, colours, texture coordinates and triangle indices. Format bits tell which optional
 * blocks are present. Each read shortens the reader's remaining span, so the order of the calls is
 * the file layout. Bad data ends in a `FormatError`.
 */
#include "foundation/cache/MeshSerializer.h"

#include "engine/core/Error.h"

#include <bit>

namespace Korvalen::Enterprise::MeshSerializer {
namespace {

// Two bytes of vertex count, two of triangle count and one of format flags.
constexpr size_t HeaderSize = 5;
constexpr int MaxCount = 64000;

enum FormatFlags { HasPositions = 1, HasNormals = 2, HasColors = 4, HasUv = 8, AllFlags = 15 };

class Reader {
public:
    explicit Reader(std::span<const uint8_t> bytes) : _rest(bytes) {}

    uint8_t Byte() {
        if (_rest.empty()) throw Engine::FormatError("The mesh data ends early");
        return std::exchange(_rest, _rest.subspan(1)).front();
    }

    // Lowest byte first: 0x34 then 0x12 gives 0x1234.
    uint32_t Unsigned(int bytes) {
        uint32_t value = 0;
        for (int index = 0; index < bytes; ++index) value |= uint32_t{Byte()} << (8 * index);
        return value;
    }

    int Word() { return static_cast<int>(Unsigned(2)); }
    float Float() { return std::bit_cast<float>(Unsigned(4)); }
    // Byte 128 gives 0, 255 gives 1 and 1 gives -1; byte 0 falls slightly below -1.
    float SignedUnit() { return static_cast<float>(Byte() - 128) / 127; }

    /// Each axis's bounds, then for every vertex its steps between them.
    template <class Vector>
    std::vector<Vector> Quantised(int count) {
        Vector min;
        Vector max;
        // With a count of zero not even the bounds are read, so an absent block takes up no bytes.
        for (int axis = 0; count > 0 && axis < Vector::length(); ++axis) {
            min[axis] = Float();
            max[axis] = Float();
        }

        std::vector<Vector> values(count);
        for (Vector& value : values) {
            // With bounds -1 and 3, step 0 gives -1 and step 65535 gives 3.
            for (int axis = 0; axis < Vector::length(); ++axis)
                value[axis] = min[axis] + (max[axis] - min[axis]) * (static_cast<float>(Word()) / 65535);
        }
        return values;
    }

private:
    std::span<const uint8_t> _rest;
};

void Require(bool isValid, std::string_view problem) {
    if (!isValid) throw Engine::FormatError(problem);
}

} // namespace

Engine::MeshData ReadMesh(std::span<const uint8_t> bytes) {
    Require(bytes.size() >= HeaderSize, "Invalid mesh file!");
    Reader reader(bytes);
    const int vertexCount = reader.Word();
    const int triangleCount = reader.Word();
    const int format = reader.Byte();
    // The counts are checked before anything is allocated from them.
    Require(vertexCount <= MaxCount, "Invalid vertex count in the mesh data!");
    Require(triangleCount <= MaxCount, "Invalid triangle count in the mesh data!");
    Require(format <= AllFlags && (format & HasPositions), "Invalid vertex format in the mesh data!");

    Engine::MeshData mesh;
    mesh.Vertices = reader.Quantised<Vector3>(vertexCount);
    mesh.Normals.resize(format & HasNormals ? vertexCount : 0);
    // Braces guarantee evaluation from left to right, which keeps x, y and z in stream order;
    // parentheses would not.
    for (Vector3& normal : mesh.Normals) normal = {reader.SignedUnit(), reader.SignedUnit(), reader.SignedUnit()};
    mesh.Colors.resize(format & HasColors ? vertexCount : 0);
    for (Color& color : mesh.Colors)
        color = {reader.SignedUnit(), reader.SignedUnit(), reader.SignedUnit(), reader.SignedUnit()};
    mesh.Uv = reader.Quantised<Vector2>(format & HasUv ? vertexCount : 0);

    mesh.Indices.resize(3 * static_cast<size_t>(triangleCount));
    for (int& index : mesh.Indices) {
        index = reader.Word();
        // Keeps every index within `Vertices`; a mesh without vertices can therefore have no
        // triangles.
        Require(index < vertexCount, "Invalid vertex index in the mesh data!");
    }
    return mesh;
}

} // namespace Korvalen::Enterprise::MeshSerializer
