/*
 * Turns the live particles into one batch of quads that face the viewer. `Submit` first tests
 * `WorldBounds` against the draw list, then has `AppendQuad` add four vertices and six indices for
 * each particle. Particles of a system that is not in world space are kept relative to the object
 * and are brought into the world only here.
 */
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/DrawList.h"
#include "engine/render/effects/ParticleLooks.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Korvalen::Engine {

namespace {

/// Blends values that are evenly spaced from 0 to 1.
template <class T>
T ValueAt(const std::vector<T>& values, float progress, T fallback) {
    // Also keeps the `size() - 2` below from wrapping round, as it would for fewer than two
    // values.
    if (values.size() < 2) return values.empty() ? fallback : values.front();
    const float place = Math::Clamp01(progress) * (values.size() - 1);
    // With {1, 1, 1, 0} and a progress of 0.9, place is 2.7, index 2 and the result 0.3. At a
    // progress of 1 the index is held at the last pair, whose blend then gives the final value.
    const size_t index = std::min<size_t>(Math::FloorToInt(place), values.size() - 2);
    return Math::Lerp(values[index], values[index + 1], place - index);
}

// The length of the matrix's second column: under uneven scaling, only the object's y scale sizes
// its particles.
float SizeScale(const Transform& transform) {
    return glm::length(Vector3(transform.LocalToWorld()[1]));
}

} // namespace

Material& ParticleSystem::DefaultMaterial() const {
    return Engine::Material::Plain("Particle");
}

Bounds ParticleSystem::WorldBounds() const {
    if (_particles.empty()) return {GetTransform().Position(), Math::Zero};
    Vector3 min = _particles.front().Position, max = min;
    for (const Particle& particle : _particles) {
        min = glm::min(min, particle.Position);
        max = glm::max(max, particle.Position);
    }
    Bounds bounds = Bounds::FromCorners(min, max);
    if (!WorldSpace) bounds = bounds.Transformed(GetTransform().LocalToWorld());
    const float growth = SizeOverLife.empty() ? 1 : std::ranges::max(SizeOverLife);
    // Positions are centres, so half the largest edge is added: a Size of up to 0.2 that grows to
    // 1.5 times on an object of scale 2 adds 0.2 * 1.5 * 2 / 2 = 0.3. The scale counts in world
    // space too, as it does in `AppendQuad`.
    bounds.Extents += std::max(Size.x, Size.y) * growth * SizeScale(GetTransform()) / 2;
    return bounds;
}

void ParticleSystem::Submit(DrawList& list) {
    if (_particles.empty()) return;
    const Engine::Material& material = *SharedMaterial();
    const Bounds bounds = WorldBounds();
    if (!list.IsVisible(bounds, material)) return;

    // Cleared rather than made anew, so that their memory serves the next frame.
    _vertices.clear();
    _indices.clear();
    const Matrix4 toWorld = WorldSpace ? Matrix4(1) : GetTransform().LocalToWorld();
    const float scale = SizeScale(GetTransform());
    for (const Particle& particle : _particles) AppendQuad(particle, toWorld, list.Viewer(), scale);
    Texture* picture = material.MainTexture() ? nullptr : &PictureOf(Look);
    list.AddBatch({_vertices, _indices, picture, &material, &Properties}, bounds, SortingOrder);
}

void ParticleSystem::AppendQuad(const Particle& particle, const Matrix4& toWorld, const Matrix4& viewer, float scale) {
    const float progress = particle.Age / particle.Lifetime;
    const float halfSize = particle.Size * ValueAt(SizeOverLife, progress, 1.0f) * scale / 2;
    const float angle = particle.Angle * Math::DegToRad;
    const Vector3 ahead(viewer[2]);
    // Only the motion across the view draws a particle out; one that flies straight at the viewer
    // keeps its shape.
    const Vector3 travel = Math::ProjectOnPlane(Math::TransformVector(toWorld, particle.Velocity), ahead) * Stretch;
    const bool isStretched = glm::length(travel) > 1e-4f;

    // A stretched particle points along its travel, and its own angle no longer turns it. The
    // threshold keeps `normalize` away from a vector of no length.
    Vector3 up =
        isStretched ? glm::normalize(travel) : Vector3(viewer[1] * std::cos(angle) - viewer[0] * std::sin(angle));
    // Taken while `up` still has length 1; after the next line its length would widen the quad as
    // well.
    const Vector3 right = glm::cross(up, ahead) * halfSize;
    // A particle of size 0.2 with a travel of 0.2 becomes 0.4 long and 0.2 wide. Tumbling follows
    // the angle through a cosine, so without Spin, which leaves the angle at 0, nothing flips.
    up *= halfSize * (Tumble ? std::cos(angle * 1.7f) : 1) + glm::length(travel) / 2;

    Vector4 color = particle.Tint * (StartColor * ValueAt(ColorOverLife, progress, Color::White)).ToVector();
    color.a *= ValueAt(AlphaOverLife, progress, 1.0f);
    const Vector3 center = Math::TransformPoint(toWorld, particle.Position);
    const auto first = static_cast<uint32_t>(_vertices.size());
    for (const Vector2& uv : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)})
        _vertices.push_back(
            {center + right * (uv.x * 2 - 1) + up * (uv.y * 2 - 1), uv, ToPixel(color), {Additive, 0, 0, 0}});
    // Two triangles that share the corners `first` and `first + 2`; the second particle gets 4, 5,
    // 6 and 4, 6, 7.
    _indices.insert(_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

} // namespace Korvalen::Engine
