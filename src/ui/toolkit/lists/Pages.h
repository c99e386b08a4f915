#pragma once

#include "engine/canvas/layout/LayoutElement.h"

namespace Korvalen::Brisklane {

/// Of evenly spaced pages, the one nearest to a normalised position; of two equally near, the lower.
inline int NearestPageOf(float position, int pageCount) {
    const int last = std::max(pageCount - 1, 0);
    return Math::Clamp(Math::CeilToInt(position * static_cast<float>(last) - 0.5f), 0, last);
}

inline float PagePosition(int page, int pageCount) {
    return pageCount > 1 ? static_cast<float>(page) / static_cast<float>(pageCount - 1) : 0;
}

inline void SetFixedSize(Engine::LayoutElement& element, Engine::Axis axis, float size) {
    if (axis == Engine::Horizontal) {
        element.SetMinWidth(size);
        element.SetPreferredWidth(size);
    } else {
        element.SetMinHeight(size);
        element.SetPreferredHeight(size);
    }
}

/// Makes a container one page: as long as the window, and optionally of a given size across it.
inline void SizeAsPage(Engine::LayoutElement& container, Engine::Axis axis, const Engine::RectTransform& window,
                       std::optional<float> across) {
    SetFixedSize(container, axis, window.Size()[axis]);
    if (across) SetFixedSize(container, axis == Engine::Horizontal ? Engine::Vertical : Engine::Horizontal, *across);
}

} // namespace Korvalen::Brisklane
