#pragma once

#include "engine/assets/Node.h"
#include "engine/core/Payload.h"

#include <span>
#include <string>
#include <vector>

namespace Korvalen::Engine {

class Component;
class LoadContext;
class SceneObject;

using EventReceivers = std::vector<Ref<Component>>;

/// A call by name that an animation makes. In content: `PlayStep 2 true @Audio/Step`.
struct ClipEvent {
    /// Seconds into the clip; unused by the events of states and transitions.
    float Time = 0;
    std::string Method;
    std::vector<Payload> Parameters;
    /// Written `maybe Method`: the content check accepts an object on which nobody listens.
    bool IsOptional = false;
    Node Source;

    /// Calls the described method of this name and argument count on each living receiver that has one.
    void Invoke(const EventReceivers& receivers) const;
    void Invoke(SceneObject& object) const;
    /// For the content check: throws unless one of the receivers has the method.
    void CheckReceivedBy(const EventReceivers& receivers) const;
    /// For the content check: throws unless some described class has the method.
    void CheckKnown() const;
};

void ReadValue(ClipEvent& event, const Node& node, LoadContext& context);
/// Reads `{0.2: Method, 0.5: [First, Second]}`, sorted by time. The time `end` is infinite.
std::vector<ClipEvent> ReadTimedEvents(const Node& node, LoadContext& context);

EventReceivers ComponentsOf(const SceneObject& object);

} // namespace Korvalen::Engine
