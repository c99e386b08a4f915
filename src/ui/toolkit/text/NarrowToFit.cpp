#include "ui/toolkit/text/NarrowToFit.h"

#include "engine/assets/Describe.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/MeshModifier.h"
#include "engine/canvas/text/Text.h"

#include <algorithm>
#include <cmath>

namespace Korvalen::Brisklane {

DESCRIBE(NarrowToFit, Engine::Component) {
    FIELD(Narrowest);
}

float NarrowToFit::NaturalWidth(Engine::Text& text) {
    if (!text.Wraps()) return text.PreferredWidth();
    Engine::TextSettings settings = text.Settings();
    settings.FontSize = text.MaxSize() > 0 ? text.MaxSize() : text.FontSize();
    settings.Wrap = false;
    settings.BestFit = false;
    settings.Extents = Vector2(0);
    float widest = 0;
    const std::string_view shown = text.ShownText();
    for (size_t start = 0; start < shown.size();) {
        const size_t end = std::min(shown.find_first_of(" \n", start), shown.size());
        _word.Populate(shown.substr(start, end - start), settings);
        widest = std::max(widest, _word.Size().x);
        start = end + 1;
    }
    return widest;
}

void NarrowToFit::OnCreated() {
    _text = GetComponent<Engine::Text>();
    _element = GetComponent<Engine::RectTransform>();
    OnParentChanged();
}

void NarrowToFit::OnParentChanged() {
    _room = _element ? _element->ParentRect() : nullptr;
}

void NarrowToFit::OnLateFrame() {
    Engine::Text* text = _text.Get();
    Engine::RectTransform* element = _element.Get();
    const Engine::RectTransform* room = _room.Get();
    if (!text || !element || !room) return;
    const float width = room->Width();
    if (text->Content() == _fittedText && width == _fittedWidth) return;
    _fittedText = text->Content();
    _fittedWidth = width;

    // The rim that an outline draws round the letters must fit across too: the letters have the room inside it.
    const Engine::Outline* outline = GetComponent<Engine::Outline>().Get();
    const float rim = outline && outline->IsEnabled() ? std::abs(outline->EffectDistance().x) : 0;
    const float across = std::max(width - 2 * rim, 1.f);
    const float natural = NaturalWidth(*text);
    _narrowing = natural > across ? std::clamp(across / natural, std::min(Narrowest, 1.f), 1.f) : 1.f;
    Vector3 scale = element->LocalScale();
    scale.x = _narrowing;
    element->SetLocalScale(scale);
    // Filling that room, the element is as much wider than it as the scale draws it narrower, so that letters too wide
    // even so shrink until they and their rim stand on the board.
    element->SetSizeDelta({across / _narrowing - width, element->SizeDelta().y});
}

} // namespace Korvalen::Brisklane
