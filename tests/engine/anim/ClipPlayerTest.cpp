/*
 * Spawns a small figure from YAML text, poses it with clips written inline, and compares the
 * resulting positions, rotations, scales, fields and event marks with numbers worked out by hand.
 * Load() has to run before Hold() or Part(), which reach through the references it sets; two tests
 * with rest values of their own spawn the figure and set Figure and Player themselves. Hold() pins
 * a clip at a chosen time and samples at once, while Play(), CrossFade() and Advance() cover the
 * passing of time. A held state stays enabled, so later holds in the same test blend with it until
 * Stop().
 */
#include "engine/anim/ClipPlayer.h"

#include "engine/assets/ContentCheck.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/Camera.h"
#include "support/AnimationProbe.h"
#include "support/EngineTest.h"

#include <map>

namespace Korvalen::Engine {
namespace {

class ClipPlayerTest : public EngineTest {
protected:
    // The clips are pasted after "Clips: " as a YAML flow map, so the text must bring its own
    // braces. Body rests at (0, 1, 5) with both arms beneath it, and relative tracks such as
    // Body.dy start from those rest values.
    void Load(const std::string& clips) {
        Figure =
            Spawn("AnimationProbe:\n/Body: {position: [0, 1, 5], /ArmL: , /ArmR: }\nClipPlayer:\n  Clips: " + clips);
        Player = Figure->GetComponent<ClipPlayer>();
        Probe = Figure->GetComponent<AnimationProbe>();
    }
    // Writes the state directly and samples without moving the clock, so the pose depends on the
    // given numbers alone. The name must belong to a clip the player holds, because the result of
    // State() is dereferenced at once. The reference returned is the player's own state: a change
    // made through it shows at the next Sample().
    ClipState& Hold(const std::string& name, float time, float weight = 1, int layer = 0) {
        ClipState& state = *Player->State(name);
        state.Enabled = true;
        state.Time = time;
        state.Weight = weight;
        state.Layer = layer;
        Player->Sample();
        return state;
    }
    // The search goes below direct children, which is how "ArmL" is found under Body. The name
    // must exist, since the result is dereferenced.
    Transform& Part(std::string_view name) const { return *Figure->GetTransform().FindDescendant(name); }

    Ref<SceneObject> Figure;
    Ref<ClipPlayer> Player;
    Ref<AnimationProbe> Probe;
};

TEST_F(ClipPlayerTest, WritesOnlyTheNumbersThatAClipHolds) {
    Load(R"({A: {Ease: Linear, 0: {Body.dy: 0, .AnimationProbe.Level: 0, .AnimationProbe.Label: one},
                 1: {Body.dy: 2, .AnimationProbe.Level: 8}, 0.5: {ArmL.active: false, .AnimationProbe.Label: two},
                 0.1: {ArmL.active: true}}})");
    Hold("A", 0.25f);
    // Moves the body by hand between two poses. The clip holds no x, so 7 must survive; it does
    // hold dy, so the 0 written to y must not.
    Part("Body").SetLocalPosition({7, 0, 5});
    Hold("A", 0.45f);
    // The offset at 0.45 of the way from 0 to 2 is 0.9, added to the rest height of 1 and not to
    // the 0 just set, which gives 1.9.
    EXPECT_TRUE(Math::Approximately(Part("Body").LocalPosition(), {7, 1.9f, 5}));
    EXPECT_FLOAT_EQ(Probe->Level, 3.6f);
    // Text and active flags cannot be blended, so they step: the value of the last key reached
    // holds until the next key's own time, here 0.5.
    EXPECT_EQ(Probe->Label, "one");
    EXPECT_TRUE(Part("ArmL").Owner().IsActiveSelf());

    Hold("A", 0.5f);
    EXPECT_EQ(Probe->Label, "two");
    EXPECT_FALSE(Part("ArmL").Owner().IsActiveSelf());
}

