/*
 * Runs the visual side of one yard upgrade at a time. StartUpgradeAnimation keeps the element and
 * gives it the glow material, StartPlayingScoreMultiplierVfx starts the glow's clock and the
 * flight to the score panel, and EndUpgradeAnimation puts the normal material back. OnUpdate moves
 * the glow on between the last two.
 */
#include "states/home/yard/YardUpgradeController.h"

#include "engine/anim/Animator.h"
#include "engine/core/time/Time.h"
#include "engine/render/Material.h"
#include "foundation/util/ActiveComponent.h"
#include "meta/collection/yard/YardRobberRootAnimationController.h"
#include "ui/home/BuilderCameraController.h"
#include "ui/home/HomeUiController.h"
#include "ui/home/builder/YardUpgradeUiController.h"

namespace Korvalen::Brisklane {

DESCRIBE(YardUpgradeController, StateControllerBehaviour) {
    REQUIRED(YardParent);
    REQUIRED(YardRobberRootAnimationController);
    REQUIRED(UiController);
    REQUIRED(ScorePanelMultiplierAnimator);
    REQUIRED(DefaultYardMaterial);
    REQUIRED(GlowYardMaterial);
    FIELD(GlowColor2);
    FIELD(GlowSpeed);
    FIELD(GlowAmountCurve);
    REQUIRED(Flight);
    FIELD(AudioMultiplierEffect);
}

void YardUpgradeController::StartUpgradeAnimation(const Ref<YardElementController>& element) {
    _element = element;
    element->UpgradeWithAnimation();
    element->SwitchToGlowMaterial(Need(GlowYardMaterial), GlowColor2);
}

void YardUpgradeController::StartPlayingScoreMultiplierVfx() {
    // Both the element and the character's celebration may ask for it.
    if (!_element || _glowProgress) return;
    // Holding 0 still counts as set, so a second request during the same upgrade is turned away by
    // the check above.
    _glowProgress = 0;
    ScorePanelMultiplierAnimator->SetTrigger("Start");
    const auto screen = ActiveComponentFactory::GetActiveComponent<YardUpgradeUiController>();
    _element->StartPlayingUpgradeVfxAnimation(Flight, *screen->HomeUiController->InternalUiCamera,
                                              *screen->BuilderCamera->Camera);
    AudioMultiplierEffect.Play();
}

void YardUpgradeController::EndUpgradeAnimation() {
    // Cleared so that the next upgrade can start its own glow.
    _glowProgress.reset();
    // Needs an element from StartUpgradeAnimation. The exchange lets go of it in the same step, so
    // OnUpdate no longer touches it.
    std::exchange(_element, nullptr)->SwitchMaterialToNormal(Need(DefaultYardMaterial));
    UiController->TriggerBackToEmpty();
}

void YardUpgradeController::OnUpdate() {
    if (_element) _element->OnUpdate();
    // The glow waits until the effect has started, not just the upgrade. At the default speed of
    // 0.5, the progress is 0.5 after one second and 1 after two; the curve turns it into the
    // glow's strength.
    if (_element && _glowProgress) {
        *_glowProgress += Engine::Time::Delta() * GlowSpeed;
        _element->UpdateGlow(GlowAmountCurve.Evaluate(*_glowProgress));
    }
    YardRobberRootAnimationController->OnUpdate();
}

} // namespace Korvalen::Brisklane
