#pragma once

struct SDL_Window;
union SDL_Event;

namespace Korvalen::Engine {

/// The game's resizable window, ready for OpenGL ES 3.0. It turns the system's events into input, screen and
/// application changes. There is at most one, and the game runs without it.
class Window {
public:
    /// Opens at the screen's size. Throws when there is no display.
    Window();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* Handle() const { return _handle; }
    /// Minimised: no frames should run.
    bool IsHidden() const { return _isHidden; }
    void PumpEvents();
    /// Shows what has been drawn.
    void Present();

private:
    void OnWindowEvent(const SDL_Event& event);
    void OnPointerEvent(const SDL_Event& event);
    void SetHidden(bool hidden);
    void ReportSize();

    SDL_Window* _handle = nullptr;
    bool _isHidden = false;
};

} // namespace Korvalen::Engine
