/*
 * Places the object on the line between two transforms, plus OffsetVector scaled by the curve,
 * whenever the fraction has moved far enough since the last placement. Both ends are read again at
 * each placement.
 */
#include "ui/toolkit/tween/AnchoredInterpolator.h"

#include "engine/assets/Describe.h"

namespace Korvalen::Brisklane {

DESCRIBE(AnchoredInterpolator, Engine::Component) {
    FIELD(StartPosition);
    FIELD(EndPosition);
    FIELD(InterpolationFraction);
    FIELD(OffsetCurve);
    FIELD(OffsetVector);
}

void AnchoredInterpolator::ResetPosition() {
    GetTransform().SetPosition(StartPosition->Position());
}

void AnchoredInterpolator::OnFractionChanged() {
    const Vector3 onLine = Math::Lerp(StartPosition->Position(), EndPosition->Position(), InterpolationFraction);
    GetTransform().SetPosition(onLine + OffsetVector * OffsetCurve.Evaluate(InterpolationFraction));
}

void AnchoredInterpolator::OnFrame() {
    // The last fraction is stored only after a placement, so small steps add up: from 0.5, a move
    // to 0.5005 is skipped, but 0.5012 is applied.
    if (std::abs(InterpolationFraction - _lastInterpolationFraction) < 0.001f) return;
    OnFractionChanged();
    _lastInterpolationFraction = InterpolationFraction;
}

} // namespace Korvalen::Brisklane
