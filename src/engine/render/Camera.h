#pragma once

#include "engine/core/Event.h"
#include "engine/render/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

#include <optional>

namespace Korvalen::Engine {

class RenderTexture;

enum class ClearMode { Sky, SolidColor, Depth, Nothing };
enum class OpaqueSortMode { Default, FrontToBack, NoDistanceSort };

/// Looks along its object's +z and draws every frame while enabled, in order of `Depth`.
/// Screen points are pixels and viewport points run from 0 to 1, both from the bottom left; z is the distance ahead.
class Camera : public Component {
public:
    /// Vertical, in degrees.
    float FieldOfView = 60;
    bool Orthographic = false;
    /// Half the height that an orthographic camera sees.
    float OrthographicSize = 5;
    float NearClipPlane = 0.3f;
    float FarClipPlane = 1000;
    float Depth = 0;
    LayerMask CullingMask;
    /// The part of the target that is drawn to, from 0 to 1.
    Rect Viewport{0, 0, 1, 1};
    ClearMode Clear = ClearMode::Sky;
    Color BackgroundColor{0, 0, 0, 0};
    OpaqueSortMode OpaqueSort = OpaqueSortMode::Default;
    /// Whether the world's fog, bend and tints apply to what this camera sees.
    bool Atmosphere = true;
    bool IsMain = false;
    /// Drawn into in place of the screen.
    Ref<RenderTexture> TargetTexture;
    std::optional<Matrix4> ProjectionOverride;

    /// Raised before and after this camera draws; never in a frame that is not drawn.
    Event<> PreRender;
    Event<> PostRender;

    /// The first enabled camera with `IsMain` or the tag "MainCamera", or null.
    static Camera* Main();
    /// The enabled cameras, in no order.
    static const std::vector<Camera*>& All();

    Rect PixelRect() const;
    float Aspect() const;
    Matrix4 ViewMatrix() const;
    Matrix4 ProjectionMatrix() const;
    Frustum FrustumPlanes() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 point) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const;
    Vector3 ScreenToViewportPoint(Vector3 point) const;
    Vector3 ViewportToScreenPoint(Vector3 point) const;
    /// Starts on the near plane.
    Ray ViewportPointToRay(Vector2 point) const;
    Ray ScreenPointToRay(Vector2 point) const;

    /// Draws into `TargetTexture` now, enabled or not.
    void Render();

    void OnCloned(const Component& original, const CloneMap& clones) override;

protected:
    void OnActivated() override;
    void OnDeactivated() override;
};

} // namespace Korvalen::Engine
