#pragma once

#include "engine/render/mesh/MeshData.h"

#include <span>
#include <string_view>

/// The primitives that models are made of. Each has vertices, normals and triangles, and is centred on the origin
/// unless it is given by points. Flat shapes face -z.
namespace Korvalen::Engine::Shapes {

MeshData Box(Vector3 size);
/// `steps` faces make up each rounded edge.
MeshData RoundedBox(Vector3 size, float radius, int steps);
/// `steps` above 0 caps the rings of faces that a ball's half, a dome or a capsule's end has from its pole down, which
/// otherwise follow `sides`.
MeshData Ball(Vector3 size, int sides, int steps = 0);
MeshData Dome(Vector3 size, int sides, int steps = 0);
MeshData Capsule(Vector3 size, int sides, int steps = 0);
/// `topScale` 0 makes a cone.
MeshData Cylinder(Vector3 size, float topScale, float bevel, int sides);
MeshData Torus(float diameter, float thickness, float degrees, int sides);
/// Turns a profile of (radius, height) points, listed from the bottom up, about the y axis. Sharp corners stay sharp.
MeshData Lathe(std::span<const Vector2> profile, int sides, float creaseDegrees = 50, float degrees = 360);
/// A limb with rounded ends through the points; its u coordinate runs from 0 to 1 along it.
MeshData Tube(std::span<const Vector3> points, float startDiameter, float endDiameter, int sides);
/// An outline in x and y that does not cross itself, given depth along z; depth 0 leaves just the front.
MeshData Extrude(std::vector<Vector2> outline, float depth);
MeshData Text(std::string_view text, float height);

std::vector<Vector2> EllipseOutline(Vector2 size, int sides);
std::vector<Vector2> RectangleOutline(Vector2 size, float cornerRadius);
std::vector<Vector2> StarOutline(float diameter, int points);

void Transform(MeshData& mesh, const Matrix4& matrix);
/// Scales x and z from 1 at the bottom to `topScale` at the top.
void Taper(MeshData& mesh, Vector2 topScale);
/// Gives every triangle its own vertices and its face's normal.
void Facet(MeshData& mesh);
/// Splits edges until none spans more than `length` along z, so that the mesh can follow the world's bend.
void SplitAlongZ(MeshData& mesh, float length);
void Append(MeshData& mesh, const MeshData& part);

} // namespace Korvalen::Engine::Shapes
