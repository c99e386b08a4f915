#include "engine/render/model/ShapeTable.h"

#include "engine/render/model/Shapes.h"

#include <algorithm>

namespace Korvalen::Engine {

namespace {

constexpr int MostSides = 64;
constexpr float FewestCoarseSides = 4;
/// A sharp corner stands out of a rounded one by this share of its radius, where a ball with half its sides strays
/// from the round by under a twentieth of its own: so a rounding counts as a round part several times its size.
constexpr float SharpCornerStray = 0.41f;
constexpr float RoundingWeight = 6;

/// A line's numbers and options, as the shapes want them.
struct Arguments {
    const ModelLine& Line;
    float Detail;
    float Coarseness = 1;
    float Tolerance = 0;

    float operator[](size_t index) const { return Line.Numbers[std::min(index, Line.Numbers.size() - 1)]; }
    Vector2 Size2() const { return {(*this)[0], (*this)[1]}; }
    /// "S", "W H" (as deep as wide) or "W H D".
    Vector3 Size() const { return {(*this)[0], (*this)[1], Line.Numbers.size() == 3 ? (*this)[2] : (*this)[0]}; }
    float Depth(size_t index) const { return index < Line.Numbers.size() ? Line.Numbers[index] : 0; }
    float Round() const { return Line.Number("round", 0); }
    int GivenSides(float fallback, float radius) const {
        return std::clamp(Math::RoundToInt(Thinned(Line.Number("sides", fallback), radius)), 3, MostSides);
    }
    /// Bigger things get more; `radius` is how far the sides stand from the middle, where the sizing differs.
    int Sides(float diameter, float radius = -1) const {
        const float sides = 2 * std::round(std::min(4.5f + 6.5f * std::sqrt(std::abs(diameter)), 16.0f) * Detail / 2);
        return GivenSides(sides, radius < 0 ? std::abs(diameter) / 2 : radius);
    }
    /// A coarse copy is seen too small for its facets to show, but keeps at least four sides to stay solid; with a
    /// tolerance, it keeps no more than hold its outline within it of the round, down to three for the smallest parts.
    float Thinned(float sides, float radius) const {
        if (Coarseness < 1 && sides > FewestCoarseSides)
            sides = std::max(FewestCoarseSides, std::round(sides * Coarseness));
        if (Tolerance > 0) sides = std::min(sides, SidesWithin(Math::Pi * 2, radius));
        return sides;
    }
    /// Of the faces that an arc of `radians` needs to keep within the tolerance of its round.
    float SidesWithin(float radians, float radius) const {
        if (Tolerance >= radius) return 1;
        return std::ceil(radians / 2 / std::acos(1 - Tolerance / radius));
    }
    /// The rings from a pole of a round shape to its waist, or 0 for as many as its sides give: two at least, so that
    /// a ball does not come to points, but for the smallest parts.
    int Steps(float radius) const {
        if (Tolerance <= 0) return 0;
        return std::max(Tolerance * 2 >= radius ? 1 : 2, Math::ToInt(SidesWithin(Math::Pi / 2, radius)));
    }
    int Sides() const { return Sides(std::max(Size().x, Size().z)); }

