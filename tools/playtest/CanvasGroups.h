#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"

namespace Korvalen::Playtest {

/// How opaque the canvas groups on the element and above it let it be drawn, from 0 to 1.
inline float GroupAlpha(const Engine::Transform& element) {
    float alpha = 1;
    for (const Engine::Transform* level = &element; level; level = level->Parent().Get()) {
        const Engine::CanvasGroup* group = Engine::FindRunning<Engine::CanvasGroup>(*level);
        if (!group) continue;
        alpha *= group->Alpha;
        if (group->IgnoreParentGroups()) break;
    }
    return alpha;
}

} // namespace Korvalen::Playtest
