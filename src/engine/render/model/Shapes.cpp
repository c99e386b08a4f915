/*
 * Builds the primitive meshes in two ways. Round shapes are made of rings of vertices, most of
 * them by turning a profile in `Lathe`, and each new ring is joined to the one before it; flat
 * outlines go through `Extrude`, which fills the caps by clipping ears and adds walls. Winding is
 * settled in `AddTriangle` from the vertex normals, so normals must point outward by the time
 * vertices are joined.
 */
#include "engine/render/model/Shapes.h"

#include <algorithm>
#include <numeric>

namespace Korvalen::Engine::Shapes {

namespace {

using Math::Pi;

Vector2 OnCircle(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

int AddVertex(MeshData& mesh, Vector3 position, Vector3 normal) {
    mesh.Vertices.push_back(position);
    mesh.Normals.push_back(normal);
    return static_cast<int>(mesh.Vertices.size()) - 1;
}

/// Winds the triangle to face the way its normals do; one without area is left out.
void AddTriangle(MeshData& mesh, int a, int b, int c) {
    const Vector3 face = glm::cross(mesh.Vertices[b] - mesh.Vertices[a], mesh.Vertices[c] - mesh.Vertices[a]);
    // Rings shrink to a point at a pole, where half of each quad has no area and is dropped here.
    if (glm::length(face) < 1e-7f) return;
    if (glm::dot(face, mesh.Normals[a] + mesh.Normals[b] + mesh.Normals[c]) < 0) std::swap(b, c);
    mesh.Indices.insert(mesh.Indices.end(), {a, b, c});
}

void AddQuad(MeshData& mesh, int a, int b, int c, int d) {
    AddTriangle(mesh, a, b, c);
    AddTriangle(mesh, a, c, d);
}

/// Joins the ring of `count` vertices that ends the mesh to the ring before it.
void JoinLastRings(MeshData& mesh, int count, bool closed) {
    // Both rings must have `count` vertices in the same order and be the last in the mesh.
    const int upper = static_cast<int>(mesh.Vertices.size()) - count;
    const int lower = upper - count;
    // A closed ring of 4 gets 4 quads, the last wrapping to the start; an open one gets 3.
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const int next = (i + 1) % count;
        AddQuad(mesh, lower + i, lower + next, upper + next, upper + i);
    }
}

void AddArc(std::vector<Vector2>& points, Vector2 center, Vector2 radii, float from, float to, int steps) {
    // Both ends are included, so `steps` faces give `steps` + 1 points; `steps` must be at least
    // 1.
    for (int i = 0; i <= steps; ++i) points.push_back(center + radii * OnCircle(from + (to - from) * i / steps));
}

/// A lathe whose profile's widest radius is half of `size.x`, squeezed to `size.z`.
MeshData OvalLathe(std::span<const Vector2> profile, Vector3 size, int sides, float creaseDegrees) {
    MeshData mesh = Lathe(profile, sides, creaseDegrees);
    if (size.x != size.z) Transform(mesh, glm::scale(Matrix4(1), Vector3(1, 1, size.z / size.x)));
    return mesh;
}

Vector2 OutwardNormal(Vector2 from, Vector2 to) {
    // This is the right-hand side of the direction of travel: going up, (0, 1), gives (1, 0).
    // Hence profiles run from the bottom up and outlines counter-clockwise.
    return Math::Normalized(Vector2(to.y - from.y, from.x - to.x));
}

Vector2 Softened(Vector2 normal, Vector2 neighbour, float creaseDegrees) {
    // The faces on both sides of a soft corner arrive at the same averaged normal, so the shading
    // runs on across it.
    return glm::dot(normal, neighbour) > std::cos(glm::radians(creaseDegrees)) ? Math::Normalized(normal + neighbour)
                                                                               : normal;
}

float Turn(Vector2 a, Vector2 b, Vector2 c) {
    // Twice the triangle's signed area, above 0 where a, b, c turn counter-clockwise.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool IsEar(std::span<const Vector2> outline, std::span<const int> remaining, int a, int b, int c) {
    // A straight corner, with a turn of 0, passes, so points along a straight edge can be clipped
    // too; `AddTriangle` then drops the flat triangle.
    if (Turn(outline[a], outline[b], outline[c]) < 0) return false;
    return std::ranges::none_of(remaining, [&](int other) {
        const Vector2 point = outline[other];
        return other != a && other != b && other != c && Turn(outline[a], outline[b], point) >= 0 &&
               Turn(outline[b], outline[c], point) >= 0 && Turn(outline[c], outline[a], point) >= 0;
    });
}

/// Fills a counter-clockwise outline by clipping ears.
void AddCap(MeshData& mesh, std::span<const Vector2> outline, float z, float facing) {
    const int first = static_cast<int>(mesh.Vertices.size());
    for (Vector2 point : outline) AddVertex(mesh, Vector3(point, z), {0, 0, facing});
    std::vector<int> remaining(outline.size());
    std::iota(remaining.begin(), remaining.end(), 0);
    // Each clip changes the neighbouring corners, so the search starts over. It ends with fewer
    // than three points left or after a full pass without an ear, so it cannot run forever.
    for (size_t i = 0; remaining.size() >= 3 && i < remaining.size();) {
        const size_t count = remaining.size();
        const int a = remaining[(i + count - 1) % count], b = remaining[i], c = remaining[(i + 1) % count];
        if (!IsEar(outline, remaining, a, b, c)) {
            ++i;
            continue;
        }
        AddTriangle(mesh, first + a, first + b, first + c);
        std::erase(remaining, b);
        i = 0;
    }
}

void AddWalls(MeshData& mesh, std::span<const Vector2> outline, float halfDepth) {
    constexpr float CreaseDegrees = 35;
    const auto point = [&](size_t i) { return outline[i % outline.size()]; };
    // Counting from 1 keeps `i - 1` from going below 0; the last round wraps to the wall between
    // points 0 and 1.
    for (size_t i = 1; i <= outline.size(); ++i) {
        const Vector2 normal = OutwardNormal(point(i), point(i + 1));
        const Vector3 atStart(Softened(normal, OutwardNormal(point(i - 1), point(i)), CreaseDegrees), 0);
        const Vector3 atEnd(Softened(normal, OutwardNormal(point(i + 1), point(i + 2)), CreaseDegrees), 0);
        for (float z : {-halfDepth, halfDepth}) {
            AddVertex(mesh, Vector3(point(i), z), atStart);
            AddVertex(mesh, Vector3(point(i + 1), z), atEnd);
        }
        // Each wall has its own four vertices, two at either depth, so corners sharper than the
        // crease keep separate normals.
        JoinLastRings(mesh, 2, false);
    }
}

} // namespace

MeshData Box(Vector3 size) {
    return Extrude(RectangleOutline({size.x, size.y}, 0), size.z);
}

MeshData RoundedBox(Vector3 size, float radius, int steps) {
    // Keeps `core` from going negative: size (4, 2, 2) with radius 3 gets radius 1 and core (1, 0,
    // 0).
    radius = std::min({radius, size.x / 2, size.y / 2, size.z / 2});
    const Vector3 core = size / 2.0f - radius;
    constexpr Vector2 Corners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    const int perCorner = steps + 1;

    MeshData mesh;
    for (int ring = 0; ring < 2 * perCorner; ++ring) {
        const bool upper = ring >= perCorner;
        // The level ring comes twice, once for each half, and the straight sides span the two.
        // With 2 steps the rings tilt by -90, -45, 0, 0, 45 and 90 degrees.
        const Vector2 tilt = OnCircle((ring - (upper ? 1 : 0) - steps) * Pi / 2 / steps);
        for (int corner = 0; corner < 4; ++corner) {
            const Vector3 center = core * Vector3(Corners[corner].x, upper ? 1 : -1, Corners[corner].y);
            for (int step = 0; step <= steps; ++step) {
                // Each corner starts at the angle where the last one ended, so the flat side
                // between them has one normal.
                const Vector2 around = OnCircle((corner * steps + step) * Pi / 2 / steps) * tilt.x;
                const Vector3 normal(around.x, tilt.y, around.y);
                AddVertex(mesh, center + normal * radius, normal);
            }
        }
        if (ring > 0) JoinLastRings(mesh, 4 * perCorner, true);
    }
    // In the first and last rings each corner has shrunk to a point, so one vertex per corner is
    // enough to close the bottom and the top.
    for (int first : {0, static_cast<int>(mesh.Vertices.size()) - 4 * perCorner})
        AddQuad(mesh, first, first + perCorner, first + 2 * perCorner, first + 3 * perCorner);
    return mesh;
}

MeshData Ball(Vector3 size, int sides, int steps) {
    std::vector<Vector2> profile;
    const int rings = std::max(3, sides * 3 / 5);
    // `steps` counts from pole to equator, hence the doubling: 20 sides give 12 rings, and `steps`
    // 4 cuts them to 8.
    AddArc(profile, {0, 0}, {0.5f, 0.5f}, -Pi / 2, Pi / 2, steps > 0 ? std::min(2 * steps, rings) : rings);
    MeshData mesh = Lathe(profile, sides, 90);
    // On a sphere about the origin the position gives the exact normal. This must precede the
    // scaling, which adapts the normals to the size.
    for (size_t i = 0; i < mesh.Vertices.size(); ++i) mesh.Normals[i] = Math::Normalized(mesh.Vertices[i]);
    Transform(mesh, glm::scale(Matrix4(1), size));
    return mesh;
}

MeshData Dome(Vector3 size, int sides, int steps) {
    // Starting at the centre of the base closes the dome from below; the crease of 70 degrees
    // keeps its rim sharp.
    std::vector<Vector2> profile{{0, -size.y / 2}};
    const int rings = std::max(2, sides / 3);
    AddArc(profile, {0, -size.y / 2}, {size.x / 2, size.y}, 0, Pi / 2, steps > 0 ? std::min(steps, rings) : rings);
    return OvalLathe(profile, size, sides, 70);
}

MeshData Capsule(Vector3 size, int sides, int steps) {
    // The 0.99 keeps the two arcs apart; if they met, the profile would have a segment without
    // length and so without a normal.
    const Vector2 radii(size.x / 2, std::min(size.x, size.y * 0.99f) / 2);
    steps = steps > 0 ? std::min(steps, std::max(2, sides / 4)) : std::max(2, sides / 4);
    std::vector<Vector2> profile;
    AddArc(profile, {0, radii.y - size.y / 2}, radii, -Pi / 2, 0, steps);
    AddArc(profile, {0, size.y / 2 - radii.y}, radii, 0, Pi / 2, steps);
    return OvalLathe(profile, size, sides, 90);
}

MeshData Cylinder(Vector3 size, float topScale, float bevel, int sides) {
    const float bottom = size.x / 2, top = bottom * topScale, half = size.y / 2;
    bevel = std::min({bevel, bottom * 0.9f, half * 0.9f});
    if (bevel <= 0) {
        const Vector2 profile[] = {{0, -half}, {bottom, -half}, {top, half}, {0, half}};
        // A cone's third point already lies on the axis, so the fourth, which would repeat it, is
        // left out.
        return OvalLathe(std::span(profile).first(top > 0 ? 4 : 3), size, sides, 1);
    }
    // On a straight cylinder each bevel turns by 45 degrees twice, within the crease of 60, so it
    // is shaded as round.
    const Vector2 profile[] = {{0, -half},
                               {bottom - bevel, -half},
                               {bottom, bevel - half},
                               {top, half - bevel},
                               {std::max(top - bevel, 1e-4f), half},
                               {0, half}};
    return OvalLathe(profile, size, sides, 60);
}

MeshData Torus(float diameter, float thickness, float degrees, int sides) {
    std::vector<Vector2> profile;
    // `diameter` is measured over the outside: 10 with thickness 2 puts the tube's centre at
    // radius 4 and its outer edge at 5.
    AddArc(profile, {(diameter - thickness) / 2, 0}, Vector2(thickness / 2), -Pi, Pi, std::clamp(sides / 2, 4, 8));
    return Lathe(profile, std::max(3, static_cast<int>(sides * degrees / 360)), 100, degrees);
}

MeshData Lathe(std::span<const Vector2> profile, int sides, float creaseDegrees, float degrees) {
    const bool closed = degrees >= 360;
    // A full turn comes back to its first column, while a partial one needs a column of its own at
    // the end.
    const int count = closed ? sides : sides + 1;
    MeshData mesh;
    const auto addRing = [&](Vector2 point, Vector2 normal) {
        for (int i = 0; i < count; ++i) {
            // The half step on full turns makes flat sides face the axes: 4 sides put the corners
            // at 45, 135, 225 and 315 degrees.
            const Vector2 around = OnCircle(glm::radians(degrees) * (i + (closed ? 0.5f : 0.0f)) / sides);
            AddVertex(mesh, {around.x * point.x, point.y, around.y * point.x},
                      {around.x * normal.x, normal.y, around.y * normal.x});
        }
    };
    const auto normalOf = [&](size_t segment) { return OutwardNormal(profile[segment], profile[segment + 1]); };

    bool smoothStart = false;
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
        const Vector2 normal = normalOf(i);
        const Vector2 next = i + 2 < profile.size() ? normalOf(i + 1) : normal;
        // After a sharp corner the ring is laid again in the same place with the next segment's
        // normal; after a soft one the last ring serves both segments.
        if (!smoothStart) addRing(profile[i], normal);
        addRing(profile[i + 1], Softened(normal, next, creaseDegrees));
        JoinLastRings(mesh, count, closed);
        smoothStart = glm::dot(normal, next) > std::cos(glm::radians(creaseDegrees));
    }
    return mesh;
}

