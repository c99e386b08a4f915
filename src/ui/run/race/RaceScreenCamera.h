#pragma once

#include "engine/core/Ref.h"
#include "ui/home/BuilderCameraController.h"

namespace Korvalen::Brisklane {

/// The race's part of the home camera: how it frames the race lobby, which content sets under the camera's keys.
class RaceScreenCamera final : public ScreenFraming {
public:
    RaceScreenCamera() = default;
    RaceScreenCamera(const RaceScreenCamera&) = delete;
    RaceScreenCamera& operator=(const RaceScreenCamera&) = delete;
    ~RaceScreenCamera() override;

    void SetCamera(const Ref<BuilderCameraController>& camera);
    void SetRaceScreen(bool raceScreen, bool instant);

    bool FramesCamera() const override { return _isRaceScreen; }
    const BuilderCameraController::Framing* Rotations() const override { return RaceScreenRotations(); }
    const BuilderCameraController::Lenses* Fovs() const override { return RaceScreenFovs(); }

    const BuilderCameraController::Framing* RaceScreenRotations() const;
    /// The lobby stands back on shorter screens, so that its heading leaves the start arch in view.
    const BuilderCameraController::Lenses* RaceScreenFovs() const;

private:
    Ref<BuilderCameraController> _camera;
    bool _isRaceScreen = false;
};

} // namespace Korvalen::Brisklane
