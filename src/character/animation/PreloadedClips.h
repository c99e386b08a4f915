#pragma once

#include "animation/machine/AnimationStateMachineOld.h"

namespace Korvalen::Brisklane {

/// Holds the always-loaded clips of one state machine, and answers the machine's requests for clips.
class PreloadedClips {
public:
    /// Preloads the machine's clips and makes a copy of them its clip source.
    static void Install(Animation::AnimationStateMachineOld& machine);

    /// The preloaded clip, or else one that the clip manager keeps for as long as the priority says.
    std::shared_ptr<Animation::AnimationClipInfo>
    LoadAnimationClipInfo(const std::string& animationClipName, Animation::MachineState::PriorityEnum priority) const;

private:
    Animation::AnimationClipInfoMap _animationClipInfoByName;
};

} // namespace Korvalen::Brisklane
