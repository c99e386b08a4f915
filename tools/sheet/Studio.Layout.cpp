/*
 * Packs finished cells into one white sheet, each picture with a drawn label strip beneath it.
 * Arrange first walks the cells to fix their places and the total size, because the bitmap is
 * created at its final size, and then pastes pictures and labels.
 */
#include "sheet/Studio.h"
#include "engine/render/Painter.h"
#include "engine/render/gl/Surfaces.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/model/Shapes.h"

namespace Korvalen::Sheet {

using namespace Engine;

namespace {

constexpr int LabelHeight = 20;
constexpr int Gap = 2;
constexpr int UsualWidth = 2000;

Bitmap DrawLabel(const std::string& text, int width) {
    Mesh letters(Shapes::Text(text, LabelHeight * 0.55f));
    // Only the width gives way: in a picture 330 wide, letters 400 wide get 322 / 400 = 0.805,
    // while short texts stay at 0.85. The floor of 1 avoids dividing by zero for an empty text.
    const float squeeze = std::min(0.85f, (width - 8) / std::max(letters.LocalBounds().Size().x, 1.0f));
    const Matrix4 toClip = glm::scale(Matrix4(1), {2 * squeeze / width, 2.0f / LabelHeight, 1});

    const Gl::InstanceRows unmoved = Gl::RowsOf(Matrix4(1));
    RenderTexture target(width, LabelHeight);
    Painter painter(target.Framebuffer(), Rect::FromCorners({0, 0}, {width, LabelHeight}), {.Projection = toClip});
    painter.ClearColor(Color::FromRgb(0x2b3050));
    painter.DrawMesh(letters, Material::Plain("Ui"), nullptr, std::span(&unmoved, 1));
    target.Framebuffer().Resolve();
    return target.ReadPixels();
}

} // namespace

// With Columns set, cells must not be empty, as the first picture's width defines a column; Run
// throws before that can happen.
Bitmap Arrange(const std::vector<Cell>& cells, const Options& options) {
    const int rowWidth = options.Columns > 0 ? options.Columns * (cells.front().Picture.Width + Gap) : UsualWidth;
    std::vector<Vector2Int> places;
    Vector2Int pen(0), size(0);
    for (const Cell& cell : cells) {
        // Three columns of 100 make a row of 306: the third picture ends at 304 and fits, a fourth
        // would end at 406 and wraps below the lowest cell so far. A picture wider than the row
        // still gets placed, since the first in a row never wraps.
        if (pen.x > 0 && pen.x + cell.Picture.Width > rowWidth) pen = {0, size.y};
        places.push_back(pen);
        pen.x += cell.Picture.Width + Gap;
        size = glm::max(size, {pen.x, pen.y + cell.Picture.Height + LabelHeight + Gap});
    }

    Bitmap sheet(size.x, size.y, {255, 255, 255, 255});
    for (size_t i = 0; i < cells.size(); ++i) {
        const auto& [picture, label] = cells[i];
        sheet.Paste(picture, places[i].x, places[i].y);
        sheet.Paste(DrawLabel(label, picture.Width), places[i].x, places[i].y + picture.Height);
    }
    return sheet;
}

} // namespace Korvalen::Sheet
