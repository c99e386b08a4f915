/*
 * Turns input reported at any moment between frames into a picture that changes once per frame.
 * `InputFeed` writes into one shared `InputState`, the `Phase::Input` step advances it, and the
 * getters for fingers, keys, scroll and text read what that step left. Fingers and keys hold back
 * what one frame cannot show, so a quick tap still appears as a press and then a release.
 */
#include "engine/input/Input.h"

#include "engine/core/Loop.h"
#include "engine/core/Static.h"
#include "engine/core/time/Time.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace Korvalen::Engine {
namespace {

// Sizes the array that `StateOf` indexes by key, so `D` has to stay the last key.
constexpr size_t KeyCount = static_cast<size_t>(Key::D) + 1;

/// One contact with the screen, from the report of its press until the frame that showed its release.
struct Finger {
    int64_t Pointer = 0;
    Vector2 StartPosition;
    Vector2 LatestPosition;
    /// Set once the release has been reported.
    std::optional<TouchPhase> Ending;
    /// What the last frame showed.
    std::optional<Touch> Sample;

    // Needs the `Sample` that `TryBegin` sets. A finger released before it was first shown appears
    // as `Began` in one frame and with its ending in the next.
    void Advance() {
        // Measured from the position last shown, so several moves between two frames add up to
        // one.
        const Vector2 movement = LatestPosition - Sample->Position;
        const bool hasMoved = movement != Vector2(0);
        Sample->Position = LatestPosition;
        Sample->DeltaPosition = movement;
        Sample->DeltaTime = Time::UnscaledDelta();
        // An ending wins over movement; the final movement is still in `DeltaPosition`.
        Sample->Phase = Ending.value_or(hasMoved ? TouchPhase::Moved : TouchPhase::Stationary);
    }
};

struct KeyState {
    bool IsHeld = false;
    bool HasChanged = false;
    /// Reported changes that no frame has shown yet; each flips the key.
    int PendingChanges = 0;

    void Report(bool down) {
        // Each pending change flips the key, so an odd count means the opposite of `IsHeld`. With
        // the key up and one change pending, a second down adds nothing, while an up makes the
        // count 2.
        const bool willBeHeld = IsHeld != (PendingChanges % 2 == 1);
        if (down != willBeHeld) ++PendingChanges;
    }

    // Shows one change per frame: a press and release reported together take two frames.
    void Advance() {
        HasChanged = PendingChanges > 0;
        if (!HasChanged) return;
        IsHeld = !IsHeld;
        --PendingChanges;
    }
};

/// What is gathered between frames and then shown for one.
template <class T>
struct PerFrame {
    T Gathered{};
    T Shown{};

    void Advance() { Shown = std::exchange(Gathered, T{}); }
};

struct InputState {
    std::vector<Finger> Fingers;
    std::vector<Touch> Touches;
    std::array<KeyState, KeyCount> Keys;
    PerFrame<Vector2> Scroll;
    PerFrame<std::string> Text;
    Vector2 HoverPosition;
    Vector2 MousePosition;
    bool IsTextEntryOn = false;
    bool IsMultiTouchEnabled = true;

    Finger* FindDown(int64_t pointer) {
        // Released fingers are passed over, since one may still wait to be shown while the same
        // pointer is down again.
        const auto finger = std::ranges::find_if(
            Fingers, [&](const Finger& candidate) { return candidate.Pointer == pointer && !candidate.Ending; });
        return finger == Fingers.end() ? nullptr : &*finger;
    }

    const Touch* FindTouch(int fingerId) const {
        const auto touch = std::ranges::find(Touches, fingerId, &Touch::FingerId);
        return touch == Touches.end() ? nullptr : &*touch;
    }

    /// A pointer's next press waits until its previous one has been shown to end.
    void TryBegin(Finger& finger) {
        const auto isEarlierPress = [&](const Finger& other) {
            return other.Pointer == finger.Pointer && other.Sample;
        };
        // A finger turned away here stays in `Fingers` and is tried again in the next frame.
        if (Touches.size() == Input::MaxFingers || std::ranges::any_of(Fingers, isEarlierPress)) return;

        // With ids 0 and 2 in use the finger gets 1. Fewer than `MaxFingers` touches are shown at
        // this point, so a free id below that bound exists.
        int id = 0;
        while (FindTouch(id)) ++id;
        // Begins where the press happened, not at the latest position, so that movement since then
        // shows in the next frame.
        finger.Sample = Touch{.FingerId = id, .Position = finger.StartPosition};
        Touches.push_back(*finger.Sample);
    }

