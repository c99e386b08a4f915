/*
 * Declares the outro's scene references, its controls and the three machines it steps itself. The
 * public references come from the scene, and the private wrappers are bound to three of them on
 * creation.
 */
#pragma once

#include "foundation/util/ActiveComponent.h"
#include "runner/sequences/ScriptedMachine.h"

namespace Korvalen::Timeline {
class TimelineDirector;
}

namespace Korvalen::Brisklane {

class GameController;

/// The closing scene of an arena stage: a helicopter comes in and lowers a rope.
class OutroController : public ActiveComponent {
public:
    Ref<Brisklane::GameController> GameController;
    Ref<Animation::AnimationStateMachineOld> CameraASM, HelicopterASM, RopeASM;
    Ref<Engine::Transform> CameraTransform;
    Ref<Timeline::TimelineDirector> HelicopterShadowTimeline;
    Ref<Engine::SceneObject> TournamentWinCelebrationVFX;

    /// Stops and hides it.
    void StartRun();
    // The position is where the whole outro is placed; `celebrate` decides only whether the win
    // effect shows.
    void PlayObstacleArenaOutro(Vector3 startPosition, bool celebrate);
    // Does nothing unless an outro has been started and the object is active in the scene.
    void OnUpdate(float deltaTime);
    void SetNormalizedTime(float time);
    void Offset(Vector3 delta);
    Ref<Engine::Transform> GetCameraTransform() const { return CameraTransform; }

protected:
    void OnCreated() override;

private:
    void Advance(float deltaTime);

    ScriptedMachine _camera;
    ScriptedMachine _helicopter;
    ScriptedMachine _rope;
    // Set by PlayObstacleArenaOutro and cleared only by StartRun, so it stays true after the
    // animations have run out.
    bool _isObstacleArenaOutroPlaying = false;
};

} // namespace Korvalen::Brisklane
