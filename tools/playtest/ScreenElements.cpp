#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/drawing/CanvasItems.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/sprites/Sprite.h"
#include "engine/canvas/text/DrawingOrder.h"
#include "engine/canvas/text/Text.h"
#include "engine/canvas/widgets/ITappable.h"
#include "engine/canvas/widgets/Selectable.h"
#include "engine/core/Cast.h"
#include "engine/core/text/Unicode.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/WorldBend.h"
#include "foundation/localization/BaseLocalizer.h"
#include "playtest/CanvasGroups.h"
#include "playtest/Extensions.h"
#include "playtest/Sight.h"
#include "playtest/Veils.h"
#include "ui/toolkit/images/AtlasImage.h"
#include "ui/toolkit/input/ScreenSwipeController.h"

#include <algorithm>

namespace Korvalen::Playtest {
namespace {

using namespace Engine;

bool IsAt(const Transform& element, std::string_view path) {
    return ("/" + element.Path()).ends_with(fmt::format("/{}", path));
}

std::vector<Button> ListButtons() {
    std::vector<Button> buttons;
    if (!EventSystem::Current()) return buttons;
    for (const Ref<RectTransform>& element : ScreenElements()) {
        if (!AcceptsTap(*element)) continue;
        const ITappable* tappable = FindRunning<ITappable>(*element);
        if (const auto point = FindPoint(*element, [&](Vector2 each) { return Reaches(each, *element); })) {
            buttons.push_back({tappable ? tappable->TapAction() : "", element->Path(), *point});
        }
    }
    return buttons;
}

/// Whether the element carries a button, also one that is switched off.
bool IsButton(const RectTransform& element) {
    return std::ranges::any_of(element.Owner().Components(), [](const auto& component) {
        return Engine::CastTo<const ITappable>(component.get()) ||
               Engine::CastTo<const IPointerClickHandler>(component.get());
    });
}

/// What a finger at the point lands on instead of the element: the topmost graphic that takes touches there, as the
/// game's own input picks it, unless that is the element, inside it or around it. None also where nothing takes the
/// touch, or where a screen's swipe surface does, which passes a tap on to what lies at its spot by its rectangle, as
/// home's does for the ride's bubble.
const Graphic* CoverAt(Vector2 point, const RectTransform& element) {
    const Graphic* hit = EventSystem::Raycast(point);
    if (!hit) return nullptr;
    const Transform& at = hit->GetTransform();
    if (at.IsChildOf(element) || element.IsChildOf(at)) return nullptr;
    for (const Transform* level = &at; level; level = level->Parent().Get()) {
        if (FindRunning<Brisklane::ScreenSwipeController>(*level)) return nullptr;
        if (FindRunning<IPointerClickHandler>(*level)) break;
    }
    return hit;
}

/// A point of the element on the screen that no other element covers, the middle first.
std::optional<Vector2> FindOpenPoint(const RectTransform& element) {
    const Rect area = element.ToScreenRect(element.LocalRect(), Canvas::Of(element)->EventCamera());
    for (const Vector2& probe : Probes) {
        const Vector2 point = area.Min() + area.Size() * probe;
        if (Rect::FromCorners({0, 0}, Screen::Size()).Contains(point) && !CoverAt(point, element)) return point;
    }
    return std::nullopt;
}

std::optional<Vector2> Locate(std::string_view path) {
    for (const Ref<RectTransform>& element : ScreenElements()) {
        // A button that was not listed is not ready yet, or switched off.
        if (IsButton(*element) || !IsAt(*element, path)) continue;
        if (const auto point = FindOpenPoint(*element)) return point;
    }
    return std::nullopt;
}

/// The path of what takes the touch at the middle of the element of that action or path, where something else does.
std::optional<std::string> NameCover(std::string_view name) {
    for (const Ref<RectTransform>& element : ScreenElements()) {
        const ITappable* tappable = FindRunning<ITappable>(*element);
        if (!IsAt(*element, name) && !(tappable && tappable->TapAction() == name)) continue;
        const Rect area = element->ToScreenRect(element->LocalRect(), Canvas::Of(*element)->EventCamera());
        if (const Graphic* cover = CoverAt(area.Center(), *element)) return cover->GetTransform().Path();
    }
    return std::nullopt;
}

/// What a row of digit pictures shows, read from the left: "00:10.000", "x3", "1,200"; empty when the element holds
/// none.
std::string DigitPictures(const RectTransform& element) {
    static const std::pair<std::string_view, std::string_view> Marks[] = {
        {"Colon", ":"}, {"Dot", "."}, {"Comma", ","}, {"Times", "x"}, {"Slash", "/"}, {"Plus", "+"}};
    std::string shown;
    for (const Ref<Image>& image : element.GetComponentsInChildren<Image>()) {
        const Sprite* sprite = image->Sprite();
        if (!sprite || !image->IsActiveAndEnabled() || !sprite->Path.starts_with("UI/Digits/")) continue;
        const std::string_view name = std::string_view(sprite->Path).substr(std::string_view("UI/Digits/").size());
        if (name.size() == 2 && name[0] == 'D') shown += name[1];
        for (const auto& [mark, character] : Marks) {
            if (name == mark) shown += character;
        }
    }
    return shown;
}

/// A label's text, or what a row of digit pictures shows.
/// The text without the marks that say which way its lines read, which no one sees.
std::string WithoutDirectionMarks(std::string text) {
    const std::string mark = ToUtf8(std::u32string(1, RightToLeftMark));
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) text.erase(at, mark.size());
    return text;
}

Reading ReadText(std::string_view path) {
    const std::vector<Ref<RectTransform>> elements = ScreenElements();
    for (const Ref<RectTransform>& element : elements) {
        const Text* text = FindRunning<Text>(*element);
        if (text && IsAt(*element, path)) return WithoutDirectionMarks(text->Content());
    }
    for (const Ref<RectTransform>& element : elements) {
        if (!IsAt(*element, path)) continue;
        if (std::string digits = DigitPictures(*element); !digits.empty()) return digits;
    }
    return std::nullopt;
}

/// The key of the game's text that the label at PATH shows, whatever the language: what names a card or a screen's
/// words in a script that runs in every language.
Reading ReadTextKey(std::string_view path) {
    for (const Ref<RectTransform>& element : ScreenElements()) {
        const auto* localizer = FindRunning<Enterprise::BaseLocalizer>(*element);
        if (localizer && FindRunning<Text>(*element) && IsAt(*element, path)) return localizer->Key;
    }
    return std::nullopt;
}

/// The lines of the label at PATH as they are read, from the top, separated by " / ": each in its reading order, its
/// Arabic letters in the forms that a text file holds, so that a script can hold a wrapped paragraph's order.
Reading ReadLines(std::string_view path) {
    for (const Ref<RectTransform>& element : ScreenElements()) {
        Text* found = FindRunning<Text>(*element);
        if (!found || !IsAt(*element, path)) continue;
        const TextLayout& layout = found->CurrentLayout();
        std::string lines;
        for (size_t line = 0; line < layout.Lines().size(); ++line) {
            lines += (line > 0 ? " / " : "") + layout.LineAsRead(line);
        }
        return lines;
    }
    return std::nullopt;
}

/// The name of the sprite that an atlas's picture shows, or empty where it shows none.
Reading ReadSprite(std::string_view path) {
    for (const Ref<RectTransform>& element : ScreenElements()) {
        if (!IsAt(*element, path)) continue;
        if (const auto* image = FindRunning<Brisklane::AtlasImage>(*element)) return image->SpriteName();
        // A picture that is no atlas's goes by its sprite's own name: the one that it draws, which a sprite set over
        // its own replaces while it is set (a level's pip filled).
        if (const auto* image = FindRunning<Image>(*element))
            return image->MainSprite() ? image->MainSprite()->Name : std::string();
    }
    return std::nullopt;
}

/// The size at which a label draws its letters, as a share of the size that it is given: below 1.00 where its text
/// has had to shrink to fit its rectangle.
Reading ReadLetterSize(std::string_view path) {
    for (const Ref<RectTransform>& element : ScreenElements()) {
        Text* text = FindRunning<Text>(*element);
        if (!text || !IsAt(*element, path)) continue;
        const float given = text->MaxSize() > 0 ? text->MaxSize() : text->FontSize();
        return fmt::format("{:.2f}", given > 0 ? text->CurrentLayout().FontSizeUsed() / given : 0);
    }
    return std::nullopt;
}

/// Whether the element's letters or pictures are drawn with a shader that bends them as it bends the world.
bool DrawnBent(const RectTransform& element) {
    return std::ranges::any_of(element.GetComponentsInChildren<Graphic>(), [](const Ref<Graphic>& graphic) {
        const Material* material = graphic->Material();
        return material && material->Shader() && material->Shader()->Bends;
    });
}

/// The element's rectangle on the screen, where it is drawn: a word in the world ahead stands where the world's bend
/// moves it, not where its own transform alone would put it.
Rect DrawnRect(const RectTransform& element) {
    const Canvas& canvas = *Canvas::Of(element);
    const Camera* camera = canvas.EventCamera();
    const Rect local = element.LocalRect();
    if (!camera || canvas.Root().Mode != RenderMode::World || !DrawnBent(element))
        return element.ToScreenRect(local, camera);
    const WorldBend bend = WorldBend::Of(*camera);
    Vector2 min(Math::Infinity), max(-Math::Infinity);
    for (const Vector2& corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        const Vector3 world = element.TransformPoint({local.Min() + local.Size() * corner, 0});
        const Vector2 point(camera->WorldToScreenPoint(world + Vector3(bend.OffsetAt(world.z), 0)));
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromCorners(min, max);
}

/// Whether any of the element's pictures or letters, or of those inside it, is drawn at all: enabled, and neither
/// transparent itself nor faded out by its canvas groups.
bool DrawsAnything(const RectTransform& element) {
    return std::ranges::any_of(element.GetComponentsInChildren<Graphic>(), [](const Ref<Graphic>& graphic) {
        return graphic->IsActiveAndEnabled() && graphic->Color().a > 0 && GroupAlpha(graphic->GetTransform()) > 0;
    });
}

/// "yes" while the element is active and drawn on the screen at a size, "no" while it is active but scaled away, off
/// the screen, faded out or with nothing in it drawn, or on a sign that is hidden; none when no active element is
/// there.
Reading ReadShown(std::string_view path) {
    for (const Ref<RectTransform>& element : ScreenElements()) {
        if (!IsAt(*element, path)) continue;
        const Canvas& canvas = *Canvas::Of(*element);
        const Rect area = DrawnRect(*element);
        const Rect screen = Rect::FromCorners({0, 0}, Screen::Size());
        const bool isSized = area.width >= 1 && area.height >= 1;
        if (!isSized || !area.Overlaps(screen) || !canvas.Root().IsBoardShown() || !DrawsAnything(*element))
            return "no";
        // Wholly under an opaque panel, or outside its list's view, nothing of it is seen.
        const bool inWorld = canvas.Root().Mode == RenderMode::World;
        return inWorld || Sights().Of(*element).Shown >= UnseenShare ? "yes" : "no";
    }
    return std::nullopt;
}

enum class Edge { Top, Bottom, Left, Right };

/// The screen row of an element's upper or lower edge, or the column of its left or right one, in a screenshot's
/// pixels counted from the top left.
Reading ReadEdge(std::string_view path, Edge edge) {
    for (const Ref<RectTransform>& element : ScreenElements()) {
        if (!IsAt(*element, path)) continue;
        const Rect area = DrawnRect(*element);
        switch (edge) {
        case Edge::Top: return fmt::format("{:.0f}", Screen::Size().y - area.Max().y);
        case Edge::Bottom: return fmt::format("{:.0f}", Screen::Size().y - area.Min().y);
        case Edge::Left: return fmt::format("{:.0f}", area.Min().x);
        case Edge::Right: return fmt::format("{:.0f}", area.Max().x);
        }
    }
    return std::nullopt;
}

/// How opaque the element is drawn, from 0 to 1: the alphas of the enabled canvas groups on it and above it.
Reading ReadAlpha(std::string_view path) {
    for (const Ref<RectTransform>& element : ScreenElements()) {
        if (IsAt(*element, path)) return fmt::format("{:.2f}", GroupAlpha(*element));
    }
    return std::nullopt;
}

const ButtonSource CanvasButtons(&ListButtons);
const ElementLocator CanvasElements(&Locate, &NameCover);
const Value ShownText("text.", &ReadText);
const Value ReadLinesOf("lines.", &ReadLines);
const Value ShownTextKey("text-key.", &ReadTextKey);
const Value ShownSprite("sprite.", &ReadSprite);
const Value LetterSize("letters.", &ReadLetterSize);
const Value ShownElement("shown.", &ReadShown);
const Value TopEdge("top.", [](std::string_view path) { return ReadEdge(path, Edge::Top); });
const Value BottomEdge("bottom.", [](std::string_view path) { return ReadEdge(path, Edge::Bottom); });
const Value LeftEdge("left.", [](std::string_view path) { return ReadEdge(path, Edge::Left); });
const Value RightEdge("right.", [](std::string_view path) { return ReadEdge(path, Edge::Right); });
const Value Alpha("alpha.", &ReadAlpha);
const Value Veiled("veiled", [](std::string_view) -> Reading { return FindVeiledButtons(); });

} // namespace
} // namespace Korvalen::Playtest
