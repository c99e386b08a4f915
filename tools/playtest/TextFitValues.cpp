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
#include "playtest/Sight.h"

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

/// The least share of the size that its screen gives a label at which its letters may be drawn: a label of the game's
/// own words or figures that has to shrink further to fit reads on a phone as fine print beside its neighbours, and
/// wants a larger box, other words or another layout instead. Text from outside, as a store's price or a player's
/// name, which the game cannot write otherwise, shrinks as far as it must.
constexpr float LeastShare = 0.7f;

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
/// no break, a character that no font has, lines that do not read in order, or a paragraph that ends in one word
/// alone under a line of several, or letters that have shrunk below `LeastShare` of their size.
std::string Misfit(Text& text) {
    const TextLayout& layout = text.CurrentLayout();
    const Vector2 extents = text.Settings().Extents;
    std::string why;
    const float given = text.MaxSize() > 0 ? text.MaxSize() : text.FontSize();
    if (!text.IsPlain() && text.BestFit() && given > 0 && layout.FontSizeUsed() < LeastShare * given - 0.01f) {
        why += fmt::format(" small {:.2f}/{:.2f}", layout.FontSizeUsed() / given, LeastShare);
    }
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
        if (!characters[order[start]].CanStartLine && !characters[order[start]].StartsPathPart &&
            characters[order[start - 1]].Codepoint != '\n') {
            why += fmt::format(" split at {}", start);
            break;
        }
    }
    const auto isBox = [&](const CharacterBox& character) {
        if (character.IsMarkup) return false;
        if (character.Glyph) return character.Glyph->Index == 0;
        return std::ranges::any_of(layout.ShapedGlyphs(character),
                                   [](const ClusterGlyph& glyph) { return glyph.Glyph && glyph.Glyph->Index == 0; });
    };
    for (const CharacterBox& character : characters) {
        if (isBox(character)) {
            why += fmt::format(" box U+{:04X}", static_cast<uint32_t>(character.Codepoint));
            break;
        }
    }
    if (const std::string lines = Misread(text); !lines.empty()) why += " misread " + lines;
    if (const std::string alone = LeftAlone(text); !alone.empty()) why += " " + alone;
    return why;
}

/// In pixels: how far the letters of two labels may run into each other before the eye sees one over the other.
constexpr float OverlapSlack = 2;
/// How many levels above each label their nearest common element may be for the two to count as parts of one thing,
/// such as a row or a card. Labels further apart, such as a dialog's and the screen's that it covers, are not
/// compared.
constexpr int NeighbourLevels = 3;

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

/// " clipped" with the spans of what runs out past the limit and of the limit, or empty; its rows count where `rows`.
std::string Outside(std::string_view what, const Rect& drawn, const Rect& limit, bool rows) {
    if (drawn.x < limit.x - OverlapSlack || drawn.Max().x > limit.Max().x + OverlapSlack) {
        return fmt::format(" {}clipped {:.0f}-{:.0f}/{:.0f}-{:.0f}", what, drawn.x, drawn.Max().x, limit.x,
                           limit.Max().x);
    }
    if (rows && (drawn.y < limit.y - OverlapSlack || drawn.Max().y > limit.Max().y + OverlapSlack)) {
        // Rows from the top, as a screenshot counts them.
        const float height = Screen::Size().y;
        return fmt::format(" {}clipped rows {:.0f}-{:.0f}/{:.0f}-{:.0f}", what, height - drawn.Max().y,
                           height - drawn.y, height - limit.Max().y, height - limit.y);
    }
    return {};
}

/// In pixels on the screen, and in a sign's units in the world: how far letters and their rim may stand out of what
/// frames them before the eye sees them leave it.
constexpr float FrameSlack = 2;
/// The share of a label's letters that a panel drawn over it may hide, as a rim's corner may, before it reads as cut.
constexpr float CoveredShare = 0.03f;
/// And of the frame behind them, whose rounded corners and rim a neighbour's edge may overlap.
constexpr float FrameCoveredShare = 0.1f;

