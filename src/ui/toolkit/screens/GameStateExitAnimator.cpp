/*
 * Takes the screen out of raycasts while its exit sequence plays, and puts it back before the
 * object is switched off, so that it can be tapped when shown again.
 */
#include "ui/toolkit/screens/GameStateExitAnimator.h"

#include "ui/toolkit/ContentDefaults.h"

namespace Korvalen::Brisklane {

DESCRIBE(GameStateExitAnimator, Engine::Component) {
    REQUIRED(TweenSequencer);
    REQUIRED(CanvasGroup);
}

void GameStateExitAnimator::OnStateChange() {
    CanvasGroup->BlocksRaycasts = false;
    TweenSequencer->Play(this, [this] { DeactivateScene(); });
}

void GameStateExitAnimator::DeactivateScene() {
    CanvasGroup->BlocksRaycasts = true;
    DeactivatedScene.Raise();
    Owner().SetActive(false);
}

} // namespace Korvalen::Brisklane
