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
    /// The player's character plays the run's end as the player, and celebrates after the last stage.
    void SetObstacleArenaParameters(bool isLastStage);
    /// The player's character may have changed since the last stage, so its events are listened to at each end.
    void ListenForRunEndExit();
    /// The player's run-end animation has ended, which ends the sequence's stage.
    void OnObstacleArenaRunEndExit();
    void PlayStinger(Audio::AudioEventObject& stinger) const;
};

} // namespace Korvalen::Brisklane
