#pragma once

#include "engine/core/math/Curve.h"
#include "ui/toolkit/adapt/AbstractViewportBehaviour.h"

namespace Korvalen::Brisklane {

/// Sets a camera's field of view, rotation and viewport from curves over the screen's height to width.
class KvCameraAspectRatio : public AbstractViewportBehaviour {
public:
    Engine::Curve ViewportX;
    Engine::Curve ViewportY;
    Engine::Curve ViewportWidth = Engine::Curve::Constant(1);
    Engine::Curve ViewportHeight = Engine::Curve::Constant(1);
    Engine::Curve Fov = Engine::Curve::Constant(40);
    Engine::Curve RotationX;
    Engine::Curve RotationY;
    Engine::Curve RotationZ;

    void SetCorrectSize();

protected:
    bool ShouldQueueUpdate() const override { return false; }
    void OnViewportChanged() override { SetCorrectSize(); }
};

/// Blends its camera's field of view and rotation between presets for the screen's shape.
class CameraAspectRatioViewportRect : public AbstractViewportBehaviour {
public:
    float Fov921 = 40;
    float Fov919 = 40;
    float Fov918 = 40;
    float Fov169 = 40;
    float Fov23 = 40;
    float Fov43 = 40;
    float Fov54 = 40;
    /// It also serves all taller screens.
    Vector3 Rotation169{0};
    Vector3 Rotation23{0};
    Vector3 Rotation43{0};
    Vector3 Rotation54{0};

    /// The camera of its own object unless another is set.
    Ref<Engine::Camera> Cam();
    void SetCorrectSize();
    void AdjustCameraAspectRatio(float fromFov, float toFov, Vector3 fromRotation, Vector3 toRotation, float factor);

protected:
    bool ShouldQueueUpdate() const override { return false; }
    void OnActivated() override { SetCorrectSize(); }
    void OnViewportChanged() override { SetCorrectSize(); }
};

/// In every frame, widens and tilts its camera by how far the screen is from 2:3, and keeps a landscape view square.
class CameraAspectRatioFix : public Engine::Component {
public:
    struct AspectRatioData {
        /// The height over width from which it applies.
        float Ratio = 0;
        /// Degrees for each unit of that ratio above 1.5.
        float FOV = 0;
        float Rotation = 0;
    };

    AspectRatioData Ratio169{1.77f, 17, 0};
    AspectRatioData Ratio23{1.5f, 0, 0};
    AspectRatioData Ratio34{1.33f, -5.85f, 0};
    bool SkipCameraTransformChanges = false;
    /// The camera's own values at its creation.
    float DefaultFOV = 0;
    float OriginalRotation = 0;

    /// Height over width.
    static float AspectRatio();
    static bool CanClipCanvas();
    static void ClipViewportCoords(Engine::Camera& camera);
    static void ResetViewportCoords(Engine::Camera& camera);
    static bool DebugDisableClipCanvas();
    static void DebugSetForceDisableClipCanvas(bool disable);

    void Recalculate();
    void TrySetAspectRatioData(float fovSlope, float rotationSlope);

protected:
    void OnCreated() override;
    void OnActivated() override { Recalculate(); }

private:
    void OnFrame() override { Recalculate(); }
    const AspectRatioData& PresetFor(float ratio) const;

    Ref<Engine::Camera> _camera;
};

/// Scales a quad that stands `QuadDepth` in front of a camera to the height of the view.
class FitQuadToCamera : public Engine::Component {
public:
    Ref<Engine::Camera> Camera;
    float QuadDepth = 0.311f;

private:
    void OnFrame() override;

    float _oldFieldOfView = 0;
};

} // namespace Korvalen::Brisklane
