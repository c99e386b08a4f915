#pragma once

#include "engine/canvas/text/TextLayout.h"
#include "engine/scene/Component.h"

#include <string>

namespace Korvalen::Engine {
class RectTransform;
class Text;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

/// Lets a one-line label that is too wide for its rectangle draw its letters narrower before they shrink, as a sign
/// painter condenses a long word on a narrow board: down to `Narrowest` of their own width the letters keep their
/// height, and only past that does the label's best fit make them smaller. It takes the label's own element, which
/// fills its parent: the element is widened and scaled back across, so that it covers the parent as before. A label
/// that wraps breaks its lines between words, so that only its longest word has to fit across.
class NarrowToFit : public Engine::Component {
public:
    /// The narrowest that the letters may be drawn, as a share of their width.
    float Narrowest = 0.72f;

    /// The share of their width at which the letters are drawn now.
    float Narrowing() const { return _narrowing; }

protected:
    void OnCreated() override;
    void OnParentChanged() override;
    void OnLateFrame() override;

private:
    float NaturalWidth(Engine::Text& text);

    // Found once: every label of the world that has one looks at them in every frame.
    Engine::Ref<Engine::Text> _text;
    Engine::Ref<Engine::RectTransform> _element;
    Engine::Ref<Engine::RectTransform> _room;
    Engine::TextLayout _word;
    std::string _fittedText;
    float _fittedWidth = -1;
    float _narrowing = 1;
};

} // namespace Korvalen::Brisklane
