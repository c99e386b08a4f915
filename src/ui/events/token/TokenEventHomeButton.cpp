/*
 * Passes the event's picture, end date, colour and ad label to the home button and starts its two
 * wobbles. The `CachedSprite` overload resolves its sprite and hands over to the other, which does
 * the full set-up only when the picture changes. Each wobble is a routine kept in a field, so that
 * the next picture can stop it.
 */
#include "ui/events/token/TokenEventHomeButton.h"

#include "data/common/CachedSprite.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Describe.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/scene/SceneObject.h"
#include "ui/toolkit/images/AtlasImage.h"

namespace Korvalen::Brisklane {

namespace {

const int WobbleProperty = Engine::Animator::StringToHash("Wobble");

} // namespace

DESCRIBE(TokenEventButtonController, HomeEntryButton) {
    REQUIRED(Image);
    FIELD(AnimatorToken);
    FIELD(AnimatorTimer);
    FIELD(Glow);
    FIELD(AdLabel);
}

void TokenEventButtonController::SetData(CachedSprite& image, EventTime endDate, std::optional<Color> glowColor,
                                         bool showAdLabel) {
    SetData(image.Sprite(), endDate, glowColor, showAdLabel);
}

void TokenEventButtonController::SetData(Engine::Sprite* image, EventTime endDate, std::optional<Color> glowColor,
                                         bool showAdLabel) {
    if (!Owner().IsActiveInHierarchy()) return;
    if (AdLabel) AdLabel->SetActive(showAdLabel);
    SetTimerEndTime(endDate);
    if (Image->Sprite() == image) return;

    Image->SetSprite(image);
    // Both waits start over with a new picture. The token's flag is set after 4 seconds and the
    // timer's after 4.1, so the two wobble slightly apart.
    _tokenWobble.Stop();
    _timerWobble.Stop();
    _tokenWobble = StartRoutine(StartWobbling(AnimatorToken, TokenWobbleDelay));
    _timerWobble = StartRoutine(StartWobbling(AnimatorTimer, TimerWobbleDelay));
    if (glowColor && Glow) Glow->SetColor(*glowColor);
    RegisterClickOnTokenEventButton();
}

void TokenEventButtonController::RegisterClickOnTokenEventButton() {
    SetGameAction(GameAction::OpenTokenEvent);
}

Engine::Task<> TokenEventButtonController::StartWobbling(Ref<Engine::Animator> animator, float delay) {
    co_await Engine::Seconds(delay);
    // The animators are optional, and the check is made at the moment of use, after the wait.
    if (animator) animator->SetBool(WobbleProperty, true);
}

} // namespace Korvalen::Brisklane
