/*
 * Plays a timeline on its scene object through a graph that it builds when first needed and drops
 * on `Stop`. While there is no graph, a time that is set waits in `_pendingTime` and goes to the
 * next one.
 */
#include "engine/anim/timeline/PlayableDirector.h"

#include "engine/anim/timeline/TimelineAsset.h"
#include "engine/assets/Describe.h"

namespace Korvalen::Engine {

DESCRIBE(PlayableDirector, Component) {
    FIELD(Table);
    FIELD(WrapMode);
    FIELD(PlayOnActivated);
    FIELD(InitialTime);
    type.Property("UpdateMode", &PlayableDirector::UpdateMode, &PlayableDirector::SetUpdateMode);
    // The empty handlers only make these keys known; the table reads all three together in
    // `AfterRead`.
    for (const char* key : {"Timeline", "Bindings", "References"}) type.Key(key, [](auto&&...) {});
    type.AfterRead(
        [](PlayableDirector& director, const Node& node, LoadContext& context) { director.Table.Read(node, context); });
    type.Check([](PlayableDirector& director) { director.Table.Check(); });
    METHOD(Play);
    METHOD(Pause);
    METHOD(Stop);
}

void PlayableDirector::SetUpdateMode(TimeUpdateMode mode) {
    _updateMode = mode;
    if (_graph) _graph->UpdateMode = mode;
}

void PlayableDirector::Play() {
    if (!_graph) RebuildGraph();
    // The copy keeps the graph alive if a callback stops the director. After a pause the graph
    // still counts as playing, so it is the root's `Play` that resumes it.
    if (const auto graph = _graph) {
        graph->RootPlayable().Play();
        graph->Play();
    }
}

void PlayableDirector::Pause() {
    if (_graph) _graph->RootPlayable().Pause();
}

void PlayableDirector::Stop() {
    if (!_graph) return;
    // Read first, because destroying the graph clears it. A paused graph still counts, while one
    // made just by `Evaluate` raises no event.
    const bool wasPlaying = _graph->IsPlaying();
    DestroyGraph();
    if (wasPlaying) Stopped.Raise(this);
}

void PlayableDirector::Evaluate() {
    if (!_graph) RebuildGraph();
    if (_graph) _graph->Evaluate();
}

void PlayableDirector::RebuildGraph() {
    // Taken before `DestroyGraph`, which clears the pending time. After `SetTime(3)` without a
    // graph, the new one starts at 3.
    const double time = Time();
    DestroyGraph();
    if (!Table.timelineAsset) return;
    _graph = BindingTable::CreateGraph(*Table.timelineAsset, this, &Owner());
    _graph->UpdateMode = _updateMode;
    for (const auto& receiver : Owner().GetComponents<INotificationReceiver>())
        _graph->Outputs().front().AddNotificationReceiver(receiver);
    if (time != 0) SetTime(time);
}

void PlayableDirector::DestroyGraph() {
    _pendingTime.reset();
    // The member is emptied first, so a callback that calls `Stop` finds no graph and returns.
    if (const auto graph = std::exchange(_graph, nullptr)) graph->Destroy();
}

bool PlayableDirector::IsPlaying() const {
    return _graph && _graph->IsPlaying() && _graph->RootPlayable().IsPlaying();
}

double PlayableDirector::Time() const {
    return _graph ? _graph->RootPlayable().Time() : _pendingTime.value_or(InitialTime);
}

void PlayableDirector::SetTime(double time) {
    if (!_graph) {
        _pendingTime = time;
        return;
    }
    // `Advance` leaves `IsDone` alone in the frame after a jump. If it stayed true, a looping
    // timeline would be sent back to 0 again and again.
    _graph->RootPlayable().IsDone = false;
    _graph->RootPlayable().SetTime(time);
}

double PlayableDirector::Duration() const {
    return Table.timelineAsset ? Table.timelineAsset->Duration : 0;
}

void PlayableDirector::OnActivated() {
    if (PlayOnActivated) Play();
}

void PlayableDirector::OnLateFrame() {
    // With `Hold` nothing more happens here: the graph keeps playing with its clock at the
    // duration.
    if (!IsPlaying() || !_graph->IsDone()) return;
    if (WrapMode == DirectorWrapMode::Loop) SetTime(0);
    if (WrapMode == DirectorWrapMode::None) Stop();
}

} // namespace Korvalen::Engine
