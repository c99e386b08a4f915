/*
 * Tests the modifiers that adjust a pose after the animation has been applied, and the binding of
 * a skin to a skeleton. The limb tests share one arm with two bones of length 1, set a target, run
 * the engine for a second and measure where the hand ends up. The binding test builds its mesh in
 * code and compares bones and weights before and after.
 */
#include "animation/modifiers/Bind.h"
#include "animation/modifiers/IK3Point.h"
#include "animation/modifiers/IKChain.h"
#include "animation/modifiers/SkinnedMeshRebinder.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "support/EngineTest.h"

namespace Korvalen::Animation {
namespace {

class ModifiersTest : public EngineTest {
protected:
    // At rest the arm lies straight along x, with the elbow at 1 and the hand at 2, so nothing
    // beyond a distance of 2 from the shoulder can be reached.
    void LoadArm(const std::string& components) {
        Rig = Spawn("ClipPlayer: {Clip: {Loop: true, Length: 1, Arm: 0, Elbow: 0}}\n/Target: {position: [1, 1, 0]}\n"
                    "/Arm: {/Elbow: {position: [1, 0, 0], /Hand: {position: [1, 0, 0]}}}\n" +
                    components);
    }
    Engine::Transform& Part(std::string_view name) const { return *Rig->GetTransform().FindDescendant(name); }

    Ref<Engine::SceneObject> Rig;
};

TEST_F(ModifiersTest, AnOrderRunsEachModifierOnceAfterTheAnimation) {
    Rig = Spawn("ClipPlayer: {Clip: {Loop: true, Length: 1, .x: 1}}\nTransformOffset: {OffsetPosition: [2, 0, 0]}\n"
                "AnimationModifierOrder: {AnimationModifiers: [.]}");
    Frames(3);
    // The clip sets x to 1 on each frame and the offset adds 2. A second run in one frame would
    // give 5, and an offset that built up over the three frames would give 7.
    EXPECT_FLOAT_EQ(Rig->GetTransform().LocalPosition().x, 3);
}

TEST_F(ModifiersTest, ALimbPointsAtItsTargetWithinItsLimitsAndBlendsOut) {
    LoadArm(
        "IK3Point: {TransformA: Arm, TransformB: Arm/Elbow, TransformEffector: Arm/Elbow/Hand, TransformTarget: Target,"
        " BlendInSpeed: 720, BlendOutSpeed: 720}");
    const Ref<IK3Point> limb = Rig->GetComponent<IK3Point>();
    // The target at height 5 is out of reach, so the arm must stretch straight towards it and put
    // the hand at height 2.
    Part("Target").SetPosition({0, 5, 0});
    RunFor(1);
    EXPECT_LT(glm::distance(Part("Hand").Position(), {0, 2, 0}), 0.02f);

    // The target still calls for 90 degrees, so the joint has to stop at its limit of 30 and
    // report it.
    limb->TransformA.Limit = {0, 30};
    RunFor(1);
    EXPECT_TRUE(limb->LimitReachedA);
    EXPECT_NEAR(Part("Arm").LocalEulerAngles().z, 30, 0.3f);

    // Without a target the limb blends out within the second and returns to the animated pose,
    // with the hand at (2, 0, 0).
    limb->TransformTarget = nullptr;
    RunFor(1);
    EXPECT_LT(glm::distance(Part("Hand").Position(), {2, 0, 0}), 0.001f);
}

TEST_F(ModifiersTest, AChainReachesItsTargetUnlessItsLimitsForbid) {
    LoadArm("IKChain: {TransformEffector: Arm/Elbow/Hand, TransformTarget: Target, Joints: ["
            "{Transform: Arm, SwingLimit: 170, TwistLimit: 170}, {Transform: Arm/Elbow, SwingLimit: 170, TwistLimit: "
            "170}]}");
    RunFor(1);
    // The target at (1, 1, 0) is about 1.41 away, within the reach of 2, so the chain can bend
    // onto it.
    EXPECT_LT(glm::distance(Part("Hand").Position(), {1, 1, 0}), 0.02f);
    // With no swing allowed, neither joint can leave its rest direction and the arm stays
    // straight, although the target has not moved.
    for (IKChain::IKJoint& joint : Rig->GetComponent<IKChain>()->Joints) joint.SwingLimit = 0;
    RunFor(1);
    EXPECT_LT(glm::distance(Part("Hand").Position(), {2, 0, 0}), 0.02f);
}

TEST_F(ModifiersTest, BindingPaintsWeightsIntoACopyAndChangesNothingWhenABoneIsMissing) {
    Rig = Spawn("/Spine:\n/Other:\n/Skin: {SkinnedMeshRenderer: , Bind: , /Jiggle: {BindTransform: }}");
    // Two vertices and one bone keep the weights easy to follow. The mesh names its bone rig:Spine
    // while the figure's part is just Spine, so binding has to match them without the prefix.
    Engine::Mesh mesh({.Vertices = {{0.1f, 0, 0}, {0.5f, 0, 0}},
                       .BoneWeights = {{}, {}},
                       .BindPoses = {Matrix4(1)},
                       .BoneNames = {"rig:Spine"}});
    const auto renderer = Part("Skin").GetComponent<Engine::SkinnedMeshRenderer>();
    renderer->SharedMesh = &mesh;

    // The template call throws when the bone is missing, whereas BindTo below logs one error and
    // leaves the renderer with its old mesh.
    EXPECT_THAT([&] { Brisklane::SkinnedMeshRebinder::BindTemplate(Rig, &Part("Other"), &Part("Other")); },
                testing::ThrowsMessage<Engine::Error>("Bone rig:Spine not found! Trying to bind to Other"));
    Part("Skin").GetComponent<Bind>()->BindTo(Part("Other"));
    EXPECT_EQ(TakeErrors().size(), 1);
    EXPECT_TRUE(renderer->SharedMesh == &mesh);

    Part("Skin").GetComponent<Bind>()->BindTo(Rig->GetTransform());
    // The jiggle bone is added after the mesh's own bone, so its weight sits in slot 1.
    EXPECT_THAT(renderer->Bones(), testing::ElementsAre(&Part("Spine"), &Part("Jiggle")));
    const auto& weights = renderer->SharedMesh->Data().BoneWeights;
    // The vertex at 0.1 gets 0.7 for the jiggle bone beside 1 for the spine; scaled to a sum of 1,
    // that is 0.7 / 1.7, about 0.41. The vertex at 0.5 gets none.
    EXPECT_NEAR(weights[0].Weights[1], 0.7f / 1.7f, 1e-5f);
    EXPECT_EQ(weights[1].Weights[1], 0);
    // The mesh that was handed in keeps its weights, since the painting goes into the copy.
    EXPECT_EQ(mesh.Data().BoneWeights[0].Weights[1], 0);
}

} // namespace
} // namespace Korvalen::Animation