    template <class Point>
    std::vector<Point> Points(size_t first) const {
        std::vector<Point> points((Line.Numbers.size() - first) / Point::length());
        for (Point& point : points)
            for (int axis = 0; axis < Point::length(); ++axis) point[axis] = Line.Numbers[first++];
        return points;
    }
};

float MostOf(Vector3 size) {
    return std::max({size.x, size.y, size.z});
}

MeshData Turned(MeshData mesh, Vector3 degrees) {
    Shapes::Transform(mesh, glm::mat4_cast(Math::Euler(degrees)));
    return mesh;
}

MeshData Box(const Arguments& a) {
    // A copy that keeps more than half the sides of round shapes is seen near enough to keep rounded edges too, unless
    // they are small enough to stay within its tolerance when sharp.
    const bool sharp = a.Coarseness <= 0.5f || a.Round() * SharpCornerStray <= a.Tolerance;
    if (a.Round() <= 0 || sharp) return Shapes::Box(a.Size());
    return Shapes::RoundedBox(a.Size(), a.Round(), a.Round() * a.Detail > 0.3f || a.Detail >= 2 ? 2 : 1);
}

MeshData Cylinder(const Arguments& a, float topScale) {
    return Shapes::Cylinder(a.Size(), a.Line.Number("tip", topScale * a[0]) / a[0], a.Round(), a.Sides());
}

MeshData Roof(const Arguments& a) {
    const Vector3 half = a.Size() / 2.0f;
    return Shapes::Extrude({{-half.x, -half.y}, {half.x, -half.y}, {0, half.y}}, a.Size().z);
}

MeshData Wedge(const Arguments& a) {
    const Vector3 half = a.Size() / 2.0f;
    return Turned(Shapes::Extrude({{-half.z, -half.y}, {half.z, -half.y}, {half.z, half.y}}, a.Size().x), {0, -90, 0});
}

MeshData Pyramid(const Arguments& a) {
    MeshData mesh = Shapes::Box(a.Size());
    Shapes::Taper(mesh, Vector2(0.001f));
    Shapes::Facet(mesh);
    return mesh;
}

MeshData Arch(const Arguments& a) {
    const float rise = std::min(a[0] / 2, a[1] * 0.99f);
    const int steps = a.Sides(a[0]) / 2 + 1;
    std::vector<Vector2> outline{{-a[0] / 2, -a[1] / 2}, {a[0] / 2, -a[1] / 2}};
    for (int i = 0; i <= steps; ++i) {
        const float angle = Math::Pi * i / steps;
        outline.emplace_back(std::cos(angle) * a[0] / 2, a[1] / 2 - rise + std::sin(angle) * rise);
    }
    return Shapes::Extrude(outline, a.Depth(2));
}

MeshData Quad(const Arguments& a) {
    return Shapes::Extrude(Shapes::RectangleOutline(a.Size2(), a.Round()), a.Depth(2));
}

MeshData Disc(const Arguments& a) {
    const float radius = std::max(a[0], a[1]) / 2;
    return Shapes::Extrude(Shapes::EllipseOutline(a.Size2(), a.Sides(6 * radius, radius)), a.Depth(2));
}

MeshData Lathe(const Arguments& a) {
    std::vector<Vector2> profile = a.Points<Vector2>(0);
    if (profile.front().y > profile.back().y) std::ranges::reverse(profile);
    const float radius = std::ranges::max(profile, {}, [](Vector2 point) { return point.x; }).x;
    return Shapes::Lathe(profile, a.Sides(2 * radius), 50, a.Line.Number("arc", 360));
}

MeshData Tube(const Arguments& a) {
    const float tip = a.Line.Number("tip", a[0]);
    const float widest = std::max(a[0], tip);
    return Shapes::Tube(a.Points<Vector3>(1), a[0], tip, a.Sides(widest / 2, widest / 2));
}

struct ShapeSyntax {
    std::string_view Name;
    size_t MinNumbers, MaxNumbers;
    MeshData (*Make)(const Arguments&);
    /// For a shape given by points: how many numbers make one.
    size_t PointSize = 1;
};

constexpr size_t Any = 10000;
constexpr ShapeSyntax Table[] = {
    {"box", 1, 3, Box},
    {"ball", 1, 3, [](const Arguments& a) { return Shapes::Ball(a.Size(), a.Sides(), a.Steps(MostOf(a.Size()) / 2)); }},
    {"dome", 2, 3,
     [](const Arguments& a) {
         return Shapes::Dome(a.Size(), a.Sides(), a.Steps(std::max(a.Size().x / 2, a.Size().y)));
     }},
    {"capsule", 2, 3, [](const Arguments& a) { return Shapes::Capsule(a.Size(), a.Sides(), a.Steps(a.Size().x / 2)); }},
    {"cyl", 2, 3, [](const Arguments& a) { return Cylinder(a, 1); }},
    {"cone", 2, 3, [](const Arguments& a) { return Cylinder(a, 0); }},
    {"torus", 2, 2,
     [](const Arguments& a) { return Shapes::Torus(a[0], a[1], a.Line.Number("arc", 360), a.Sides(a[0])); }},
    {"roof", 2, 3, Roof},
    {"wedge", 2, 3, Wedge},
    {"pyramid", 2, 3, Pyramid},
    {"quad", 1, 3, Quad},
    {"floor", 1, 2, [](const Arguments& a) { return Turned(Quad(a), {90, 0, 0}); }},
    {"disc", 1, 3, Disc},
    {"arch", 2, 3, Arch},
    {"star", 1, 2,
     [](const Arguments& a) {
         const int points = std::clamp(Math::RoundToInt(a.Line.Number("sides", 5)), 3, MostSides);
         return Shapes::Extrude(Shapes::StarOutline(a[0], points), a.Depth(1));
     }},
    {"text", 1, 1, [](const Arguments& a) { return Shapes::Text(a.Line.Subject, a[0]); }},
    {"lathe", 4, Any, Lathe, 2},
    {"extrude", 7, Any, [](const Arguments& a) { return Shapes::Extrude(a.Points<Vector2>(1), a[0]); }, 2},
    {"tube", 7, Any, Tube, 3},
};

const ShapeSyntax& SyntaxOf(const ModelLine& line) {
    const auto* syntax = std::ranges::find(Table, line.Command, &ShapeSyntax::Name);
    if (syntax == std::end(Table)) line.Fail(fmt::format("there is no shape '{}'", line.Command));
    return *syntax;
}

/// Spreads the texture over the two directions in which the shape is seen.
void MapTexture(MeshData& mesh, bool fromAbove) {
    const Bounds bounds = mesh.ComputeBounds();
    for (const Vector3& vertex : mesh.Vertices) {
        const Vector3 place = (vertex - bounds.Min()) / glm::max(bounds.Size(), 1e-6f);
        mesh.Uv.emplace_back(place.x, fromAbove ? place.z : place.y);
    }
}

/// Whether the line's shape has sides that a coarse copy thins.
bool IsRound(const ModelLine& line) {
    constexpr std::string_view round[] = {"ball",  "dome", "capsule", "cyl",   "cone",
                                          "torus", "disc", "arch",    "lathe", "tube"};
    return std::ranges::find(round, line.Command) != std::end(round);
}

} // namespace

void CheckShape(const ModelLine& line) {
    const ShapeSyntax& syntax = SyntaxOf(line);
    const size_t count = line.Numbers.size();
    if (count < syntax.MinNumbers || count > syntax.MaxNumbers || (count - syntax.MinNumbers) % syntax.PointSize != 0)
        line.Fail(fmt::format("'{}' cannot take {} numbers", line.Command, count));
    if (syntax.PointSize == 1 && line.Numbers.front() <= 0) line.Fail("sizes must be above 0");
}

float SimplifiedSize(const ModelLine& line, const Bounds& bounds) {
    if (IsRound(line)) return glm::length(bounds.Extents);
    if (line.Command == "box") return line.Number("round", 0) * RoundingWeight;
    return 0;
}

MeshData MakeShape(const ModelLine& line, float detail, float coarseness, float tolerance) {
    MeshData mesh = SyntaxOf(line).Make({line, detail, coarseness, tolerance});
    if (const auto* taper = line.Find("taper")) Shapes::Taper(mesh, {taper->Numbers.front(), taper->Numbers.back()});
    if (mesh.Uv.empty()) MapTexture(mesh, line.Command == "floor");
    return mesh;
}

} // namespace Korvalen::Engine
