/*
 * Moves a yard's decorations and draws the cracks on a vault's picture. The decorations share one
 * stepping method that looks at the present state of clips, renderers or materials and acts on it.
 * The vault effect stands apart: triggers start and stop its animator, and its frame callback
 * copies the animated numbers into the picture's material.
 */
#include "meta/collection/yard/YardEffects.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/core/math/Random.h"
#include "engine/core/time/Time.h"
#include "engine/render/Material.h"
#include "engine/render/effects/ParticleSystem.h"

namespace Korvalen::Brisklane {

namespace {

// Past 1 in either direction the offset starts again from 0, not from the remainder: at speed 1
// and a step of 0.02, 1.01 becomes 0.02, while exactly 1 goes on to 1.02.
float Scrolled(float offset, float speed) {
    return (std::abs(offset) > 1 ? 0 : offset) + speed * Engine::Time::Delta();
}

} // namespace

DESCRIBE(YardVfxController, Engine::Component) {}

DESCRIBE(TruckAnimationController, YardVfxController) {
    FIELD(MinForwardSpeed);
    FIELD(MaxForwardSpeed);
    FIELD(TruckAnimations);
}

DESCRIBE(WaterFallVfxController, YardVfxController) {
    REQUIRED(RendererToCheck);
    FIELD(ParticleSystems);
}

DESCRIBE(WaterfallAnimationController, YardVfxController) {
    FIELD(WaterfallMaterial);
    FIELD(TileSpeedX);
    FIELD(TileSpeedY);
}

DESCRIBE(CrackVaultVfxAnimationController, Engine::Component) {
    REQUIRED(Image);
    REQUIRED(Animator);
    FIELD(Alpha1);
    FIELD(Alpha2);
    FIELD(Scale1);
    FIELD(Scale2);
    FIELD(ReadyToOpen);
    METHOD(StartCrackingAnimation);
    METHOD(StopCrackingAnimation);
}

void TruckAnimationController::OnUpdate() {
    for (const auto& truck : TruckAnimations) {
        if (!truck || truck->IsPlaying()) continue;
        // Speeds are drawn only once the clip has stopped, so a drive keeps its speed to the end.
        for (const auto& state : truck->States())
            state->Speed = Engine::Random::Range(MinForwardSpeed, MaxForwardSpeed);
        truck->Play();
    }
}

void WaterFallVfxController::OnUpdate() {
    // Acts only when the renderer has been switched on or off since the last step. Activation
    // clears the flag, so a waterfall already drawn starts its spray again.
    if (_isSpraying == RendererToCheck->IsEnabled()) return;
    _isSpraying = !_isSpraying;
    for (const auto& spray : ParticleSystems) {
        if (_isSpraying && !spray->IsPlaying()) spray->Play();
        if (!_isSpraying && spray->IsPlaying()) spray->Stop();
    }
}

void WaterfallAnimationController::OnUpdate() {
    const auto renderer = GetComponent<Engine::Renderer>();
    if (!renderer) return;
    if (!renderer->SharedMaterial()->HasProperty("_MainTex_ST")) {
        // The new material starts to scroll at the next step.
        if (WaterfallMaterial) renderer->SetSharedMaterial(WaterfallMaterial);
        return;
    }
    Engine::Material& material = renderer->Material();
    const Vector2 offset = material.MainTextureOffset();
    material.SetMainTextureOffset({Scrolled(offset.x, TileSpeedX), Scrolled(offset.y, TileSpeedY)});
}

void CrackVaultVfxAnimationController::StartCrackingAnimation() {
    Animator->SetTrigger("StartCracking");
}

void CrackVaultVfxAnimationController::StopCrackingAnimation() {
    Animator->SetTrigger("StopCracking");
}

void CrackVaultVfxAnimationController::OnFirstFrame() {
    // OnFrame writes into this clone, so the cracks stay off the material it was copied from.
    Image->SetOwnMaterial(Need(Image->Material()).Clone());
}

void CrackVaultVfxAnimationController::OnFrame() {
    Engine::Material& material = Need(Image->Material());
    material.SetFloat("_Alpha1", Alpha1);
    material.SetFloat("_Alpha2", Alpha2);
    material.SetFloat("_Scale2", Scale2);
    // Until then _Scale1 keeps the value that came with the clone.
    if (ReadyToOpen) material.SetFloat("_Scale1", Scale1);
}

} // namespace Korvalen::Brisklane
