#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/MeshModifier.h"
#include "engine/canvas/text/Text.h"
#include "engine/input/Screen.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Graphics.h"
#include "playtest/CanvasGroups.h"
#include "playtest/Extensions.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Korvalen::Playtest {
namespace {

using namespace Engine;

/// A rim counts as the letters' own edge from this width, in ems; a thinner one barely parts them from what is behind.
constexpr float LeastRim = 0.04f;
/// Letters lower than this share of the screen's height, as a sign far down the street, are too small to be read yet.
constexpr float LeastHeight = 1 / 120.0f;

struct Rgb {
    float r = 0, g = 0, b = 0;
};

float Linear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

/// Relative luminance, from 0 for black to 1 for white.
float Luminance(const Rgb& colour) {
    return 0.2126f * Linear(colour.r) + 0.7152f * Linear(colour.g) + 0.0722f * Linear(colour.b);
}

float Ratio(const Rgb& one, const Rgb& other) {
    const float a = Luminance(one), b = Luminance(other);
    return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f);
}

Rgb Over(const Color& colour, float alpha, const Rgb& behind) {
    const float a = std::clamp(colour.a * alpha, 0.0f, 1.0f);
    return {colour.r * a + behind.r * (1 - a), colour.g * a + behind.g * (1 - a), colour.b * a + behind.b * (1 - a)};
}

/// The rectangle of the label's letters, in its own space, or nothing when it draws none.
std::optional<Rect> LettersRect(Text& text) {
    const TextLayout& layout = text.CurrentLayout();
    const auto& characters = layout.Characters();
    Vector2 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
    for (int i = 0; i < layout.VisibleCharacterCount() && i < static_cast<int>(characters.size()); ++i) {
        const CharacterBox& box = characters[i];
        if ((!box.Glyph && box.ShapedCount == 0) || box.IsMarkup || box.Max.x <= box.Min.x || box.Max.y <= box.Min.y)
            continue;
        min = glm::min(min, box.Min);
        max = glm::max(max, box.Max);
    }
    if (min.x > max.x) return std::nullopt;
    return Rect::FromCorners(min, max);
}

/// How far a pixel's colour is from another's: the largest difference of a channel, from 0 to 1.
float Distance(const Rgb& one, const Rgb& other) {
    return std::max({std::abs(one.r - other.r), std::abs(one.g - other.g), std::abs(one.b - other.b)});
}

Rgb At(const Bitmap& frame, int x, int y) {
    const Pixel& pixel = frame.At(x, frame.Height - 1 - y);
    return {pixel.R / 255.0f, pixel.G / 255.0f, pixel.B / 255.0f};
}

Rgb Mean(std::span<const Rgb> colours) {
    Rgb sum;
    for (const Rgb& colour : colours) {
        sum.r += colour.r;
        sum.g += colour.g;
        sum.b += colour.b;
    }
    const auto count = static_cast<float>(std::max<size_t>(colours.size(), 1));
    return {sum.r / count, sum.g / count, sum.b / count};
}

/// The mean of the quarter of `colours` that come nearest to `near`.
Rgb Nearest(std::vector<Rgb> colours, const Rgb& near) {
    const size_t count = std::max<size_t>(1, colours.size() / 4);
    std::ranges::nth_element(colours, colours.begin() + static_cast<std::ptrdiff_t>(count - 1), {},
                             [&](const Rgb& colour) { return Distance(colour, near); });
    return Mean(std::span(colours).first(count));
}

/// Letters that change fewer than one pixel in fifty of their rectangle by this much, from 0 to 1, are not seen:
/// something opaque stands in front of them.
constexpr float Unseen = 0.2f;

/// Seen at less than this share of the luminance with which they are drawn, letters lie under a shade.
constexpr float Shaded = 0.6f;

struct Label {
    Text* Text;
    Rect Ink;
    float Alpha;
    const Outline* Rim;
    int RimPixels;
};

/// How far a label's letters stand out, in the picture drawn with them, from what the picture drawn without them
/// shows in their place: on their rim where they have one wide enough. None while they are not seen.
std::optional<float> Standing(const Label& label, const Bitmap& with, const Bitmap& without) {
    const int left = std::max(0, static_cast<int>(std::floor(label.Ink.x)) - label.RimPixels);
    const int right = std::min(with.Width, static_cast<int>(std::ceil(label.Ink.Max().x)) + label.RimPixels);
    const int low = std::max(0, static_cast<int>(std::floor(label.Ink.y)) - label.RimPixels);
    const int high = std::min(with.Height, static_cast<int>(std::ceil(label.Ink.Max().y)) + label.RimPixels);
    std::vector<std::pair<float, Rgb>> behind;
    std::vector<std::pair<float, Rgb>> changed;
    float most = 0;
    for (int y = low; y < high; ++y) {
        for (int x = left; x < right; ++x) {
            const Rgb drawn = At(with, x, y), ground = At(without, x, y);
            behind.emplace_back(Luminance(ground), ground);
            const float change = Distance(drawn, ground);
            most = std::max(most, change);
            changed.emplace_back(change, drawn);
        }
    }
    const auto seen = std::ranges::count_if(changed, [](const auto& pixel) { return pixel.first >= Unseen; });
    if (behind.empty() || most < Unseen || seen < static_cast<std::ptrdiff_t>(behind.size() / 50) + 1)
        return std::nullopt;
    const auto middle = behind.begin() + static_cast<std::ptrdiff_t>(behind.size() / 2);
    std::ranges::nth_element(behind, middle, {}, &std::pair<float, Rgb>::first);
    const Rgb ground = middle->second;

    std::vector<Rgb> ink;
    for (const auto& [change, colour] : changed) {
        if (change >= most / 4) ink.push_back(colour);
    }
    const Rgb drawn = Over(label.Text->Color(), label.Alpha, ground);
    const Rgb face = Nearest(ink, drawn);
    // Letters much darker than they are drawn lie under a dialog's shade, and are not there to be read.
    if (Luminance(face) < Shaded * Luminance(drawn)) return std::nullopt;
    float ratio = Ratio(face, ground);
    if (label.Rim)
        ratio = std::max(ratio, Ratio(face, Nearest(ink, Over(label.Rim->EffectColor(), label.Alpha, ground))));
    return ratio;
}

