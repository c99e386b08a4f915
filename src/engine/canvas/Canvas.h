#pragma once

#include "engine/canvas/UiBehaviour.h"
#include "engine/core/Event.h"
#include "engine/render/Camera.h"

namespace Korvalen::Engine {

class Renderer;

enum class RenderMode {
    /// Over all cameras. World units are screen pixels.
    Overlay,
    /// On a plane in front of its camera, over what the camera has drawn. Without a camera, as an overlay.
    Camera,
    /// Where its transform puts it, seen by its camera or the main one (see `EventCamera`). It stands on the nearest
    /// renderer above it, if there is one, and is drawn and hit only while that renderer is enabled: a word on a sign
    /// is seen with the sign.
    World,
};

/// Draws the elements below it, parents before children and earlier siblings first, and offers them to touches in the
/// opposite order. The outermost (root) canvas sizes and places its own rectangle to cover the screen. A nested one
/// matters only while it is enabled and overrides sorting: its part then takes its own place among the canvases.
class Canvas : public UiBehaviour {
public:
    /// These three count on a root canvas only.
    RenderMode Mode = RenderMode::Overlay;
    Ref<Camera> WorldCamera;
    float PlaneDistance = 100;

    /// Higher is drawn later and hit first, among the canvases of one camera or among the overlays.
    int SortingOrder = 0;
    bool OverrideSorting = false;
    /// Canvas units to 100 units of a sprite, for native sizes, slice borders and tiles.
    float ReferencePixelsPerUnit = 100;

    /// Raised every frame, drawn or not, after the late updates. Handlers may remove themselves and call ForceUpdate.
    static Event<>& BeforeRender();
    /// Brings all layout and meshes up to date now. It does not raise BeforeRender.
    static void ForceUpdate();
    /// The enabled canvases, in order of activation.
    static const std::vector<Canvas*>& All();
    /// The nearest canvas on the element or above it, enabled or not; null when there is none.
    static Canvas* Of(const Engine::Transform& element);
    /// Goes up whenever what `Of` finds may have changed: an object has got another parent, or a canvas has been added
    /// or destroyed. What it found holds for as long as this stays the same.
    static uint64_t ArrangementVersion();

    Canvas();

    bool IsRoot() const { return &Root() == this; }
    const Canvas& Root() const;

    /// Sets `WorldCamera` and moves the canvas in front of it at once.
    void SetWorldCamera(const Ref<Camera>& camera);
    /// Pixels per canvas unit. Setting it resizes the canvas at once.
    float ScaleFactor() const { return Root()._scaleFactor; }
    void SetScaleFactor(float factor);

    /// The camera that converts between this canvas and the screen; null for an overlay. A canvas in the world without
    /// a camera of its own takes the main one, or else the first on the screen that draws its layer.
    Camera* EventCamera() const;
    /// The part of the screen that it covers.
    Rect PixelRect() const;
    /// Whether any graphic below it is enabled.
    bool HasGraphics() const;
    /// False for a root canvas in the world while the renderer that it stands on is disabled.
    bool IsBoardShown() const;
    /// Sizes and places a root canvas for the screen and camera as they are now. Happens by itself every frame.
    void FitToScreen();

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;
    void OnParentChanged() override;

private:
    void CoverScreen();
    void FindBoard();

    float _scaleFactor = 1;
    bool _isFittedToScreen = false;
    Ref<Renderer> _board;
    /// The root as found at `_rootVersion` of the arrangement, kept while the canvas runs.
    mutable const Canvas* _root = nullptr;
    mutable uint64_t _rootVersion = 0;
};

/// A switch for a canvas's touches: while one on an enabled canvas is disabled, nothing of that canvas is hit.
/// A canvas needs none to be hit.
class GraphicRaycaster : public UiBehaviour {};

} // namespace Korvalen::Engine
