#pragma once

#include "character/animation/BaseAnimationEvents.h"

namespace Korvalen::Animation {
class AnimationStateMachineOld;
}

namespace Korvalen::Brisklane {

/// The receiver on the jetpack plane's animation object, which chooses among the plane's clips.
class AirplaneAnimationEvents : public BaseAnimationEvents {
public:
    static constexpr const char* ParameterAirplaneAnimationIndexKey = "AirplaneAnimationIndex";
    /// A plane whose name contains this has clips of its own.
    static constexpr const char* CyclistLumiKey = "CyclistLumi";

    void Init(const Ref<Animation::AnimationStateMachineOld>& animationStateMachine, std::string airplaneName);
    void SetAirplaneAnimationIndex();
    void SetAnimationIndex(int index);

private:
    Ref<Animation::AnimationStateMachineOld> _animationStateMachine;
    int _parameterAirplaneAnimationIndex = -1;
    std::string _airplaneName;
};

} // namespace Korvalen::Brisklane