/// Why what a player sees of a label is not all of it, or empty: letters that run out past what cuts their drawing,
/// letters that leave the picture that frames them, a frame that the screen or a mask cuts, and an opaque panel of
/// their screen drawn over part of them, unless a dialog's shade lies over them all.
std::string NotInSight(const Sight& sight, bool inWorld, bool faded) {
    std::string why;
    const bool inked = sight.Ink.width > 0;
    if (sight.Pans) return why;
    // Under a dialog's shade the screen behind waits where it stood, as a paused screen's buttons halfway in.
    const bool placed = !inWorld && !sight.Shaded;
    if (inked && placed) why += Outside("", sight.Ink, sight.Limit, sight.Rows);
    // In a list, letters past the end of its content lie where no scrolling brings them.
    if (inked && placed && !sight.Rows && why.empty()) why += Outside("", sight.Ink, sight.Reach, true);
    if (inked && !sight.FramePath.empty()) {
        const Rect& frame = sight.Frame;
        // On a sign the rectangle's height is only the room of a line, which marks pass; a word runs off its board
        // sideways, and its marks off the top or bottom of the model's board that carries it.
        const bool across =
            sight.OffFrame || sight.Ink.x < frame.x - FrameSlack || sight.Ink.Max().x > frame.Max().x + FrameSlack;
        // Up and down, where a descender meets a plate's edge, the rim may lie on the frame's own border.
        const Rect& letters = sight.Letters;
        const bool upDown =
            sight.MarksOff ||
            (!inWorld && (letters.y < frame.y - FrameSlack || letters.Max().y > frame.Max().y + FrameSlack));
        if (across) {
            why += fmt::format(" leaves {} {:.0f}-{:.0f}/{:.0f}-{:.0f}", sight.FramePath, sight.Ink.x,
                               sight.Ink.Max().x, frame.x, frame.Max().x);
        } else if (upDown) {
            const float height = Screen::Size().y;
            why +=
                fmt::format(" leaves {} rows {:.0f}-{:.0f}/{:.0f}-{:.0f}", sight.FramePath, height - sight.Ink.Max().y,
                            height - sight.Ink.y, height - frame.Max().y, height - frame.y);
        }
    }
    // A caption on a button, however small beside its face, keeps on it: under a picture, or on a card tapped whole.
    if (inked && sight.FramePath.empty() && !sight.FacePath.empty()) {
        const Rect& face = sight.Face;
        const Rect& letters = sight.Letters;
        if (sight.Ink.x < face.x - FrameSlack || sight.Ink.Max().x > face.Max().x + FrameSlack) {
            why += fmt::format(" leaves {} {:.0f}-{:.0f}/{:.0f}-{:.0f}", sight.FacePath, sight.Ink.x, sight.Ink.Max().x,
                               face.x, face.Max().x);
        } else if (letters.y < face.y - FrameSlack || letters.Max().y > face.Max().y + FrameSlack) {
            const float height = Screen::Size().y;
            why += fmt::format(" leaves {} rows {:.0f}-{:.0f}/{:.0f}-{:.0f}", sight.FacePath, height - letters.Max().y,
                               height - letters.y, height - face.Max().y, height - face.y);
        }
    }
    if (!sight.FramePath.empty() && placed) {
        const std::string cut = Outside("frame ", sight.Frame, sight.Limit, sight.Rows);
        // Nor does scrolling bring a frame past its list's end into view.
        why += cut.empty() && !sight.Rows ? Outside("frame ", sight.Frame, sight.Reach, true) : cut;
    }
    // In a list that the player has moved, a row may come to rest under a header; one that rests where its screen set
    // it shows what the screen sets out to show, its labels whole.
    if (inked && !faded && !sight.Shaded && IsHeldToCovers(sight) && sight.Uncovered < 1 - CoveredShare &&
        sight.Shown >= UnseenShare)
        why += fmt::format(" under {} {:.0f}%", sight.CoverPath, 100 * sight.Shown);
    // A pill cut across by a panel reads as cut, however whole the letters on it are.
    else if (inked && !faded && !sight.Shaded && sight.Rows && sight.FrameUncovered < 1 - FrameCoveredShare)
        why += fmt::format(" frame under {} {:.0f}%", sight.FrameCoverPath, 100 * sight.FrameUncovered);
    return why;
}

/// The labels drawn on the screen now that do not show their text whole, as "PATH: REASON; ...", or "none". Two
/// labels of one row or card whose letters run into each other are named too, the later with `over` the earlier, and
/// so is what a player sees cut of a label (`Sights`): letters past a mask, the screen or their list's end, letters
/// that leave their frame, and letters under a panel.
Reading ReadUnfit(std::string_view) {
    std::string found;
    const auto add = [&](const std::string& path, const std::string& why) {
        found += fmt::format("{}{}:{}", found.empty() ? "" : "; ", path, why);
    };
    const Rect screen = Rect::FromCorners({0, 0}, Screen::Size());
    const Sights sights;
    for (const Canvas* canvas : Canvas::All()) {
        if (!canvas->IsRoot()) continue;
        const bool inWorld = canvas->Mode == RenderMode::World;
        std::vector<std::pair<Text*, Rect>> inked;
        for (const Ref<Text>& text : canvas->GetComponentsInChildren<Text>()) {
            if (!text->IsActiveAndEnabled() || text->ShownText().empty() || text->Color().a <= 0) continue;
            const RectTransform& element = text->RectTransform();
            const Rect area = element.ToScreenRect(element.LocalRect(), canvas->EventCamera());
            if (area.width < 1 || area.height < 1 || !area.Overlaps(screen)) continue;
            const Sight sight = sights.Of(*text);
            // Nothing of a label wholly under a panel or out of its mask is seen, so nothing of it is wrong to see.
            if (!inWorld && sight.Ink.width > 0 && sight.Shown < UnseenShare) continue;
            const std::string why = Misfit(*text) + NotInSight(sight, inWorld, GroupAlpha(element) <= 0.01f);
            if (!why.empty()) add(element.Path(), why);
            // Letters run into each other by their shapes: two rims may touch, as on a wheel's slices.
            if (GroupAlpha(element) > 0.5f) inked.emplace_back(text.Get(), sight.Letters);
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

/// The texts of the labels drawn on the screen now that a player can see, from the top down and then from the left,
/// separated by " | ", or "none": what a player reads there, so that a playtest can find two rows that say the same.
Reading ReadShown(std::string_view) {
    std::vector<std::pair<Vector2, std::string>> shown;
    const Rect screen = Rect::FromCorners({0, 0}, Screen::Size());
    const Sights sights;
    for (const Canvas* canvas : Canvas::All()) {
        if (!canvas->IsRoot()) continue;
        for (const Ref<Text>& text : canvas->GetComponentsInChildren<Text>()) {
            if (!text->IsActiveAndEnabled() || text->ShownText().empty() || text->Color().a <= 0) continue;
            const RectTransform& element = text->RectTransform();
            const Rect area = element.ToScreenRect(element.LocalRect(), canvas->EventCamera());
            if (area.width < 1 || area.height < 1 || !area.Overlaps(screen) || !canvas->IsBoardShown()) continue;
            if (GroupAlpha(element) <= 0.01f) continue;
            if (sights.Of(*text).Shown < UnseenShare) continue;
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
