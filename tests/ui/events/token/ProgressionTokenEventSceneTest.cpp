/*
 * Spawns a scene with a backdrop, a main object and a gift box, and checks the render queues of
 * their meshes, the camera entry chosen for a stage, and the callbacks at the end of an animation.
 * The queue counter and the last stage outlive a scene, so a second Make() shows what is carried
 * over. The animators in the YAML have one state each, so the tests call the end handlers
 * themselves.
 */
#include "ui/events/token/scene/ProgressionTokenEventScene.h"
#include "engine/anim/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "support/EngineTest.h"

namespace Korvalen::Brisklane {
namespace {

/// A scene with a backdrop, a main object and a gift box, each with a shadow piece, and three camera entries.
constexpr const char* SceneYaml = R"(
ProgressionTokenEventSceneController:
  Background: Backdrop
  MainMeshController: Tree
  AdMeshController: Gift
  CameraTransform: Camera
  CameraPositions: [[1, [0, 1, -5], [5, 0, 0]], [4, [0, 2, -8], [6, 0, 0]], [6, [0, 3, -11], [7, 0, 0]]]
/Camera:
/Backdrop:
  /Hill: {MeshRenderer: Models/Shapes/Cube}
  /Group: {/Sky: {MeshRenderer: Models/Shapes/Cube}}
/Tree:
  ProgressionTokenEventMainMeshController: {ASM: .}
  Animator: {Controller: {Ints: [Stage], Triggers: [ProgressionTriggered], States: {Still: }}}
  /Trunk: {MeshRenderer: Models/Shapes/Cube, /Inside: {MeshRenderer: Models/Shapes/Cube}}
  /TreeSHW: {MeshRenderer: Models/Shapes/Cube}
/Gift:
  ProgressionTokenEventAdMeshController: {ASM: .}
  Animator: {Controller: {Ints: [Stage], Triggers: [JumpTrigger, ActionTrigger], States: {Rest: }}}
  /Box: {MeshRenderer: Models/Shapes/Cube}
)";

class ProgressionTokenEventSceneTest : public EngineTest {
protected:
    ProgressionTokenEventSceneController& Make() {
        const Ref<Engine::SceneObject> scene = Spawn(SceneYaml);
        Frames();
        return *scene->GetComponent<ProgressionTokenEventSceneController>();
    }

    // The path starts below the scene's root. Neither the object nor its renderer is checked, so
    // the path must name a piece that has a MeshRenderer.
    static int QueueOf(const ProgressionTokenEventSceneController& scene, const char* path) {
        return scene.Owner()
            .GetTransform()
            .Find(path)
            ->Owner()
            .GetComponent<Engine::MeshRenderer>()
            ->Material()
            .RenderQueue();
    }
};

TEST_F(ProgressionTokenEventSceneTest, EachPieceGetsItsOwnQueueInOrderAndShadowsDrawAfterTheRest) {
    const ProgressionTokenEventSceneController& first = Make();
    // Background, main object, gift box; a renderer's own children are not searched.
    EXPECT_EQ(QueueOf(first, "Backdrop/Hill"), 2000);
    // Group has no renderer, so the search goes on into it and finds Sky.
    EXPECT_EQ(QueueOf(first, "Backdrop/Group/Sky"), 2001);
    EXPECT_EQ(QueueOf(first, "Tree/Trunk"), 2002);
    // One counter serves both ranges: the shadow piece is fourth, so it gets 3000 + 3, and Box
    // goes on with 2000 + 4. Had Trunk's child Inside been counted, this would be 3004.
    EXPECT_EQ(QueueOf(first, "Tree/TreeSHW"), 3003);
    EXPECT_EQ(QueueOf(first, "Gift/Box"), 2004);
    // The counter goes on with the next scene of the process.
    EXPECT_EQ(QueueOf(Make(), "Backdrop/Hill"), 2005);
}

TEST_F(ProgressionTokenEventSceneTest, TheCameraTakesTheFirstEntryThatReachesTheStageAndKeepsItBeyondTheLast) {
    ProgressionTokenEventSceneController& scene = Make();
    // The entries reach up to stages 1, 4 and 6, at heights 1, 2 and 3. Stage 2 is past the first
    // entry and takes the second, so its height is 2. Stage 9 is past them all and stays at 3. The
    // closing 3 shows that the choice can also go back, and leaves the camera at height 2 for the
    // check after the loop.
    const struct {
        int Stage;
        float Height;
    } cases[] = {{0, 1}, {1, 1}, {2, 2}, {4, 2}, {6, 3}, {9, 3}, {3, 2}};
    for (const auto& item : cases) {
        scene.InitMainMesh(item.Stage);
        EXPECT_EQ(scene.CameraTransform->LocalPosition().y, item.Height) << "stage " << item.Stage;
    }
    // A claim chooses the entry, and the camera moves at the next set-up.
    scene.PlayMainMeshClimbAnimation(6, {}, false);
    EXPECT_EQ(scene.CameraTransform->LocalPosition().y, 2);
    // The index already points at the entry for stage 6, while the height above is still that of
    // stage 3.
    EXPECT_EQ(scene.CurrentCameraSettingsIndex, 2);
}

TEST_F(ProgressionTokenEventSceneTest, TheStageOutlivesTheSceneAndTheEndOfAClaimComesFromTheClip) {
    ProgressionTokenEventSceneController& scene = Make();
    int ended = 0;
    // The stage reaches the animator at once, but the callback is held until OnAnimationEnd. The
    // scene made at the end is never given a stage, so its 5 can only be the one kept from this
    // call.
    scene.PlayMainMeshClimbAnimation(5, [&] { ++ended; }, false);
    EXPECT_EQ(scene.MainMeshController->ASM->GetInteger("Stage"), 5);
    EXPECT_EQ(ended, 0);
    scene.MainMeshController->OnAnimationEnd();
    EXPECT_EQ(ended, 1);
    // A scene made afresh shows the last stage at once.
    EXPECT_EQ(Make().MainMeshController->ASM->GetInteger("Stage"), 5);
}

TEST_F(ProgressionTokenEventSceneTest, TheGiftBoxHopsEveryFewSecondsButNeverDuringItsAction) {
    ProgressionTokenEventAdMeshController& gift = *Make().AdMeshController;
    // After 3.3 s less than half a second of the wait is left. The next 0.3 s crosses its end, and
    // the timer is back above 3.
    RunFor(3.3f);
    EXPECT_LT(gift.UpdateTimeOut, 0.5f);
    RunFor(0.3f);
    EXPECT_GT(gift.UpdateTimeOut, 3) << "a hop 3.5 s after creation starts the wait again";

    int done = 0;
    gift.PlayAction(2, [&] { ++done; });
    // Five seconds is longer than a whole wait, so a countdown still running would show. The timer
    // equals JumpUpdateTimeout, so the action has also put it back to its full length.
    RunFor(5);
    EXPECT_TRUE(gift.ActionIsPlaying);
    EXPECT_FLOAT_EQ(gift.UpdateTimeOut, gift.JumpUpdateTimeout) << "no countdown while it acts";
    EXPECT_EQ(done, 0);
    // Ending the action clears the flag and runs the callback once. The timer is still full, so
    // the next hop is a whole wait away.
    gift.OnActionEnd();
    EXPECT_FALSE(gift.ActionIsPlaying);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(gift.UpdateTimeOut, gift.JumpUpdateTimeout);
}

} // namespace
} // namespace Korvalen::Brisklane
