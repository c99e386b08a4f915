#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/text/Font.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/text/Unicode.h"
#include "engine/input/Screen.h"
#include "playtest/CanvasGroups.h"
#include "playtest/Extensions.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Korvalen::Playtest {
namespace {

using namespace Engine;

/// In canvas units: what a label's lines may stand out of its rectangle sideways before the eye would see it.
constexpr float Slack = 2;
/// In ems: below the last baseline, what is mostly room for descenders, which may hang out of the rectangle.
constexpr float DescentSlack = 0.25f;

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
    // A line that starts where the script allows no break has split a word, or a number, in two.
    for (const TextLine& line : layout.Lines()) {
        const int start = line.StartCharacter;
        if (start <= 0 || start >= static_cast<int>(characters.size())) continue;
        if (!characters[start].CanStartLine && characters[start - 1].Codepoint != '\n') {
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

/// Why a label's letters run out sideways past what cuts the drawing, the nearest mask above it or the screen, or
/// empty. A list scrolls its rows out at the top and bottom of its mask, so only the sides count; and a word in the
/// world goes out of view as the camera passes it.
std::string Clipped(const Text& text, const Rect& ink, const Canvas& canvas) {
    if (canvas.Mode == RenderMode::World) return {};
    Rect limit = Rect::FromCorners({0, 0}, Screen::Size());
    for (const Transform* level = text.RectTransform().Parent().Get(); level; level = level->Parent().Get()) {
        const auto* mask = dynamic_cast<const RectTransform*>(level);
        if (!mask || !FindRunning<RectMask>(*level)) continue;
        limit = mask->ToScreenRect(mask->LocalRect(), canvas.EventCamera());
        break;
    }
    if (ink.x < limit.x - OverlapSlack || ink.Max().x > limit.Max().x + OverlapSlack) {
        return fmt::format(" clipped {:.0f}-{:.0f}/{:.0f}-{:.0f}", ink.x, ink.Max().x, limit.x, limit.Max().x);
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

const Value Unfit("texts.unfit", &ReadUnfit);
const Value Shown("texts.shown", &ReadShown);

} // namespace
} // namespace Korvalen::Playtest
