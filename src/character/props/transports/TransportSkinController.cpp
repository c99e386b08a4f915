/*
 * Lists the fields of the transport skins, their effects and the camera setup for the engine, and
 * switches the effects on and off. A skin keeps separate effects for the preview and for the run,
 * and StopPropEffects ends both sets, so its caller need not know which is playing.
 */
#include "character/props/transports/TransportSkinController.h"

#include "engine/assets/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Korvalen::Brisklane {

DESCRIBE(TransportPropEffectController, CharacterPropEffectController) {
    FIELD(Effects);
}

DESCRIBE(SkateboardPropEffectController, TransportPropEffectController) {
    FIELD(PlayOnlyOnGirder);
}

DESCRIBE(TransportSkinController, Engine::Component) {
    FIELD(PreviewPropEffects);
    FIELD(RunPropEffects);
}

DESCRIBE(BicycleSkinController, TransportSkinController) {
    FIELD(SkinnedBicycleMeshRenderer);
}

DESCRIBE(SkateboardSkinController, TransportSkinController) {
    REQUIRED(BoardTransform);
}

DESCRIBE(TransportCameraSetup, Engine::Component) {
    REQUIRED(Camera);
    REQUIRED(Target);
}

void TransportPropEffectController::Play() {
    // The object is active before its effects start; Stop goes the other way round, so they are
    // stopped while it is still active.
    Owner().SetActive(true);
    for (const auto& effect : Effects) PlayOrStopParticleSystem(effect, true);
}

void TransportPropEffectController::Stop() {
    for (const auto& effect : Effects) PlayOrStopParticleSystem(effect, false);
    Owner().SetActive(false);
}

void TransportSkinController::StopPropEffects() {
    for (const auto& effect : PreviewPropEffects) effect->Stop();
    for (const auto& effect : RunPropEffects) effect->Stop();
}

} // namespace Korvalen::Brisklane
