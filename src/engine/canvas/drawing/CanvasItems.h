#pragma once

#include "engine/core/math/Math.h"

#include <compare>
#include <optional>
#include <vector>

namespace Korvalen::Engine {

class Camera;
class Canvas;
class Graphic;
class Renderer;

/// One thing on a canvas, with what it inherits from the elements above it.
struct CanvasItem {
    /// Compared member by member; the greater is drawn later.
    struct Order {
        float CameraDepth = 0;
        int SortingOrder = 0;
        float Nearness = 0;
        int CanvasNumber = 0;
        int ItemNumber = 0;

        auto operator<=>(const Order&) const = default;
    };

    /// One of these two is set.
    Engine::Graphic* Graphic = nullptr;
    Engine::Renderer* Renderer = nullptr;

    const Canvas* Root = nullptr;
    /// Null on an overlay.
    Engine::Camera* Camera = nullptr;
    Order Place;
    float Alpha = 1;
    /// What the masks above it leave, in screen pixels.
    std::optional<Rect> Clip;
    bool GroupsTakeTouches = true;
    bool CanvasTakesTouches = true;
};

/// Replaces `items` with everything on the enabled canvases, in drawing order. Drawing and hit tests both go by this
/// list, so what is seen on top is hit first. The items are valid until the scene changes.
void CollectCanvasItems(std::vector<CanvasItem>& items);

} // namespace Korvalen::Engine
