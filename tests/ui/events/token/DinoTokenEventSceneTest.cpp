/*
 * Puts a dino board and its egg through Init calls and reads the outcome from animator parameters,
 * active children and colours. The first test needs no scene: it checks the sum that turns tokens
 * and price into a crack stage. The others spawn the board from YAML. The stage, the crack and the
 * final look last shown outlive a board, so a second Make() in one test starts from what the first
 * left, and the order of the calls matters.
 */
#include "ui/events/token/dino/DinoTokenEventScene.h"
#include "engine/anim/Animator.h"
#include "support/EngineTest.h"
#include "ui/events/token/dino/DinoWorldProgressionRow.h"
#include "ui/toolkit/images/AtlasImage.h"

namespace Korvalen::Brisklane {
namespace {

/// A board of three stages (empty, one sticker, final) and an egg in three styles, the last of them lava.
constexpr const char* SceneYaml = R"(
DinoTokenEventSceneController:
  StageElements: [Icons/Item/Star, Icons/Item/Clock, Icons/Item/Video]
  EggController: Egg
  StickerAnimator: .
Animator:
  Controller:
    Ints: [CurrentState]
    Bools: [FinalStateActive]
    Triggers: [RotateFinalState]
    States: {Empty: }
/Egg:
  DinoTokenEventEggController:
    WhiteEgg: White
    StoneEgg: Stone
    LavaEgg: Lava
    SingleColorEggSpots: Spots
    RainbowColorEggSpots: Rainbow
    EggStyles: [[White, "#ff0000"], [Stone, "#00ff00"], [Lava, "#0000ff"]]
    Animator: .
  Animator:
    Controller:
      Ints: [EggStage]
      States: {Still: , EggWobble: {Length: 1, To: Still}, EggCrackedWobble: {Length: 1, To: Still}}
  /White:
  /Stone:
  /Lava:
  /Rainbow:
  /Spots: {rect: center 10, AtlasImage: }
)";

class DinoTokenEventSceneTest : public EngineTest {
protected:
    DinoTokenEventSceneController& Make() {
        const Ref<Engine::SceneObject> scene = Spawn(SceneYaml);
        Frames();
        return *scene->GetComponent<DinoTokenEventSceneController>();
    }

