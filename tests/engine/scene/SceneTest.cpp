/*
 * Exercises the scene through small object trees spawned from text: the order of component hooks,
 * destruction, cloning, transforms, scene loads and the rearrangement counter. Probe components
 * write each hook they receive into one shared list, and a test runs Frames, then takes the list
 * and compares it with the exact order expected. The transform tests leave the list alone and
 * compare positions and matrices instead.
 */
#include "engine/assets/Describe.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

#include <functional>

namespace Korvalen::Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Shared by every Probe and by the scene load listener, so the entries show how hooks of different
// objects interleave.
std::vector<std::string> hooks;

// Notes each hook as the object's name and a word. Its two flags make it misbehave from inside a
// hook: Flickers switches its own object while it is being created, and Explodes destroys that
// object and throws during a frame.
struct Probe : Component {
    bool Flickers = false;
    bool Explodes = false;
    std::vector<Ref<Probe>> Friends;

    void Note(const char* hook) const { hooks.push_back(ObjectName() + ' ' + hook); }
    void OnCreated() override {
        Note("created");
        if (!Flickers) return;
        // Ends on false, so the object is inactive once OnCreated returns.
        for (const bool active : {false, true, false}) Owner().SetActive(active);
    }
    void OnActivated() override { Note("on"); }
    void OnFirstFrame() override { Note("first"); }
    void OnDeactivated() override { Note("off"); }
    void OnDestroyed() override { Note("destroyed"); }
    void OnFrame() override {
        Note("update");
        if (!Explodes) return;
        // The object is destroyed while its own hook is still running, and its name is read once
        // more afterwards for the error text.
        DestroyNow(&Owner());
        throw Error("bang from {}", ObjectName());
    }
};

DESCRIBE(Probe, Component) {
    FIELD(Flickers);
    FIELD(Explodes);
    FIELD(Friends);
}

class SceneTest : public EngineTest {
protected:
    // The list outlives each test, so it is emptied here lest hooks left by an earlier test appear
    // in the next one.
    SceneTest() { hooks.clear(); }
    // Empties the list as it returns it, so each expectation covers only the hooks since the last
    // take.
    static std::vector<std::string> TakeHooks() { return std::exchange(hooks, {}); }
};

TEST_F(SceneTest, ActivationIsReentrant) {
    const auto root = Spawn("{name: A, Probe: {Flickers: true}, /B: {Probe: }, /C: {active: false, Probe: }}");
    Frames();
    // The three switches leave one on and off pair. The tree ends inactive, so Frames adds neither
    // a first frame nor an update, and C, inactive itself, is not even created.
    EXPECT_THAT(TakeHooks(), ElementsAre("A created", "A on", "B created", "B on", "A off", "B off"));

    root->SetActive(true);
    // Disabling the component before any frame has run means A gets its off hook but no first
    // frame; B, whose own Probe stays enabled, gets both first and update.
    root->GetComponent<Probe>()->SetEnabled(false);
    Frames();
    EXPECT_THAT(TakeHooks(), ElementsAre("A on", "B on", "A off", "B first", "B update"));

    Destroy(root);
    // Destroy only takes effect during the next Frames: the reference still holds here and B gets
    // one more update. A has no second off hook, as its Probe was already disabled.
    EXPECT_TRUE(root);
    Frames();
    EXPECT_THAT(TakeHooks(), ElementsAre("B update", "B off", "A destroyed", "B destroyed"));
    EXPECT_THROW(root->SetActive(true), MissingObjectError);
}

TEST_F(SceneTest, AHookMayDestroyItsObjectAndThrow) {
    const auto root = Spawn("{/A: {Probe: {Explodes: true}}, /B: {Probe: }}");
    // Drops the hooks noted while spawning, leaving only those of the frame.
    TakeHooks();
    Frames();
    // First frames run for both objects before either update. A vanishes in the middle of the
    // updates, yet B still gets its own in the same frame, and the error is collected instead of
    // ending the frame.
    EXPECT_THAT(TakeHooks(), ElementsAre("A first", "B first", "A update", "A off", "A destroyed", "B update"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("bang from A")));
    EXPECT_EQ(root->GetTransform().ChildCount(), 1);
}

