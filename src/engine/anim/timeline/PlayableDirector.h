#pragma once

#include "engine/anim/timeline/BindingTable.h"
#include "engine/anim/timeline/PlayableGraph.h"

namespace Korvalen::Engine {

/// The engine's plain player of a timeline. Its graph exists from `Play` or `Evaluate` until `Stop`. The components
/// beside it that are notification receivers hear of the timeline's markers.
class PlayableDirector : public Component, public IExposedResolver {
public:
    BindingTable Table;
    DirectorWrapMode WrapMode = DirectorWrapMode::None;
    bool PlayOnActivated = false;
    /// Where a new graph starts, in seconds.
    double InitialTime = 0;
    Event<PlayableDirector*> Stopped;

    TimeUpdateMode UpdateMode() const { return _updateMode; }
    void SetUpdateMode(TimeUpdateMode mode);

    void Play();
    void Pause();
    void Stop();
    /// Applies the timeline at its current time.
    void Evaluate();
    void RebuildGraph();

    bool IsPlaying() const;
    double Time() const;
    void SetTime(double time);
    double Duration() const;
    /// None while it has no graph.
    PlayableGraph* Graph() const { return _graph.get(); }

    Ref<Object> GetReferenceValue(int id, bool& idValid) const override { return Table.GetReferenceValue(id, idValid); }
    Ref<Object> GetGenericBinding(const TrackAsset* key) const override { return Table.GetGenericBinding(key); }

protected:
    void OnActivated() override;
    void OnDeactivated() override { Stop(); }
    void OnDestroyed() override { DestroyGraph(); }

private:
    void OnLateFrame() override;
    void DestroyGraph();

    std::shared_ptr<PlayableGraph> _graph;
    TimeUpdateMode _updateMode = TimeUpdateMode::GameTime;
    /// A time that was set while there was no graph.
    std::optional<double> _pendingTime;
};

} // namespace Korvalen::Engine