TEST_F(ClipPlayerTest, MirroredPosesCloseALoopAndBasesCanBeReversed) {
    AddContent("Slide", "type: AnimationClip\nBody.x: {0: 0, 1 In: 4}");
    Load(R"({Run: {Loop: true, Length: 1, 0: {ArmL: [40, 10, 0], ArmR: [-40, 0, 0]}, 0.5: mirror 0},
             Back: {Base: Slide, Reverse: true, Mirror: true, Length: 2}})");
    Hold("Run", 0.5f);
    // "mirror 0" gives each arm the other's pose from key 0 with the sideways turn negated, so
    // ArmL's (40, 10, 0) arrives on ArmR as (40, -10, 0).
    EXPECT_LT(Math::Angle(Part("ArmR").LocalRotation(), Math::Euler(40, -10, 0)), 0.1f);
    // 1.75 wraps to 0.75, halfway between the mirrored key at 0.5 and the first key, which returns
    // at 1 to close the loop. ArmL is then midway from (-40, 0, 0) to (40, 10, 0), which is (0, 5,
    // 0).
    Hold("Run", 1.75f);
    EXPECT_LT(Math::Angle(Part("ArmL").LocalRotation(), Math::Euler(0, 5, 0)), 0.1f);
    Hold("Back", 1);
    // Halfway through the stretched two seconds is the middle of the base clip, where the In ease
    // has covered a quarter of the way: 4 * 0.25 = 1, and mirroring turns it to -1.
    EXPECT_FLOAT_EQ(Part("Body").LocalPosition().x, -1);
}

TEST_F(ClipPlayerTest, HigherLayersTakeWeightFirstAndEachJointIsRenormalised) {
    Load("{Low: {ArmL.x: 0, ArmR.x: 4}, High: {ArmL.x: 8, Body.x: 2}, Add: {Ease: Linear, ArmR.x: {0: 10, 1: 12}}}");
    Hold("Low", 0);
    ClipState& high = Hold("High", 0, 0.25f, 1);
    // High takes its 0.25 first and leaves 0.75 to the layer below: 8 * 0.25 + 0 * 0.75 = 2.
    EXPECT_FLOAT_EQ(Part("ArmL").LocalPosition().x, 2);
    EXPECT_FLOAT_EQ(Part("ArmR").LocalPosition().x, 4);
    // Low has no track for the body, so High's weight of 0.25 is all there is, and dividing by it
    // gives the full 2 and not 0.5.
    EXPECT_FLOAT_EQ(Part("Body").LocalPosition().x, 2);

    // With false the mask takes in the body but not its children, so High no longer reaches ArmL,
    // which falls back to Low's 0.
    high.AddMixingTransform(&Part("Body"), false);
    Player->State("Add")->BlendMode = AnimationBlendMode::Additive;
    Hold("Add", 1, 0.5f);
    // A second sample at the same time must leave the pose as it is; an additive clip that built
    // on its own last result would push ArmR further each time.
    Player->Sample();
    EXPECT_FLOAT_EQ(Part("ArmL").LocalPosition().x, 0);
    // An additive clip counts from its own first key: (12 - 10) * 0.5 = 1 on top of Low's 4.
    EXPECT_FLOAT_EQ(Part("ArmR").LocalPosition().x, 5);
}

// A layer of one clip is posed in a single pass; two paths of the clip to one part must still share its weight, and
// not let the first take it all.
TEST_F(ClipPlayerTest, TwoPathsOfAClipToOnePartShareItsWeight) {
    Load("{Twice: {ArmL.x: 2, Body/ArmL.x: 4, ArmR.x: 6}}");
    Hold("Twice", 0);
    // Both paths lead to the same arm and count equally, so the result is the mean of 2 and 4.
    EXPECT_FLOAT_EQ(Part("ArmL").LocalPosition().x, 3);
    EXPECT_FLOAT_EQ(Part("ArmR").LocalPosition().x, 6);
}

