/*
 * Keeps an effect informed of the character and root it belongs to, and switches particle systems
 * on and off for the effects built on it.
 */
#include "character/props/CharacterPropEffectController.h"

#include "engine/assets/Describe.h"

namespace Korvalen::Brisklane {

DESCRIBE(CharacterPropEffectController, Engine::Component) {}

void CharacterPropEffectController::OnAttach(const Ref<Engine::Transform>& rootTransform,
                                             const Ref<Character3DReference>& characterData) {
    RootTransform = rootTransform;
    CharacterData = characterData;
}

void CharacterPropEffectController::OnDetach(const Ref<Engine::Transform>& rootTransform) {
    // The root is now the place where the prop is parked, not the character's.
    RootTransform = rootTransform;
    CharacterData = nullptr;
}

void CharacterPropEffectController::PlayOrStopParticleSystem(const Ref<Engine::ParticleSystem>& system, bool shouldPlay,
                                                             const Event<>& onEnableFX, const Event<>& onDisableFX) {
    // A system already in the wanted state is left alone, so this can be called on every frame
    // without restarting it or raising an event twice.
    if (!system || system->IsPlaying() == shouldPlay) return;
    if (shouldPlay) {
        system->Play();
        onEnableFX.Raise();
    } else {
        system->Stop();
        onDisableFX.Raise();
    }
}

} // namespace Korvalen::Brisklane