TEST_F(SceneTest, ACloneRemapsInnerReferencesAndKeepsOuterOnes) {
    AddContent("Other", "Probe:");
    // Friends mixes three kinds of target: Child lies inside the cloned tree, Other is loaded
    // content, and the outsider added below is a live object elsewhere in the scene. Child refers
    // back to its parent, which makes a cycle.
    const auto original =
        Spawn("{Probe: {Friends: [Child, Other]}, /Child: {Probe: {Friends: ..}}}")->GetComponent<Probe>();
    const auto outsider = SceneObject::Create("Outsider")->AddComponent<Probe>();
    original->Friends.push_back(outsider);

    const Ref<Probe> clone = Instantiate(original);
    EXPECT_EQ(clone->Friends[0]->GetTransform().Parent(), &clone->GetTransform());
    // The child's reference upwards must lead to the clone; leading to the original would tie the
    // two trees together.
    EXPECT_EQ(clone->Friends[0]->Friends[0], clone);
    EXPECT_EQ(clone->Friends[1], Assets::Load<Probe>("Other"));
    EXPECT_EQ(clone->Friends[2], outsider);
}

TEST_F(SceneTest, ReparentingKeepsTheChosenPose) {
    Transform& parent = Spawn("{position: [1, 0, 0], rotation: [0, 90, 0], scale: 2}")->GetTransform();
    Transform& child = Spawn("position: [5, 0, 0]")->GetTransform();
    child.SetParent(&parent);
    // The child lies 4 to the right of the parent. Undoing the quarter turn puts that along z, and
    // undoing the scale of 2 halves it to 2. Moving the parent to x 2 then carries the child to 2
    // + 2 * 2 = 6.
    EXPECT_TRUE(Math::Approximately(child.LocalPosition(), {0, 0, 2}));
    EXPECT_TRUE(Math::Approximately(child.WorldScale(), Math::One));
    parent.SetLocalPosition({2, 0, 0});
    EXPECT_TRUE(Math::Approximately(child.Position(), {6, 0, 0}));

    child.SetParent(&Spawn("scale: 0")->GetTransform());
    // A parent scaled to zero has no inverse, so the local position is expected to be exactly
    // zero, not infinite or undefined.
    EXPECT_EQ(child.LocalPosition(), Math::Zero);
    // A parent may not become the child of its own child, as the hierarchy would then be a loop.
    EXPECT_THROW(child.Parent()->SetParent(&child), ArgumentError);
}

TEST_F(SceneTest, TheWayBackFromTheWorldFollowsEveryChangeAbove) {
    Transform& root = Spawn("position: [1, 0, 0]")->GetTransform();
    Transform& middle = Spawn("{position: [0, 2, 0], rotation: [0, 90, 0]}", &root)->GetTransform();
    Transform& leaf = Spawn("{position: [0, 0, 3], scale: 2}", &middle)->GetTransform();
    Transform& elsewhere = Spawn("rotation: [90, 0, 0]")->GetTransform();
    const std::function<void()> changes[] = {
        [&] { root.SetLocalPosition({-4, 0, 1}); },
        [&] { middle.SetLocalRotation(Math::Euler({10, 20, 30})); },
        [&] { root.SetLocalScale({1, 3, 1}); },
        [&] { leaf.SetLocalPosition({1, 1, 1}); },
        [&] { middle.SetParent(&elsewhere, Keep::Local); },
        [&] { elsewhere.SetLocalRotation(Math::Euler({0, 0, 45})); },
        [&] { leaf.SetPosition({7, 8, 9}); },
    };
    const Vector3 point(3, -4, 5);
    // Runs one pass more than there are changes, so the state before the first change and after
    // the last are both checked.
    for (size_t step = 0; step <= std::size(changes); ++step) {
        // Asked twice between changes, so that the second answer is the kept one.
        for (int ask = 0; ask < 2; ++ask) {
            EXPECT_LT(glm::distance(leaf.InverseTransformPoint(leaf.TransformPoint(point)), point), 1e-4f) << step;
            // The round trip above could still pass if both directions were out of date together;
            // this ties the inverse to the leaf's stored local position.
            EXPECT_LT(glm::distance(middle.InverseTransformPoint(leaf.Position()), leaf.LocalPosition()), 1e-4f)
                << step;
        }
        if (step < std::size(changes)) changes[step]();
    }
    EXPECT_LT(glm::distance(leaf.Position(), {7, 8, 9}), 1e-4f);
}

