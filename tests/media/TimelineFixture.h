/*
 * Gives timeline tests a spawned scene, a director to play it and a log of the player's events.
 * Load builds the scene and hooks the log to the player; PlayTracks wraps a list of tracks in a
 * timeline and also starts it. The readers look into whatever was loaded last, so one test can
 * load several timelines in turn.
 */
#pragma once

#include "media/timeline/TimelineDirector.h"
#include "support/EngineTest.h"

namespace Korvalen::Timeline {

/// Spawns a template with a director at its root and writes down what the player reports.
class TimelineFixture : public EngineTest {
protected:
    Ref<Engine::SceneObject> Root;
    Ref<TimelineDirector> Director;
    std::vector<std::string> Reports;

    /// `director` is the inside of the component's braces.
    ITimelineDirector& Load(const std::string& director, const std::string& parts = "/Box: {}") {
        Root = Spawn(parts + "\nTimelineDirector: {" + director + "}");
        Director = Root->GetComponent<TimelineDirector>();
        ITimelineDirector& player = Director->Player();
        player.Completed.Add(nullptr, [this](ITimelineDirector*) { Reports.emplace_back("Completed"); });
        player.Stopped.Add(nullptr, [this](ITimelineDirector*) { Reports.emplace_back("Stopped"); });
        player.BookmarkReached.Add(nullptr,
                                   [this](const TimelineBookmark* bookmark) { Reports.push_back(bookmark->Name); });
        // The log starts empty for each load, so a loop of cases compares only its own events.
        Reports.clear();
        return player;
    }

    ITimelineDirector& PlayTracks(const std::string& tracks, const std::string& parts = "/Box: {}") {
        ITimelineDirector& player =
            Load("StopBehaviour: Revert, Timeline: {Duration: 10, Tracks: [" + tracks + "]}", parts);
        player.Play();
        return player;
    }

    // The path must name an object under Root, since the result of Find is dereferenced.
    Engine::Transform& Part(std::string_view path = "Box") const { return *Root->GetTransform().Find(path); }
    float X() const { return Part().LocalPosition().x; }
};

} // namespace Korvalen::Timeline
