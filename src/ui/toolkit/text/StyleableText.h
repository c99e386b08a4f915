#pragma once

#include "engine/canvas/graphics/MeshModifier.h"
#include "engine/canvas/text/Text.h"

namespace Korvalen::Brisklane {

class Gradient;
class Localizer;
struct TextStyleConfig;

/// A heading that an event dresses in its own style.
class StyleableText : public Engine::Component {
public:
    Ref<Engine::RectTransform> TextRectTransform;
    Ref<Engine::Text> Text;
    Ref<Brisklane::Localizer> Localizer;
    Ref<Brisklane::Gradient> Gradient;
    Ref<Engine::Outline> InnerOutline;
    Ref<Engine::Shadow> MiddleShadow;
    /// These three are optional.
    Ref<Engine::Outline> OuterOutline;
    Ref<Engine::Shadow> InnerShadow;
    Ref<Engine::Shadow> OuterShadow;

    void SetStyle(const TextStyleConfig& style);

private:
    void TryOverrideSizePosition(const TextStyleConfig& style);
    void SetGradient(const TextStyleConfig& style);
};

} // namespace Korvalen::Brisklane
