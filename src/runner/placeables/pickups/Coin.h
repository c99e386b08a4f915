#pragma once

#include "runner/placeables/pickups/Pickup.h"

namespace Korvalen::Engine {
class ClipPlayer;
class ClipState;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

/// A gold bar. It spins, doubles with the doubler, and falls out of the robber's sack as the robber passes its place.
class Coin : public MagneticPickup {
public:
    enum class State { Single, WaitingForDoubleAnimation, WaitingForSingleAnimation, Double };

    Ref<Engine::Transform> Mesh;
    /// What the drop moves and scales.
    Ref<Engine::Transform> RenderGroup;
    Ref<Engine::SceneObject> GlowMesh;
    /// Degrees a second, and the turn from one bar to another a unit further on.
    float RotationSpeed = 100;
    float RotationOffset = 20;

    /// The share of the drop that passes in a second.
    float DroppedSpeed = 1;
    /// The scale before the drop, at its start and at its end.
    Vector3 DroppedStartScale{0.0001f, 0.5f, 1};
    float DroppedHeight = 1.5f;
    float DroppedPower = 0.5f;
    /// A bar above this does not wait for the robber.
    float MaxDropHeight = 7;

    Ref<Engine::ClipPlayer> DoubleCoinsAnimation;
    std::string SingleToDoubleClipName = "SingleToDouble";
    std::string DoubleToSingleClipName = "DoubleToSingle";
    Engine::Material* CoinMaterial = nullptr;
    Audio::AbstractAudioEventData* AudioEventDataSingleGoldBar = nullptr;
    Audio::AbstractAudioEventData* AudioEventDataDoubleGoldBar = nullptr;

    State CurrentState() const { return _state; }

    void OnInit(TemplatePoolManager& pools) override;
    void OnSpawn(TemplatePoolManager& pools) override;
    void OnPlaced(PlaceableLocation location) override;
    void OnUpdate(float deltaTime, CharacterPathKinematics& runner) override;
    void OnDoubleCoins(bool start) override;
    void OnCustomTriggerEnter(CollidableObject& collidable) override;

private:
    void PlayLook(State look, float normalizedTime);
    void UpdateLook(float deltaTime);
    void ResetRotation();
    void TryToStartDrop();
    void UpdateDropped(float deltaTime);

    State _state = State::Single;
    float _lookDelay = 0;
    bool _canAnimateDrop = false;
    bool _wasDropped = false;
    float _droppedBlend = 0;
    Vector3 _restPosition{0};
    Vector3 _droppedFrom{0};
};

/// A gold bar that tumbles out of the van of the intro.
class CoinVan : public Coin {
public:
    Ref<Engine::ClipPlayer> Animation;
    std::string AnimationClipName = "Drop";

    void OnSpawn(TemplatePoolManager& pools) override;
    void OnUpdate(float deltaTime, CharacterPathKinematics& runner) override;
    void OnDoubleCoins(bool start) override {}

private:
    bool HasVanPassed() const;

    Ref<Engine::ClipState> _drop;
    bool _playing = false;
};

} // namespace Korvalen::Brisklane
