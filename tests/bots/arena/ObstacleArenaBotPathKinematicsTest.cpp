/*
 * Puts one bot on a small hand-built track and drives it frame by frame on a simulated clock,
 * checking position, lane, speed and crash state. The fixture wires game, player, block and bot
 * together. `Place` adds obstacles to that scene, and `Run` moves clock, engine and bot forward in
 * step. Most tests set the player's position by hand, because tiring and elimination depend on the
 * distance between the two. Other tests call the bot's decision functions directly, without
 * running frames.
 */
#include "bots/arena/ObstacleArenaBotPathKinematics.h"
#include "bots/policy/GlobalRunnerPathTrainingConfig.h"
#include "bots/policy/ObstacleArenaCollisionStack.h"
#include "bots/race/BotAnimationController.h"
#include "data/modes/ObstacleArenaConfiguration.h"
#include "data/run/GameTime.h"
#include "engine/core/Error.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "runner/GameController.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/placeables/collision/CollisionController.h"
#include "runner/placeables/collision/KvBoxCollider.h"
#include "runner/placeables/obstacles/Hole.h"
#include "runner/placeables/obstacles/rides/Ramp.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/WorldStage.h"
#include "runner/world/blocks/LaneMesh.h"
#include "runner/world/blocks/LevelBlockBehaviour.h"
#include "runner/world/blocks/LevelBlockWithLane.h"
#include "support/EngineTest.h"

#include <limits>

namespace Korvalen::Brisklane {
namespace {

/// A crate 1 high and 2 long whose boxes stand, as a pool's template would, on a copy at the origin.
constexpr const char* Crate = R"(
Obstacle: {ObstacleSize: [1, 1, 2]}
/Box: {position: [0, 0.5, 1], KvBoxCollider: {Size: [1, 1, 2]}}
)";

/// One bot on a 3-lane block over z 0 to 40 run at speed 10, with the player, the run's lists and the arena's
/// collision stack; no policy, so the bot runs straight on.
class ArenaBotTest : public EngineTest {
protected:
    // Builds the scene in order of dependence: game and player first, then the block, then the bot
    // that uses them all. One test calls this again to get a fresh bot, so everything created here
    // has to be replaceable.
    void SetUp() override {
        // The clock is shared by the whole process. It is reset here and in `TearDown`, so no test
        // starts with the time of another.
        GameTime::Reset();
        Game = Engine::SceneObject::Create("Game")->AddComponent<GameController>();
        Collision = Engine::SceneObject::Create("Collision")->AddComponent<CollisionController>();
        Game->CollisionController = Collision;
        Player = Engine::SceneObject::Create("Player")->AddComponent<CharacterPathKinematics>();
        Player->GameController = Game;
        Game->CharacterPathKinematics = Player;
        World.NumberOfLanes = 3;
        Stage.PlayerSpeed = 10;
        Block = MakeBlock(0, 40);
        Game->ActiveLevelBlockBehaviour = Block;

        const auto owner = Engine::SceneObject::Create("Bot");
        Animation = owner->AddComponent<BotAnimationController>();
        Bot = owner->AddComponent<ObstacleArenaBotPathKinematics>();
        Bot->CharacterAnimationController = Animation;
        // The bot and its animation controller refer to each other, so both links are set before
        // the bot is initialised.
        Animation->BotPathKinematics = Bot;
        Bot->Init(Game, nullptr, nullptr, &Arena);
        Bot->InitCollisionStack(&Stack);
        Bot->SetActive(true);
        // Lanes are 1.25 wide and the bot starts in lane 1, the middle of three, whose centre is
        // at x 0. The reset below then puts it at z 5.
        Bot->InitLevelBlock(Block.Get(), 1.25f, 1);
        Bot->Reset({0, 0, 5}, IntroType::None, JumpMode::Normal);
    }
    void TearDown() override { GameTime::Reset(); }