TEST_F(ClipPlayerTest, CrossFadesAndStopsOnTheLastPose) {
    Load("{A: {Loop: true, Length: 1, Body.x: 0}, B: {Length: 1, Body.x: 10}}");
    Player->Play("A");
    Player->CrossFade("B", 0.5f);
    Player->Advance(0.125f);
    // After 0.125 of a fade lasting 0.5, B weighs a quarter and A the rest: 10 * 0.25 = 2.5.
    EXPECT_FLOAT_EQ(Part("Body").LocalPosition().x, 2.5f);
    // Runs past the end of both the fade and B. A loops and would play on for ever, so IsPlaying()
    // turns false only if the fade has also stopped it.
    RunFor(1);
    EXPECT_FALSE(Player->IsPlaying());
    EXPECT_FLOAT_EQ(Part("Body").LocalPosition().x, 10);
}

TEST_F(ClipPlayerTest, EventsFireOnceAndInOrderWhateverTheStep) {
    Load("{A: {Length: 1, Events: {0: Mark a, 0.5: [Mark b, Unknown], end: Mark c}}}");
    // Over 2.25 seconds Loop passes c and the next a at the same instant, at 1 and again at 2, and
    // c must come first. PingPong turns at 1, so it meets b again at 1.5 and a at 2, with c marked
    // once.
    const std::pair<WrapMode, const char*> cases[] = {{WrapMode::Once, "a b c"},
                                                      {WrapMode::ClampForever, "a b c"},
                                                      {WrapMode::Loop, "a b c a b c a"},
                                                      {WrapMode::PingPong, "a b c b a"}};
    for (const auto& [wrap, expected] : cases) {
        // One step jumps over every event at once. Nine steps of 0.25 and 72 of 0.03125 are exact
        // in binary and land right on the event times, where an event could be missed or fired by
        // both neighbouring steps.
        for (const int steps : {1, 9, 72}) {
            Probe->Marks.clear();
            Player->Stop();
            Player->State("A")->Wrap = wrap;
            Player->Play("A");
            for (int step = 0; step < steps; ++step) Player->Advance(2.25f / steps);
            EXPECT_EQ(Probe->Marks, expected) << steps;
        }
    }
}

TEST_F(ClipPlayerTest, FadesAndMovesScreenElements) {
    const auto screen = Spawn("rect: 100x100\nClipPlayer: {Clip: {Wrap: ClampForever, Panel.alpha: 0.5, Panel.dy: "
                              "30}}\n/Panel: {rect: top 10x10 at 0 -40}");
    // Nothing calls Play() here: the clip given as Clip starts by itself, and ClampForever keeps
    // its pose in place once it has ended.
    Frames(2);
    const Ref<Transform> panel = screen->GetTransform().Find("Panel");
    EXPECT_FLOAT_EQ(panel->GetComponent<CanvasGroup>()->Alpha, 0.5f);
    // The panel rests at -40 and dy adds 30.
    EXPECT_FLOAT_EQ(RectTransform::Of(*panel)->AnchoredPosition().y, -10);
}

// A track whose curves hold one key each is worked out when its clip is bound: it must pose the figure as keys of
// the same values would, with the rest values that fill a rotation's other angles and with another clip mixed in.
TEST_F(ClipPlayerTest, ATrackOfSingleKeysPosesAsKeysOfTheSameValues) {
    const std::string pose = "{ArmL: 30, ArmR: [10, -20, 30], Body.dy: 2, Body.dscale: [2, 1, 1]}";
    Figure = Spawn("AnimationProbe:\n/Body: {position: [0, 1, 5], /ArmL: {rotation: [0, 20, 10]}, /ArmR: }\n"
                   "ClipPlayer:\n  Clips: {Held: " +
                   pose + ", Keyed: {Ease: Linear, 0: " + pose + ", 1: " + pose +
                   "}, Swing: {Ease: Linear, ArmL: {0: 0, 1: 40}, Body.x: {0: 0, 1: 4}}}");
    Player = Figure->GetComponent<ClipPlayer>();
    Hold("Held", 0.4f);
    // A bare number for ArmL sets the first angle; the other two are filled from the rest rotation
    // (0, 20, 10).
    EXPECT_LT(Math::Angle(Part("ArmL").LocalRotation(), Math::Euler(30, 20, 10)), 0.1f);
    EXPECT_TRUE(Math::Approximately(Part("Body").LocalPosition(), {0, 3, 5}));
    EXPECT_TRUE(Math::Approximately(Part("Body").LocalScale(), {2, 1, 1}));

    // At 0 the swing has no say in the pose; at 0.3 and 0.8 the held clip's share falls to 0.7 and
    // 0.2, so its values pass through the blending too.
    for (const float swing : {0.0f, 0.3f, 0.8f}) {
        std::vector<std::tuple<Quaternion, Quaternion, Vector3, Vector3>> poses;
        for (const char* name : {"Held", "Keyed"}) {
            // Without this stop, the clip from the previous pass would still be enabled and would
            // mix into this one.
            Player->Stop();
            Hold("Swing", 0.6f, swing);
            Hold(name, 0.4f, 1 - swing);
            poses.emplace_back(Part("ArmL").LocalRotation(), Part("ArmR").LocalRotation(), Part("Body").LocalPosition(),
                               Part("Body").LocalScale());
        }
        // The comparison is exact, with no tolerance: precomputing a track may not change even the
        // last bit of the blended pose.
        EXPECT_EQ(poses[0], poses[1]) << swing;
    }
}

