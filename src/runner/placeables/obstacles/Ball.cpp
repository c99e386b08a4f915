/*
 * Runs two kickable obstacles, a ball that may fly into a goal and a box of fireworks. Touching
 * the trigger picks a kick from the configured lists and fixes the flight's start and duration;
 * the updates then move the object along curves until its progress reaches 1, which pays out or
 * ends it. A goal links itself to the ball spawned last, so the ball has to spawn first. Instances
 * are reused through pools, so spawning resets the state and despawning undoes links and rotation.
 */
#include "runner/placeables/obstacles/Ball.h"

#include "character/animation/MainCharacterAnimationController.h"
#include "data/run/IRunnerHud.h"
#include "engine/assets/Describe.h"
#include "engine/core/Static.h"
#include "engine/core/time/Time.h"
#include "engine/render/Renderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "events/RunEvents.h"
#include "foundation/util/StaticRandom.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/currency/CurrencyState.h"
#include "runner/GameController.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/placeables/pickups/PickupObjectType.h"

namespace Korvalen::Brisklane {

namespace {

// Below this length the cross product has no usable direction, as when the flight is vertical, and
// normalizing it could divide by zero.
constexpr float MinimumAxisLength = 0.00001f;
/// A runner in the ball's lane meets it square, whatever the rounding of the two places.
constexpr float SquareKickTolerance = 0.05f;
/// How long a fireworks reward waits before the HUD shows it.
constexpr float FireworksRewardDelay = 0.5f;

struct Balls {
    Ref<Ball> LastSpawned;
};

// The result refers into the list itself, and callers keep its address for the whole flight, so
// the list must not change meanwhile.
template <typename Kick>
const Kick& Draw(const std::vector<Kick>& kicks, bool first) {
    if (kicks.empty()) throw Engine::ContentError("A kick list is empty");
    return first ? kicks.front() : kicks[StaticRandom::Next(static_cast<int>(kicks.size()))];
}

// Sideways and upward offset only; the callers add the motion along z themselves.
Vector3 CurveOffset(const KickData& kick, float progress) {
    return {kick.Xcurve.Evaluate(progress), kick.Ycurve.Evaluate(progress), 0};
}

void KickAnimation(bool jumpKick) {
    MainCharacterAnimationController& animation =
        *GameController::Instance()->CharacterPathKinematics->MainCharacterAnimationController;
    animation.SetAnimationBallKick();
    if (jumpKick)
        animation.SetAnimationBallJumpKick();
    else
        animation.SetAnimationBallGroundKick();
}

} // namespace

DESCRIBE(Ball, Obstacle) {
    FIELD(AudioEventOnTrigger);
    FIELD(AudioEventOnGoal);
    FIELD(AudioEventOnMiss);
    // Used without a null test, as is KicksData, while the effects may be left out.
    REQUIRED(BallMeshRenderer);
    FIELD(BallVanishPS);
    FIELD(BallSmokePS);
    FIELD(BallGlow);
    REQUIRED(KicksData);
}

DESCRIBE(Goal, Obstacle) {
    FIELD(GoalEndPositions);
    FIELD(Reward);
    FIELD(TokenReward);
}

DESCRIBE(GoalDuckable, Goal) {}

DESCRIBE(Fireworks, Obstacle) {
    REQUIRED(FireworksBox);
    FIELD(Glow);
    FIELD(Shadow);
    FIELD(ExplosionPs);
    FIELD(TrailPs);
    REQUIRED(KicksData);
    FIELD(AudioEventKick);
    FIELD(AudioEventExplosion);
    FIELD(Reward);
    FIELD(FloatSpeed);
    FIELD(FloatAmount);
}

// Returned by reference so that spawning and despawning can assign to it.
Ref<Ball>& Ball::LastSpawnedBall() {
    return Engine::Static<Balls>().LastSpawned;
}

void Ball::OnSpawn(TemplatePoolManager& pools) {
    Obstacle::OnSpawn(pools);
    LastSpawnedBall() = this;
    Reset();
    StartUpdating();
}

// Takes the present rotation as the default, which is why OnDeSpawn has to put the old one back:
// otherwise the spin of the last flight would become the default of the next.
void Ball::Reset() {
    Timer = LerpValue = 0;
    BallKicked = false;
    DefaultRotation = GetTransform().Rotation();
    ActiveKickMissData = nullptr;
    ActiveKickScoreData = nullptr;
    if (BallVanishPS) BallVanishPS->Stop();
    if (BallSmokePS) BallSmokePS->Stop();
    if (BallGlow) BallGlow->SetActive(true);
}

void Ball::OnDeSpawn(TemplatePoolManager& pools) {
    Obstacle::OnDeSpawn(pools);
    Goal::Unlink(*this);
    // Keeps a later goal from linking to a ball that has gone back to its pool. A newer ball's
    // entry is left alone.
    if (LastSpawnedBall() == this) LastSpawnedBall() = nullptr;
    ToggleBallVisibility(true);
    GetTransform().SetRotation(DefaultRotation);
}

void Ball::ToggleBallVisibility(bool visible) {
    // With the reskin on, the renderer is left untouched for hiding and showing alike.
    if (!ShouldEnableMiniWorldReskin()) BallMeshRenderer->SetEnabled(visible);
}

void Ball::OnCustomTriggerEnter(CollidableObject& collidable) {
    Obstacle::OnCustomTriggerEnter(collidable);
    const CharacterPathKinematics& runner = Runner();
    // One kick per spawn: BallKicked stays set until the next Reset.
    if (BallKicked || runner.GameOver) return;
    Kick(runner.CurrentLanePosition.x, !runner.IsOnGround, runner.CurrentSpeed);
}

// Decides between a miss and a score, then works out the flight. A score needs a linked goal and a
// runner square with the ball, who is also on the ground unless the ball is elevated.
void Ball::Kick(float runnerLaneX, bool runnerInAir, float runnerSpeed) {
    const bool isElevated = Position().y > ElevatedHeight;
    if (BallGlow) BallGlow->SetActive(false);
    if (BallSmokePS) BallSmokePS->Play();
    AudioEventOnTrigger.PlayOnPosition(&GetTransform());
    KickAnimation(isElevated);
    BallKicked = true;
    StartPosition = Position();

    const float ballX = Position().x;
    const std::vector<KickMissData>* misses = nullptr;
    // Tested before the lanes, so jumping at a low ball misses upwards even from the right lane.
    // Otherwise the side decides: a runner at x = 0 and a ball at x = 1 give a right miss, since 0
    // < 0.95.
    if (runnerInAir && !isElevated)
        misses = &KicksData->MissUpKickData;
    else if (runnerLaneX < ballX - SquareKickTolerance)
        misses = &KicksData->MissRightKickData;
    else if (runnerLaneX > ballX + SquareKickTolerance)
        misses = &KicksData->MissLeftKickData;
    else if (!LinkedGoal) {
        // A square kick with no goal to aim for still needs a flight, so any of the three miss
        // lists may serve.
        const std::array kinds{&KicksData->MissLeftKickData, &KicksData->MissRightKickData, &KicksData->MissUpKickData};
        misses = kinds[StaticRandom::Next(static_cast<int>(kinds.size()))];
    }

    if (misses) {
        ActiveKickMissData = &Draw(*misses, KicksData->TestingFirstCurves);
        FlightDurationPerUnit = ActiveKickMissData->Speed;
        // The straight line from the start to where the curves and the distance end, not the
        // length of the curved path.
        FlightDistance = glm::length(Vector3(ActiveKickMissData->Xcurve.Evaluate(1),
                                             ActiveKickMissData->Ycurve.Evaluate(1), ActiveKickMissData->Distance));
    } else {
        // Reached only with a linked goal, because the last branch above fills `misses` when there
        // is none.
        const auto& scores = isElevated ? KicksData->ScoreJumpKickData : KicksData->ScoreKickData;
        ActiveKickScoreData = &Draw(scores, KicksData->TestingFirstCurves);
        const auto& ends = LinkedGoal->GoalEndPositions;
        EndPosition =
            ends.empty() ? LinkedGoal->Position() : ends[StaticRandom::Next(static_cast<int>(ends.size()))]->Position();
        FlightDurationPerUnit = ActiveKickScoreData->Speed;
        FlightDistance = glm::distance(StartPosition, EndPosition);
    }

    // Horizontal and at right angles to the line of flight, so that the ball rolls along its way.
    // A zero axis turns the spin off in OnUpdate.
    const Vector3 axis = glm::cross(EndPosition - StartPosition, Math::Up);
    RotationAxis = glm::length(axis) > MinimumAxisLength ? glm::normalize(axis) : Vector3(0);
    // Between 1.5 and 3 turns of 360, so from -540 to -1080, scaled by the frame time in OnUpdate.
    RotationValue = StaticRandom::NextFloat(1.5f, 3) * -360;
    // A faster runner shortens the flight: twice the speed halves it. Speeds below 1 count as 1,
    // which also keeps a standing runner from dividing by zero.
    FlightDuration = FlightDistance * FlightDurationPerUnit * BaseOfBallKickSpeed / std::max(runnerSpeed, 1.0f);
}

void Ball::OnUpdate(float deltaTime, CharacterPathKinematics& runner) {
    Obstacle::OnUpdate(deltaTime, runner);
    // Once progress is 1 nothing more happens, so the score or the miss is handled a single time.
    if (!BallKicked || LerpValue >= 1) return;

    Timer += deltaTime;
    // A flight without duration finishes in its first update instead of dividing by zero.
    LerpValue = FlightDuration > 0 ? Math::Clamp(Timer / FlightDuration, 0, 1) : 1;
    if (RotationAxis != Vector3(0))
        GetTransform().RotateAround(Position(), RotationAxis, RotationValue * Engine::Time::Delta());

    if (ActiveKickScoreData) {
        // The curves come on top of the straight line, so the ball ends exactly on EndPosition
        // only if both are back at 0 when progress is 1.
        GetTransform().SetPosition(Math::Lerp(StartPosition, EndPosition, LerpValue) +
                                   CurveOffset(*ActiveKickScoreData, LerpValue));
        if (LerpValue >= 1) OnGoalScore();
    } else if (ActiveKickMissData) {
        // Each frame is computed from the start, so errors do not add up. With a Distance of 12, a
        // quarter of the flight puts the ball 3 further along z.
        GetTransform().SetPosition(StartPosition + CurveOffset(*ActiveKickMissData, LerpValue) +
                                   Vector3(0, 0, ActiveKickMissData->Distance * LerpValue));
        if (LerpValue >= 1) OnGoalMiss();
    }
}

void Ball::OnGoalScore() {
    // The goal may have despawned during the flight, which clears the link; the ball then finishes
    // without a reward.
    if (LinkedGoal) LinkedGoal->OnGoal();
    AudioEventOnGoal.PlayOnPosition(&GetTransform());
    GetTransform().SetRotation(DefaultRotation);
    ToggleBallVisibility(false);
    if (BallVanishPS) BallVanishPS->Play();
}

void Ball::OnGoalMiss() {
    AudioEventOnMiss.PlayOnPosition(&GetTransform());
    ToggleBallVisibility(false);
}

void Ball::OffsetWorld(Vector3 offset) {
    Obstacle::OffsetWorld(offset);
    // Both ends are world positions and the next update places the ball from them, so without this
    // shift it would jump back to where the world was.
    StartPosition += offset;
    EndPosition += offset;
    if (BallSmokePS) {
        BallSmokePS->Clear();
        BallSmokePS->Pause();
        BallSmokePS->Play();
    }
}

void Goal::OnSpawn(TemplatePoolManager& pools) {
    Obstacle::OnSpawn(pools);
    // Without a ball the goal still spawns and counts towards GoalsSpawned, but no kick can score
    // in it.
    if (const Ref<Ball> ball = Ball::LastSpawnedBall()) {
        LinkedBall = ball;
        ball->LinkedGoal = this;
    }
    ++Run().GoalsSpawned;
}

void Goal::OnDeSpawn(TemplatePoolManager& pools) {
    Obstacle::OnDeSpawn(pools);
    // Clears both directions, so that a ball still in play does not reach a goal that has been
    // returned.
    if (LinkedBall) LinkedBall->LinkedGoal = nullptr;
    LinkedBall = nullptr;
}

// The same from the ball's side, called when the ball despawns first.
void Goal::Unlink(Ball& ball) {
    if (ball.LinkedGoal) ball.LinkedGoal->LinkedBall = nullptr;
    ball.LinkedGoal = nullptr;
}

void Goal::OnGoal() {
    // Counted before the reward is looked at, so a goal without one still adds to the score.
    ++Run().GoalsScored;
    RunEvents* events = Game().RunEvents.Get();
    const bool isSportsEvent = events && (events->IsSummerSportsActive() || events->IsRestoreThePlanetActive());
    // During either event only TokenReward counts: if it is empty nothing is paid, even when
    // Reward is set.
    const std::optional<CheckpointReward>& reward = isSportsEvent ? TokenReward : Reward;
    if (!reward) return;

    CurrencyAccount& account =
        *Need(Run().CurrencyState).GetAccount(BrskCurrencyManager::GetCurrencyId(reward->Reward));
    switch (reward->Reward) {
    // Tokens raise the run's counters as well as the account, and show no checkpoint reward on the
    // HUD.
    case CurrencyType::Token:
        Run().TokensCollected += reward->Value;
        Run().TokensCollectedUi += reward->Value;
        Need(Run().CurrencyState).GetAccount(BrskCurrencyManager::TokenCurrencyId)->Credit(reward->Value);
        break;
    case CurrencyType::GoldBar:
        PickupObjectGoldBar::Collect(reward->Value);
        Game().UiController->ShowCheckpointReward(*reward);
        break;
    default:
        account.Credit(reward->Value);
        Game().UiController->ShowCheckpointReward(*reward);
        break;
    }
}

void Fireworks::OnSpawn(TemplatePoolManager& pools) {
    Obstacle::OnSpawn(pools);
    Reset();
    StartUpdating();
    Float = true;
}

void Fireworks::Reset() {
    LerpTime = Timer = 0;
    Kicked = false;
    // Relies on OnDeSpawn having restored the rotation, as the ball's Reset does.
    DefaultRotation = FireworksBox->GetTransform().Rotation();
    if (ExplosionPs) ExplosionPs->Stop();
    if (TrailPs) TrailPs->Stop();
    FireworksBox->SetActive(true);
    if (Glow) Glow->SetActive(true);
    if (Shadow) Shadow->SetActive(true);
}

void Fireworks::OnDeSpawn(TemplatePoolManager& pools) {
    Obstacle::OnDeSpawn(pools);
    FireworksBox->GetTransform().SetRotation(DefaultRotation);
}

void Fireworks::OnUpdate(float deltaTime, CharacterPathKinematics& runner) {
    Obstacle::OnUpdate(deltaTime, runner);
    Engine::Transform& box = FireworksBox->GetTransform();
    if (Float) {
        Timer += deltaTime;
        const Vector3 at = box.Position();
        // The added 1 keeps the sine from going negative: a FloatAmount of 0.2 moves the box
        // between heights 0 and 0.4. The height is absolute, whatever it was at spawn.
        box.SetPosition({at.x, FloatAmount * (std::sin(Timer * FloatSpeed) + 1), at.z});
        if (Shadow) {
            const Vector3 shadow = Shadow->GetTransform().Position();
            // Pinned to height 0 so that the shadow stays down while the box bobs.
            Shadow->GetTransform().SetPosition({shadow.x, 0, shadow.z});
        }
    }
    if (!Kicked || LerpTime >= 1) return;

    Timer += deltaTime;
    LerpTime = FlightDuration > 0 ? Math::Clamp(Timer / FlightDuration, 0, 1) : 1;
    box.RotateAround(box.Position(), RotationAxis, RotationValue * deltaTime);
    // Follows the runner's present speed, while the duration was fixed at the kick, so a change of
    // speed in flight alters how far the box goes.
    const float reach = KickData->Distance * DistanceMultiplier(runner.CurrentSpeed);
    box.SetPosition(StartPosition + CurveOffset(*KickData, LerpTime) + Vector3(0, 0, reach * LerpTime));
    if (LerpTime >= 1) Explode();
}

void Fireworks::OnCustomTriggerEnter(CollidableObject& collidable) {
    Obstacle::OnCustomTriggerEnter(collidable);
    // Hovering and flight share Timer and both set the box's position, so the hovering must end
    // before the flight counts from 0. It ends even when the game is over and no kick follows.
    Float = false;
    Timer = 0;
    if (Runner().GameOver || Kicked) return;
    Kick(Runner().CurrentSpeed);
}

void Fireworks::Kick(float runnerSpeed) {
    if (Glow) Glow->SetActive(false);
    if (Shadow) Shadow->SetActive(false);
    if (TrailPs) TrailPs->Play();
    AudioEventKick.PlayOnPosition(&FireworksBox->GetTransform());
    KickAnimation(false);

    StartPosition = FireworksBox->GetTransform().Position();
    // The 2 keeps the vector from having zero length, and the further the box is from x = 0, the
    // more the axis tilts. At x = 0 it is plainly (1, 0, 0).
    RotationAxis = glm::normalize(Vector3(2, -StartPosition.x, 0));
    RotationValue = StaticRandom::NextFloat(1, 1.5f) * 360;
    const float x = StartPosition.x;
    // The side of the track picks the list; the middle one is for an x of exactly 0.
    const auto& kicks = x < 0 ? KicksData->LeftKickData : x > 0 ? KicksData->RightKickData : KicksData->MiddleKickData;
    KickData = &Draw(kicks, KicksData->TestingFirstCurves);
    // The offset at the end of the flight, whose length sets the duration, as for the ball.
    const Vector3 end(KickData->Xcurve.Evaluate(1), KickData->Ycurve.Evaluate(1),
                      KickData->Distance * DistanceMultiplier(runnerSpeed));
    FlightDuration = glm::length(end) * KickData->Speed * BaseKickSpeed / std::max(runnerSpeed, 1.0f);
    Kicked = true;
}

void Fireworks::Explode() {
    if (Reward) {
        PickupObjectGoldBar::Collect(Reward->Value);
        Game().UiController->ShowDelayedCheckpointReward(FireworksRewardDelay, *Reward);
    }
    FireworksBox->SetActive(false);
    if (TrailPs) TrailPs->Stop();
    if (ExplosionPs) {
        // The box has flown away from where it spawned, so the explosion is brought to it before
        // it plays.
        ExplosionPs->GetTransform().SetPosition(FireworksBox->GetTransform().Position());
        ExplosionPs->Play();
    }
    AudioEventExplosion.PlayOnPosition(&FireworksBox->GetTransform());
}

void Fireworks::OffsetWorld(Vector3 offset) {
    Obstacle::OffsetWorld(offset);
    // Keeps a flight under way in step with the shifted world, since its positions are computed
    // from here.
    StartPosition += offset;
    if (TrailPs) {
        TrailPs->Clear();
        TrailPs->Pause();
        TrailPs->Play();
    }
}

} // namespace Korvalen::Brisklane
