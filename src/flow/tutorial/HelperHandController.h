#pragma once

#include "engine/canvas/graphics/Graphic.h"
#include "flow/tutorial/HandData.h"

#include <vector>

namespace Korvalen::Engine {
class Animator;
class Camera;
class Canvas;
class RectTransform;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

/// Keeps the tutorial hand on its target and plays its gesture.
class HelperHandController : public Engine::Component {
public:
    static constexpr int DefaultCanvasSortingOrder = 10;
    /// How much of the way from a target to a pointing hand's wrist lies before its fingertip.
    static constexpr float TipShareOfOffset = 0.1f;

    /// The element that moves.
    Ref<Engine::RectTransform> Hand;
    /// Has one bool for each `TutorialHandMode`.
    Ref<Engine::Animator> HelperHandAnimator;
    /// The picture of a hand, for touch screens.
    Ref<Engine::SceneObject> HandContainer;
    /// What a player with a mouse and keyboard sees instead.
    Ref<Engine::SceneObject> DesktopCue;
    Ref<Engine::Canvas> Canvas;
    HandData Data;

    Ref<Engine::Camera> CanvasCamera() const;
    void SetCanvasCamera(const Ref<Engine::Camera>& camera);
    void SetAnimation(TutorialHandMode mode);
    void SetData(const HandData& data);
    void UpdatePosition();

private:
    /// Which of the hand's axes are turned over its fingertip, to keep it on the screen.
    glm::bvec2 _turned{false, false};
    /// What the hand draws, found once a hand is set up: it is measured in every frame.
    std::vector<Ref<Engine::Graphic>> _pictures;

    void OnLateFrame() override { UpdatePosition(); }
    void Place();
    /// A tap's pose that would run off an edge of the screen shows mirrored across the fingertip, from the target's
    /// other side.
    void KeepOnScreen();
};

} // namespace Korvalen::Brisklane
