/*
 * Checks how a timeline player runs, pauses, ends and reports, mostly on one four-second slide
 * whose box position gives the player's time away. Each test loads a director with its own
 * settings, lets time run and compares the box's x and the order of the logged events. The later
 * tests call back into the player from its own events, and bind one timeline asset to different
 * objects.
 */
#include "engine/anim/timeline/PlayableDirector.h"
#include "engine/core/time/Time.h"
#include "media/TimelineFixture.h"
#include "media/timeline/TimelineBookmarkComponent.h"

namespace Korvalen::Timeline {
namespace {

using testing::ElementsAre;
using TimelinePlayerTest = TimelineFixture;

/// Four seconds in which the box's x is the time.
std::string Slide(const std::string& markers = "") {
    return "Timeline: {Tracks: {TransformTween: Box, Clips: {For: 4, Position: {From: 0, To: 4}}}, Markers: [" +
           markers + "]}";
}

TEST_F(TimelinePlayerTest, WrapModesEndAsTheySay) {
    struct Case {
        std::string Settings;
        std::vector<std::string> Reports;
        float X;
    };
    for (const Case& expected :
         {Case{"WrapMode: None", {"Completed", "Stopped"}, 0},
          Case{"StopBehaviour: ForceLastFrame", {"Completed", "Stopped"}, 4}, Case{"WrapMode: Hold", {"Completed"}, 4},
          Case{"WrapMode: Loop", {"Completed", "Completed"}, 1}}) {
        // Nine seconds cover a four-second timeline twice and one second more, so Loop completes
        // at 4 and 8 and ends at x = 1. Hold completes without stopping.
        Load(expected.Settings + ", " + Slide()).Play();
        RunFor(9);
        EXPECT_EQ(Reports, expected.Reports) << expected.Settings;
        EXPECT_NEAR(X(), expected.X, 0.04) << expected.Settings;
    }
}

TEST_F(TimelinePlayerTest, StopShowsTheChosenFrameOnce) {
    for (const auto& [behaviour, x] : {std::pair("ForceFirstFrame", 0), {"ForceLastFrame", 4}, {"LeaveAsIs", 1}}) {
        auto& player = Load(fmt::format("StopBehaviour: {}, {}", behaviour, Slide()));
        player.Play();
        RunFor(1);
        // Pausing at 1 keeps the three outcomes apart: first frame 0, last frame 4, left as is 1.
        player.Pause();
        RunFor(1);
        player.Stop();
        // A second Stop must add no second report.
        player.Stop();
        RunFor(1);
        EXPECT_NEAR(X(), x, 1e-3) << behaviour;
        EXPECT_THAT(Reports, ElementsAre("Stopped"));
    }
}

TEST_F(TimelinePlayerTest, DelaysStepsAndTimeModes) {
    Load(Slide()).PlayWithDelay(1);
    RunFor(1.5f);
    EXPECT_NEAR(X(), 0.5, 0.02);

    auto& stepped = Load(Slide());
    stepped.SetTime(2);
    // Two steps of 0.1 from 2 give 2.1 and not 2.2, so only one of them adds to the time that was
    // set.
    stepped.Evaluate(0.1f);
    stepped.Evaluate(0.1f);
    RunFor(1);
    EXPECT_NEAR(X(), 2.1, 1e-4);

    Engine::Time::SetScale(0.5f);
    // RunFor counts unscaled seconds: at half speed, one of them moves GameTime by 0.5 and the
    // unscaled modes by 1. Manual ignores frames.
    for (const auto& [mode, x] :
         {std::pair("GameTime", 0.5), {"UnscaledGameTime", 1}, {"AudioClock", 1}, {"Manual", 0}}) {
        Load(fmt::format("UpdateMode: {}, {}", mode, Slide())).Play();
        RunFor(1);
        EXPECT_NEAR(X(), x, 0.02) << mode;
    }
}

TEST_F(TimelinePlayerTest, BookmarksPauseResumeAndStartPlayback) {
    auto& player = Load(Slide("{At: 0, Bookmark: Start}, {At: 1.01, Bookmark: A, OnReach: Pause}, {At: 2, Bookmark: "
                              "B}, {At: 4, Bookmark: End}"));
    player.PlayFromStart();
    RunFor(2);
    // The pause lands on the bookmark's own time, not on that of the frame that passed it.
    EXPECT_FLOAT_EQ(X(), 1.01f);
    player.Play();
    RunFor(4);
    EXPECT_THAT(Reports, ElementsAre("Start", "A", "B", "End", "Completed", "Stopped"));

    Reports.clear();
    // Playback starts at 2 without reporting B itself, and the two seconds left fit into 2.2.
    player.PlayBookmark("B");
    RunFor(2.2f);
    EXPECT_THAT(Reports, ElementsAre("End", "Completed", "Stopped"));
    EXPECT_THROW(player.PlayBookmark("Nowhere"), Engine::OutOfRangeError);
}

TEST_F(TimelinePlayerTest, HandlersMayStopRestartAndDestroyThePlayer) {
    // A and B share one moment, so stopping in the handler for A must keep B from being reported.
    Load(Slide("{At: 1, Bookmark: A}, {At: 1, Bookmark: B}")).BookmarkReached.Add(nullptr, [&](auto*) {
        Director->Player().Stop();
    });
    Director->Player().Play();
    RunFor(2);
    EXPECT_THAT(Reports, ElementsAre("A", "Stopped"));
    EXPECT_EQ(X(), 0);

    for (const auto event : {&ITimelineDirector::Completed, &ITimelineDirector::Stopped}) {
        // The restart comes at 4 and leaves one second of the second run, so x is 1. A last frame
        // forced after the handler would show 4 instead.
        auto& player = Load("StopBehaviour: ForceLastFrame, " + Slide());
        (player.*event).Add(nullptr, [](ITimelineDirector* self) { self->PlayFromStart(); });
        player.Play();
        RunFor(5);
        EXPECT_NEAR(X(), 1, 0.1);
        EXPECT_EQ(player.State(), GraphPlaybackState::Playing);
        Director->DestroyPlayer();
    }

    // Once the handler has destroyed the root, no Stopped may follow.
    Load(Slide()).Completed.Add(nullptr, [&](auto*) { Engine::DestroyNow(Root); });
    Director->Player().Play();
    RunFor(5);
    EXPECT_THAT(Reports, ElementsAre("Completed"));
}

TEST_F(TimelinePlayerTest, ASharedTimelineIsBoundByEachDirectorAndCanBeRebound) {
    AddContent("Shared",
               "{type: TimelineAsset, Tracks: {TransformTween: Box, Name: Mover, Clips: {Position: {To: Goal}}}}");
    // The binding by track name sends Mover to Other instead of Box, and Goal resolves to Far at x
    // = 8. Half of the one-second clip gives 4.
    auto& player = Load("WrapMode: Hold, Timeline: Shared, Bindings: {Mover: Other}, References: {Goal: Far}",
                        "/Box: {}\n/Other: {}\n/Far: {position: [8, 0, 0]}");
    player.Play();
    RunFor(0.5f);
    EXPECT_NEAR(Part("Other").LocalPosition().x, 4, 1e-3);
    Director->SetTrackBinding("Mover", &Part());
    Director->RefreshBindings();
    RunFor(1);
    EXPECT_EQ(X(), 8);
    // Goal has no reference here and the default scene holds only Box, so loading must fail.
    EXPECT_THROW(Load("Timeline: Shared"), Engine::ContentError);
}

TEST_F(TimelinePlayerTest, MarkersCallMethodsAndThePlainDirectorHasBookmarksToo) {
    // The outer marker starts the inner director at A. A's own pause must not hold it there, so it
    // runs on to B and pauses at x = 2.
    Load("Timeline: {Markers: {At: 0.5, Call: Play A, On: Inner}}",
         "/Box: {}\n/Inner:\n  /Box: {}\n  TimelineBookmarkComponent: {}\n  PlayableDirector: {" +
             Slide("{At: 1, Bookmark: A, OnReach: Pause}, {At: 2, Bookmark: B, OnReach: Pause}") + "}")
        .Play();
    RunFor(4);
    EXPECT_FLOAT_EQ(Part("Inner/Box").LocalPosition().x, 2);
    Part("Inner").GetComponent<Engine::PlayableDirector>()->Stop();
    EXPECT_EQ(Part("Inner/Box").LocalPosition().x, 0);
}

} // namespace
} // namespace Korvalen::Timeline
