#pragma once

#include "engine/canvas/events/EventSystem.h"

namespace Korvalen::Brisklane {

/// The screens' event system, with a way to drop every press and drag.
class TouchEventSystem : public Engine::EventSystem {
public:
    /// The one created last.
    static Ref<TouchEventSystem> CurrentTouchEventSystem();
    /// The engine's current system if it is of this class; the one above while the engine has none.
    static Ref<TouchEventSystem> Current();

    static void DeactivateModule();
    static void ActivateModule();
    /// May be called from inside a click.
    static void ClearPointerData();

protected:
    void OnCreated() override;
};

/// Drops every press and drag whenever a game state or a dialog changes.
class BrskTouchEventSystem : public TouchEventSystem {
public:
    /// The one enabled last.
    static Ref<BrskTouchEventSystem> CurrentLqvTouchEventSystem();
    /// Once, when both state machines exist.
    static void Init();

protected:
    void OnActivated() override;
};

} // namespace Korvalen::Brisklane
