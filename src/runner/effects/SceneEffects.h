#pragma once

#include "engine/scene/Component.h"

namespace Korvalen::Engine {
class ParticleSystem;
}

namespace Korvalen::Brisklane {

class CharacterRigController;
class RunEvents;

/// The confetti that falls on the main world during the carnival.
class CarnivalConfettiVfxController : public Engine::Component {
public:
    Ref<Engine::SceneObject> Confetti;
    Ref<Engine::ParticleSystem> ConfettiVFX;

    void InitializeAndStart(RunEvents& events);
    void Play();
    void Stop();
    void Reset() { Stop(); }
};

/// The smoke behind the robber's van.
class VanSmokeController : public Engine::Component {
public:
    Ref<Engine::ParticleSystem> VanSmoke;

    void Initialize();
    void Play(const Ref<Engine::Transform>& rootJoint);
    void Stop();
    void Reset();

private:
    Ref<Engine::Transform> _defaultParent;
};

/// The gold bars that each hit knocks out of the robber.
class RobberFightGoldBarVfxController : public Engine::Component {
public:
    Ref<Engine::ParticleSystem> GoldBarPS;
    Ref<Brisklane::CharacterRigController> CharacterRigController;

    void Initialize();
    void PlayVfx();
    void Stop();
    void Reset();

private:
    void MoveToRobber();

    Ref<Engine::Transform> _originalParent;
    bool _firstHit = false;
};

class RobberRunSmokeVfxController : public Engine::Component {
public:
    Ref<Engine::ParticleSystem> RobberSmokePS;

    void PlayEffect();
};

} // namespace Korvalen::Brisklane
