#pragma once

#include "engine/core/math/Curve.h"
#include "foundation/util/collections/NonReallocatingList.h"

namespace Korvalen::Brisklane {

/// The camera's base height, as a short stack of timed blends. Each pulls the result of those before it towards its
/// own target, so that a new target can be set while the last is still under way.
class CameraBlendingController {
public:
    static constexpr int MaxNumberOfBlendingStates = 11;

    /// As of the last step.
    float CurrentHeight = 0;

    explicit CameraBlendingController(Engine::Curve easing = {});

    /// Ignored while the stack is full.
    void AddBlendState(float height, float seconds);
    /// Drops every blend; the next step gives `height`.
    void HardReset(float height);
    /// Advances by the run clock's step.
    float UpdateBlendStep();

private:
    struct BlendState {
        float Height = 0;
        float Seconds = 0;
        float Progress = 0;
    };

    Engine::Curve _easing;
    /// The first is the height reached so far.
    NonReallocatingList<BlendState> _blends{MaxNumberOfBlendingStates};
};

} // namespace Korvalen::Brisklane
