#include "engine/anim/ClipEvent.h"
#include "engine/anim/timeline/TimelineAsset.h"
#include "engine/assets/Describe.h"

namespace Korvalen::Engine {

/// Calls a described method on the components of an object when playback passes it.
class CallMarker : public Marker {
public:
    ClipEvent Call;
    ExposedReference On{"."};

    void OnReached(PlayableGraph& graph) const override {
        if (const auto target = On.Resolve<SceneObject>(graph.Resolver)) Call.Invoke(*target);
    }

    void Check(const Ref<IExposedResolver>& resolver) const override {
        if (const auto target = On.Resolve<SceneObject>(resolver)) Call.CheckReceivedBy(ComponentsOf(*target));
    }
};

DESCRIBE(CallMarker, Marker) {
    REQUIRED(Call);
    FIELD(On);
}

} // namespace Korvalen::Engine
