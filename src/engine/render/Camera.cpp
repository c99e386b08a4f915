/*
 * Turns a camera's settings into matrices and converts points between world, viewport (0 to 1
 * across its rectangle) and screen pixels. The conversions build on PixelRect, ViewMatrix and
 * ProjectionMatrix, which are worked out anew on each call, so a change to a field or transform
 * shows at once. Points carry their depth ahead of the camera in z through all the conversions.
 * Enabled cameras stand in a shared list that activation and deactivation maintain.
 */
#include "engine/render/Camera.h"

#include "engine/assets/Describe.h"
#include "engine/core/Static.h"
#include "engine/input/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Korvalen::Engine {

namespace {

struct EnabledCameras : std::vector<Camera*> {};

} // namespace

DESCRIBE_ENUM(ClearMode, Sky, SolidColor, Depth, Nothing);
DESCRIBE_ENUM(OpaqueSortMode, Default, FrontToBack, NoDistanceSort);

DESCRIBE(Camera, Component) {
    FIELD(FieldOfView);
    FIELD(Orthographic);
    FIELD(OrthographicSize);
    FIELD(NearClipPlane);
    FIELD(FarClipPlane);
    FIELD(Depth);
    FIELD(CullingMask);
    FIELD(Viewport);
    FIELD(Clear);
    FIELD(BackgroundColor);
    FIELD(OpaqueSort);
    FIELD(Atmosphere);
    FIELD(IsMain);
    // Read by hand and not as a FIELD, which is why OnCloned has to carry it over. The clone then
    // draws to the same texture as the original.
    type.Key("TargetTexture", [](Camera& camera, const Node& node, LoadContext& context) {
        camera.TargetTexture = Read<RenderTexture*>(node, context);
    });
}

void Camera::OnCloned(const Component& original, const CloneMap&) {
    TargetTexture = static_cast<const Camera&>(original).TargetTexture;
}

// The first match in the order of enabling wins; null when no enabled camera matches.
Camera* Camera::Main() {
    for (Camera* camera : All())
        if (camera->IsMain || camera->Owner().Tag == "MainCamera") return camera;
    return nullptr;
}

const std::vector<Camera*>& Camera::All() {
    return Static<EnabledCameras>();
}

void Camera::OnActivated() {
    Static<EnabledCameras>().push_back(this);
}

void Camera::OnDeactivated() {
    std::erase(Static<EnabledCameras>(), this);
}

// Viewport is a fraction of the target: from 0.5 to 1 on both axes of a 1920x1080 target gives
// 960x540 pixels.
Rect Camera::PixelRect() const {
    const Vector2 size = TargetTexture ? Vector2(TargetTexture->Width(), TargetTexture->Height()) : Screen::Size();
    return Rect::FromCorners(Viewport.Min() * size, Viewport.Max() * size);
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    // An empty rectangle, as for a target without size, counts as square, so that the projection
    // does not divide by zero.
    return pixels.width > 0 && pixels.height > 0 ? pixels.width / pixels.height : 1;
}

Matrix4 Camera::ViewMatrix() const {
    // Composed with a scale of one, so that scaling the camera's object does not stretch what it
    // sees.
    return glm::inverse(Math::Compose(GetTransform().Position(), GetTransform().Rotation(), Math::One));
}

Matrix4 Camera::ProjectionMatrix() const {
    if (ProjectionOverride) return *ProjectionOverride;
    if (!Orthographic) return glm::perspectiveLH_NO(glm::radians(FieldOfView), Aspect(), NearClipPlane, FarClipPlane);
    // OrthographicSize is half the height: 5 at an aspect of 2 shows 20 by 10 units.
    const float halfWidth = OrthographicSize * Aspect();
    return glm::orthoLH_NO(-halfWidth, halfWidth, -OrthographicSize, OrthographicSize, NearClipPlane, FarClipPlane);
}

Frustum Camera::FrustumPlanes() const {
    return Frustum::Of(ProjectionMatrix() * ViewMatrix());
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector4 seen = ViewMatrix() * Vector4(world, 1);
    const Vector4 clip = ProjectionMatrix() * seen;
    // In perspective, w is 0 for a point in the plane of the camera itself, which has no place in
    // the viewport.
    if (clip.w == 0) return Math::Zero;
    // Clip space runs from -1 to 1, so halving and adding 0.5 gives 0 to 1. The z is taken before
    // projection, so it is a distance, and negative behind the camera.
    return {Vector2(clip) / clip.w * 0.5f + 0.5f, seen.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
    const Matrix4 projection = ProjectionMatrix();
    // A point straight ahead at this depth gives the w to multiply by, which is the depth in
    // perspective and 1 in orthographic, so one path serves both. It also gives any sideways shift
    // of an off-centre projection, which is subtracted below.
    const Vector4 onAxis = projection * Vector4(0, 0, point.z, 1);
    const Vector2 clip = (Vector2(point) * 2.0f - 1.0f) * onAxis.w;
    // With a 90 degree field of view and an aspect of 1, viewport x = 1 at depth 10 gives clip 10
    // and a scale of 1, so the point lies 10 units to the side.
    const Vector2 seen = (clip - Vector2(onAxis)) / Vector2(projection[0][0], projection[1][1]);
    return GetTransform().Position() + GetTransform().Rotation() * Vector3(seen, point.z);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 point) const {
    const Rect pixels = PixelRect();
    return {(Vector2(point) - pixels.Min()) / pixels.Size(), point.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 point) const {
    const Rect pixels = PixelRect();
    return {pixels.Min() + Vector2(point) * pixels.Size(), point.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(point));
}

Ray Camera::ViewportPointToRay(Vector2 point) const {
    // The ray starts on the near plane, not at the camera, so hit distances count from there.
    // Taking a second point on the far plane gives parallel rays for an orthographic camera.
    const Vector3 origin = ViewportToWorldPoint({point, NearClipPlane});
    return {origin, Math::Normalized(ViewportToWorldPoint({point, FarClipPlane}) - origin)};
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    return ViewportPointToRay(ScreenToViewportPoint({point, 0}));
}

void Camera::Render() {
    Graphics::DrawOnce(*this);
}

} // namespace Korvalen::Engine
