/*
 * Drives the looks and the counting of event tokens and mission items. A lava token picks its pose
 * from the run's difficulty at spawn or on a skin change, and a checkpoint moves it to a higher
 * look after a delay that OnUpdate counts down. An event token takes its mesh, material and glow
 * from RunEvents at each spawn, and swaps its visible parts for an effect when hit. A mission item
 * reports its HashId to the missions that fetch items.
 */
#include "runner/placeables/pickups/EventPickups.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Describe.h"
#include "engine/canvas/sprites/Sprite.h"
#include "engine/core/Cast.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "events/RunEvents.h"
#include "foundation/util/ResourcesHelper.h"
#include "modes/missions/ItemFetchMissionController.h"
#include "runner/GameController.h"

namespace Korvalen::Brisklane {

namespace {

constexpr const char* SingleToDouble = "SingleToDouble";
constexpr const char* DoubleToTriple = "DoubleToTriple";
constexpr float EndOfClip = 0.99f;

} // namespace

DESCRIBE(LavaTokenLook) {
    REQUIRED(SharedMesh);
    REQUIRED(SingleToDoubleClip);
    REQUIRED(DoubleToTripleClip);
    FIELD(SharedMaterial);
    FIELD(GlowMaterial);
}

DESCRIBE(LavaTokenPickupReferences, Engine::Component) {
    REQUIRED(Look);
}

DESCRIBE(LavaTokenPickup, MagneticPickup) {
    REQUIRED(DefaultLook);
    REQUIRED(Animation);
    REQUIRED(Renderers);
    REQUIRED(GlowRenderer);
}

DESCRIBE(TokenPickup, Pickup) {
    REQUIRED(PickupVfx);
    REQUIRED(MeshSingle);
    REQUIRED(MeshDouble);
    REQUIRED(TokenMeshRenderers);
    REQUIRED(Glow);
    FIELD(DefaultTokenMaterial);
}

DESCRIBE(MissionItemPickup, Pickup) {
    FIELD(ItemIcon);
}

void LavaTokenPickup::OnInit(TemplatePoolManager& pools) {
    MagneticPickup::OnInit(pools);
    ApplyLook(DefaultLook);
}

void LavaTokenPickup::OnSpawn(TemplatePoolManager& pools) {
    MagneticPickup::OnSpawn(pools);
    TryResetAnimation();
    ++Run().LavaTokensSpawned;
}

Ref<Engine::SceneObject> LavaTokenPickup::ApplySkin(const ReskinConfig& config) {
    // The skin is instantiated for its look, which is copied onto this token's renderers; the
    // instance's owner goes back to the caller.
    const auto skin = ResourcesHelper::LoadInstance<LavaTokenPickupReferences>(config.AssetReference, SkinParent());
    ApplyLook(skin->Look);
    // The look has just replaced the clips, so the pose is set again from the new ones.
    TryResetAnimation();
    return &skin->Owner();
}

void LavaTokenPickup::ResetSkin() {
    ApplyLook(DefaultLook);
    TryResetAnimation();
}

void LavaTokenPickup::ApplyLook(const LavaTokenLook& look) {
    for (const auto& renderer : Renderers) {
        renderer->SetMesh(look.SharedMesh);
        renderer->SetSharedMaterial(look.SharedMaterial);
    }
    // A look without a glow material leaves the present one in place, whereas the mesh and the
    // main material are assigned as they come.
    if (look.GlowMaterial) GlowRenderer->SetSharedMaterial(look.GlowMaterial);
    // Each look registers its clips under the same two names, so Play need not know which skin is
    // on.
    Animation->AddClip(*look.SingleToDoubleClip, SingleToDouble);
    Animation->AddClip(*look.DoubleToTripleClip, DoubleToTriple);
}

void LavaTokenPickup::TryResetAnimation() {
    const int difficulty = Run().Difficulty;
    // Difficulty 2 gives the double look and 3 or more the triple, both near the clip's end so
    // that no change is seen. Below 2 the token stays single.
    if (difficulty >= 2) return Play(difficulty > 2 ? LavaTokenState::Triple : LavaTokenState::Double, EndOfClip);

    // The single look is the first pose on the way to the double one.
    Play(LavaTokenState::Single, 0);
    // The pose at time 0 is applied before the stop, so the token holds it and does not run on to
    // the double look.
    Animation->Sample();
    Animation->Stop();
}

void LavaTokenPickup::Play(LavaTokenState state, float normalizedTime) {
    _state = state;
    // Single and Double share a clip and differ by the time given: 0 with a stop holds one token,
    // 0.99 shows two.
    const char* clip = state == LavaTokenState::Triple ? DoubleToTriple : SingleToDouble;
    Animation->Play(clip, Engine::ClipPlayer::PlayMode::StopAll);
    Animation->State(clip)->SetNormalizedTime(normalizedTime);
}

void LavaTokenPickup::OnCheckpointTriggerEnter() {
    using enum LavaTokenState;
    const int difficulty = Run().Difficulty;
    const auto [waiting, shown] =
        difficulty > 2 ? std::pair(WaitingForTripleAnimation, Triple) : std::pair(WaitingForDoubleAnimation, Double);
    // At difficulty 3 a token in Double starts waiting for Triple. One that is already waiting or
    // showing the target returns here, so another checkpoint does not restart its delay.
    if (difficulty < 2 || _state == waiting || _state == shown) return;
    _state = waiting;
    _animationDelay = SweepDelay();
}

void LavaTokenPickup::OnUpdate(float deltaTime, CharacterPathKinematics& runner) {
    using enum LavaTokenState;
    MagneticPickup::OnUpdate(deltaTime, runner);
    if (_state != WaitingForDoubleAnimation && _state != WaitingForTripleAnimation) return;
    _animationDelay -= deltaTime;
    // Playing from 0 shows the whole change, and the new state ends the countdown.
    if (_animationDelay < 0) Play(_state == WaitingForTripleAnimation ? Triple : Double, 0);
}

void TokenPickup::OnSpawn(TemplatePoolManager& pools) {
    Pickup::OnSpawn(pools);
    const RunTokenLook look = Game().RunEvents->TokenLook(Run().TokenSpawnController.IsUsedForDiggingEvent);
    ApplyTokenData(look.Mesh, look.Material, look.Glow);
    ToggleMeshes(true, Run().TokenEventDoubleUp);
    ++Run().TokensSpawned;
}

void TokenPickup::ApplyTokenData(Engine::Mesh* mesh, Engine::Material* material, std::optional<Color> glowColor) {
    for (const auto& renderer : TokenMeshRenderers) {
        // A look without a mesh keeps the renderer's current one, and one without a material falls
        // back to the default. A missing glow colour becomes white.
        if (mesh) renderer->SetMesh(mesh);
        renderer->SetSharedMaterial(material ? material : DefaultTokenMaterial);
    }
    Glow->SetTint(glowColor.value_or(Color::White));
}

void TokenPickup::ToggleMeshes(bool active, bool doubleUp) {
    // Inactive hides both meshes whatever doubleUp says; active shows exactly one of them.
    MeshSingle->SetActive(active && !doubleUp);
    MeshDouble->SetActive(active && doubleUp);
    Glow->Owner().SetActive(active);
}

void TokenPickup::OnCustomTriggerEnter(CollidableObject& collidable) {
    Pickup::OnCustomTriggerEnter(collidable);
    // The meshes and the glow vanish at the hit, while DeactivateImeddiately returns false for
    // this type, leaving the object to the effect.
    ToggleMeshes(false, false);
    PickupVfx->Play();
}

void MissionItemPickup::OnCustomTriggerEnter(CollidableObject& collidable) {
    Pickup::OnCustomTriggerEnter(collidable);
    Game().ForEachMission([this](BaseMissionController& mission) {
        // Other kinds of mission fail the cast and are skipped. Several fetch missions can each
        // receive the same item.
        if (auto* itemFetch = Engine::CastTo<ItemFetchMissionController>(&mission)) itemFetch->PickedUpItem(HashId);
    });
}

} // namespace Korvalen::Brisklane