    // The start and end of the lane mesh give the block its stretch of track. World and stage are
    // the fixture's own objects, so all blocks share lane count and speed.
    Ref<LevelBlockBehaviour> MakeBlock(float startZ, float endZ) {
        const auto block = Engine::SceneObject::Create("Block")->AddComponent<LevelBlockBehaviour>();
        block->LevelBlock = &Engine::Assets::Create<LevelBlockWithLane>();
        block->WorldConfig = &World;
        block->WorldStage = &Stage;
        const auto lane = Engine::SceneObject::Create("Lane")->AddComponent<LaneMesh>();
        lane->LaneMeshData.StartPosition = {0, 0, startZ};
        lane->LaneMeshData.EndPosition = {0, 0, endZ};
        block->LaneMeshes.Add(lane);
        return block;
    }

    // Spawns the obstacle twice: the first copy stays at the origin and supplies the box
    // registered under the hash, and the second is moved and listed as near. For the default crate
    // the position marks the near face, so a crate placed at z 8 reaches from 8 to 10.
    Ref<Obstacle> Place(Vector3 position, const char* yaml = Crate) {
        const auto source = Spawn(yaml)->GetComponent<Obstacle>();
        // A new hash for each call keeps obstacles of different shapes from sharing a registered
        // box.
        const int hash = ++_nextHash;
        Collision->CollidersByHashId[hash] = {source->ColliderTransforms.at(0)->Owner().GetComponent<KvBoxCollider>()};
        const auto placed = Spawn(yaml)->GetComponent<Obstacle>();
        placed->HashId = hash;
        placed->GetTransform().SetPosition(position);
        Game->NearObstacles.Add(placed);
        return placed;
    }

    /// Frames of 1/60 s of the run's clock; a player that keeps level stays beside the bot.
    void Run(int frames, bool playerKeepsLevel = false) {
        for (int i = 0; i < frames; ++i) {
            // The player is brought level before the bot moves, so at speed 10 the bot is at most
            // 10/60, about 0.17, ahead when the frame is over.
            if (playerKeepsLevel) Player->WorldSpacePosition.z = Bot->WorldSpacePosition.z;
            GameTime::Advance(1 / 60.0f);
            // The engine's frame has to advance along with the clock, because ground probe answers
            // are kept for one frame only.
            Frames();
            Bot->OnUpdate(1 / 60.0f, nullptr);
        }
    }