    // Reads the part's own active flag, whatever its parents' state. The result of Find is used
    // unchecked, so the part must be a child of Egg in the YAML.
    static bool Shown(const DinoTokenEventSceneController& scene, const char* part) {
        return scene.EggController->Owner().GetTransform().Find(part)->Owner().IsActiveSelf();
    }
    // Runs frames first so that the animator can act on the last Init. Both wobble clips last one
    // second and go back to Still, so ask soon after that Init.
    static bool Cracking(const DinoTokenEventSceneController& scene) {
        Frames();
        return !scene.EggController->Animator->GetCurrentStateInfo().IsName("Still");
    }
};

TEST(DinoEggStageTest, TheShellCracksAtThirtyAndSixtyPercentOfThePrice) {
    // Both limits are exclusive: 30 of 100 is still stage 0 and 31 is stage 1, just as 3 of 10
    // gives 0 and 4 of 10 gives 1. Paying 500 of 100 stays at 2. A price of 0 gives 0 without
    // tokens and 2 with one.
    const struct {
        int Tokens, Price, Stage;
    } cases[] = {{0, 100, 0}, {30, 100, 0}, {31, 100, 1}, {60, 100, 1}, {61, 100, 2}, {500, 100, 2},
                 {0, 0, 0},   {1, 0, 2},    {3, 10, 0},   {4, 10, 1},   {7, 10, 2}};
    for (const auto& item : cases)
        EXPECT_EQ(TokenEventDinoWorldProgressionRowView::CalculateEggStage(item.Tokens, item.Price), item.Stage)
            << item.Tokens << " of " << item.Price;
}

TEST_F(DinoTokenEventSceneTest, AStageShownAlreadyComesBackAtOnceAndSilentlyAcrossRebuilds) {
    DinoTokenEventSceneController& first = Make();
    first.Init(1, 1, true);
    EXPECT_EQ(first.StickerAnimator->GetInteger("CurrentState"), 1);
    EXPECT_EQ(first.StickerAnimator->Speed, 1) << "a new stage animates";
    EXPECT_TRUE(Cracking(first));
    EXPECT_TRUE(Shown(first, "Stone"));
    EXPECT_FALSE(Shown(first, "White"));
    // Stage 1 picks the second entry of EggStyles, Stone with #00ff00, which makes the spots pure
    // green.
    EXPECT_EQ(first.EggController->SingleColorEggSpots->Color(), Color(0, 1, 0, 1));

    // A screen built again at the same stage and crack jumps there, and does not crack the egg again.
    DinoTokenEventSceneController& again = Make();
    again.Init(1, 1, true);
    // The jump is done through the animator's speed, 10000 here against 1 for a new stage.
    EXPECT_EQ(again.StickerAnimator->Speed, 10000);
    EXPECT_FALSE(Cracking(again));
    // The next crack still plays.
    again.Init(1, 2, true);
    // Only the crack has changed, from 1 to 2, which is enough to start the egg's wobble again.
    Frames();
    EXPECT_TRUE(again.EggController->Animator->GetCurrentStateInfo().IsName("EggCrackedWobble"));
    // A forced change always animates.
    again.ForcePoofAnimation = true;
    // The arguments equal those of the Init before, so the flag alone brings the speed back to 1.
    again.Init(1, 2, true);
    EXPECT_EQ(again.StickerAnimator->Speed, 1);
}

TEST_F(DinoTokenEventSceneTest, EveryClaimAfterTheLastAlternatesTheFinalLooksOfBoardAndEgg) {
    DinoTokenEventSceneController& scene = Make();
    scene.Init(1, 0, true);
    scene.SetMainMeshRepeatableVisuals();
    EXPECT_FALSE(DinoTokenEventSceneController::Statics().LavaInactive) << "only the final stage alternates";

    scene.Init(2, 0, true);
    EXPECT_TRUE(Shown(scene, "Lava"));
    // Each pass switches the look and then calls Init on the same final stage. The looks run
    // Stone, Lava, Stone, and the loop ends on true, which the fresh board after it relies on.
    for (const bool lavaInactive : {true, false, true}) {
        scene.SetMainMeshRepeatableVisuals();
        scene.Init(2, 0, false);
        EXPECT_EQ(scene.StickerAnimator->GetBool("FinalStateActive"), lavaInactive);
        // This reads true while Stone is the egg on show and false while Lava is, the same sense
        // as FinalStateActive.
        EXPECT_EQ(DinoTokenEventEggController::LavaEggActive(), lavaInactive);
        // The other look of the final stage is the style before it.
        EXPECT_EQ(Shown(scene, "Stone"), lavaInactive);
        EXPECT_EQ(Shown(scene, "Lava"), !lavaInactive);
        EXPECT_EQ(scene.StickerAnimator->Speed, 1) << "each switch is shown";
    }
    // A board made afresh starts from the look that was last shown.
    EXPECT_TRUE(Make().StickerAnimator->GetBool("FinalStateActive"));
}

TEST_F(DinoTokenEventSceneTest, AStageWithoutAStickerIsAnError) {
    const DinoTokenEventSceneController& scene = Make();
    EXPECT_EQ(scene.GetStickerSprite(2), scene.StageElements[2]);
    // Three elements make 0 to 2 the valid stages. One past the end and a negative index both
    // throw instead of being clamped.
    EXPECT_THROW(scene.GetStickerSprite(3), Engine::OutOfRangeError);
    EXPECT_THROW(scene.GetStickerSprite(-1), Engine::OutOfRangeError);
}

} // namespace
} // namespace Korvalen::Brisklane
