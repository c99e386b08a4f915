#pragma once

#include "engine/core/Event.h"

namespace Korvalen::Engine {

/// The steps of a frame, in order.
enum class Phase {
    Input,
    /// The canvas turns input into pointer events.
    Pointer,
    /// Native messages and work posted to the main thread.
    Messages,
    /// Scene loads, first-frame hooks and fixed steps.
    Prepare,
    Update,
    Coroutines,
    Animation,
    LateUpdate,
    /// Particles, trails and sound follow the finished poses.
    Effects,
    BeforeRender,
    Layout,
    Draw,
    EndOfFrame,
    Destruction,
};

namespace Loop {

/// Runs one whole frame that lasts `realSeconds`. The window's loop, the playtest driver and tests all call this.
void Step(double realSeconds = 1.0 / 60.0);

/// Raised in every frame after the phase's own steps. An error in a handler is logged.
Event<>& On(Phase phase);

/// Ends all tasks and workers, destroys the scene and resets every static.
void Shutdown();

} // namespace Loop

/// Gives an engine service its turn in every frame, from its own .cpp:
/// `const FrameStep step(Phase::Animation, &UpdateAnimators);`. Within a phase a lower `order` goes first.
struct FrameStep {
    FrameStep(Phase phase, void (*run)(), int order = 0);
};

} // namespace Korvalen::Engine
