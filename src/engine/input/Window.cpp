/*
 * Opens the SDL window and passes on what happens to it: pointers, keys and text go to
 * `InputFeed`, the size to `Screen`, and focus, hiding and quitting to `Application`. The
 * constructor starts SDL's video before it opens the window and graphics, and the destructor
 * closes them in reverse. `PumpEvents` empties SDL's queue, and `Present` swaps the window's
 * buffers.
 */
#include "engine/input/Window.h"

#include "engine/core/Application.h"
#include "engine/core/Error.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Graphics.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace Korvalen::Engine {
namespace {

// The mouse's id among the pointers, which lets its left button take the same path as a finger.
constexpr int64_t MousePointer = -1;
constexpr int MinimumSide = 240;

/// By position rather than by letter, so that W, A, S and D form a cross on every keyboard layout.
std::optional<Key> KeyAt(SDL_Scancode position) {
    switch (position) {
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_TAB: return Key::Tab;
    case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK: return Key::Escape;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return Key::Enter;
    case SDL_SCANCODE_W:
    case SDL_SCANCODE_UP: return Key::W;
    case SDL_SCANCODE_A:
    case SDL_SCANCODE_LEFT: return Key::A;
    case SDL_SCANCODE_S:
    case SDL_SCANCODE_DOWN: return Key::S;
    case SDL_SCANCODE_D:
    case SDL_SCANCODE_RIGHT: return Key::D;
    default: return std::nullopt;
    }
}

// Keys that `KeyAt` does not map are ignored.
void OnKeyEvent(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = KeyAt(event.keysym.scancode);
    if (!key) return;
    // Only Backspace repeats while it is held, by being let go first.
    if (event.type == SDL_KEYUP || (event.repeat && key == Key::Backspace)) InputFeed::KeyUp(*key);
    // A repeat of another held key changes nothing, as `KeyState` ignores a down while the key is
    // down. For Backspace the release just reported makes this a new press, shown one frame after
    // that release.
    if (event.type == SDL_KEYDOWN) InputFeed::KeyDown(*key);
}

/// From fractions of the window, measured from its top-left corner.
Vector2 ToScreen(float x, float y) {
    // SDL's y runs down and the screen's runs up: (0.25, 0.25) on 540x960 becomes (135, 720).
    return Vector2(x, 1 - y) * Screen::Size();
}

/// The screen's size, shrunk to fit a monitor that is too small for it.
glm::ivec2 InitialSize() {
    constexpr float RoomForFrame = 0.94f;
    SDL_Rect desktop;
    // Where the monitor's usable area cannot be read, the size is left as it is.
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return Screen::Size();
    const Vector2 fit = Vector2(desktop.w, desktop.h) * RoomForFrame / Screen::Size();
    // One factor for both sides keeps the proportions, and the 1 keeps a large monitor from
    // enlarging the window. A usable area of 1920x1000 leaves a height of 940 for 960, so both
    // sides shrink to about 0.98.
    return Screen::Size() * std::min({1.0f, fit.x, fit.y});
}

/// SDL falls back on its offscreen driver by itself, which would leave the game running where nobody can see it.
bool HasDisplay() {
    // Call only after video has started: until then SDL gives a null name, from which a
    // `string_view` cannot be made.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named in the environment was asked for, so even an offscreen one is accepted.
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

void StartVideo() {
    // Set before video starts, so that SDL leaves the interrupt and terminate signals to the
    // program.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // With these two off, SDL does not make mouse events from touches or touches from the mouse,
    // which would report one press as two pointers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also counts as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Error("There is no display: {}", SDL_GetError());
    if (!HasDisplay()) throw Error("There is no display to open a window on.");
}

} // namespace

Window::Window() {
    StartVideo();
    Graphics::PrepareWindow();
    const glm::ivec2 size = InitialSize();
    _handle = SDL_CreateWindow(std::string(Application::Name).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               size.x, size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_handle) throw Error("Could not open a window: {}", SDL_GetError());
    SDL_SetWindowMinimumSize(_handle, MinimumSide, MinimumSide);
    Graphics::Open(_handle);
    // On a high-density display the drawable can have more pixels than the size asked for, so the
    // real size is read back.
    ReportSize();
    Application::SetUrlOpener([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
}

Window::~Window() {
    // Graphics closes while its window still exists.
    Graphics::Close();
    SDL_DestroyWindow(_handle);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::PumpEvents() {
    // SDL's text input follows the flag from here, before the events are read, and is switched
    // only when the two differ.
    if (Input::IsTextEntryOn() && !SDL_IsTextInputActive()) SDL_StartTextInput();
    if (!Input::IsTextEntryOn() && SDL_IsTextInputActive()) SDL_StopTextInput();

    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
        case SDL_QUIT: Application::Quit(); break;
        case SDL_APP_LOWMEMORY: Application::LowMemory().Raise(); break;
        case SDL_WINDOWEVENT: OnWindowEvent(event); break;
        case SDL_TEXTINPUT: InputFeed::Type(event.text.text); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: OnKeyEvent(event.key); break;
        // Pointer events and those of no interest both land here; `OnPointerEvent` ignores the
        // latter.
        default: OnPointerEvent(event); break;
        }
    }
}

void Window::Present() {
    SDL_GL_SwapWindow(_handle);
}

void Window::OnWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: ReportSize(); break;
    case SDL_WINDOWEVENT_MINIMIZED: SetHidden(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: SetHidden(false); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        // Focus also counts as being shown again; `SetHidden` ignores it if the window was not
        // hidden.
        SetHidden(false);
        Application::SetFocus(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // Releases made while another window has the focus may not arrive here, which would leave
        // keys and fingers held.
        InputFeed::ReleaseAll();
        Application::SetFocus(false);
        break;
    default: break;
    }
}

void Window::OnPointerEvent(const SDL_Event& event) {
    // Mouse positions come in window units, which can differ from pixels. In a window 540 wide
    // with a drawable of 1080, x = 270 becomes the fraction 0.5 and then pixel 540.
    const auto mouseAt = [this](float x, float y) {
        glm::ivec2 size;
        SDL_GetWindowSize(_handle, &size.x, &size.y);
        return ToScreen(x / size.x, y / size.y);
    };
    const SDL_MouseButtonEvent& button = event.button;
    const SDL_TouchFingerEvent& finger = event.tfinger;

    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (button.button == SDL_BUTTON_LEFT) InputFeed::FingerDown(MousePointer, mouseAt(button.x, button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (button.button == SDL_BUTTON_LEFT) InputFeed::FingerUp(MousePointer, mouseAt(button.x, button.y));
        break;
    case SDL_MOUSEMOTION: InputFeed::FingerMove(MousePointer, mouseAt(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEWHEEL: InputFeed::Scroll({event.wheel.preciseX, event.wheel.preciseY}); break;
    case SDL_FINGERDOWN: InputFeed::FingerDown(finger.fingerId, ToScreen(finger.x, finger.y)); break;
    case SDL_FINGERMOTION: InputFeed::FingerMove(finger.fingerId, ToScreen(finger.x, finger.y)); break;
    case SDL_FINGERUP: InputFeed::FingerUp(finger.fingerId, ToScreen(finger.x, finger.y)); break;
    default: break;
    }
}

void Window::SetHidden(bool hidden) {
    // Only a change is passed on, so a restore followed by a focus gain resumes the game once.
    if (std::exchange(_isHidden, hidden) != hidden) Application::SetPaused(hidden);
}

void Window::ReportSize() {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_handle, &size.x, &size.y);
    // An empty drawable is skipped, since `Screen::SetSize` throws for a side below 1; the last
    // size stays.
    if (size.x > 0 && size.y > 0) Screen::SetSize(size.x, size.y);
}

} // namespace Korvalen::Engine