// A pose reads a clip's curves from its packed copy: each part must stand where the clip's own tracks put it, for
// every ease, relative positions and scales, rotations about one axis and three (keyed together, and apart at times
// of their own), and a stretched, reversed and mirrored base, at times across loops.
TEST_F(ClipPlayerTest, APoseFromThePackedCurvesIsWhereTheTracksPutEachPart) {
    AddContent("Swing", "type: AnimationClip\nEase: Linear\nArmL: {0: [10, 0, 0], 0.5 OutBounce: [40, 20, -10], "
                        "1 InBack: [0, 5, 0]}\nBody.dy: {0: 0, 0.4 OutElastic: 0.5, 1 InOut: 0.2}");
    Figure = Spawn("AnimationProbe:\n/Body: {position: [0, 1, 5], scale: [1, 2, 1], /ArmL: {rotation: [0, 20, 10]},"
                   " /ArmR: {rotation: [5, 0, 0]}}\nClipPlayer:\n  Clips: "
                   "{Loop: {Loop: true, Length: 2, 0: {ArmR: [0, 0, 0], Body.dsy: 1, Body.x: 0, ArmL.z: 0, ArmL.rx: 0,"
                   " ArmL.rz: 0}, 0.5 Out: {ArmR: [30, -20, 10], Body.dsy: 1.5}, 0.7: {ArmL.rx: 15},"
                   " 0.9 In: {ArmL.z: 25, ArmL.rz: -30}, 1.2 Step: {Body.x: 3},"
                   " 1.5 OutBack: {ArmR: [-10, 40, 0], Body.x: -1}},"
                   " Back: {Base: Swing, Reverse: true, Mirror: true, Length: 3}}");
    Player = Figure->GetComponent<ClipPlayer>();
    Transform& root = Figure->GetTransform();
    struct Rest {
        Vector3 Position, Scale, Angles;
    };
    // The rest values are read before the first pose is written, since afterwards the transforms
    // would hold clip values instead.
    std::map<const Transform*, Rest> rests;
    for (const char* name : {"Body", "ArmL", "ArmR"}) {
        const Transform& part = Part(name);
        rests[&part] = {part.LocalPosition(), part.LocalScale(), Math::EulerAngles(part.LocalRotation())};
    }
    for (const char* name : {"Loop", "Back"}) {
        const ClipState& state = *Player->State(name);
        // Starts below zero and ends beyond two lengths of Loop and one of Back, so wrapping is
        // tried on both sides of the clip.
        for (float time = -0.3f; time < 4.5f; time += 0.0625f) {
            Player->Stop();
            Hold(name, time);
            const float wrapped = WrapTime(time, state.Length(), state.Wrap);
            for (const ClipTrack& track : state.Clip->Tracks) {
                const Transform& part = *track.Target.FindNode(root);
                const Rest& rest = rests.at(&part);
                // Evaluate() receives the rest value because a track may be relative to it or may
                // hold just some of the axes, as Body.dsy and ArmL.z do.
                const auto at = [&](Vector3 from) { return Vector3(track.Evaluate(wrapped, Vector4(from, 0))); };
                const std::string where = fmt::format("{} {} at {}", name, track.Target.Path, time);
                // Positions and scales must match exactly. Rotations pass through a quaternion, so
                // they are compared by the angle between them.
                if (track.Target.What == TrackTarget::Kind::Position)
                    EXPECT_EQ(part.LocalPosition(), at(rest.Position)) << where;
                else if (track.Target.What == TrackTarget::Kind::Scale)
                    EXPECT_EQ(part.LocalScale(), at(rest.Scale)) << where;
                else
                    EXPECT_LT(Math::Angle(part.LocalRotation(), Math::Euler(at(rest.Angles))), 1e-3f) << where;
            }
        }
    }
}

