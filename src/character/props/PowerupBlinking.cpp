/*
 * Blinks power-ups by changing the light added to their renderers. A `Blinker` keeps the time and
 * reports each flip, and the controllers write to the renderers only then. Stopping the blinker
 * therefore changes nothing on screen by itself, so the code that stops it also writes 0. The
 * magnet has a second, separate glow, which coins raise and time lowers.
 */
#include "character/props/PowerupBlinking.h"

#include "engine/assets/Describe.h"
#include "engine/render/Renderer.h"

namespace Korvalen::Brisklane {

namespace {

constexpr float BlinkSpeedUp = 0.9f;
constexpr float BucketBlink = 0.6f;

/// Adds light to all of the renderer's colours.
void SetAdd(Engine::Renderer& renderer, float value) {
    renderer.Properties.SetFloat("_Add", value);
}

} // namespace

// Resetting everything also restores the first interval, which the last round of blinking had
// shortened.
void Blinker::Start() {
    *this = {};
    _isBlinking = true;
}

bool Blinker::Advance(float deltaTime, bool holdPace) {
    if (!_isBlinking) return false;
    _timer += deltaTime;
    if (_timer <= _interval) return false;
    // The time beyond the interval is dropped, so a long frame gives one flip, not several.
    _timer = 0;
    // Each flip shortens the wait to nine tenths: after three flips it is 0.729 of the first.
    // Holding the pace keeps the blinking but not the speeding up.
    if (!holdPace) _interval *= BlinkSpeedUp;
    _isLit = !_isLit;
    return true;
}

void BucketBeamsController::OnRunStart(std::vector<Ref<Engine::Renderer>> renderers) {
    _bucketRenderers = std::move(renderers);
    SetAddShaderOnBucketMaterials(0);
}

void BucketBeamsController::OnUpdate(float deltaTime, bool inSubwayTransition) {
    if (_blinker.Advance(deltaTime, inSubwayTransition))
        SetAddShaderOnBucketMaterials(_blinker.IsLit() ? BucketBlink : 0);
}

void BucketBeamsController::DisableBlinking() {
    _blinker.Stop();
    SetAddShaderOnBucketMaterials(0);
}

void BucketBeamsController::SetAddShaderOnBucketMaterials(float value) {
    for (const auto& renderer : _bucketRenderers) {
        if (renderer) SetAdd(*renderer, value);
    }
}

DESCRIBE(MagnetPowerupEffectsController, Engine::Component) {
    REQUIRED(MagnetRenderer);
    FIELD(DegradeSpeed);
    FIELD(BrightenFor);
    FIELD(OffBlink);
    FIELD(Blink);
}

void MagnetPowerupEffectsController::OnStart() {
    _blinker.Stop();
    SetAdd(*MagnetRenderer, 0);
}

void MagnetPowerupEffectsController::OnUpdate(float deltaTime, bool inSubwayTransition) {
    // Fades by `DegradeSpeed` per second down to 0, while `CoinCollected` caps the rise at 1.
    MagnetRenderer->SetIntensity(std::max(MagnetRenderer->Intensity() - DegradeSpeed * deltaTime, 0.0f));
    // Once blinking, the light alternates between `Blink` and `OffBlink`; the 0 from `OnStart`
    // holds only until the first flip.
    if (_blinker.Advance(deltaTime, inSubwayTransition)) SetAdd(*MagnetRenderer, _blinker.IsLit() ? Blink : OffBlink);
}

void MagnetPowerupEffectsController::CoinCollected() {
    MagnetRenderer->SetIntensity(std::min(MagnetRenderer->Intensity() + BrightenFor, 1.0f));
}

void MagnetPowerupEffectsController::DisableEffect() {
    MagnetRenderer->SetIntensity(0);
}

} // namespace Korvalen::Brisklane
