#pragma once

#include "ui/toolkit/adapt/AbstractViewportBehaviour.h"

#include <optional>

namespace Korvalen::Brisklane {

enum class AxisType { Horizontal, Vertical, Both };

/// Moves its element, by a fraction that a clip drives, to a position that depends on the screen's shape.
/// The locations are for the shapes 9:16, 3:5, 10:16, 2:3, 3:4 and 4:5, in this order.
class UiFractionPositionInterpolator : public Engine::UiBehaviour {
public:
    std::array<float, 6> Locations{};
    /// Used when `Axis` is `Both`.
    std::array<float, 6> VerticalLocations{};
    Ref<Engine::Camera> UiCamera;
    AxisType Axis = AxisType::Horizontal;
    float InterpolationFraction = 0;
    bool OverrideX = false;
    float XOverrideValue = 0;
    bool OverrideY = false;
    float YOverrideValue = 0;
    /// Pins the element to the two override values in every frame.
    bool ForceUpdate = false;
    bool MoveFromLastPosition = false;

    void SetCamera(const Ref<Engine::Camera>& camera) { UiCamera = camera; }
    void OnFractionChanged() { SetCorrectSize(); }
    virtual void SetCorrectSize();

protected:
    void OnCreated() override;

    Vector2 InitialPos{0};

private:
    void OnFrame() override;

    float _lastInterpolationFraction = 0;
};

/// The same with the camera tagged "UiCamera", and optionally from a fixed starting position.
class UiFractionPositionInterpolatorStartPos : public UiFractionPositionInterpolator {
public:
    bool UseStartingPosition = false;
    Vector2 StartingPosition{0};

    void SetCorrectSize() override;

protected:
    void OnCreated() override;

private:
    void FindCamera();
};

/// Sets one coordinate of its element from values for the screen shapes 9:16, 2:3, 3:4 and 4:5.
class UiPositionInterpolator : public AbstractViewportBehaviour {
public:
    std::array<float, 4> Locations{};
    /// Without one, the screen's own shape counts.
    Ref<Engine::Camera> UiCamera;
    AxisType Axis = AxisType::Horizontal;

    void SetNewPositions(float location916, float location23, float location34, float location45);
    void SetCorrectPosition();

protected:
    void OnViewportChanged() override { SetCorrectPosition(); }
};

/// Sets its element's size from values for the same four shapes.
class UiSizeInterpolator : public AbstractViewportBehaviour {
public:
    std::array<float, 4> Locations{};
    /// Used when `Axis` is `Both`.
    std::array<float, 4> VerticalLocations{};
    Ref<Engine::Camera> UiCamera;
    AxisType Axis = AxisType::Horizontal;

    void SetCorrectSize();

protected:
    void OnViewportChanged() override { SetCorrectSize(); }
};

} // namespace Korvalen::Brisklane
