/*
 * Calls OnViewportChanged when the screen's size changes, either at once or one frame later.
 */
#include "ui/toolkit/adapt/AbstractViewportBehaviour.h"

#include "engine/input/Screen.h"
#include "ui/toolkit/ContentDefaults.h"

namespace Korvalen::Brisklane {

DESCRIBE(AbstractViewportBehaviour, Engine::Component) {
    OwnUnlessSet(type, "Camera", &AbstractViewportBehaviour::Camera);
}

void AbstractViewportBehaviour::OnFrame() {
    // This runs before the size check, so that a change queued below waits for the next frame.
    if (std::exchange(_queuedUpdate, false)) OnViewportChanged();
    if (!Assign(_lastSize, Engine::Screen::Size())) return;
    if (ShouldQueueUpdate())
        _queuedUpdate = true;
    else
        OnViewportChanged();
}

} // namespace Korvalen::Brisklane
