#include "engine/canvas/drawing/CanvasPainter.h"
#include "engine/input/Screen.h"
#include "playtest/Extensions.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

// What the canvases cost to draw, in the pixels that they fill: a screen whose frames are slow fills too many.
namespace Korvalen::Playtest {
namespace {

/// From the next frame drawn on, the keys below read what the last one drew.
const Command RecordCanvas("record-canvas", "", [](Session&, Arguments&) { Engine::CanvasPainter::RecordDrawn(true); });

double ScreenPixels() {
    return std::max(1.0, static_cast<double>(Engine::Screen::Width()) * Engine::Screen::Height());
}

/// "canvas.screens" reads how many times over the canvases filled the screen, what they left out as hidden not
/// counted; "canvas.hidden" the same of what they left out.
Reading Screens(bool hidden) {
    double pixels = 0;
    for (const Engine::DrawnGraphic& graphic : Engine::CanvasPainter::LastDrawn())
        if (graphic.Hidden == hidden) pixels += graphic.Pixels;
    return fmt::format("{:.2f}", pixels / ScreenPixels());
}

const Value CanvasScreens("canvas.screens", [](std::string_view) { return Screens(false); });
const Value CanvasHidden("canvas.hidden", [](std::string_view) { return Screens(true); });

/// "canvas.drawn" lists the graphics that filled most of the screen, largest first, as `PATH SCREENS`, with
/// `hidden` after those left out; "canvas.drawn.N" lists N of them (ten by default).
Reading Drawn(size_t count) {
    // An element drawn by several graphics, or on several cameras, adds up.
    std::map<std::pair<std::string, bool>, double> pixels;
    for (const Engine::DrawnGraphic& graphic : Engine::CanvasPainter::LastDrawn())
        pixels[{graphic.Path, graphic.Hidden}] += graphic.Pixels;
    std::vector<std::pair<double, std::pair<std::string, bool>>> largest;
    for (const auto& [graphic, filled] : pixels) largest.emplace_back(filled, graphic);
    std::ranges::sort(largest, std::greater{});
    if (largest.empty()) return std::nullopt;
    std::string list;
    for (size_t index = 0; index < std::min(count, largest.size()); ++index) {
        const auto& [filled, graphic] = largest[index];
        list += fmt::format("{}{} {:.2f}{}", index ? "; " : "", graphic.first, filled / ScreenPixels(),
                            graphic.second ? " hidden" : "");
    }
    return list;
}

const Value CanvasDrawn("canvas.drawn", [](std::string_view) { return Drawn(10); });
const Value CanvasDrawnCount("canvas.drawn.",
                             [](std::string_view count) { return Drawn(std::stoul(std::string(count))); });

/// "canvas.large-pictures" reads the pixels of the pictures that are too large for the atlas and have textures of
/// their own.
const Value LargePictures("canvas.large-pictures", [](std::string_view) -> Reading {
    return std::to_string(Engine::CanvasPainter::LargePicturePixels());
});

} // namespace
} // namespace Korvalen::Playtest
