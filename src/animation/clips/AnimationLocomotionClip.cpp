/*
 * Reads the root path asset and samples its ten curves at one time.
 */
#include "animation/clips/AnimationLocomotionClip.h"

#include "engine/assets/Describe.h"

namespace Korvalen::Animation {

DESCRIBE(AnimationLocomotionClip, Engine::Asset) {
    REQUIRED(AnimationCurves);
    FIELD(Lenght);
}

void AnimationLocomotionClip::GetTransformAtTime(float time, Vector3& position, Quaternion& rotation,
                                                 Vector3& scale) const {
    const auto at = [&](int curve) { return AnimationCurves[curve].Evaluate(time); };
    position = {at(0), at(1), at(2)};
    // The quaternion is filled with w first, while the curves keep w last, so curve 6 comes before
    // 3, 4 and 5.
    rotation = {at(6), at(3), at(4), at(5)};
    scale = {at(7), at(8), at(9)};
}

} // namespace Korvalen::Animation
