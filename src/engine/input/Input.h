#pragma once

#include "engine/core/math/Math.h"

#include <span>
#include <string>
#include <string_view>

namespace Korvalen::Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in one frame. Positions are pixels from the bottom-left corner of the screen.
struct Touch {
    /// The lowest number that was free when the finger came down, below Input::MaxFingers.
    int FingerId = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vector2 Position;
    /// The movement since the previous frame.
    Vector2 DeltaPosition;
    /// Unscaled seconds since the previous sample.
    float DeltaTime = 0;

    bool IsOver() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Canceled; }
};

/// Escape is also the device's back key. The arrow keys arrive as W, A, S and D.
enum class Key { Space, Escape, Tab, Enter, Backspace, W, A, S, D };

/// What the player is doing in this frame; it holds still from one frame's start to the next. Main thread only.
struct Input {
    static constexpr int MaxFingers = 10;

    /// One sample for each finger that is down or has just lifted. The mouse's left button is a finger.
    static std::span<const Touch> Touches();
    static int TouchCount() { return static_cast<int>(Touches().size()); }
    /// While it is off, a finger that comes down while another is down goes unnoticed.
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    /// For code that wants a single pointer: finger 0 is the mouse's button 0. No other button is ever down.
    static Vector2 MousePosition();
    static bool MouseHeld(int button = 0);
    static bool MousePressed(int button = 0);
    static bool MouseReleased(int button = 0);
    /// Notches of the wheel in this frame; positive y is away from the player.
    static Vector2 ScrollDelta();

    static bool KeyHeld(Key key);
    /// True only in the frame in which the key went down, or came up.
    static bool KeyPressed(Key key);
    static bool KeyReleased(Key key);

    /// While text entry is on, what is typed arrives as text, and Space, W, A, S and D do not count as keys.
    static void SetTextEntry(bool on);
    static bool IsTextEntryOn();
    /// The characters typed in this frame. Backspace and Enter are keys.
    static const std::string& TypedText();
};

/// Where a window, a playtest or a test reports input. What is reported shows in Input from the next frame on; a press
/// and its release are never folded into one frame.
struct InputFeed {
    /// `pointer` is whatever tells the device's fingers apart.
    static void FingerDown(int64_t pointer, Vector2 position);
    /// A pointer that is not down only moves the mouse position.
    static void FingerMove(int64_t pointer, Vector2 position);
    static void FingerUp(int64_t pointer, Vector2 position);
    static void Scroll(Vector2 notches);
    static void KeyDown(Key key);
    static void KeyUp(Key key);
    static void Type(std::string_view text);
    /// Cancels every finger and lets go of every key, as when the window loses focus.
    static void ReleaseAll();
};

} // namespace Korvalen::Engine