MeshData Tube(std::span<const Vector3> points, float startDiameter, float endDiameter, int sides) {
    MeshData mesh;
    // Takes at least two points, as `along` divides by `last`.
    const size_t last = points.size() - 1;
    Vector3 side(0.83f, 0.13f, 0.54f);
    for (size_t i = 0; i <= last; ++i) {
        const float along = static_cast<float>(i) / last;
        const float radius = glm::mix(startDiameter, endDiameter, along) / 2;
        const Vector3 ahead = Math::Normalized(points[std::min(i + 1, last)] - points[i > 0 ? i - 1 : 0]);
        // Carrying `side` over from point to point, less its part along the limb, keeps the rings
        // from twisting against each other. It must not run parallel to `ahead`, or nothing would
        // be left to normalise.
        side = Math::Normalized(side - ahead * glm::dot(side, ahead));
        const auto addRing = [&](float tilt) {
            for (int k = 0; k < sides; ++k) {
                const Vector2 around = OnCircle(2 * Pi * k / sides) * std::cos(tilt);
                const Vector3 normal = side * around.x + glm::cross(ahead, side) * around.y + ahead * std::sin(tilt);
                AddVertex(mesh, points[i] + normal * radius, normal);
                mesh.Uv.emplace_back(along, 0);
            }
            if (static_cast<int>(mesh.Vertices.size()) > sides) JoinLastRings(mesh, sides, true);
        };
        const bool softEnds = sides >= 8;
        // A tilt of -90 degrees shrinks the ring to a tip one radius before the first point, so
        // the limb reaches beyond its end points.
        if (i == 0) addRing(-Pi / 2);
        if (i == 0 && softEnds) addRing(-Pi / 4);
        addRing(0);
        if (i == last && softEnds) addRing(Pi / 4);
        if (i == last) addRing(Pi / 2);
    }
    return mesh;
}

