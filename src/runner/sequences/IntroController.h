#pragma once

#include "data/collection/TransportType.h"
#include "data/run/RunnerMode.h"
#include "foundation/util/ActiveComponent.h"
#include "runner/sequences/ScriptedMachine.h"

namespace Korvalen::Engine {
class ParticleSystem;
}

namespace Korvalen::Brisklane {

class GameController;

/// The opening scene of a run: a camera move, and the robber's van tearing past.
class IntroController : public ActiveComponent {
public:
    /// How long the scene stays after the van's sequence has ended.
    static constexpr float HideTime = 2;

    Ref<Brisklane::GameController> GameController;
    Ref<Animation::AnimationStateMachineOld> CameraASM;
    /// Looks along its own -z.
    Ref<Engine::Transform> CameraTransform;
    Ref<Animation::AnimationStateMachineOld> IntroASM;
    Ref<Engine::Transform> IntroTransform;
    Ref<Engine::Transform> RunnerCameraTransform;
    Ref<Engine::Transform> VanRootJoint;
    Ref<Engine::ParticleSystem> LeavesPS, VanCrashDayPS, VanCrashNightPS, ExhaustPS;

    /// With `firstFrameOnly` it is only posed, and stays hidden.
    void Play(Vector3 startPosition, IntroType introType, int introIndex, bool firstFrameOnly, bool playVan,
              TransportType selectedTransport);
    void OnUpdate(float deltaTime);
    void OnIntroVanEnd() { _currentHideTime = HideTime; }
    /// Hides it.
    void Reset();
    void SetNormalizedTime(float time);
    void Offset(Vector3 delta);
    Ref<Engine::Transform> GetCameraTransform() const { return CameraTransform; }
    Ref<Engine::Transform> GetIntroTransform() const { return IntroTransform; }

    // Events of the van's clips
    void OnRobberVanPassByLeavesVfxStart();
    void OnRobberVanPassBySmokeVfxStart();
    void OnRobberVanPassBySmokeVfxEnd();
    void OnRobberVanCrashVfx();

protected:
    void OnCreated() override;

private:
    ScriptedMachine _camera;
    ScriptedMachine _van;
    float _currentHideTime = 0;
};

} // namespace Korvalen::Brisklane
