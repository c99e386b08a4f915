/*
 * Joins the operations of `ITimelineDirector` to one graph, its end-of-playback behaviour and a
 * bookmark filter. Time and duration are read from the root and the asset, while the playing state
 * comes from the behaviour. The graph also turns to this object for markers and for bindings,
 * which are passed on to the binder.
 */
#pragma once

#include "media/timeline/ITimelineDirector.h"
#include "media/timeline/TimelineBookmark.h"

namespace Korvalen::Timeline {

class GraphPlaybackBehaviour;
class TimelineAssetBinder;

/// The player that a `TimelineDirector` builds: it owns one graph of the binder's timeline.
/// Own it by `shared_ptr`, which lets it outlive a handler that disposes of it.
class PlayableGraphController : public ITimelineDirector,
                                public Engine::INotificationReceiver,
                                public Engine::IExposedResolver,
                                public std::enable_shared_from_this<PlayableGraphController> {
public:
    PlayableGraphController(TimelineAssetBinder& binder, Engine::SceneObject* owner, TimeUpdateMode updateMode);

    /// Stops and destroys the graph, without raising `Stopped`.
    void Dispose();

    Engine::PlayableGraph& Graph() const { return *_graph; }
    const Engine::TimelineAsset& TimelineAsset() const { return _timeline; }
    TimeUpdateMode GetTimeUpdateMode() const { return _graph->UpdateMode; }
    double GetTime() const { return _root.Time(); }
    // The delay counts for the next `Play`; `PlayFromStart` and `Stop` set it back to 0.
    void SetInitialDelay(float delay);
    // Takes a bookmark of this very timeline, since the filter recognises it by address.
    void PlayBookmark(const TimelineBookmark& bookmark);

    GraphPlaybackState State() const override;
    void SetTimeUpdateMode(TimeUpdateMode mode) override { _graph->UpdateMode = mode; }
    double Duration() const override { return _timeline.Duration; }
    bool IsValid() const override { return _graph->IsValid(); }
    void Evaluate(float deltaTime = 0) override;
    void SetTime(double time) override;
    void Play() override;
    void PlayFromStart() override;
    void PlayWithDelay(float delay) override;
    void Stop() override;
    void Pause() override;
    void PlayBookmark(std::string_view bookmarkName) override;
    void RefreshBindings() override;

    void OnNotify(Engine::Playable& origin, const Engine::Marker& marker) override;
    Ref<Engine::Object> GetReferenceValue(int id, bool& idValid) const override;
    Ref<Engine::Object> GetGenericBinding(const Engine::TrackAsset* key) const override;

private:
    void OnPlaybackComplete();
    void OnPlaybackStop();
    double TimeAfterStop() const;

    Ref<TimelineAssetBinder> _binder;
    // This reference and the bookmark map below point into the asset, so it must outlive the
    // player.
    const Engine::TimelineAsset& _timeline;
    BookmarkExtension::Bookmarks _cachedBookmarks;
    // Must stay declared above the three references below, which are initialised from it and refer
    // into it.
    std::shared_ptr<Engine::PlayableGraph> _graph;
    Engine::Playable& _root;
    Engine::Playable& _playbackPlayable;
    GraphPlaybackBehaviour& _playback;
    BookmarkFilter _bookmarkFilter;
};

} // namespace Korvalen::Timeline
