#pragma once

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"
#include "foundation/util/ActiveComponent.h"

namespace Korvalen::Engine {
class Camera;
class RectTransform;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

/// What a game state asks of its screen's exit animation, which the UI's toolkit plays (`GameStateExitAnimator`).
class IGameStateExitAnimator {
public:
    /// Raised once the exit has played and the screen is switched off.
    Event<> DeactivatedScene;

    virtual ~IGameStateExitAnimator() = default;
    /// Stops touches on the screen, plays its exit and then switches it off.
    virtual void OnStateChange() = 0;
};

/// What a game state asks of its screen's canvas resizer (`CanvasResizer`, in the UI's toolkit).
class ICanvasResizer {
public:
    virtual ~ICanvasResizer() = default;
    /// True while the state is visible; false keeps the content panel's margins, so that a screen on its way out does
    /// not jump.
    virtual void SetAllowTotalAreaResizing(bool allow) = 0;
};

/// Base of a game state's logic controller. It registers itself by class and switches its object off, until a state
/// switches it on.
class StateControllerBehaviour : public Enterprise::ActiveComponent {
public:
    /// Called by the state in each of its updates.
    virtual void OnUpdate() {}

protected:
    void OnCreated() override;
};

/// Base of a game state's screen. It starts switched off, like a logic controller.
class StateControllerUiBehaviour : public Enterprise::ActiveComponent {
public:
    /// Dialogs over this screen become its children.
    Ref<Engine::RectTransform> DialogRoot;
    Ref<IGameStateExitAnimator> GameStateExitAnimator;
    Ref<Engine::Camera> CanvasCamera;
    Ref<ICanvasResizer> CanvasResizer;

    /// Called by the state in each of its updates.
    virtual void OnUpdate() {}

protected:
    void OnCreated() override;
};

/// The logic controller of states that need none.
class DummyController : public StateControllerBehaviour {};

} // namespace Korvalen::Brisklane