// A state machine removes and adds clips at every change; what a removed state was doing stays with it.
TEST_F(ClipPlayerTest, AStateAddedAfterARemovalStartsAfreshAndOldRefsStayFalse) {
    Load("{Swing: {Ease: Linear, ArmL.x: {0: 0, 1: 4}}, Lift: {Ease: Linear, Body.x: {0: 0, 1: 8}}}");
    Player->Play("Swing");
    // Weight, layer, speed and mask are all moved off their defaults, so anything carried over
    // into the state added later would show.
    ClipState& swing = Hold("Swing", 0.5f, 0.5f, 2);
    swing.Speed = 3;
    swing.AddMixingTransform(&Part("ArmR"));
    const Ref<ClipState> removed = &swing;
    // The clip is fetched while its state exists, because State("Lift") cannot lead to it after
    // the removal.
    AnimationClip& lift = *Player->State("Lift")->Clip;
    Player->RemoveClip("Swing");
    Player->RemoveClip("Lift");
    EXPECT_FALSE(removed);

    ClipState& added = Player->AddClip(lift, "Again");
    const Ref<ClipState> again = Player->State("Again");
    // Checked again after the add: a reference to the removed state must not come back to life by
    // matching the new one.
    EXPECT_FALSE(removed);
    ASSERT_TRUE(again);
    EXPECT_EQ(again.Get(), &added);
    EXPECT_EQ(added.Name, "Again");
    EXPECT_EQ(added.Clip, &lift);
    EXPECT_FALSE(added.Enabled);
    EXPECT_EQ(std::tuple(added.Weight, added.Speed, added.Time, added.Layer), std::tuple(0.0f, 1.0f, 0.0f, 0));
    // The old state's mask kept to the right arm; the new one moves the body.
    Hold("Again", 0.5f);
    EXPECT_FLOAT_EQ(Part("Body").LocalPosition().x, 4);
    EXPECT_EQ(Player->States().size(), 1u);
}

// A pose is written without asking every part whether it lives for as long as nothing in the scene dies.
TEST_F(ClipPlayerTest, APartDestroyedBetweenPosesIsLeftAloneAndANewOneInItsPlaceIsPosed) {
    Load("{Swing: {Ease: Linear, ArmL: {0: 0, 1: 40}, Body.x: {0: 0, 1: 4}}}");
    Hold("Swing", 0.25f);
    Transform& arm = Part("ArmL");
    const Quaternion posed = arm.LocalRotation();
    DestroyNow(Ref<SceneObject>(&arm.Owner()));
    Hold("Swing", 0.5f);
    // At 0.5 the clip would turn the arm to 20 degrees; it stays at the 10 of the first pose,
    // while the body still moves to 2.
    EXPECT_EQ(arm.LocalRotation(), posed);
    EXPECT_FLOAT_EQ(Part("Body").LocalPosition().x, 2);

    Frames();
    SceneObject::Create("ArmL", &Part("Body"));
    Player->Play("Swing");
    Hold("Swing", 0.75f);
    // The new object has the old one's name and place, so the clip's path finds it: 40 * 0.75 =
    // 30.
    EXPECT_LT(Math::Angle(Part("ArmL").LocalRotation(), Math::Euler(30, 0, 0)), 0.1f);
}

