#pragma once

namespace Korvalen::Engine {
class LoadContext;
class Node;
} // namespace Korvalen::Engine

namespace Korvalen::Animation {

class AnimationStateMachineOld;

/// Fills the machine's parameters, sets and layers from a map, or from the table that a path names. It puts one time
/// parameter per layer before the declared ones and the any-state before each layer's states.
void ReadMachine(AnimationStateMachineOld& machine, const Engine::Node& node, Engine::LoadContext& context);

/// For the content check: throws when a clip is missing, or when nobody receives an event.
void CheckMachine(AnimationStateMachineOld& machine);

} // namespace Korvalen::Animation
