/*
 * Loads a state machine's clips ahead of use and answers its later requests by name, turning to
 * the animation manager for names that were not preloaded.
 */
#include "character/animation/PreloadedClips.h"

namespace Korvalen::Brisklane {

using Animation::MachineState;

void PreloadedClips::Install(Animation::AnimationStateMachineOld& machine) {
    PreloadedClips clips;
    Animation::AnimationStateMachineHelper::PreloadAllGameStateAnimations(machine, clips._animationClipInfoByName);
    // The map has to be filled before this line, which moves it into the callback; from then on it
    // lives as long as the callback does.
    machine.Callbacks.OnLoadAnimationClipInfo =
        std::bind_front(&PreloadedClips::LoadAnimationClipInfo, std::move(clips));
}

std::shared_ptr<Animation::AnimationClipInfo>
PreloadedClips::LoadAnimationClipInfo(const std::string& animationClipName, MachineState::PriorityEnum priority) const {
    const auto preloaded = _animationClipInfoByName.find(animationClipName);
    if (preloaded != _animationClipInfoByName.end()) return preloaded->second;
    return Animation::AnimationManager::LoadFromResources(animationClipName,
                                                          MachineState::GetPlayScoreFromStatePriority(priority));
}

} // namespace Korvalen::Brisklane
