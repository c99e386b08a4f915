// `tap NAME showing WORDS`: a button picked by what its card shows, where several of one action or path stand side by
// side in an order that the game draws at random (the shop's outfits) or that what it sells moves (its packs' rows).
#include "engine/canvas/Canvas.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/sprites/Sprite.h"
#include "engine/canvas/text/DrawingOrder.h"
#include "engine/canvas/text/Text.h"
#include "engine/canvas/widgets/ITappable.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/core/text/Unicode.h"
#include "playtest/Extensions.h"
#include "playtest/Veils.h"
#include "ui/toolkit/images/AtlasImage.h"

#include <algorithm>

namespace Korvalen::Playtest {
namespace {

using namespace Engine;

constexpr std::string_view Showing = " showing ";

struct ShownName {
    std::string_view Button;
    std::string Words;
};

/// "BuyCharacter showing KingOrrin_UI_TEX" and "Packs/Pack0 showing \"20\"" name a button by what it shows.
std::optional<ShownName> ReadShownName(std::string_view name) {
    const size_t at = name.find(Showing);
    if (at == std::string_view::npos) return std::nullopt;
    std::string_view words = name.substr(at + Showing.size());
    if (words.size() >= 2 && words.front() == '"' && words.back() == '"') words = words.substr(1, words.size() - 2);
    return ShownName{name.substr(0, at), std::string(words)};
}

bool IsNamed(const RectTransform& element, std::string_view name) {
    const ITappable* tappable = FindRunning<ITappable>(element);
    if (tappable && tappable->TapAction() == name) return true;
    const bool isButton = tappable || FindRunning<IPointerClickHandler>(element);
    return isButton && ("/" + element.Path()).ends_with(fmt::format("/{}", name));
}

/// What a label says as a player reads it, without the marks that say which way its lines run.
std::string Said(const Text& label) {
    std::string said = label.Content();
    const std::string mark = ToUtf8(std::u32string(1, RightToLeftMark));
    for (size_t at = said.find(mark); at != std::string::npos; at = said.find(mark, at)) said.erase(at, mark.size());
    return said;
}

/// Whether a label of the card says the words, or a picture of it is the sprite of that name.
bool Shows(const Transform& card, const std::string& words) {
    for (const Ref<RectTransform>& part : card.GetComponentsInChildren<RectTransform>()) {
        if (const Text* label = FindRunning<Text>(*part); label && Said(*label) == words) return true;
        if (const auto* picture = FindRunning<Brisklane::AtlasImage>(*part); picture && picture->SpriteName() == words)
            return true;
        const Image* image = FindRunning<Image>(*part);
        if (image && image->Sprite() && image->Sprite()->Name == words) return true;
    }
    return false;
}

/// The button of that action or path whose card shows the words: the button with the parents around it that hold no
/// other button of the name, so that a card's picture beside its buy button counts, and the next card's does not.
Ref<RectTransform> FindShowing(const ShownName& name) {
    std::vector<Ref<RectTransform>> named;
    for (const Ref<RectTransform>& element : ScreenElements()) {
        if (IsNamed(*element, name.Button)) named.push_back(element);
    }
    for (const Ref<RectTransform>& button : named) {
        const Transform* card = button.Get();
        for (const Transform* parent = card->Parent().Get(); parent; parent = parent->Parent().Get()) {
            const bool holdsAnother = std::ranges::any_of(
                named, [&](const Ref<RectTransform>& other) { return other != button && other->IsChildOf(*parent); });
            if (holdsAnother) break;
            card = parent;
        }
        if (Shows(*card, name.Words)) return button;
    }
    return nullptr;
}

/// A list keeps only the rows in its view: one page further down each list that scrolls, from its end back to its top,
/// brings the rows that it holds in turn, as a player looks for a card.
bool PageOn() {
    bool paged = false;
    for (const Canvas* canvas : Canvas::All()) {
        if (!canvas->IsRoot()) continue;
        for (const Ref<ScrollRect>& scroll : canvas->GetComponentsInChildren<ScrollRect>()) {
            if (!scroll->Content || !scroll->Vertical || !scroll->IsActiveAndEnabled()) continue;
            const float beyond = scroll->Content->Height() - scroll->ViewRect().Height();
            if (beyond <= 0) continue;
            const float at = scroll->VerticalNormalizedPosition();
            scroll->StopMovement();
            scroll->SetVerticalNormalizedPosition(
                at <= 0.001f ? 1 : std::max(at - scroll->ViewRect().Height() / beyond, 0.0f));
            paged = true;
        }
    }
    return paged;
}

/// Brings the button into its list's view, as a finger scrolls to it, before `tap` takes it.
bool RevealShowing(std::string_view name) {
    const std::optional<ShownName> shown = ReadShownName(name);
    if (!shown) return false;
    const Ref<RectTransform> button = FindShowing(*shown);
    return button ? ScrollIntoView(*button) : PageOn();
}

std::optional<Vector2> LocateShowing(std::string_view name) {
    const std::optional<ShownName> shown = ReadShownName(name);
    const Ref<RectTransform> button = shown ? FindShowing(*shown) : nullptr;
    if (!button || !AcceptsTap(*button)) return std::nullopt;
    return FindPoint(*button, [&](Vector2 point) { return Reaches(point, *button); });
}

const Revealer ShownButtonsRevealed(&RevealShowing);
const ElementLocator ShownButtons(&LocateShowing);

} // namespace
} // namespace Korvalen::Playtest
