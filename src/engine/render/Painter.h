#pragma once

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/gl/Buffers.h"

namespace Korvalen::Engine {

namespace Gl {
class Framebuffer;
}

/// Where a picture is seen from, and in what air.
struct Viewpoint {
    Matrix4 View{1};
    Matrix4 Projection{1};
    /// Whether the global fog, bend and tints apply.
    bool Atmosphere = false;
    /// The colours of sky and light, when they are not the default.
    const PropertyBlock* Sky = nullptr;

    Matrix4 ToWorld() const { return glm::inverse(View); }
};

/// Issues the draw calls of one camera, portrait or overlay. Painters may interrupt one another.
class Painter final : public DrawContext {
public:
    Painter(Gl::Framebuffer& target, const Rect& pixels, const Viewpoint& viewpoint, Engine::Camera* camera = nullptr);
    ~Painter() override;

    /// Counts the draws of all painters.
    static DrawStatistics& Statistics();

    const Viewpoint& View() const { return _viewpoint; }
    void LeaveAtmosphere() { _viewpoint.Atmosphere = false; }
    /// For drawing the same view again, once what went on top of it has left the atmosphere.
    void EnterAtmosphere(bool atmosphere) { _viewpoint.Atmosphere = atmosphere; }
    /// From now on draws and clears only within this part of the target, in its pixels from the bottom left, whatever
    /// the scissor: the rest keeps what it holds.
    void SetLimit(const Rect& pixels);
    void ClearColor(Color color);
    /// Fills the view with the sky's colour where it does not change, below the horizon, so that `DrawSky` need
    /// cover only the rest. Call before drawing anything.
    void ClearToSky();
    /// Fills what nothing has covered yet.
    void DrawSky();
    /// `bones` holds three matrix rows for each bone of a skinned mesh.
    void DrawMesh(Mesh& mesh, const Material& material, const PropertyBlock* properties,
                  std::span<const Gl::InstanceRows> instances, std::span<const Vector4> bones = {});

    Engine::Camera* Camera() const override { return _camera; }
    Vector2 Size() const override { return _pixels.Size(); }
    std::optional<Rect> Limit() const override { return _limit; }
    void SetViewProjection(const Matrix4& matrix) override;
    void SetScissor(const std::optional<Rect>& pixels) override;
    void ClearDepth() override;
    void SetInWorld(bool inWorld) override;
    void Draw(const Batch& batch) override;
    void Draw(Renderer& renderer) override;

private:
    void TakeDevice();
    /// Where drawing is limited to, in the target's pixels: the scissor, or else the viewport.
    glm::ivec4 ScissorBox() const;
    void LimitTo(const glm::ivec4& box) const;
    void ClearWaitingDepth();
    /// From clip space to the direction of a ray through the view.
    Matrix4 SkyRays() const;
    void SetUp(const Material& material, const PropertyBlock* properties, Texture* picture, unsigned features);

    Gl::Framebuffer& _target;
    Rect _pixels;
    std::optional<Rect> _scissor;
    std::optional<Rect> _limit;
    Viewpoint _viewpoint;
    Engine::Camera* _camera;
    /// What the painter itself tells the shaders: matrices, bones and the picture.
    PropertyBlock _values;
    const Gl::Program* _lastProgram = nullptr;
    /// Rows of the sky's grid that `ClearToSky` has filled already, from the bottom.
    uint32_t _clearedSkyRows = 0;
};

} // namespace Korvalen::Engine
