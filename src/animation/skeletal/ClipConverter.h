#pragma once

#include "animation/skeletal/OzzAnimationClip.h"

namespace Korvalen::Engine {
class AnimationClip;
}

namespace Korvalen::Ozz {

/// Bakes a clip into an archive. Every node below `rig` becomes a joint, so that the clips of one rig share their
/// skeleton, and what the clip does not key stays as it stands in the rig. `onlyParts` keeps just the nodes of those
/// names and all below them. Fields that are not made of numbers are left out.
std::shared_ptr<OzzAnimationClipResource> ConvertClip(const Engine::AnimationClip& clip, Engine::Transform& rig,
                                                      std::span<const std::string> onlyParts = {});

} // namespace Korvalen::Ozz
