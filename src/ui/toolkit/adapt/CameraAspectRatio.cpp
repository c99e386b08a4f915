/*
 * Turns the screen's height over width into a camera's field of view, rotation and viewport, in
 * three alternative ways: from curves, by blending between presets, or as a linear correction to
 * the camera's starting values. The first two react to a change of size, the third works in every
 * frame. The last two share one viewport rule, which cuts a landscape view to a centred square
 * unless a debug switch forbids it. A separate component rescales a quad when its camera's field
 * of view changes.
 */
#include "ui/toolkit/adapt/CameraAspectRatio.h"

#include "engine/assets/Describe.h"
#include "engine/input/Screen.h"
#include "services/debug/MiscDebugSettings.h"
#include "ui/toolkit/adapt/AspectBands.h"

namespace Korvalen::Brisklane {

namespace {

/// Height over width, from the square screen at which the 5:4 preset is reached up to 21:9.
constexpr std::array PresetRatios = {1.0f, 4 / 3.0f, 1.5f, 16 / 9.0f, 2.0f, 19 / 9.0f, 21 / 9.0f};
constexpr float DesignRatio = 1.5f;

// Resetting matters as much as clipping: after a turn from landscape to portrait the camera would
// otherwise keep its narrowed viewport.
void FitViewport(Engine::Camera& camera) {
    if (CameraAspectRatioFix::CanClipCanvas())
        CameraAspectRatioFix::ClipViewportCoords(camera);
    else
        CameraAspectRatioFix::ResetViewportCoords(camera);
}

} // namespace

DESCRIBE(KvCameraAspectRatio, AbstractViewportBehaviour) {
    FIELD(ViewportX);
    FIELD(ViewportY);
    FIELD(ViewportWidth);
    FIELD(ViewportHeight);
    FIELD(Fov);
    FIELD(RotationX);
    FIELD(RotationY);
    FIELD(RotationZ);
}

DESCRIBE(CameraAspectRatioViewportRect, AbstractViewportBehaviour) {
    FIELD(Fov921);
    FIELD(Fov919);
    FIELD(Fov918);
    FIELD(Fov169);
    FIELD(Fov23);
    FIELD(Fov43);
    FIELD(Fov54);
    FIELD(Rotation169);
    FIELD(Rotation23);
    FIELD(Rotation43);
    FIELD(Rotation54);
}

DESCRIBE(CameraAspectRatioFix::AspectRatioData) {
    FIELD(Ratio);
    FIELD(FOV);
    FIELD(Rotation);
}

DESCRIBE(CameraAspectRatioFix, Engine::Component) {
    FIELD(Ratio169);
    FIELD(Ratio23);
    FIELD(Ratio34);
    FIELD(SkipCameraTransformChanges);
}

DESCRIBE(FitQuadToCamera, Engine::Component) {
    REQUIRED(Camera);
    FIELD(QuadDepth);
}

void KvCameraAspectRatio::SetCorrectSize() {
    const float ratio = CameraAspectRatioFix::AspectRatio();
    Camera->FieldOfView = Fov.Evaluate(ratio);
    Camera->GetTransform().SetLocalEulerAngles(
        {RotationX.Evaluate(ratio), RotationY.Evaluate(ratio), RotationZ.Evaluate(ratio)});
    Camera->Viewport = {ViewportX.Evaluate(ratio), ViewportY.Evaluate(ratio), ViewportWidth.Evaluate(ratio),
                        ViewportHeight.Evaluate(ratio)};
}

Ref<Engine::Camera> CameraAspectRatioViewportRect::Cam() {
    if (!Camera) Camera = GetComponent<Engine::Camera>();
    return Camera;
}

void CameraAspectRatioViewportRect::SetCorrectSize() {
    FitViewport(*Cam());
    const float ratio = CameraAspectRatioFix::AspectRatio();
    // The values must stand in the order of PresetRatios. A ratio of 1.75 lies nine tenths of the
    // way from 1.5 to 16:9, so it takes one tenth of Fov23 and nine tenths of Fov169.
    const float fov =
        BlendByAspect(PresetRatios, std::array{Fov54, Fov43, Fov23, Fov169, Fov918, Fov919, Fov921}, ratio);
    const Vector3 rotation = BlendByAspect(
        PresetRatios,
        std::array{Rotation54, Rotation43, Rotation23, Rotation169, Rotation169, Rotation169, Rotation169}, ratio);
    // Both ends are equal, so the factor has no effect here.
    AdjustCameraAspectRatio(fov, fov, rotation, rotation, 0);
}

void CameraAspectRatioViewportRect::AdjustCameraAspectRatio(float fromFov, float toFov, Vector3 fromRotation,
                                                            Vector3 toRotation, float factor) {
    Cam()->FieldOfView = Math::Lerp(fromFov, toFov, factor);
    Cam()->GetTransform().SetLocalEulerAngles(Math::Lerp(fromRotation, toRotation, factor));
}

float CameraAspectRatioFix::AspectRatio() {
    return Engine::Screen::Size().y / Engine::Screen::Size().x;
}

bool CameraAspectRatioFix::CanClipCanvas() {
    return AspectRatio() <= 1 && !DebugDisableClipCanvas();
}

void CameraAspectRatioFix::ClipViewportCoords(Engine::Camera& camera) {
    // On a 1920 by 1080 screen the ratio is 0.5625: each side loses 0.21875 of the width, and the
    // 0.5625 left is 1080 pixels, as wide as the view is high. Above a ratio of 1 the margin would
    // turn negative, so check CanClipCanvas first.
    const float margin = (1 - AspectRatio()) / 2;
    camera.Viewport = {margin, 0, 1 - 2 * margin, 1};
}

void CameraAspectRatioFix::ResetViewportCoords(Engine::Camera& camera) {
    camera.Viewport = {0, 0, 1, 1};
}

bool CameraAspectRatioFix::DebugDisableClipCanvas() {
    return MiscDebugSettings::Switches().CanvasClippingDisabled;
}

// CameraAspectRatioFix follows the switch in its next frame, CameraAspectRatioViewportRect only at
// its next activation or change of size.
void CameraAspectRatioFix::DebugSetForceDisableClipCanvas(bool disable) {
    MiscDebugSettings::Switches().CanvasClippingDisabled = disable;
}

void CameraAspectRatioFix::Recalculate() {
    FitViewport(*_camera);
    const AspectRatioData& preset = CanClipCanvas() ? Ratio34 : PresetFor(AspectRatio());
    TrySetAspectRatioData(preset.FOV, preset.Rotation);
}

// Starts from the values stored at creation, not from the current ones, so that repeating it in
// every frame does not add up. At 16:9 a slope of 17 widens the view by about 4.7 degrees; at 2:3
// the excess is zero and the stored values hold.
void CameraAspectRatioFix::TrySetAspectRatioData(float fovSlope, float rotationSlope) {
    if (SkipCameraTransformChanges) return;
    const float excess = AspectRatio() - DesignRatio;
    _camera->FieldOfView = DefaultFOV + excess * fovSlope;
    const Vector3 angles = GetTransform().EulerAngles();
    GetTransform().SetEulerAngles({OriginalRotation + excess * rotationSlope, angles.y, angles.z});
}

// These must be read before the first Recalculate, which overwrites both on the camera.
void CameraAspectRatioFix::OnCreated() {
    _camera = GetComponent<Engine::Camera>();
    DefaultFOV = _camera->FieldOfView;
    OriginalRotation = GetTransform().EulerAngles().x;
}

const CameraAspectRatioFix::AspectRatioData& CameraAspectRatioFix::PresetFor(float ratio) const {
    if (ratio >= Ratio23.Ratio) return Ratio169;
    return ratio >= Ratio34.Ratio && ratio <= Ratio169.Ratio ? Ratio23 : Ratio34;
}

void FitQuadToCamera::OnFrame() {
    if (std::exchange(_oldFieldOfView, Camera->FieldOfView) == Camera->FieldOfView) return;
    // The height of the view at that depth is twice the depth times the tangent of half the angle:
    // at 40 degrees and 0.311 that is 0.622 * 0.364, about 0.226.
    GetTransform().SetLocalScale(Vector3(2 * QuadDepth * std::tan(Camera->FieldOfView / 2 * Math::DegToRad)));
}

} // namespace Korvalen::Brisklane
