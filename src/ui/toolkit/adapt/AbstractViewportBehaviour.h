#pragma once

#include "engine/canvas/UiBehaviour.h"
#include "engine/render/Camera.h"

namespace Korvalen::Brisklane {

/// Base of components that adapt to the screen's size: at first, and whenever it changes.
class AbstractViewportBehaviour : public Engine::UiBehaviour {
public:
    Ref<Engine::Camera> Camera;

protected:
    /// True leaves a change for the next frame, when cameras and canvases have followed it.
    virtual bool ShouldQueueUpdate() const { return true; }
    virtual void OnViewportChanged() = 0;

    void OnFirstFrame() override { OnFrame(); }
    void OnFrame() override;

private:
    Vector2 _lastSize{-1};
    bool _queuedUpdate = false;
};

} // namespace Korvalen::Brisklane
