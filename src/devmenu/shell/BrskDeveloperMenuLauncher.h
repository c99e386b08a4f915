#pragma once

#include "engine/canvas/events/PointerEvent.h"
#include "engine/core/math/Math.h"
#include "engine/scene/Component.h"

namespace Korvalen::Engine {
class Canvas;
class Image;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class BrskDeveloperMenuInitializer;
class DebugButton;

/// The way in on the device: a draggable "DBG" button on its own canvas, remembered where it was dropped, a frame-rate
/// button above it, and the Tab key.
class BrskDeveloperMenuLauncher : public Engine::Component {
public:
    static constexpr const char* DebugButtonPrefabPath = "DeveloperMenu/DeveloperMenuLauncherButton";
    static constexpr Engine::Color ButtonColor{0.08235294f, 0.23529412f, 0.38431373f, 1};
    static constexpr Vector2 ButtonSize{100, 100};
    static constexpr float SideOffsetX = 50;
    static constexpr float SideOffsetY = 0;
    static constexpr float FpsPanelSpacing = 8;
    static constexpr float DragOpenSuppressDuration = 0.15f;
    static constexpr float DragBoundsPadding = 8;
    static constexpr float FpsSlotOffset = 100 + FpsPanelSpacing;

    Vector2 ButtonPosition() const { return _buttonPosition; }
    /// Where a drag to this point of the canvas (from its centre) puts the "DBG" button, within the canvas.
    static Vector2 DragTarget(Vector2 local, Vector2 canvasSize, float slotOffset);

    void BeginLauncherDrag() { _isDragging = true; }
    void DragLauncher(const Engine::PointerEvent& event, float slotOffset);
    void EndLauncherDrag();
    void OpenDeveloperMenu();

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void CreateCanvas();
    void CreateButton();
    void CreateFpsButton();
    void HandleKeyboardShortcuts();
    void RefreshPlacement() { ApplyPlacement(); }
    void ApplyPlacement();
    static bool ShouldShowButton();
    void RefreshButtonVisualState();
    void RefreshFpsPanelVisualState(bool show);
    BrskDeveloperMenuInitializer* FindInitializer() const;

    Ref<Engine::Canvas> _canvas;
    Ref<DebugButton> _button;
    Ref<DebugButton> _fpsButton;
    Ref<Engine::Image> _buttonImage;
    Ref<Engine::Image> _fpsButtonImage;
    Vector2 _buttonPosition{SideOffsetX, SideOffsetY};
    bool _isDragging = false;
    float _suppressOpenUntilTime = 0;
};

/// Forwards drags on a launcher button to the launcher.
class BrskDeveloperMenuLauncherDragHandle : public Engine::Component, public Engine::IDragHandler {
public:
    void Initialize(const Ref<BrskDeveloperMenuLauncher>& launcher, float slotOffsetY);

    void OnBeginDrag(Engine::PointerEvent& event) override;
    void OnDrag(Engine::PointerEvent& event) override;
    void OnEndDrag(Engine::PointerEvent& event) override;

private:
    Ref<BrskDeveloperMenuLauncher> _launcher;
    float _slotOffsetY = 0;
};

} // namespace Korvalen::Brisklane
