#pragma once

#include "engine/anim/timeline/BindingTable.h"
#include "engine/anim/timeline/TimelineAsset.h"

namespace Korvalen::Timeline {

/// A director's timeline with its bindings and exposed references.
class TimelineAssetBinder : public Engine::BindingTable {
public:
    /// The wrap mode that a player starts with.
    Engine::DirectorWrapMode extrapolationMode = Engine::DirectorWrapMode::Hold;

    /// A stopped graph of the timeline, bound through this table.
    std::shared_ptr<Engine::PlayableGraph> ExtractPlayableGraph(Engine::SceneObject* owner) {
        return CreateGraph(Need(timelineAsset), this, owner);
    }
};

} // namespace Korvalen::Timeline