// Only the pose waits: a figure that comes back into view shows where its clips stand, and its events were on time.
TEST_F(ClipPlayerTest, APoseThatNoCameraMaySeeWaitsWhileTimeAndEventsGoOn) {
    Load("{A: {Ease: Linear, 0: {Body.x: 0}, 4: {Body.x: 8}, Events: {1: Mark b}}}");
    const Ref<Camera> camera = Spawn("{position: [0, 0, 10], Camera: {}}")->GetComponent<Camera>();
    Player->SkipsUnseenPoses = true;
    Player->Play("A");
    Player->Advance(1.5f);
    // The clip stands at 3 by now, but the camera at z 10 looks away from the figure, so the body
    // keeps its resting x of 0.
    EXPECT_FLOAT_EQ(Part("Body").LocalPosition().x, 0);
    EXPECT_EQ(Probe->Marks, "b");
    EXPECT_FLOAT_EQ(Player->State("A")->Time, 1.5f);

    struct Case {
        const char* What;
        float CameraZ;
        LayerMask Drawn;
        bool HasOwnProjection;
        bool IsPosed;
    };
    // Until CullingCentre is set, the figure's root at z 0 decides and not the body at z 5. The
    // camera looks towards greater z, so at 2.5 the root is 2.5 behind it and still posed, and at
    // 4 it is not.
    const Case cases[] = {
        {"ahead of the camera", -10, {}, false, true},
        {"behind it, within the margin", 2.5f, {}, false, true},
        {"behind it, past the margin", 4, {}, false, false},
        {"before a camera that draws other layers", -10, {1u << 3}, false, false},
        {"behind one with its own projection", 10, {}, true, true},
    };
    for (const Case& each : cases) {
        camera->GetTransform().SetPosition({0, 0, each.CameraZ});
        camera->CullingMask = each.Drawn;
        camera->ProjectionOverride.reset();
        if (each.HasOwnProjection) camera->ProjectionOverride = Matrix4(1);
        // The clip's x runs from 0 to 8, so -1 can survive only where no pose was written.
        Part("Body").SetLocalPosition({-1, 1, 5});
        Player->Advance(0.5f);
        EXPECT_EQ(Part("Body").LocalPosition().x != -1, each.IsPosed) << each.What;
    }
    // The five cases add 2.5 seconds to the first 1.5, which reaches the end at 4. The last case
    // is posed, so the body jumps straight there from the poses it missed.
    EXPECT_FLOAT_EQ(Part("Body").LocalPosition().x, 8) << "where the clip stands at its end";

    // The figure stands 4 behind this camera, its body 1 ahead of it.
    camera->ProjectionOverride.reset();
    camera->GetTransform().SetPosition({0, 0, 4});
    Player->CullingCentre = &Part("Body");
    // The clip has run out, so it is started again from 0; one second on, x is 2.
    Player->Stop();
    Player->Play("A");
    Player->Advance(1);
    EXPECT_FLOAT_EQ(Part("Body").LocalPosition().x, 2);
}

TEST_F(ClipPlayerTest, TheContentCheckFindsUnheardEventsAndMissingNodes) {
    // Mark is heard with one argument, as in the tests above; two words leave the event without a
    // receiver even though the probe is there.
    AddContent("Bad/Unknown", "AnimationProbe:\nClipPlayer: {Clip: {Events: {0: Mark too many}}}");
    AddContent("Bad/Unheard", "ClipPlayer: {Clip: {Events: {0: Mark a}}}");
    AddContent("Bad/Node", "ClipPlayer: {Clip: {Tail: 5}}");
    // Has the same faults as the others, a missing node and an unheard event, but "Optional"
    // excuses the one and "maybe" the other.
    AddContent("Good", "ClipPlayer: {Clip: {Optional: true, Tail: 5, Events: {0: maybe Mark a}}}");
    using testing::HasSubstr;
    const std::vector<std::string> mistakes = CheckContent();
    for (const char* file : {"Bad/Unknown", "Bad/Unheard", "Bad/Node"})
        EXPECT_THAT(mistakes, testing::Contains(HasSubstr(file)));
    EXPECT_THAT(mistakes, testing::Not(testing::Contains(HasSubstr("Good"))));
}

} // namespace
} // namespace Korvalen::Engine
