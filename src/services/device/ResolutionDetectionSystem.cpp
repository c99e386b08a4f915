/*
 * Compares the device's resolution with the last announced area and raises the change event only
 * when the two differ; the event and the area live together in one shared static.
 */
#include "services/device/ResolutionDetectionSystem.h"

#include "engine/core/Static.h"
#include "engine/input/Screen.h"

namespace Korvalen::Brisklane {

namespace {

struct Detection {
    Event<const Rect&> ResolutionChanged;
    Rect CurrentTotalArea;
};

} // namespace

Event<const Rect&>& ResolutionDetectionSystem::ResolutionChanged() {
    return Engine::Static<Detection>().ResolutionChanged;
}

const Rect& ResolutionDetectionSystem::CurrentTotalArea() {
    return Engine::Static<Detection>().CurrentTotalArea;
}

void ResolutionDetectionSystem::CheckResolution() {
    const Rect screen = Rect::FromCorners(Vector2(0), GetResolutionForDevice());
    if (screen == CurrentTotalArea()) return;
    // Stored before the event is raised, so that a listener that reads CurrentTotalArea already
    // finds the new size.
    Engine::Static<Detection>().CurrentTotalArea = screen;
    ResolutionChanged().Raise(screen);
}

Vector2 ResolutionDetectionSystem::GetResolutionForDevice() {
    return Engine::Screen::Size();
}

} // namespace Korvalen::Brisklane
