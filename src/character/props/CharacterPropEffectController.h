#pragma once

#include "engine/render/effects/ParticleSystem.h"

namespace Korvalen::Brisklane {

class Character3DReference;

/// Base of the effects that ride on a prop.
class CharacterPropEffectController : public Engine::Component {
public:
    /// None while it is detached.
    Ref<Character3DReference> CharacterData;
    Ref<Engine::Transform> RootTransform;

    virtual void OnAttach(const Ref<Engine::Transform>& rootTransform, const Ref<Character3DReference>& characterData);
    virtual void OnDetach(const Ref<Engine::Transform>& rootTransform);
    virtual void OnUpdate(float deltaTime) {}

    /// Starts or stops the system, if there is one. An event is raised only when that changes anything.
    static void PlayOrStopParticleSystem(const Ref<Engine::ParticleSystem>& system, bool shouldPlay,
                                         const Event<>& onEnableFX = {}, const Event<>& onDisableFX = {});
};

} // namespace Korvalen::Brisklane