    void SampleFingers() {
        // An ended finger was shown for one frame; dropping it first frees its id and lets its
        // pointer's next press begin.
        std::erase_if(Fingers, [](const Finger& finger) { return finger.Sample && finger.Sample->IsOver(); });
        Touches.clear();
        for (Finger& finger : Fingers) {
            if (!finger.Sample) continue;
            finger.Advance();
            Touches.push_back(*finger.Sample);
        }
        // New fingers wait for a second pass, because `FindTouch` can tell which ids are free only
        // once the continuing fingers are back in `Touches`.
        for (Finger& finger : Fingers)
            if (!finger.Sample) TryBegin(finger);
    }

    void Advance() {
        SampleFingers();
        // Finger 0 leads the mouse position while it is shown; otherwise the last reported
        // position does.
        const Touch* first = FindTouch(0);
        MousePosition = first ? first->Position : HoverPosition;
        for (KeyState& key : Keys) key.Advance();
        Scroll.Advance();
        Text.Advance();
    }
};

InputState& State() {
    return Static<InputState>();
}

KeyState& StateOf(Key key) {
    return State().Keys.at(static_cast<size_t>(key));
}

const Touch* MouseTouch(int button) {
    return button == 0 ? State().FindTouch(0) : nullptr;
}

// Relies on the order of `Key`, where W, A, S and D stand together at the end.
bool TypesText(Key key) {
    return key == Key::Space || key >= Key::W;
}

const FrameStep InputStep(Phase::Input, [] { State().Advance(); });

} // namespace

bool Input::MultiTouchEnabled() {
    return State().IsMultiTouchEnabled;
}

void Input::SetMultiTouchEnabled(bool enabled) {
    State().IsMultiTouchEnabled = enabled;
}

// The span views the live list, which the next input step clears and refills, so it must not be
// kept across frames.
std::span<const Touch> Input::Touches() {
    return State().Touches;
}

Vector2 Input::MousePosition() {
    return State().MousePosition;
}

bool Input::MouseHeld(int button) {
    const Touch* touch = MouseTouch(button);
    return touch && !touch->IsOver();
}

bool Input::MousePressed(int button) {
    const Touch* touch = MouseTouch(button);
    return touch && touch->Phase == TouchPhase::Began;
}

bool Input::MouseReleased(int button) {
    const Touch* touch = MouseTouch(button);
    return touch && touch->IsOver();
}

Vector2 Input::ScrollDelta() {
    return State().Scroll.Shown;
}

bool Input::KeyHeld(Key key) {
    return StateOf(key).IsHeld;
}

bool Input::KeyPressed(Key key) {
    return StateOf(key).HasChanged && KeyHeld(key);
}

bool Input::KeyReleased(Key key) {
    return StateOf(key).HasChanged && !KeyHeld(key);
}

void Input::SetTextEntry(bool on) {
    State().IsTextEntryOn = on;
}

bool Input::IsTextEntryOn() {
    return State().IsTextEntryOn;
}

const std::string& Input::TypedText() {
    return State().Text.Shown;
}

void InputFeed::FingerDown(int64_t pointer, Vector2 position) {
    // A second press without a release between cancels the first, which no later release would
    // reach.
    if (Finger* unreleased = State().FindDown(pointer)) unreleased->Ending = TouchPhase::Canceled;
    const auto isDown = [](const Finger& finger) { return !finger.Ending; };
    if (!State().IsMultiTouchEnabled && std::ranges::any_of(State().Fingers, isDown)) return;
    State().Fingers.push_back({.Pointer = pointer, .StartPosition = position, .LatestPosition = position});
    State().HoverPosition = position;
}

void InputFeed::FingerMove(int64_t pointer, Vector2 position) {
    if (Finger* finger = State().FindDown(pointer)) finger->LatestPosition = position;
    State().HoverPosition = position;
}

void InputFeed::FingerUp(int64_t pointer, Vector2 position) {
    // The move has to come first: once `Ending` is set, `FindDown` no longer finds the finger and
    // its last position would be lost.
    FingerMove(pointer, position);
    if (Finger* finger = State().FindDown(pointer)) finger->Ending = TouchPhase::Ended;
}

void InputFeed::Scroll(Vector2 notches) {
    State().Scroll.Gathered += notches;
}

void InputFeed::KeyDown(Key key) {
    // Only presses are held back. `KeyUp` passes releases on regardless, so a key that was down
    // when text entry began can still come up.
    if (!Input::IsTextEntryOn() || !TypesText(key)) StateOf(key).Report(true);
}

void InputFeed::KeyUp(Key key) {
    StateOf(key).Report(false);
}

void InputFeed::Type(std::string_view text) {
    if (Input::IsTextEntryOn()) State().Text.Gathered += text;
}

void InputFeed::ReleaseAll() {
    // A finger already released keeps its `Ended`; only those still down become `Canceled`.
    for (Finger& finger : State().Fingers) finger.Ending = finger.Ending.value_or(TouchPhase::Canceled);
    for (KeyState& key : State().Keys) key.Report(false);
}

} // namespace Korvalen::Engine