    GlobalObstacleArenaConfig Arena;
    WorldConfig World;
    WorldStage Stage;
    ObstacleArenaCollisionStack Stack;
    Ref<GameController> Game;
    Ref<CollisionController> Collision;
    Ref<CharacterPathKinematics> Player;
    Ref<LevelBlockBehaviour> Block;
    Ref<BotAnimationController> Animation;
    Ref<ObstacleArenaBotPathKinematics> Bot;

private:
    // Incremented before use, so the first obstacle gets 701.
    int _nextHash = 700;
};

TEST_F(ArenaBotTest, AMarkSetsOneDeadlineAndTheForcedCrashWaitsUntilTheBotIsFarEnoughBehind) {
    Arena.BotEliminationCrashTimeoutSeconds = 4;
    Arena.BotForcedEliminationMinBehindPlayerDistance = 8;
    // The settings were changed after `SetUp`, so the bot is initialised again with them.
    Bot->Init(Game, nullptr, nullptr, &Arena);
    Player->WorldSpacePosition.z = 0;

    ASSERT_TRUE(Bot->CanBeMarkedForScheduledElimination());
    // Marked at time 10 with a timeout of 4, which gives the deadline of 14.
    EXPECT_TRUE(Bot->TryMarkForScheduledElimination(10, 0));
    EXPECT_EQ(Bot->ScheduledEliminationTimeoutDeadline(), 14);
    EXPECT_TRUE(Bot->IsCrashForwardActive());
    EXPECT_FALSE(Bot->IsActive()) << "on its way out, it counts as running no more";
    // A fresh mark at 12 would have given 16. Marking again still returns true, although
    // `CanBeMarkedForScheduledElimination` is false by now.
    EXPECT_TRUE(Bot->TryMarkForScheduledElimination(12, 0));
    EXPECT_EQ(Bot->ScheduledEliminationTimeoutDeadline(), 14) << "a second mark keeps the first deadline";
    EXPECT_FALSE(Bot->CanBeMarkedForScheduledElimination());
    EXPECT_TRUE(Bot->CanBeForcedForScheduledElimination());

    // Past the deadline, 5 ahead of the player: still running.
    Bot->WorldSpacePosition.z = 5;
    // Time 15 is past the deadline of 14, but the bot at z 5 is ahead of the player at 0, so the
    // distance rule holds the crash back.
    Bot->TryUpdateScheduledElimination(15, 0);
    EXPECT_FALSE(Bot->GameOver);
    EXPECT_TRUE(Bot->HasPendingScheduledElimination());
    // 8 behind: out, with a normal crash.
    Bot->TryUpdateScheduledElimination(15, 13);
    // The player at 13 is exactly 8 ahead of the bot at 5, so a distance equal to the minimum is
    // enough.
    EXPECT_TRUE(Bot->GameOver);
    EXPECT_EQ(Bot->CurrentCrashMode, CrashMode::Normal);
    EXPECT_TRUE(Bot->IsEliminationResolved());
    EXPECT_FALSE(Bot->TryMarkForScheduledElimination(16, 13));
}

TEST_F(ArenaBotTest, ANegativeTimeoutGivesTheMarkItsOwnTimeAndTurningTheBotOffForgetsTheMark) {
    Arena.BotEliminationCrashTimeoutSeconds = -3;
    Bot->Init(Game, nullptr, nullptr, &Arena);
    EXPECT_TRUE(Bot->TryMarkForScheduledElimination(10, -100));
    // The negative timeout counts as zero. Added as it stands, it would have put the deadline at
    // 7, before the mark itself.
    EXPECT_EQ(Bot->ScheduledEliminationTimeoutDeadline(), 10);

    Bot->SetActive(false);
    EXPECT_EQ(Bot->EliminationState(), ScheduledEliminationState::NotMarked);
    // Infinity stands for having no deadline, since no finite time can reach it.
    EXPECT_EQ(Bot->ScheduledEliminationTimeoutDeadline(), std::numeric_limits<float>::infinity());
    EXPECT_FALSE(Bot->IsCrashForwardActive());
    EXPECT_FALSE(Bot->TryMarkForScheduledElimination(11, 0)) << "a bot that is off cannot be marked";
}

TEST_F(ArenaBotTest, AnInvulnerableBotSurvivesCollisionsButNotAForcedElimination) {
    Bot->GodMode = true;
    Bot->HandleCrash(nullptr, false, true);
    EXPECT_FALSE(Bot->GameOver);
    // The player at 1000 is far ahead, so the distance rule cannot be what decides here. The
    // forced crash gets past `GodMode`, which had just absorbed an ordinary one.
    EXPECT_TRUE(Bot->TryForceCrashForScheduledElimination("test", 1000));
    EXPECT_TRUE(Bot->GameOver);
    EXPECT_FALSE(Bot->TryForceCrashForScheduledElimination("test", 1000)) << "already out";
}

TEST_F(ArenaBotTest, TheCrashModeFollowsWhatWasHitAndHow) {
    const auto low = Place({0, 0, 30});
    // Only the stated obstacle size is changed, not the box, because the height that separates a
    // small crash from a normal one is read from there.
    low->ObstacleSize.y = 0.8f;
    const auto tall = Place({0, 0, 30});
    tall->ObstacleSize.y = 1.5f;
    const auto hole = Engine::SceneObject::Create("Hole")->AddComponent<Hole>();
    const auto lava = Engine::SceneObject::Create("Lava")->AddComponent<LavaHole>();

    struct Case {
        const CollidableObject* Hit;
        bool Side, Fell;
        CrashMode Mode;
    };
    // The cases show the order of precedence. Lava wins over side and fall, a fall or a hole wins
    // over a side hit, and a side hit wins over height. Among frontal hits 1.5 is normal and 0.8
    // small, and hitting nothing known counts as small.
    for (const Case& c :
         {Case{lava.Get(), true, true, CrashMode::FallLava}, Case{low.Get(), false, true, CrashMode::Fall},
          Case{hole.Get(), true, false, CrashMode::Fall}, Case{tall.Get(), true, false, CrashMode::Side},
          Case{tall.Get(), false, false, CrashMode::Normal}, Case{low.Get(), false, false, CrashMode::Small},
          Case{nullptr, false, false, CrashMode::Small}})
        EXPECT_EQ(Bot->GetCrashMode(c.Hit, c.Side, c.Fell), c.Mode);
}

TEST_F(ArenaBotTest, TheSeedLosesItsSignBitAndTheStrengthIsNormalised) {
    // The seed is -2^31 + 5, so clearing the sign bit leaves 5, where taking the absolute value
    // would give 2147483643. Strength 7 is no known value and becomes Smart.
    Bot->ConfigureRuntimePolicySelection(static_cast<RunnerPathBotStrength>(7), -2147483643, 3);
    EXPECT_EQ(Bot->RuntimeRandomSeed(), 5);
    EXPECT_EQ(Bot->RuntimeBotIndex(), 3);
    EXPECT_EQ(Bot->RuntimeStrength(), RunnerPathBotStrength::Smart);

    // Without a configuration each strength takes its default chance of a worse move.
    for (const auto [strength, chance] :
         {std::pair{RunnerPathBotStrength::Smart, 0.0f}, std::pair{RunnerPathBotStrength::Normal, 0.15f},
          std::pair{RunnerPathBotStrength::Dummy, 0.85f}}) {
        Bot->ConfigureRuntimePolicySelection(strength, 1, 0);
        EXPECT_FLOAT_EQ(Bot->GetOptionalActionChance(), chance);
    }
    EXPECT_EQ(Bot->GetRunnerPathTimingPeriodSeconds(), 6);
}

TEST_F(ArenaBotTest, ProbeKeysRoundHalvesToEvenAndGiveTheSmallestIntWhereTheyDoNotFit) {
    constexpr int Smallest = std::numeric_limits<int>::min();
    // Keys are thousandths. 0.0625 and 0.1875 are exact in binary, so 62.5 and 187.5 are true ties
    // and go to the even 62 and 188. 3e6 would need 3e9, which an int cannot hold, and it gives
    // the smallest int whatever its sign.
    for (const auto [value, key] : {std::pair{0.0625f, 62}, std::pair{0.1875f, 188}, std::pair{-0.0625f, -62},
                                    std::pair{3.5f, 3500}, std::pair{3e6f, Smallest}, std::pair{-3e6f, Smallest},
                                    std::pair{std::numeric_limits<float>::quiet_NaN(), Smallest},
                                    std::pair{std::numeric_limits<float>::infinity(), Smallest}})
        EXPECT_EQ(ObstacleArenaBotPathKinematics::QuantizeRunnerPathGroundProbeValue(value), key) << value;
}

TEST_F(ArenaBotTest, ABotThatHasNotPulledClearOfThePlayerTiresDownToAStandstillAndRecoversAtOnce) {
    Arena.BotSpeedLossRate = 2;
    Arena.BotSpeedLossFrontDistance = 0.5f;
    Bot->Init(Game, nullptr, nullptr, &Arena);
    // 180 frames are 3 seconds, and a loss of 2 per second takes the speed from 10 to 4. The
    // player is kept level, so the lead never reaches the 0.5 that would end the tiring.
    Run(180, true);
    EXPECT_NEAR(Bot->CurrentSpeed, 4, 0.05f);
    Run(180, true);
    // Three more seconds bring the total loss to 12, more than the speed of 10, so the result has
    // to be held at zero.
    EXPECT_EQ(Bot->CurrentSpeed, 0) << "never backwards";
    // A lead of 1 is more than the 0.5 required, and a single frame then clears the whole loss
    // instead of winning it back bit by bit.
    Player->WorldSpacePosition.z = Bot->WorldSpacePosition.z - 1;
    Run(1);
    EXPECT_EQ(Bot->CurrentSpeed, 10);
    EXPECT_EQ(Bot->AccumulatedSpeedLoss(), 0);
}

TEST_F(ArenaBotTest, TheBotKeepsToItsStraightLaneAndFollowsTheBlocksAheadUntilTheTrackRunsOut) {
    EXPECT_FLOAT_EQ(Bot->WorldSpacePosition.x, 0);
    Bot->LaneWidth = 2;
    // Lane 0 lies one lane left of the middle, so with a width of 2 its centre is at -2 and its
    // left edge half a lane further, at -3.
    EXPECT_EQ(Bot->GetLaneCenterOffset(0), -2);
    EXPECT_EQ(Bot->GetLaneStartOffset(0), -3);
    // The width from `SetUp` is restored, because the rest of the test drives the bot along the
    // lane.
    Bot->LaneWidth = 1.25f;

    const auto next = MakeBlock(40, 80);
    // The bot finds the block ahead through the children of its current one. The second block has
    // none, which is why the track ends at z 80.
    Block->AddChild(next);
    // With the player far behind, the bot does not tire and covers the full 10 units in 60 frames.
    Player->WorldSpacePosition.z = -100;
    Run(60);
    EXPECT_NEAR(Bot->WorldSpacePosition.z, 15, 0.01f);
    EXPECT_FLOAT_EQ(Bot->WorldSpacePosition.x, 0);
    EXPECT_EQ(Bot->CurrentLevelBlockBehaviour(), Block.Get());

    // Just beyond its block's end it is still on it; a little further, on the next.
    Bot->WorldSpacePosition.z = 40.2f;
    // One frame adds about 0.17, so this one ends near 40.37 and the one after the next placement
    // near 40.63. The switch to the next block falls between the two.
    Run(1);
    EXPECT_EQ(Bot->CurrentLevelBlockBehaviour(), Block.Get());
    Bot->WorldSpacePosition.z = 40.3f + 10 / 60.0f;
    Run(1);
    EXPECT_EQ(Bot->CurrentLevelBlockBehaviour(), next.Get());
    EXPECT_FALSE(Bot->GameOver);

    Bot->WorldSpacePosition.z = 81;
    Run(1);
    EXPECT_TRUE(Bot->GameOver);
    EXPECT_EQ(Bot->CurrentCrashMode, CrashMode::Fall) << "run off into nothing";
}

TEST_F(ArenaBotTest, SidewaysMovesStayOnTheRoadAndAChangeCanBeReversedOnlyOnce) {
    Bot->SetRunnerPathDeterministicKinematicsEnabled(true);
    Bot->InitMovement(0);
    Bot->MoveQueue.Add(MoveActions::Left);
    Bot->TryDoNextDeterministicAction();
    // Left from lane 0 would leave the road, so the move is refused and no lane change begins.
    EXPECT_EQ(Bot->CurrentLane, 0);
    EXPECT_FALSE(Bot->ChangingLane);

    Bot->InitMovement(1);
    Player->WorldSpacePosition.z = -100;
    Bot->JumpSideways(true);
    Run(2);
    EXPECT_TRUE(Bot->ChangingLane);
    // The lane number changes as soon as the move starts, while the bot is still on its way
    // across.
    EXPECT_EQ(Bot->CurrentLane, 0);
    Bot->JumpSideways(false);
    EXPECT_TRUE(Bot->ChangingLane);
    EXPECT_EQ(Bot->CurrentLane, 1) << "reversed";
    EXPECT_TRUE(Bot->WasPreviousSidewaysJump(true) && Bot->WasPreviousSidewaysJump(false));
    Bot->MoveQueue.Add(MoveActions::Left);
    Bot->TryDoNextDeterministicAction();
    // The bot has already turned back once during this change, so another Left is not carried out.
    EXPECT_EQ(Bot->CurrentLane, 1);
    EXPECT_TRUE(Bot->MoveQueue.IsEmpty()) << "a move put back is dropped, not kept for later";

    Bot->SetAllowedInputFilter(MoveActions::Left | MoveActions::Right | MoveActions::Down);
    // Up is missing from the filter set above, so the jump is ignored before any animation begins.
    Bot->JumpUp();
    EXPECT_FALSE(Bot->AnimateJump);
}

TEST_F(ArenaBotTest, PolicyActionsBecomeMovesAndAnUnknownOneIsRefused) {
    Bot->SetRunnerPathDeterministicKinematicsEnabled(true);
    // False means that nothing was queued, which is the normal answer for Stay. An unknown action
    // throws instead, so the two cannot be confused.
    EXPECT_FALSE(Bot->QueueAction(RunnerPathAction::Stay, 0));
    EXPECT_TRUE(Bot->MoveQueue.IsEmpty());
    EXPECT_TRUE(Bot->QueueAction(RunnerPathAction::Right, 0));
    EXPECT_EQ(Bot->MoveQueue[0], MoveActions::Right);
    Bot->MoveQueue.Add(MoveActions::Left);
    Bot->TryDoNextDeterministicAction();
    // Had both moves been carried out, Right and then Left would have brought the bot back to lane
    // 1.
    EXPECT_EQ(Bot->CurrentLane, 2) << "the first is done";
    EXPECT_TRUE(Bot->MoveQueue.IsEmpty()) << "and the second dropped";
    EXPECT_THROW(Bot->QueueAction(static_cast<RunnerPathAction>(9), 0), Engine::OutOfRangeError);
}

TEST_F(ArenaBotTest, TheBotStandsOnABoxAndStaysAtItsHeightBrieflyWhenALaneChangeTakesItOff) {
    // The crate reaches from z 4.5 to 6.5, so the bot at z 5 is above it from the first frame.
    Place({0, 0, 4.5f});
    Player->WorldSpacePosition.z = -100;
    // Both positions get the height of the crate's top, so the bot starts on the crate and not
    // inside it.
    Bot->WorldSpacePosition.y = Bot->CurrentLanePosition.y = 1;
    Run(3);
    EXPECT_NEAR(Bot->WorldSpacePosition.y, 1, 1e-4f);
    EXPECT_TRUE(Bot->IsOnGround);
    ASSERT_NE(Bot->CurrentGroundSupportObject(), nullptr);
    EXPECT_GT(Bot->StableGroundSupportGraceRemaining(), 0);

    // Off to the left: for a moment it is held at the box's height, then it falls.
    Bot->JumpSideways(true);
    Run(3);
    // The crate is 1 wide, so its side is at -0.5. After six frames the bot is only near z 6,
    // still alongside it, so the sideways move alone has taken the support away.
    EXPECT_LT(Bot->WorldSpacePosition.x, -0.55f) << "beside the box";
    EXPECT_NEAR(Bot->WorldSpacePosition.y, 1, 1e-4f);
    Run(20);
    EXPECT_LT(Bot->WorldSpacePosition.y, 0.5f);
    EXPECT_FALSE(Bot->GameOver) << "a bot that is not marked crashes into nothing";
}

TEST_F(ArenaBotTest, RepeatedGroundProbesWithinAFrameCastOneRay) {
    Place({0, 0, 8});
    float groundY = 0;
    bool hole = true;
    // A new frame gives the count a clean start. `hole` is preset to true so that the false below
    // must come from the probe.
    Frames();
    const int before = Bot->GroundProbeRayCount();
    ASSERT_TRUE(Bot->TryGetRunnerPathGroundProbe(9, 0, groundY, hole));
    EXPECT_NEAR(groundY, 1, 1e-4f);
    EXPECT_FALSE(hole);
    ASSERT_TRUE(Bot->TryGetRunnerPathGroundProbe(9, 0, groundY, hole));
    EXPECT_EQ(Bot->GroundProbeRayCount(), before + 1);
    Frames();
    ASSERT_TRUE(Bot->TryGetRunnerPathGroundProbe(9, 0, groundY, hole));
    EXPECT_EQ(Bot->GroundProbeRayCount(), before + 2);

    // The ray reaches down to -1 from above the height it is asked about.
    const Vector3 origin = ObstacleArenaBotPathKinematics::BuildGroundRayOrigin({0, 0, 0}, 2.5f);
    // The origin lies 1 above the given height, so 2.5 gives 3.5, and from there down to -1 the
    // distance is 4.5.
    EXPECT_FLOAT_EQ(origin.y, 3.5f);
    EXPECT_FLOAT_EQ(ObstacleArenaBotPathKinematics::GetGroundRayDistance(origin), 4.5f);
}

TEST_F(ArenaBotTest, TheGroundProbeCacheKeepsTheLatestAnswersOfTheFrameOnly) {
    Place({0, 0, 8});
    float groundY = 0;
    bool hole = false;
    // Returns whether the question cost a ray, which tells a fresh cast from a cached answer. The
    // steps of 0.01 are ten thousandths apart, so no two indices round to the same key.
    const auto probe = [&](int index) {
        const int before = Bot->GroundProbeRayCount();
        EXPECT_TRUE(Bot->TryGetRunnerPathGroundProbe(8.1f + 0.01f * static_cast<float>(index), 0, groundY, hole));
        return Bot->GroundProbeRayCount() > before;
    };
    constexpr int Size = ObstacleArenaBotPathKinematics::RunnerPathGroundProbeCacheSize;
    Frames();
    // Each position is new, so each one casts. The last eight push out indices 0 to 7, and the
    // cache is left with index 8 onwards.
    for (int i = 0; i < Size + 8; ++i) EXPECT_TRUE(probe(i)) << i;
    // A frame that asks more than the cache holds has its oldest answers forgotten, its latest kept.
    for (int i = 8; i < Size + 8; ++i) EXPECT_FALSE(probe(i)) << i;
    EXPECT_TRUE(probe(0));
    EXPECT_NEAR(groundY, 1, 1e-4f);

    Frames();
    EXPECT_TRUE(probe(Size + 7)) << "an answer of the frame before is cast again";
    EXPECT_FALSE(probe(Size + 7));
    Bot->ClearRunnerPathGroundProbeCache();
    EXPECT_TRUE(probe(Size + 7));
}

TEST_F(ArenaBotTest, OnItsWayOutTheBotRunsIntoABoxWithACrashAsTallAsTheBox) {
    for (const auto [height, mode] : {std::pair{0.8f, CrashMode::Small}, std::pair{1.5f, CrashMode::Normal}}) {
        // Runs on top of the fixture's own `SetUp` and replaces game, collision controller and
        // bot. The second height therefore starts with a bot that has not crashed, and the crate
        // has to be placed afterwards.
        SetUp();
        const auto crate = Place({0, 0, 8});
        crate->ObstacleSize.y = height;
        Player->WorldSpacePosition.z = 100;
        // The mark comes before the run because only a bot on its way out collides with boxes.
        Bot->TryMarkForScheduledElimination(0, 100);
        // Half a second at speed 10 would carry the bot from z 5 to 10, well past the face at 8,
        // so the crash falls within these frames.
        Run(30);
        EXPECT_TRUE(Bot->GameOver) << height;
        EXPECT_EQ(Bot->CurrentCrashMode, mode) << height;
        EXPECT_LT(Bot->WorldSpacePosition.z, 8) << "it stops at the box's face";
    }
}

} // namespace
} // namespace Korvalen::Brisklane
