#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/math/Curve.h"
#include "engine/core/math/Math.h"

#include <array>

namespace Korvalen::Animation {

/// The path of a clip's root, in a companion asset named after the clip with ".animlocomotion".
class AnimationLocomotionClip : public Engine::Asset {
public:
    /// Position x, y, z; rotation x, y, z, w; scale x, y, z.
    std::array<Engine::Curve, 10> AnimationCurves;
    float Lenght = 0;

    void GetTransformAtTime(float time, Vector3& position, Quaternion& rotation, Vector3& scale) const;
};

} // namespace Korvalen::Animation