MeshData Extrude(std::vector<Vector2> outline, float depth) {
    // The sum is twice the signed area, concave outlines included. Below 0 the outline runs
    // clockwise and is reversed, as both caps and walls need it counter-clockwise.
    float area = 0;
    for (size_t i = 1; i + 1 < outline.size(); ++i) area += Turn(outline[0], outline[i], outline[i + 1]);
    if (area < 0) std::ranges::reverse(outline);

    MeshData mesh;
    AddCap(mesh, outline, -depth / 2, -1);
    if (depth > 0) {
        AddCap(mesh, outline, depth / 2, 1);
        AddWalls(mesh, outline, depth / 2);
    }
    return mesh;
}

std::vector<Vector2> EllipseOutline(Vector2 size, int sides) {
    std::vector<Vector2> outline;
    AddArc(outline, {0, 0}, size / 2.0f, 0, 2 * Pi, sides);
    // The arc ends where it began, so the repeated point goes and `sides` points remain.
    outline.pop_back();
    return outline;
}

std::vector<Vector2> RectangleOutline(Vector2 size, float cornerRadius) {
    constexpr Vector2 Corners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    // Stopping at 0.49 of a side leaves a short straight edge between neighbouring corners, so
    // their points do not coincide.
    const float radius = std::min({cornerRadius, size.x * 0.49f, size.y * 0.49f});
    std::vector<Vector2> outline;
    for (int i = 0; i < 4; ++i) {
        const Vector2 center = Corners[i] * (size / 2.0f - radius);
        if (radius > 0)
            AddArc(outline, center, Vector2(radius), i * Pi / 2, (i + 1) * Pi / 2, radius > 0.2f ? 3 : 2);
        else
            outline.push_back(center);
    }
    return outline;
}

std::vector<Vector2> StarOutline(float diameter, int points) {
    std::vector<Vector2> outline;
    // Starts at the top and alternates tips and notches: 5 points give 10 vertices, 36 degrees
    // apart.
    for (int i = 0; i < 2 * points; ++i)
        outline.push_back(OnCircle(Pi / 2 + i * Pi / points) * diameter * (i % 2 == 0 ? 0.5f : 0.26f));
    return outline;
}

} // namespace Korvalen::Engine::Shapes
