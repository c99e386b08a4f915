/*
 * Plays the outro by stepping the camera, helicopter and rope machines together with one time
 * step, and feeds the camera's progress to the runner's follow camera. The object stays hidden
 * until PlayObstacleArenaOutro shows it, and StartRun returns it to that state.
 */
#include "modes/arena/OutroController.h"

#include "engine/assets/Describe.h"
#include "media/timeline/TimelineDirector.h"
#include "runner/GameController.h"
#include "runner/camera/CameraFollowPlayer.h"

namespace Korvalen::Brisklane {

DESCRIBE(OutroController, Engine::Component) {
    REQUIRED(GameController);
    REQUIRED(CameraASM);
    REQUIRED(HelicopterASM);
    REQUIRED(RopeASM);
    REQUIRED(CameraTransform);
    REQUIRED(HelicopterShadowTimeline);
    REQUIRED(TournamentWinCelebrationVFX);
}

void OutroController::OnCreated() {
    ActiveComponent::OnCreated();
    // The wrappers must be bound before anything plays, since every reset, trigger and step goes
    // through them.
    _camera.Bind(CameraASM);
    _helicopter.Bind(HelicopterASM);
    _rope.Bind(RopeASM);
    // Only the arena's runs reset it, so a run of another kind must not find it showing.
    StartRun();
}

void OutroController::StartRun() {
    _isObstacleArenaOutroPlaying = false;
    TournamentWinCelebrationVFX->SetActive(false);
    Owner().SetActive(false);
}

void OutroController::PlayObstacleArenaOutro(Vector3 startPosition, bool celebrate) {
    _isObstacleArenaOutroPlaying = true;
    Owner().SetActive(true);
    GetTransform().SetPosition(startPosition);

    // All three are reset before any trigger is set, so that a replay starts from the beginning
    // and the triggers are not wiped.
    for (const ScriptedMachine& machine : {_camera, _helicopter, _rope}) machine->Reset();
    _camera.Trigger("Start");
    _camera.SetBool("ObstacleArena", true);
    _helicopter.Trigger("Start");
    _rope.Trigger("StartRope");
    // A step of no length puts the triggers to work now instead of on the next update.
    Advance(0);

    HelicopterShadowTimeline->PlayFromStart();
    TournamentWinCelebrationVFX->SetActive(celebrate);
}

void OutroController::OnUpdate(float deltaTime) {
    if (!_isObstacleArenaOutroPlaying || !Owner().IsActiveInHierarchy()) return;
    Advance(deltaTime);
    // The blend follows the camera machine's own progress, so it keeps pace with the shot.
    GameController->CameraFollowPlayer->SetOutroCameraBlend(_camera->GetLayerCurrentNormalizedTime(0));
}

void OutroController::Advance(float deltaTime) {
    for (const ScriptedMachine& machine : {_camera, _helicopter, _rope}) machine->CustomUpdate(deltaTime);
}

// Moves the camera machine alone; the helicopter and the rope keep their times.
void OutroController::SetNormalizedTime(float time) {
    CameraASM->SetLayerNormalizedTime(0, time);
}

void OutroController::Offset(Vector3 delta) {
    GetTransform().SetPosition(GetTransform().Position() + delta);
}

} // namespace Korvalen::Brisklane
