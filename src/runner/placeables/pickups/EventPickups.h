#pragma once

#include "runner/placeables/pickups/Pickup.h"

namespace Korvalen::Engine {
class AnimationClip;
class ClipPlayer;
class Mesh;
class MeshRenderer;
class ParticleSystem;
class Sprite;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

/// What a lava token shows. On a skin's template, it says what that skin replaces.
struct LavaTokenLook {
    Engine::Mesh* SharedMesh = nullptr;
    Engine::Material* SharedMaterial = nullptr;
    Engine::Material* GlowMaterial = nullptr;
    Engine::AnimationClip* SingleToDoubleClip = nullptr;
    Engine::AnimationClip* DoubleToTripleClip = nullptr;
};

class LavaTokenPickupReferences : public Engine::Component {
public:
    LavaTokenLook Look;
};

enum class LavaTokenState { Single, WaitingForDoubleAnimation, Double, WaitingForTripleAnimation, Triple };

/// The token of the floor-is-lava mode, which shows one, two or three as the difficulty rises.
class LavaTokenPickup : public MagneticPickup {
public:
    LavaTokenLook DefaultLook;
    Ref<Engine::ClipPlayer> Animation;
    std::vector<Ref<Engine::MeshRenderer>> Renderers;
    Ref<Engine::MeshRenderer> GlowRenderer;

    LavaTokenState CurrentState() const { return _state; }

    void OnInit(TemplatePoolManager& pools) override;
    void OnSpawn(TemplatePoolManager& pools) override;
    void OnUpdate(float deltaTime, CharacterPathKinematics& runner) override;
    void OnCheckpointTriggerEnter() override;

protected:
    Ref<Engine::SceneObject> ApplySkin(const ReskinConfig& config) override;
    void ResetSkin() override;

private:
    void ApplyLook(const LavaTokenLook& look);
    void TryResetAnimation();
    void Play(LavaTokenState state, float normalizedTime);

    LavaTokenState _state = LavaTokenState::Single;
    float _animationDelay = 0;
};

/// The token of the running token or digging event, in that event's look.
class TokenPickup : public Pickup {
public:
    Ref<Engine::ParticleSystem> PickupVfx;
    Ref<Engine::SceneObject> MeshSingle;
    Ref<Engine::SceneObject> MeshDouble;
    std::vector<Ref<Engine::MeshRenderer>> TokenMeshRenderers;
    Ref<Engine::Renderer> Glow;
    Engine::Material* DefaultTokenMaterial = nullptr;

    bool DeactivateImeddiately() const override { return false; }
    void OnSpawn(TemplatePoolManager& pools) override;
    void OnCustomTriggerEnter(CollidableObject& collidable) override;

private:
    void ApplyTokenData(Engine::Mesh* mesh, Engine::Material* material, std::optional<Color> glowColor);
    void ToggleMeshes(bool active, bool doubleUp);
};

/// An item that a mission asks for.
class MissionItemPickup : public Pickup {
public:
    /// For the mission's panels.
    Engine::Sprite* ItemIcon = nullptr;

    void OnCustomTriggerEnter(CollidableObject& collidable) override;
};

} // namespace Korvalen::Brisklane
