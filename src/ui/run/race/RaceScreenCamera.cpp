/*
 * Frames the home camera for the race lobby, with rotations and lenses that are joined to the
 * camera's content by key and looked up on demand. SetCamera must supply a camera before
 * SetRaceScreen is called.
 */
#include "ui/run/race/RaceScreenCamera.h"

#include "engine/assets/JoinedFields.h"

namespace Korvalen::Brisklane {

namespace {

constexpr const char* RotationsKey = "RaceScreenRotations";
constexpr const char* FovsKey = "RaceScreenFovs";

[[maybe_unused]] const bool RotationsJoined =
    Engine::JoinValue<BuilderCameraController::Framing>(&BuilderCameraController::ScreenRotations, RotationsKey);
[[maybe_unused]] const bool FovsJoined =
    Engine::JoinValue<BuilderCameraController::Lenses>(&BuilderCameraController::ScreenFovs, FovsKey);

} // namespace

RaceScreenCamera::~RaceScreenCamera() {
    // The camera was handed a reference to this object, so it has to drop it before the object
    // goes.
    if (_camera) _camera->ForgetModeScreen(*this);
}

void RaceScreenCamera::SetCamera(const Ref<BuilderCameraController>& camera) {
    // Setting the same camera again keeps its current framing; only a replaced camera is told to
    // forget.
    if (_camera && _camera != camera) _camera->ForgetModeScreen(*this);
    _camera = camera;
}

const BuilderCameraController::Framing* RaceScreenCamera::RaceScreenRotations() const {
    return _camera ? _camera->ScreenRotations.Find(RotationsKey) : nullptr;
}

const BuilderCameraController::Lenses* RaceScreenCamera::RaceScreenFovs() const {
    return _camera ? _camera->ScreenFovs.Find(FovsKey) : nullptr;
}

void RaceScreenCamera::SetRaceScreen(bool raceScreen, bool instant) {
    // Set before the call below, so that FramesCamera already answers with the new state if the
    // camera asks during it.
    _isRaceScreen = raceScreen;
    _camera->SetModeScreen(*this, instant);
}

} // namespace Korvalen::Brisklane
