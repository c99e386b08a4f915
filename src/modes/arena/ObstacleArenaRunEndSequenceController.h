#pragma once

#include "media/audio/AudioEventObject.h"
#include "runner/sequences/FinishSequences.h"

#include <span>

namespace Korvalen::Brisklane {

class ObstacleArenaBotPathKinematics;

/// At the end of an arena stage. It is ended by the character's animation, not by its timer.
class ObstacleArenaRunEndSequenceController : public FinishSequence {
public:
    static constexpr float OutroGroundY = 0;

    Audio::AudioEventObject ArenaEndOutroStinger;
    Audio::AudioEventObject OutroCelebrateStinger;

    void StartSequence(std::span<const Ref<ObstacleArenaBotPathKinematics>> bots, bool isLastStage);
    void OnUpdate(float deltaTime) { Advance(deltaTime); }
    void EndSequence() { Finish(); }

private:
    void PlayStinger(Audio::AudioEventObject& stinger) const;
};

} // namespace Korvalen::Brisklane
