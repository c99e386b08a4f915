#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/text/Font.h"
#include "engine/canvas/text/Text.h"
#include "engine/input/Screen.h"
#include "playtest/Extensions.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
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

/// The labels drawn on the screen now that do not show their text whole, as "PATH: REASON; ...", or "none".
Reading ReadUnfit(std::string_view) {
    std::string found;
    const Rect screen = Rect::FromCorners({0, 0}, Screen::Size());
    for (const Canvas* canvas : Canvas::All()) {
        if (!canvas->IsRoot()) continue;
        for (const Ref<Text>& text : canvas->GetComponentsInChildren<Text>()) {
            if (!text->IsActiveAndEnabled() || text->ShownText().empty() || text->Color().a <= 0) continue;
            const RectTransform& element = text->RectTransform();
            const Rect area = element.ToScreenRect(element.LocalRect(), canvas->EventCamera());
            if (area.width < 1 || area.height < 1 || !area.Overlaps(screen)) continue;
            const std::string why = Misfit(*text);
            if (!why.empty()) found += fmt::format("{}{}:{}", found.empty() ? "" : "; ", element.Path(), why);
        }
    }
    return found.empty() ? "none" : found;
}

/// How opaque the canvas groups on the element and above it let it be drawn.
float GroupAlpha(const RectTransform& element) {
    float alpha = 1;
    for (const Transform* level = &element; level; level = level->Parent().Get()) {
        const CanvasGroup* group = FindRunning<CanvasGroup>(*level);
        if (!group) continue;
        alpha *= group->Alpha;
        if (group->IgnoreParentGroups()) break;
    }
    return alpha;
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
            shown.emplace_back(place, text->ShownText());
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
