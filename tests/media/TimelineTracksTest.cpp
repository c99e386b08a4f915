/*
 * Runs each kind of timeline track against a small scene and checks what it does to its target
 * while it plays and what it leaves behind. Most tests go through PlayTracks, let a known time
 * pass and compare one value with the figure worked out from the clip. Besides tweens, they cover
 * animation, events, time control, particles, pooled effects and sound, where objects or voices
 * must also be given back once their clip or effect is over.
 */
#include "engine/canvas/RectTransform.h"
#include "engine/core/Loop.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Scenes.h"
#include "media/TimelineFixture.h"
#include "media/audio/AudioEventManager.h"
#include "media/timeline/tracks/AttachedVfx.h"
#include "media/timeline/tracks/EventConfig.h"
#include "media/timeline/tracks/TimelineShaderComponent.h"
#include "media/timeline/tracks/TweenTrack.h"

namespace Korvalen::Timeline {
namespace {

using Engine::ParticleSystem;
using Engine::Renderer;
using TimelineTracksTest = TimelineFixture;
namespace Assets = Engine::Assets;

TEST_F(TimelineTracksTest, EachTrackMovesItsTargetAndRevertsIt) {
    struct Case {
        std::string Track;
        // A function rather than a value, because the box is spawned only when the case runs and
        // each reading has to look it up again.
        std::function<float()> Read;
        // Flags are read as 0 or 1 so that one comparison serves every case.
        float AfterOneSecond;
        std::string Box = "{}";
    };
    const auto x = [&] { return X(); };
    const auto yaw = [&] { return Part().LocalEulerAngles().y; };
    const auto scale = [&] { return Part().LocalScale().x; };
    const auto renderer = [&] { return Part().GetComponent<Renderer>(); };
    const auto red = [&] { return renderer()->SharedMaterial()->MainColor().r; };
    AddContent("Dark", "{type: Material, Shader: Unlit}");
    // Black gives the colour tween a known start: halfway from 0 to 1 its red is 0.5.
    Assets::Require<Engine::Material>("Dark").SetMainColor(Color::Black);

    // Expected values follow from where each clip stands after one second. In the first case x
    // reaches 2 at 0.5, then is halfway through a one-second clip to 4, which gives 3. The
    // rotation from 0 to 80 adds to the box's own 10, so it reads 50. The Y ease is complete at
    // half time and gives 4, not 2. EndScale 6 gives 3, counting from 0, while Goal's scale of 3
    // gives 2, counting from the box's own 1.
    const std::vector<Case> cases = {
        {"TransformTween: Box, Clips: [{For: 0.5, Position: {To: 2}}, {Position: {To: 4, Axes: x}}]", x, 3},
        {"TransformTween: Box, Clips: {For: 2, Rotation: {From: 0, To: [0, 80, 0]}}", yaw, 50,
         "{rotation: [0, 10, 0]}"},
        {"TransformTween: Box, Clips: {For: 0.5, Scale: {To: {Min: 3, Max: 3}}}", scale, 3},
        {"TransformTween: Box, Clips: {For: 2, Position: {To: [4, 4, 0], Ease: {X: Linear, Y: [[0, 0], [0.5, 1]]}}}",
         [&] { return Part().LocalPosition().y; }, 4},
        {"RectTransformTween: Box, Clips: {For: 2, Position: {To: [300, 0]}}",
         [&] { return Part().GetComponent<Engine::RectTransform>()->AnchoredPosition().x; }, 150,
         "{rect: center 100x100}"},
        {"RectTransformTween: Box, Clips: {For: 2, Size: {To: [300, 100]}}",
         [&] { return Part().GetComponent<Engine::RectTransform>()->SizeDelta().x; }, 200, "{rect: center 100x100}"},
        {"TweenPosition: Box, Clips: [{For: 0.5, End: Goal}, {type: PositionOffsetClip, Offset: 2}]", x, 7},
        {"TweenPosition: Box, Clips: {type: PositionCurvesClip, For: 2, X: [[0, 0], [2, 10]]}", x, 5},
        {"Rotation: Box, Clips: {For: 2, EndRotation: [0, 60, 0]}", yaw, 30},
        {"Rotation: Box, Clips: {type: RotationAroundAxisClip, For: 2, Angle: 90}", yaw, 45},
        {"Rotation: Box, Clips: {type: RotationLookAtClip, For: 2, LookAtTransform: Goal}", yaw, 45},
        {"Rotation: Box, Clips: {type: RotationFollowTweenClip, For: 2, EndRotation: Goal}", yaw, 20},
        {"TweenScale: Box, Clips: {For: 2, EndScale: 6}", scale, 3},
        {"TweenScale: Box, Clips: {type: ScaleWithTransformTweenClip, For: 2, EndScale: Goal}", scale, 2},
        {"GraphicColorTween: Box, Clips: {For: 2, To: [0, 0, 0, 1]}",
         [&] { return Part().GetComponent<Engine::Graphic>()->Color().r; }, 0.5f, "{rect: center 100x100, Image: {}}"},
        {"SceneObjectActivation: Box, Clips: [{For: 0.5}, {At: 2}]", [&] { return Part().Owner().IsActiveSelf(); }, 0},
        {"EnableComponent: Box, Clips: {At: 2}", [&] { return renderer()->IsEnabled(); }, 0, "{MeshRenderer: {}}"},
        {"Renderer: Box, PostPlaybackState: Revert, Clips: {At: 2}", [&] { return renderer()->IsEnabled(); }, 0,
         "{MeshRenderer: {}}"},
        {"ShaderProperty: Box, Clips: {For: 2, Property: _Color, Kind: Color, To: [1, 1, 1, 1]}", red, 0.5f,
         "{MeshRenderer: {Material: Dark}, TimelineRendererShaderComponent: {TargetRenderer: .}}"},
        {"Playable: , Clips: {type: ChangeMaterialAsset, For: 2, Target: Box, NewMaterial: Dark}", red, 0,
         "{MeshRenderer: {}}"},
        {"Playable: , Clips: {type: MaterialAppendAsset, For: 2, Target: Box, MaterialToAppend: Dark}",
         [&] { return renderer()->ExtraMaterials.size(); }, 1, "{MeshRenderer: {}}"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Track);
        PlayTracks("{" + test.Track + "}",
                   "/Goal: {position: [6, 0, 0], rotation: [0, 40, 0], scale: 3}\n/Box: " + test.Box);
        // Read before any time is run; this is the value that destroying the player has to bring
        // back.
        const float before = test.Read();
        RunFor(1);
        EXPECT_NEAR(test.Read(), test.AfterOneSecond, 0.01);
        // The player is destroyed in mid-clip, so the target has to be restored without the
        // timeline reaching its end.
        Director->DestroyPlayer();
        EXPECT_NEAR(test.Read(), before, 0.01);
    }
}

TEST_F(TimelineTracksTest, AnimationTracksPoseAndAddToThePose) {
    // One second into this clip x is 2; at half speed it is 1.
    AddContent("Walk", "{type: AnimationClip, Ease: Linear, .x: {0: 0, 2: 4}}");
    const std::string base = "{Animation: Box, Clips: {Clip: Walk}}";
    const std::string added = "{AdditiveAnimation: Box, Clips: {Clip: Walk, Speed: 0.5}}";
    // The box stands at 10. The plain track replaces that with 2, the additive one adds 1 to it
    // for 11, and both together give 2 + 1 = 3. The overriding clip sets the pose even on an
    // additive track: 2, not 12.
    const std::pair<std::string, float> cases[] = {
        {base, 2},
        {added, 11},
        {base + ", " + added, 3},
        {"{LayeredAdditiveAnimation: Box, Clips: {type: AnimationClipOverride, For: 2, OverrideClip: Walk}}", 2},
    };
    for (const auto& [tracks, x] : cases) {
        PlayTracks(tracks, "/Box: {position: [10, 0, 0]}");
        RunFor(1);
        EXPECT_NEAR(X(), x, 1e-3) << tracks;
    }
}

TEST_F(TimelineTracksTest, ValueAndEventTracksReachTheirListeners) {
    AddContent("Gauge", "{type: FloatTweenTrack, StartValue: 2, FinalValue: 4}");
    AddContent("Ping", "type: EventIntConfig");
    float value = 0;
    std::vector<int> pings;
    Assets::Require<FloatTweenTrack>("Gauge").UpdateDelegate = [&](float next) { value = next; };
    Assets::Require<EventIntConfig>("Ping").EventTrigger.Add(nullptr, [&](int ping) { pings.push_back(ping); });
    PlayTracks("{TweenValue: Gauge, Clips: {For: 2}}, {Events: , Clips: [{TrackEvent: Ping, IntParam: 1}, {TrackEvent: "
               "Ping, IntParam: 2}]}");
    // Halfway from 2 to 4.
    RunFor(1);
    EXPECT_NEAR(value, 3, 1e-3);
    // The run goes on past the ten-second end, to show that each event fires once and in clip
    // order.
    RunFor(10);
    EXPECT_THAT(pings, testing::ElementsAre(1, 2));
}

TEST_F(TimelineTracksTest, LoopsPausesAndSequencesSteerTime) {
    const std::string slide = "{TransformTween: Box, Clips: {For: 10, Position: {From: 0, To: 10}}}";
    // The one-second clip from 1 to 2 is played twice more. Those two seconds come off the five
    // that pass, so x is 3.
    PlayTracks(slide + ", {Loop: , Clips: {At: 1, Repeat: 2}}");
    RunFor(5);
    EXPECT_NEAR(X(), 3, 0.1);

    auto& paused = PlayTracks(slide + ", {Playable: , Clips: {type: PauseTimelineAsset, At: 1}}");
    // The clip pauses the player at 1, and the state then reads Stopped, not a state of its own.
    RunFor(2);
    EXPECT_EQ(paused.State(), GraphPlaybackState::Stopped);
    paused.Play();
    RunFor(2);
    // Playing on from 1 for two seconds gives 3; a start from the beginning would give 2.
    EXPECT_NEAR(X(), 3, 0.05);

    for (const auto& [track, director] :
         {std::pair("Sequence", "PlayableDirector"), {"TimelineDirectorSequence", "TimelineDirector"}}) {
        // The inner ten seconds are fitted into a clip of four, so they run 2.5 times as fast.
        // Backwards from 10, one second leads to 7.5. Doubled braces stand for single ones in the
        // format.
        PlayTracks(fmt::format("{{{}: Inner, Clips: {{For: 4, PlayBackwards: true}}}}", track),
                   fmt::format("/Inner:\n  /Box: {{}}\n  {}: {{Timeline: {{Tracks: {}}}}}", director, slide));
        RunFor(1);
        EXPECT_NEAR(Part("Inner/Box").LocalPosition().x, 7.5, 0.01) << track;
    }
}

TEST_F(TimelineTracksTest, ParticleTracksSimulateWhileTheirClipsLast) {
    const std::string sparks = "{ParticleSystem: {Rate: 20, Loop: true, Lifetime: 5}}";
    AddContent("Sparks", sparks);
    PlayTracks("{Particle: Box, Clips: {At: 1}}, {AttachedParticle: Anchor, Clips: {At: 1, Particle: Sparks, Parent: "
               "Anchor, Offset: 1}}",
               "/Anchor: {position: [2, 0, 0]}\n/Box: " + sparks);
    // Half a second into the clips, at 20 particles a second, each system holds about 10.
    RunFor(1.5f);
    EXPECT_NEAR(Part().GetComponent<ParticleSystem>()->ParticleCount(), 10, 1);
    EXPECT_NEAR(Part("Anchor").Child(0).GetComponent<ParticleSystem>()->ParticleCount(), 10, 1);
    // The anchor's 2 plus the offset of 1.
    EXPECT_EQ(Part("Anchor").Child(0).Position().x, 3);
    RunFor(1);
    // The clips ended at 2. Particles that could live five seconds go with them, and so does the
    // attached copy.
    EXPECT_EQ(Part().GetComponent<ParticleSystem>()->ParticleCount(), 0);
    EXPECT_EQ(Part("Anchor").ChildCount(), 0);
}

TEST_F(TimelineTracksTest, AnAttachedEffectFollowsItsParentAndReturnsToItsPool) {
    AddContent("Puff", "ParticleSystem: {Burst: 3, Duration: 0.2, Lifetime: 0.5}");
    PlayTracks("{AttachedVfx: Box, Markers: [{At: 0}, {At: 0.1}, {At: 2}]}", "/Box: {AttachedVfxParent: Puff}");
    // By now the markers at 0 and 0.1 have both passed, and an effect is still showing when its
    // parent moves.
    RunFor(0.3f);
    Part().SetLocalPosition({5, 0, 0});
    Frames();
    EXPECT_EQ(Engine::Scenes::FindAll<AttachedVfx>().at(0)->GetTransform().Position().x, 5);
    RunFor(1);
    // This search passes over inactive objects, so an effect that waits in the pool does not
    // count.
    EXPECT_TRUE(Engine::Scenes::FindAll<AttachedVfx>().empty());
    RunFor(0.8f);
    EXPECT_EQ(Engine::Scenes::FindAll<AttachedVfx>().size(), 1u);
    // Counting inactive objects too still finds one, so the third marker left no idle copy beside
    // the one that plays.
    EXPECT_EQ(Engine::Scenes::FindAll<AttachedVfx>(Engine::Search::IncludeInactive).size(), 1u);
}

TEST_F(TimelineTracksTest, SoundsFollowTheirClipsAndGiveTheirVoicesBack) {
    using Manager = Audio::AudioEventManager;
    Manager::Init(16);
    // The manager works in OnUpdate, which the test itself ties to the frame loop.
    Engine::Loop::On(Engine::Phase::Update).Add(&Manager::OnUpdate);
    auto& player =
        PlayTracks("{PlayAudioEvent: , Clips: {Sound: Audio/Ui/Tap, For: 5}}, "
                   "{PlayAudioEvent: , Clips: {Sound: Audio/World/TruckLoop, IsTrigger: false, For: 5, EaseIn: 2}}");
    Frames(2);
    EXPECT_EQ(Manager::ActiveAudioEvents().size(), 2u);
    // Sixty frames in all make one second. The tap has ended by itself although its clip lasts
    // five, and only the loop still holds a voice.
    Frames(58);
    ASSERT_EQ(Manager::AudioEventPoolUsed().size(), 1u);
    // One second into an ease-in of two gives half the volume.
    EXPECT_NEAR(Manager::AudioEventPoolUsed()[0]->Volume(), 0.5, 0.01);
    player.Stop();
    RunFor(1);
    EXPECT_TRUE(Manager::AudioEventPoolUsed().empty());
    // Both sounds must start again after a stop, the tap included.
    player.Play();
    Frames(3);
    EXPECT_EQ(Manager::ActiveAudioEvents().size(), 2u);
}

} // namespace
} // namespace Korvalen::Timeline
