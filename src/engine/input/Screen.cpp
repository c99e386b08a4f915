/*
 * Holds the screen's size, density and insets in one shared record, and works out the aspect and
 * safe area from it on each call. The setters for size and insets store their values before
 * raising `Changed`, so listeners read the new ones.
 */
#include "engine/input/Screen.h"

#include "engine/core/Error.h"
#include "engine/core/Static.h"

#include <algorithm>

namespace Korvalen::Engine {
namespace {

constexpr float PhoneWidthInches = 2.7f;

struct ScreenState {
    int Width = Screen::DefaultWidth;
    int Height = Screen::DefaultHeight;
    std::optional<float> Dpi;
    Vector2 LowerInsets;
    Vector2 UpperInsets;
    Event<> Changed;
};

ScreenState& State() {
    return Static<ScreenState>();
}

} // namespace

int Screen::Width() {
    return State().Width;
}

int Screen::Height() {
    return State().Height;
}

Vector2 Screen::Size() {
    return {Width(), Height()};
}

float Screen::Aspect() {
    return Size().x / Size().y;
}

float Screen::Dpi() {
    // A screen of 540x960 gives 540 / 2.7 = 200.
    return State().Dpi.value_or(std::min(Size().x, Size().y) / PhoneWidthInches);
}

Rect Screen::SafeArea() {
    // Upper insets count inward from the top right: on 540x960, a top inset of 40 ends the area at
    // (540, 920).
    return Rect::FromCorners(State().LowerInsets, Size() - State().UpperInsets);
}

Event<>& Screen::Changed() {
    return State().Changed;
}

void Screen::SetSize(int width, int height) {
    if (width < 1 || height < 1) throw ArgumentError("A screen cannot be {}x{} pixels.", width, height);
    // Reporting the same size again raises nothing.
    if (width == Width() && height == Height()) return;
    State().Width = width;
    State().Height = height;
    Changed().Raise();
}

void Screen::SetDpi(std::optional<float> dpi) {
    State().Dpi = dpi;
}

void Screen::SetSafeInsets(float left, float bottom, float right, float top) {
    State().LowerInsets = {left, bottom};
    State().UpperInsets = {right, top};
    Changed().Raise();
}

} // namespace Korvalen::Engine