TEST_F(SceneTest, AWorldPoseReadAfterAnyMixOfMovesAndReadsIsTheFreshOne) {
    Transform& root = Spawn("position: [1, 0, 0]")->GetTransform();
    Transform& middle = Spawn("{position: [0, 2, 0], rotation: [0, 90, 0]}", &root)->GetTransform();
    Transform& leaf = Spawn("{position: [0, 0, 3], scale: 2}", &middle)->GetTransform();
    Transform& other = Spawn("rotation: [90, 0, 0]")->GetTransform();
    // Rebuilds the world matrix from local values alone, multiplying each ancestor on the left up
    // to the root, so it cannot repeat a mistake in a kept world matrix.
    const auto fresh = [](const Transform& transform) {
        Matrix4 world(1);
        for (const Transform* at = &transform; at; at = at->Parent().Get())
            world = Math::Compose(at->LocalPosition(), at->LocalRotation(), at->LocalScale()) * world;
        return world;
    };
    // Each step moves one node and then reads some, so that the next move finds a part of the hierarchy read and
    // the rest not.
    const struct {
        std::function<void()> Move;
        std::vector<const Transform*> Read;
    } steps[] = {
        {[&] {}, {&leaf}},
        {[&] { root.SetLocalPosition({-4, 0, 1}); }, {&root}},
        {[&] { root.SetLocalScale({1, 3, 1}); }, {&middle}},
        {[&] { root.SetLocalRotation(Math::Euler({0, 30, 0})); }, {}},
        {[&] { middle.SetLocalPosition({1, 1, 1}); }, {&root, &leaf}},
        {[&] { middle.SetParent(&other, Keep::Local); }, {&other}},
        {[&] { other.SetLocalPosition({0, 5, 0}); }, {&middle}},
        {[&] { other.SetLocalRotation(Math::Euler({0, 0, 45})); }, {&leaf}},
        {[&] { leaf.SetParent(&root, Keep::World); }, {&middle}},
        {[&] { root.SetLocalPosition({2, 2, 2}); }, {&leaf, &middle, &other}},
    };
    for (size_t step = 0; step < std::size(steps); ++step) {
        steps[step].Move();
        for (const Transform* node : steps[step].Read) {
            const Matrix4 expected = fresh(*node);
            // Matrices are indexed by column, so each of the four is compared as a vector.
            for (int column = 0; column < 4; ++column)
                EXPECT_LT(glm::distance(node->LocalToWorld()[column], expected[column]), 1e-4f)
                    << "step " << step << ", " << node->ObjectName();
        }
    }
}

TEST_F(SceneTest, ASceneReplacesAllButSurvivors) {
    AddContent("Scenes/Next", "Probe:");
    Spawn("{name: Old, Probe: {Enabled: false}}");
    const auto survivor = SceneObject::Create("Survivor");
    Scenes::SurviveLoads(*survivor);
    // The listener writes to the same list as the hooks, which places the load event among them:
    // after the new scene's objects are created and switched on, but before their first frame.
    Scenes::Loaded().Add(nullptr, [](const std::string& name, LoadMode) { hooks.push_back(name + " loaded"); });
    Scenes::Load("Next");
    Frames();
    // Old is noted as created and destroyed only, because its Probe is disabled and so was never
    // switched on or off.
    EXPECT_THAT(TakeHooks(), ElementsAre("Old created", "Old destroyed", "Next created", "Next on", "Next loaded",
                                         "Next first", "Next update"));
    EXPECT_TRUE(survivor);
}

// What a search of the whole scene finds can be kept for as long as nothing has been rearranged.
TEST_F(SceneTest, EveryChangeToWhatASearchFindsIsARearrangement) {
    const auto root = Spawn("{Probe: , /A: {Probe: }, /B: {active: false, Probe: }, /D: }");
    Transform& a = root->GetTransform().Child(0);
    Transform& b = root->GetTransform().Child(1);
    Transform& d = root->GetTransform().Child(2);
    // The entries run in order on one tree and build on each other: A has two Probes by the time
    // one is destroyed, and B has moved under A before it is destroyed.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a new object", [] { SceneObject::Create("C"); }},
        {"a new component", [&] { a.Owner().AddComponent<Probe>(); }},
        {"a move among siblings", [&] { d.SetAsFirstSibling(); }},
        {"a move to another parent", [&] { b.SetParent(&a); }},
        {"a component destroyed", [&] { DestroyNow(a.GetComponent<Probe>()); }},
        {"an object destroyed", [&] { DestroyNow(&b.Owner()); }},
    };
    for (const auto& [change, make] : changes) {
        const uint64_t before = SceneGraph::Rearrangements();
        make();
        EXPECT_GT(SceneGraph::Rearrangements(), before) << change;
    }
    // The counter is read afresh, since the loop has raised it. The root's own Probe was not among
    // those destroyed, so it can still be disabled here.
    const uint64_t before = SceneGraph::Rearrangements();
    a.Owner().SetActive(false);
    root->GetComponent<Probe>()->SetEnabled(false);
    Frames();
    EXPECT_EQ(SceneGraph::Rearrangements(), before) << "switching on and off moves nothing";
}

} // namespace
} // namespace Korvalen::Engine
