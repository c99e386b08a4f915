#pragma once

#include "engine/scene/SceneObject.h"
#include "foundation/util/ActiveComponent.h"

namespace Korvalen::Engine {
class Camera;
class RectTransform;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class CanvasResizer;
class GameStateExitAnimator;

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
    Ref<Brisklane::GameStateExitAnimator> GameStateExitAnimator;
    Ref<Engine::Camera> CanvasCamera;
    Ref<Brisklane::CanvasResizer> CanvasResizer;

    /// Called by the state in each of its updates.
    virtual void OnUpdate() {}

protected:
    void OnCreated() override;
};

/// The logic controller of states that need none.
class DummyController : public StateControllerBehaviour {};

} // namespace Korvalen::Brisklane
