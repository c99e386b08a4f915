#pragma once

#include "engine/render/DrawContext.h"
#include "engine/render/Renderer.h"

namespace Korvalen::Engine {

/// A ribbon that follows its object and fades behind it.
class TrailRenderer : public Renderer {
public:
    /// Seconds that a point of the ribbon lasts.
    float Lifetime = 0.4f;
    bool Emitting = true;
    float MinVertexDistance = 0.15f;
    float StartWidth = 0.2f;
    float EndWidth = 0;
    Color StartColor{1, 1, 1, 1};
    Color EndColor{1, 1, 1, 0};
    /// 0 covers what is behind, 1 adds light to it.
    float Additive = 0;

    void Clear() { _points.clear(); }
    int PointCount() const { return static_cast<int>(_points.size()); }
    /// Moves the ribbon laid so far, for when the world's origin shifts.
    void Shift(Vector3 offset);

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

protected:
    Engine::Material& DefaultMaterial() const override;
    void OnDeactivated() override;
    void OnLateFrame() override;

private:
    struct Point {
        Vector3 Position;
        float Age = 0;
    };

    std::vector<Point> _points;
    std::vector<BatchVertex> _vertices;
    std::vector<uint32_t> _indices;
};

} // namespace Korvalen::Engine
