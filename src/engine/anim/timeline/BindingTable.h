#pragma once

#include "engine/anim/timeline/ExposedReference.h"

namespace Korvalen::Engine {

class PlayableGraph;
class TimelineAsset;

/// What happens at the end of a timeline: it stays on its last frame, starts again, or stops.
enum class DirectorWrapMode { Hold, Loop, None };

/// The object that one track drives.
struct TimelineBind {
    TrackAsset* bindKey = nullptr;
    Ref<Object> bindObject;

    std::string ToString() const;
};

/// The object that one exposed reference stands for.
struct TimelineExposedReference {
    int propertyName = 0;
    Ref<Object> propertyValue;

    std::string ToString() const;
};

/// A timeline together with the objects that one director plays it on.
class BindingTable : public Trackable, public IExposedResolver {
public:
    TimelineAsset* timelineAsset = nullptr;
    std::vector<TimelineBind> bindings;
    std::vector<TimelineExposedReference> exposedReferences;

    Ref<Object> GetReferenceValue(int id, bool& idValid) const override;
    void SetReferenceValue(std::string_view name, const Ref<Object>& value);
    Ref<Object> GetGenericBinding(const TrackAsset* key) const override;
    void SetGenericBinding(TrackAsset* track, const Ref<Object>& object);

    /// Reads a director's `Timeline`, `Bindings` and `References`, and binds every track that names its target.
    void Read(const Node& director, LoadContext& context);
    /// For the content check.
    void Check();
    std::string ToString() const;

    /// A stopped graph of the timeline, bound through `resolver`.
    static std::shared_ptr<PlayableGraph> CreateGraph(const TimelineAsset& timeline,
                                                      const Ref<IExposedResolver>& resolver, SceneObject* owner);
    /// Hands each output of the graph the object that is bound to its track.
    static void UpdateBindings(PlayableGraph& graph, const IExposedResolver& resolver);

private:
    void BindTrack(TrackAsset& track, const Node& overrides, LoadContext& context);
    void BindReference(const ExposedReference& reference, LoadContext& context);
};

} // namespace Korvalen::Engine
