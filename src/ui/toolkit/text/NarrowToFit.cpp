#include "ui/toolkit/text/NarrowToFit.h"

#include "engine/assets/Describe.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/text/Text.h"

#include <algorithm>

namespace Korvalen::Brisklane {

DESCRIBE(NarrowToFit, Engine::Component) {
    FIELD(Narrowest);
}

void NarrowToFit::OnLateFrame() {
    Engine::Text* text = GetComponent<Engine::Text>().Get();
    Engine::RectTransform* element = GetComponent<Engine::RectTransform>().Get();
    const Ref<Engine::Transform> parent = element ? element->Parent() : nullptr;
    const Engine::RectTransform* room = parent ? parent->GetComponent<Engine::RectTransform>().Get() : nullptr;
    if (!text || !room) return;
    const float width = room->Width();
    if (text->Content() == _fittedText && width == _fittedWidth) return;
    _fittedText = text->Content();
    _fittedWidth = width;

    const float natural = text->PreferredWidth();
    _narrowing = natural > width && width > 0 ? std::clamp(width / natural, std::min(Narrowest, 1.f), 1.f) : 1.f;
    Vector3 scale = element->LocalScale();
    scale.x = _narrowing;
    element->SetLocalScale(scale);
    // Filling the parent, the element is as much wider than it as the scale draws it narrower.
    element->SetSizeDelta({width / _narrowing - width, element->SizeDelta().y});
}

} // namespace Korvalen::Brisklane
