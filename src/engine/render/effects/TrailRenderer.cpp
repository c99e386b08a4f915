/*
 * Traces where the object has been with world-space points and draws them as a ribbon turned
 * toward the viewer. Each late frame ages the points, drops expired ones and, while emitting, lays
 * a new one at the end, so the list runs from oldest to newest. Submit rebuilds vertices and
 * indices from that list.
 */
#include "engine/render/effects/TrailRenderer.h"

#include "engine/assets/Describe.h"
#include "engine/core/time/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/effects/ParticleLooks.h"
#include "engine/scene/SceneObject.h"

namespace Korvalen::Engine {

DESCRIBE(TrailRenderer, Renderer) {
    FIELD(Lifetime);
    FIELD(Emitting);
    FIELD(MinVertexDistance);
    FIELD(StartWidth);
    FIELD(EndWidth);
    FIELD(StartColor);
    FIELD(EndColor);
    FIELD(Additive);
    METHOD(Clear);
}

Material& TrailRenderer::DefaultMaterial() const {
    return Engine::Material::Plain("Particle");
}

void TrailRenderer::OnDeactivated() {
    Renderer::OnDeactivated();
    // A trail switched on again elsewhere would otherwise stretch a ribbon from its old place.
    Clear();
}

void TrailRenderer::OnLateFrame() {
    for (Point& point : _points) point.Age += Time::Delta();
    std::erase_if(_points, [this](const Point& point) { return point.Age >= Lifetime; });
    // Ageing comes first, so a trail that stops emitting still fades out.
    if (!Emitting || Lifetime <= 0) return;

    // The newest point rides with the object until it is far enough from the one before.
    const size_t count = _points.size();
    // With a spacing of 0.15 and steps of 0.1 from 0, the point at 0.1 is replaced by one at 0.2,
    // which stays when 0.3 is laid.
    if (count >= 2 && glm::distance(_points[count - 1].Position, _points[count - 2].Position) < MinVertexDistance)
        _points.pop_back();
    _points.push_back({GetTransform().Position()});
}

void TrailRenderer::Shift(Vector3 offset) {
    for (Point& point : _points) point.Position += offset;
}

Bounds TrailRenderer::WorldBounds() const {
    Bounds bounds{GetTransform().Position(), Math::Zero};
    for (const Point& point : _points)
        bounds.Encapsulate({point.Position, Vector3(std::max(StartWidth, EndWidth) / 2)});
    return bounds;
}

void TrailRenderer::Submit(DrawList& list) {
    // A segment needs two points, and progress below divides by Lifetime.
    if (_points.size() < 2 || Lifetime <= 0) return;
    const Bounds bounds = WorldBounds();
    if (!list.IsVisible(bounds, *SharedMaterial())) return;

    _vertices.clear();
    _indices.clear();
    for (uint32_t i = 0; i < _points.size(); ++i) {
        const Point& point = _points[i];
        const float progress = point.Age / Lifetime;
        const Vector3 along =
            _points[std::min<size_t>(i + 1, _points.size() - 1)].Position - _points[i > 0 ? i - 1 : 0].Position;
        // Perpendicular to both the ribbon and the line of sight, so the flat side faces the
        // viewer.
        const Vector3 across = Math::Normalized(glm::cross(along, point.Position - Vector3(list.Viewer()[3])));
        const Vector3 edge = across * Math::Lerp(StartWidth, EndWidth, progress) / 2.0f;
        const Pixel tint = ToPixel(Math::Lerp(StartColor, EndColor, progress).ToVector());
        _vertices.push_back({point.Position - edge, {progress, 0}, tint, {Additive, 0, 0, 0}});
        _vertices.push_back({point.Position + edge, {progress, 1}, tint, {Additive, 0, 0, 0}});
        // Point i owns vertices 2i and 2i + 1; for i = 1 the quad is 0, 1, 3 and 0, 3, 2.
        if (i > 0) _indices.insert(_indices.end(), {2 * i - 2, 2 * i - 1, 2 * i + 1, 2 * i - 2, 2 * i + 1, 2 * i});
    }
    list.AddBatch({_vertices, _indices, nullptr, SharedMaterial(), &Properties}, bounds, SortingOrder);
}

} // namespace Korvalen::Engine