struct Measured {
    float Ratio;
    std::string Path;
};

/// Every label drawn on the screen now, with how far its letters stand out from what lies around them, least first.
std::vector<Measured> Measure() {
    const Rect screen = Rect::FromCorners({0, 0}, Screen::Size());
    std::vector<Label> labels;
    for (const Canvas* canvas : Canvas::All()) {
        if (!canvas->IsRoot() || !canvas->IsBoardShown()) continue;
        for (const Ref<Text>& text : canvas->GetComponentsInChildren<Text>()) {
            if (!text->IsActiveAndEnabled() || text->ShownText().empty() || text->Color().a <= 0) continue;
            const RectTransform& element = text->RectTransform();
            const float alpha = GroupAlpha(element);
            if (alpha <= 0.5f) continue;
            const std::optional<Rect> letters = LettersRect(*text);
            if (!letters) continue;
            const Rect ink = element.ToScreenRect(*letters, canvas->EventCamera());
            if (ink.height < screen.height * LeastHeight || !ink.Overlaps(screen)) continue;
            const float pixelsPerUnit = ink.width / std::max(letters->width, 1.0f);
            const float em = text->CurrentLayout().FontSizeUsed();
            // A rim wide enough is the letters' own ground, whatever lies behind it.
            const Outline* outline = FindRunning<Outline>(element);
            const float rim = outline ? std::abs(outline->EffectDistance().x) : 0;
            const bool rimmed = outline && outline->EffectColor().a * alpha >= 0.5f && rim >= LeastRim * em;
            const int rimPixels = static_cast<int>(std::ceil(rim * pixelsPerUnit)) + 1;
            labels.push_back({text.Get(), ink, alpha, rimmed ? outline : nullptr, rimPixels});
        }
    }
    std::vector<Measured> found;
    if (labels.empty()) return found;

    // The same frame twice, the second with every label measured drawn clear: what lies behind their letters.
    const Bitmap with = Graphics::Screenshot();
    // A rim and a shadow go too, which the letters' own material may draw whatever their colour.
    std::vector<Color> colours;
    std::vector<MeshModifier*> effects;
    for (const Label& label : labels) {
        colours.push_back(label.Text->Color());
        label.Text->SetColor(label.Text->Color().WithAlpha(0));
        ForEachRunning<MeshModifier>(label.Text->RectTransform(),
                                     [&](MeshModifier& effect) { effects.push_back(&effect); });
    }
    for (MeshModifier* effect : effects) effect->SetEnabled(false);
    const Bitmap without = Graphics::Screenshot();
    for (MeshModifier* effect : effects) effect->SetEnabled(true);
    for (size_t index = 0; index < labels.size(); ++index) labels[index].Text->SetColor(colours[index]);
    if (with.Pixels.empty() || with.Width != without.Width || with.Height != without.Height) return found;

    for (const Label& label : labels) {
        if (const std::optional<float> ratio = Standing(label, with, without))
            found.push_back({*ratio, label.Text->RectTransform().Path()});
    }
    std::ranges::sort(found, {}, &Measured::Ratio);
    return found;
}

/// Every label drawn now as "PATH RATIO; ...", the faintest first: the ratio of the relative luminance of its
/// letters, on their rim where they have one wide enough, to that of the median of the pixels around them.
Reading ReadContrast(std::string_view) {
    std::string all;
    for (const auto& [ratio, path] : Measure()) all += fmt::format("{}{} {:.1f}", all.empty() ? "" : "; ", path, ratio);
    if (all.empty()) return "none";
    return all;
}

/// The faintest label's ratio, as `texts.contrast` reads it, or none while no label is drawn.
Reading ReadLeastContrast(std::string_view) {
    const std::vector<Measured> found = Measure();
    if (found.empty()) return std::nullopt;
    return fmt::format("{:.1f}", found.front().Ratio);
}

const Value Contrast("texts.contrast", &ReadContrast);
const Value LeastContrast("texts.least-contrast", &ReadLeastContrast);

} // namespace
} // namespace Korvalen::Playtest
