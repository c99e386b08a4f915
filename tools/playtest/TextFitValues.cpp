#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Font.h"
#include "engine/canvas/text/Text.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/core/text/Unicode.h"
#include "engine/input/Screen.h"
#include "engine/render/Bitmap.h"
#include "playtest/CanvasGroups.h"
#include "playtest/Extensions.h"
#include "playtest/Reading.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Korvalen::Playtest {
namespace {

using namespace Engine;

/// In canvas units: what a label's lines may stand out of its rectangle sideways before the eye would see it.
constexpr float Slack = 2;
/// In ems: below the last baseline, what is mostly room for descenders, which may hang out of the rectangle.
constexpr float DescentSlack = 0.25f;

/// In pixels: how close the ink of two letters may come before the eye reads them as touching, or as one letter.
constexpr float TouchGap = 0.5f;

bool Inked(const CharacterBox& box) {
    return box.Glyph && box.Glyph->Face && box.Glyph->HasInk() && !box.IsMarkup && box.Max.x > box.Min.x &&
           box.Max.y > box.Min.y;
}

/// Scripts whose letters are joined, so that a letter's ink runs on into the next one's.
bool Joins(char32_t codepoint) {
    return (codepoint >= 0x0600 && codepoint <= 0x08FF) || (codepoint >= 0xFB50 && codepoint <= 0xFEFF);
}

/// The level that a glyph's field has, from 0 to 1, at a point of the layout: 0.75 on the edge of its ink.
float FieldAt(const CharacterBox& box, Vector2 point) {
    static std::unordered_map<const Glyph*, Bitmap> fields;
    auto [found, added] = fields.try_emplace(box.Glyph);
    if (added) found->second = box.Glyph->Face->RenderField(*box.Glyph);
    const Bitmap& field = found->second;
    const Vector2 texel = (point - box.Min) / box.FontSize * float{Glyph::TexelsPerEm} + float{Glyph::OuterReach};
    const int x = static_cast<int>(std::floor(texel.x)), y = field.Height - 1 - static_cast<int>(std::floor(texel.y));
    if (x < 0 || y < 0 || x >= field.Width || y >= field.Height) return 0;
    return field.At(x, y).A / 255.f;
}

/// Whether the ink of two letters as the layout places them comes within `gap` of each other (in the layout's units),
/// as the renderer draws it from their fields.
bool Touch(const CharacterBox& a, const CharacterBox& b, float gap) {
    const Vector2 low = glm::max(a.Min, b.Min - gap), high = glm::min(a.Max, b.Max + gap);
    if (high.x <= low.x || high.y <= low.y) return false;
    constexpr float Reach = Glyph::OuterReach + Glyph::InnerReach;
    constexpr float Edge = Glyph::OuterReach / Reach;
    const float near = Edge - gap / b.FontSize * Glyph::TexelsPerEm / Reach;
    const float step = std::min(a.FontSize, b.FontSize) / Glyph::TexelsPerEm / 2;
    int met = 0;
    for (float y = low.y + step / 2; y < high.y; y += step) {
        for (float x = low.x + step / 2; x < high.x; x += step) {
            if (FieldAt(a, {x, y}) >= Edge && FieldAt(b, {x, y}) >= near && ++met >= 2) return true;
        }
    }
    return false;
}

/// Two characters and their indices: "ь! 5-6".
std::string Pair(const std::vector<CharacterBox>& characters, int first, int second) {
    return fmt::format(" {}{} {}-{}", ToUtf8(std::u32string(1, characters[first].Codepoint)),
                       ToUtf8(std::u32string(1, characters[second].Codepoint)), first, second);
}

/// Letters whose ink runs into their neighbour's, so that the two read as another letter ("ь!" as "ы"); a mark into
/// the mark under it (a vowel on a shadda); and a letter or mark into one of the line above (a stacked mark into a
/// descender): the two characters and their indices, or empty. Joined letters run into each other by design.
std::string Touching(const TextLayout& layout, float gap) {
    const auto& characters = layout.Characters();
    const int count = std::min<int>(layout.VisibleCharacterCount(), static_cast<int>(characters.size()));
    const auto& lines = layout.Lines();
    for (size_t line = 0; line < lines.size(); ++line) {
        const int start = lines[line].StartCharacter;
        const int end = std::min(line + 1 < lines.size() ? lines[line + 1].StartCharacter : count, count);
        int letter = -1, mark = -1;
        for (int i = start; i < end; ++i) {
            const CharacterBox& box = characters[i];
            if (!Inked(box)) continue;
            if (box.Advance <= 0) {
                if (mark >= 0 && Touch(characters[mark], box, gap)) return Pair(characters, mark, i);
                mark = i;
                continue;
            }
            mark = -1;
            if (letter >= 0 && !Joins(box.Codepoint) && !Joins(characters[letter].Codepoint) &&
                Touch(characters[letter], box, gap))
                return Pair(characters, letter, i);
            letter = i;
        }
        if (line == 0) continue;
        for (int i = start; i < end; ++i) {
            if (!Inked(characters[i])) continue;
            for (int above = lines[line - 1].StartCharacter; above < start; ++above) {
                if (Inked(characters[above]) && Touch(characters[above], characters[i], gap))
                    return Pair(characters, above, i);
            }
        }
    }
    return {};
}

/// Why a label on the screen does not show its text whole, or empty when it does: lines that run out of its
/// rectangle at the smallest size that it may take, lines that it cuts off, a word broken where its script allows
/// no break, or a character that no font has.
std::string Misfit(Text& text) {
    const TextLayout& layout = text.CurrentLayout();
    const Vector2 extents = text.Settings().Extents;
    std::string why;
    if (extents.x > 0 && layout.Size().x > extents.x + Slack) {
        why += fmt::format(" wider {:.0f}/{:.0f}", layout.Size().x, extents.x);
    }
    if (extents.y > 0 && layout.Size().y > extents.y + Slack + DescentSlack * layout.FontSizeUsed()) {
        why += fmt::format(" taller {:.0f}/{:.0f}", layout.Size().y, extents.y);
    }
    const auto& characters = layout.Characters();
    if (layout.VisibleCharacterCount() < static_cast<int>(characters.size())) why += " cut";
    // A line that starts where the script allows no break has split a word, or a number, in two. A line of
    // right-to-left text starts where it is read from, on its right.
    const auto& order = layout.ReadingOrder();
    for (const TextLine& line : layout.Lines()) {
        const int start = line.StartCharacter;
        if (start <= 0 || start >= static_cast<int>(characters.size())) continue;
        if (!characters[order[start]].CanStartLine && characters[order[start - 1]].Codepoint != '\n') {
            why += fmt::format(" split at {}", start);
            break;
        }
    }
    for (const CharacterBox& character : characters) {
        if (character.Glyph && character.Glyph->Index == 0 && !character.IsMarkup) {
            why += fmt::format(" box U+{:04X}", static_cast<uint32_t>(character.Codepoint));
            break;
        }
    }
    if (const std::string lines = Misread(text); !lines.empty()) why += " misread " + lines;
    return why;
}

/// In pixels: how far the letters of two labels may run into each other before the eye sees one over the other.
constexpr float OverlapSlack = 2;
/// How many levels above each label their nearest common element may be for the two to count as parts of one thing,
/// such as a row or a card. Labels further apart, such as a dialog's and the screen's that it covers, are not
/// compared.
constexpr int NeighbourLevels = 3;

/// The pixels that a label's letters cover, or an empty rectangle.
Rect InkOnScreen(Text& text, const Canvas& canvas) {
    const TextLayout& layout = text.CurrentLayout();
    const auto& characters = layout.Characters();
    Vector2 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
    for (int i = 0; i < layout.VisibleCharacterCount() && i < static_cast<int>(characters.size()); ++i) {
        const CharacterBox& box = characters[i];
        if (!box.Glyph || box.IsMarkup || box.Max.x <= box.Min.x || box.Max.y <= box.Min.y) continue;
        min = glm::min(min, box.Min);
        max = glm::max(max, box.Max);
    }
    if (min.x > max.x) return {};
    return text.RectTransform().ToScreenRect(Rect::FromCorners(min, max), canvas.EventCamera());
}

/// Whether the two elements stand within a few levels of one element that holds both.
bool AreNeighbours(const Transform& a, const Transform& b) {
    const Transform* up = &a;
    for (int i = 0; i <= NeighbourLevels && up; ++i, up = up->Parent().Get()) {
        const Transform* other = &b;
        for (int j = 0; j <= NeighbourLevels && other; ++j, other = other->Parent().Get()) {
            if (other == up) return i > 0 && j > 0;
        }
    }
    return false;
}

bool Overlap(const Rect& a, const Rect& b) {
    const Vector2 low = glm::max(a.Min(), b.Min()), high = glm::min(a.Max(), b.Max());
    return high.x - low.x > OverlapSlack && high.y - low.y > OverlapSlack;
}

/// What cuts the drawing of an element: the rectangle of the nearest mask above it, or the screen. `rows` tells whether
/// its top and bottom count too: a list scrolls its rows out at the top and bottom of its mask, or of the screen.
Rect DrawingLimit(const Transform& element, const Canvas& canvas, bool& rows) {
    rows = true;
    for (const Transform* level = element.Parent().Get(); level; level = level->Parent().Get()) {
        if (FindRunning<ScrollRect>(*level)) rows = false;
        const auto* mask = dynamic_cast<const RectTransform*>(level);
        if (!mask || !FindRunning<RectMask>(*level)) continue;
        rows = false;
        return mask->ToScreenRect(mask->LocalRect(), canvas.EventCamera());
    }
    return Rect::FromCorners({0, 0}, Screen::Size());
}

/// " clipped" with the spans of what runs out past the limit and of the limit, or empty; its rows count where `rows`.
std::string Outside(std::string_view what, const Rect& drawn, const Rect& limit, bool screen) {
    if (drawn.x < limit.x - OverlapSlack || drawn.Max().x > limit.Max().x + OverlapSlack) {
        return fmt::format(" {}clipped {:.0f}-{:.0f}/{:.0f}-{:.0f}", what, drawn.x, drawn.Max().x, limit.x,
                           limit.Max().x);
    }
    if (screen && (drawn.y < limit.y - OverlapSlack || drawn.Max().y > limit.Max().y + OverlapSlack)) {
        // Rows from the top, as a screenshot counts them.
        const float height = Screen::Size().y;
        return fmt::format(" {}clipped rows {:.0f}-{:.0f}/0-{:.0f}", what, height - drawn.Max().y, height - drawn.y,
                           height);
    }
    return {};
}

/// Why a label's letters run out past what cuts the drawing, the nearest mask above it or the screen, or empty. A word
/// in the world goes out of view as the camera passes it.
std::string Clipped(const Text& text, const Rect& ink, const Canvas& canvas) {
    if (canvas.Mode == RenderMode::World) return {};
    bool screen = false;
    const Rect limit = DrawingLimit(text.RectTransform(), canvas, screen);
    return Outside("", ink, limit, screen);
}

/// How many levels above a label its bubble may stand: a badge, a tooltip or a counter's plate.
constexpr int BubbleLevels = 2;
/// How much larger than the label's rectangle a picture may be to count as its bubble, and not as a panel, a card or a
/// burst of rays behind it: in area, in each direction, and as a share of the screen's width.
constexpr float BubbleArea = 6;
constexpr float BubbleSide = 3;
constexpr float BubbleShareOfScreen = 0.6f;

/// Why the picture that a label sits on, its bubble, runs out past what cuts its drawing, or empty: a count's bubble
/// cut by the screen's edge shows its letters whole on half a plate. The bubble is the nearest picture, on an element
/// above the label or beside it, that holds the label's middle and is not much larger than it.
std::string BubbleClipped(const Text& text, const Rect& area, const Canvas& canvas) {
    if (canvas.Mode == RenderMode::World) return {};
    const Vector2 middle = area.Center();
    const auto bubbleAt = [&](const Transform& element) -> const RectTransform* {
        const auto* rect = dynamic_cast<const RectTransform*>(&element);
        const Image* image = rect ? FindRunning<Image>(element) : nullptr;
        if (!image || image->Color().a <= 0 || !image->MainSprite()) return nullptr;
        const Rect drawn = rect->ToScreenRect(rect->LocalRect(), canvas.EventCamera());
        if (!drawn.Contains(middle) || drawn.width * drawn.height > BubbleArea * area.width * area.height ||
            drawn.width > BubbleSide * area.width || drawn.height > BubbleSide * area.height ||
            drawn.width > BubbleShareOfScreen * Screen::Size().x)
            return nullptr;
        return rect;
    };
    const Transform* level = &text.RectTransform();
    for (int up = 0; up < BubbleLevels && level->Parent(); ++up) {
        const Transform* child = level;
        level = level->Parent().Get();
        const RectTransform* bubble = bubbleAt(*level);
        for (const Transform* beside : level->Children()) {
            if (!bubble && beside != child && beside->Owner().IsActiveInHierarchy()) bubble = bubbleAt(*beside);
        }
        if (!bubble) continue;
        bool screen = false;
        const Rect limit = DrawingLimit(*bubble, canvas, screen);
        return Outside("bubble ", bubble->ToScreenRect(bubble->LocalRect(), canvas.EventCamera()), limit, screen);
    }
    return {};
}

/// The labels drawn on the screen now that do not show their text whole, as "PATH: REASON; ...", or "none". Two
/// labels of one row or card whose letters run into each other are named too, the later with `over` the earlier, and
/// so are letters that run out sideways past a mask or the screen (`clipped`).
Reading ReadUnfit(std::string_view) {
    std::string found;
    const auto add = [&](const std::string& path, const std::string& why) {
        found += fmt::format("{}{}:{}", found.empty() ? "" : "; ", path, why);
    };
    const Rect screen = Rect::FromCorners({0, 0}, Screen::Size());
    for (const Canvas* canvas : Canvas::All()) {
        if (!canvas->IsRoot()) continue;
        std::vector<std::pair<Text*, Rect>> inked;
        for (const Ref<Text>& text : canvas->GetComponentsInChildren<Text>()) {
            if (!text->IsActiveAndEnabled() || text->ShownText().empty() || text->Color().a <= 0) continue;
            const RectTransform& element = text->RectTransform();
            const Rect area = element.ToScreenRect(element.LocalRect(), canvas->EventCamera());
            if (area.width < 1 || area.height < 1 || !area.Overlaps(screen)) continue;
            const Rect ink = InkOnScreen(*text, *canvas);
            std::string why = Misfit(*text);
            if (ink.width > 0) why += Clipped(*text, ink, *canvas);
            why += BubbleClipped(*text, area, *canvas);
            if (!why.empty()) add(element.Path(), why);
            if (GroupAlpha(element) > 0.5f) inked.emplace_back(text.Get(), ink);
        }
        for (size_t later = 0; later < inked.size(); ++later) {
            const auto& [text, ink] = inked[later];
            if (ink.width <= 0) continue;
            for (size_t earlier = 0; earlier < later; ++earlier) {
                const auto& [other, otherInk] = inked[earlier];
                if (otherInk.width <= 0 || !Overlap(ink, otherInk)) continue;
                if (!AreNeighbours(text->RectTransform(), other->RectTransform())) continue;
                add(text->RectTransform().Path(), " over " + other->RectTransform().Path());
            }
        }
    }
    return found.empty() ? "none" : found;
}

/// The letters that a label draws, left to right, without those of the tags that style them and of the lines that it
/// cuts off.
std::string DrawnLetters(Text& text) {
    const TextLayout& layout = text.CurrentLayout();
    std::u32string letters;
    for (const CharacterBox& character : std::span(layout.Characters()).first(layout.VisibleCharacterCount())) {
        if (!character.IsMarkup) letters += character.Codepoint;
    }
    return ToUtf8(letters);
}

/// The texts of the labels drawn on the screen now, from the top down and then from the left, separated by " | ", or
/// "none": what a player reads there, so that a playtest can find two rows that say the same.
Reading ReadShown(std::string_view) {
    std::vector<std::pair<Vector2, std::string>> shown;
    const Rect screen = Rect::FromCorners({0, 0}, Screen::Size());
    for (const Canvas* canvas : Canvas::All()) {
        if (!canvas->IsRoot()) continue;
        for (const Ref<Text>& text : canvas->GetComponentsInChildren<Text>()) {
            if (!text->IsActiveAndEnabled() || text->ShownText().empty() || text->Color().a <= 0) continue;
            const RectTransform& element = text->RectTransform();
            const Rect area = element.ToScreenRect(element.LocalRect(), canvas->EventCamera());
            if (area.width < 1 || area.height < 1 || !area.Overlaps(screen) || !canvas->IsBoardShown()) continue;
            if (GroupAlpha(element) <= 0.01f) continue;
            // From the top of the screen, in whole pixels, so that the labels of one row read from the left.
            const Vector2 place(area.Center().x, std::round(Screen::Size().y - area.Center().y));
            if (std::string letters = DrawnLetters(*text); !letters.empty()) shown.emplace_back(place, letters);
        }
    }
    if (shown.empty()) return "none";
    std::ranges::sort(shown, [](const auto& a, const auto& b) {
        return a.first.y != b.first.y ? a.first.y < b.first.y : a.first.x < b.first.x;
    });
    std::string all;
    for (const auto& [place, content] : shown) all += (all.empty() ? "" : " | ") + content;
    return all;
}

/// The labels drawn on the screen now in which two letters come closer than half a pixel, so that they read as one or
/// as touching, as "PATH: LETTERS FIRST-SECOND; ...", or "none".
Reading ReadTouching(std::string_view) {
    std::string found;
    const Rect screen = Rect::FromCorners({0, 0}, Screen::Size());
    for (const Canvas* canvas : Canvas::All()) {
        if (!canvas->IsRoot() || canvas->Mode == RenderMode::World) continue;
        for (const Ref<Text>& text : canvas->GetComponentsInChildren<Text>()) {
            if (!text->IsActiveAndEnabled() || text->ShownText().empty() || text->Color().a <= 0) continue;
            const RectTransform& element = text->RectTransform();
            const Rect area = element.ToScreenRect(element.LocalRect(), canvas->EventCamera());
            if (area.width < 1 || area.height < 1 || !area.Overlaps(screen) || GroupAlpha(element) <= 0.5f) continue;
            const float pixel = element.LocalRect().width / area.width;
            if (const std::string pair = Touching(text->CurrentLayout(), TouchGap * pixel); !pair.empty())
                found += fmt::format("{}{}:{}", found.empty() ? "" : "; ", element.Path(), pair);
        }
    }
    return found.empty() ? "none" : found;
}

const Value Unfit("texts.unfit", &ReadUnfit);
const Value Touches("texts.touching", &ReadTouching);
const Value Shown("texts.shown", &ReadShown);

} // namespace
} // namespace Korvalen::Playtest
