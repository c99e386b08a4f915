#pragma once

#include "character/props/CharacterPropEffectController.h"

namespace Korvalen::Engine {
class Camera;
class SkinnedMeshRenderer;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

/// An effect that belongs to a transport's skin.
class TransportPropEffectController : public CharacterPropEffectController {
public:
    std::vector<Ref<Engine::ParticleSystem>> Effects;

    void Play();
    void Stop();
};

class SkateboardPropEffectController : public TransportPropEffectController {
public:
    bool PlayOnlyOnGirder = false;
};

/// The root of a skin's template: the look of one bicycle or skateboard of the collection.
class TransportSkinController : public Engine::Component {
public:
    std::vector<Ref<TransportPropEffectController>> PreviewPropEffects, RunPropEffects;

    void StopPropEffects();
};

class BicycleSkinController : public TransportSkinController {
public:
    Ref<Engine::SkinnedMeshRenderer> SkinnedBicycleMeshRenderer;
};

class SkateboardSkinController : public TransportSkinController {
public:
    Ref<Engine::Transform> BoardTransform;
};

/// How the collection looks at one type of transport.
class TransportCameraSetup : public Engine::Component {
public:
    Ref<Engine::Camera> Camera;
    /// Where the transport stands.
    Ref<Engine::Transform> Target;
};

} // namespace Korvalen::Brisklane
