/*
 * Runs time-based tweens on a clock of their own: StartAnimation notes the time, and each frame
 * turns the elapsed share of Duration into a progress that the subclass shows through
 * UpdateProgress.
 */
#include "ui/toolkit/tween/BaseTween.h"

#include "engine/core/time/Time.h"
#include "foundation/util/Interpolation.h"
#include "ui/toolkit/ContentDefaults.h"
#include "ui/toolkit/images/GraphicMaterials.h"

namespace Korvalen::Brisklane {

DESCRIBE_ENUM(BaseTween::Type, Forward, Backward);

DESCRIBE(BaseTween, Engine::UiBehaviour) {
    FIELD(Duration);
    METHOD(StartAnimation);
}

DESCRIBE(GraphicFadeTween, BaseTween) {
    OwnUnlessSet(type, "Image", &GraphicFadeTween::Image);
}

DESCRIBE(MoveTween, BaseTween) {
    FIELD(From);
    FIELD(To);
}

void BaseTween::StartAnimation(Type type) {
    _animationType = type;
    _animate = true;
    _startTime = Engine::Time::Now();
    // Shows the first progress at once, without waiting for the next frame.
    UpdateAnimation();
}

void BaseTween::UpdateAnimation() {
    if (!_animate) return;
    const float elapsed = (Engine::Time::Now() - _startTime) / Duration;
    if (elapsed > 1) {
        _animate = false;
        OnFinish.Raise();
    }
    // Backward mirrors the elapsed share: a quarter of the way through, Deceleration is given
    // 0.75.
    UpdateProgress(_animationType == Type::Forward ? Interpolation::Acceleration(0, 1, elapsed)
                                                   : Interpolation::Deceleration(0, 1, 1 - elapsed));
}

void GraphicFadeTween::StartAnimation(Type type) {
    // Must precede the base call, which already shows a progress computed from this colour.
    _initialColor = GiveOwnMaterial(*Image).MainColor();
    BaseTween::StartAnimation(type);
}

void GraphicFadeTween::UpdateProgress(float progress) {
    // Scales the alpha found at the start, so 0.8 at progress 0.5 becomes 0.4.
    Need(Image->Material()).SetMainColor(_initialColor.WithAlpha(_initialColor.a * progress));
}

void MoveTween::UpdateProgress(float progress) {
    RectTransform().SetAnchoredPosition(Math::Lerp(From, To, progress));
}

} // namespace Korvalen::Brisklane
