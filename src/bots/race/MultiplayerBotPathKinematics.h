#pragma once

#include "bots/race/BotPathKinematics.h"
#include "data/modes/BotRun.h"

namespace Korvalen::Brisklane {

/// One of the player's opponents in a race: it replays a recorded run, move by move at the recorded times, and is put
/// back at the recorded distance at each of them. It fades in as it draws ahead of the camera, and never stands solid
/// in front of the player.
class MultiplayerBotPathKinematics : public BotPathKinematics {
public:
    static constexpr float DistanceWhenBotBecomesOpaque = 10;
    /// The bot is opaque for this long after the start, and takes `LerpTime` to fade to its distance rule.
    static constexpr float LerpDelay = 2;
    static constexpr float LerpTime = 1;
    /// Sooner, though, as it drops back between the camera and the player, over this many units behind him; and right
    /// behind him, within half a lane of his line, it clears away.
    static constexpr float BehindPlayerFade = 0.6f;

    MoveActions CurrentInputFilter = MoveActions::All;
    std::vector<RecordedMoveData> RecievedMoves;
    bool PreviousJumpedLeft = false;
    bool PreviousJumpedRight = false;
    /// The next record to replay.
    int LastMoveIndex = 0;
    /// The bot has been sent to the next record's start lane.
    bool OnProperLane = false;
    /// The recorded run's length.
    float RunTime = 0;

    void StartRun(const Ref<CharacterInstance>& character, Vector3 position, IntroType introType,
                  const BotRun* run) override;
    void Reset(Vector3 position, IntroType introType, JumpMode jumpMode) override;
    void OnUpdate(float deltaTime) override;

    /// Replays the next record once its time has come; at most one a frame.
    void GetNextMove();
    /// Carries out the oldest queued move: one a frame, in the order they came.
    void UpdateMoveQueue();
    void UpdateAlpha();

    void JumpUp();
    void JumpLeft(bool forced) { JumpSideways(true, forced); }
    void JumpRight(bool forced) { JumpSideways(false, forced); }
    void DuckOrSlamDown();
    void StartOrExtendWobbleAnimation(bool shakeCamera);
    /// A recorded bump: what the racer ran into is knocked off the road, as it was for him, so that the bot does not
    /// run through it.
    void BumpObstacleAhead();

private:
    void JumpSideways(bool left, bool forced);
};

} // namespace Korvalen::Brisklane
