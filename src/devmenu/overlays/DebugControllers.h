#pragma once

#include "engine/scene/Component.h"

namespace Korvalen::Engine {
class Text;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

/// A developer's panel with one button, which skips the opening tutorials.
class SkipTutorialDebugController : public Engine::Component {
public:
    Ref<Engine::Text> Label;

    void SkipTutorial();
};

/// A developer's panel that raises and lowers the elements of the selected yard.
class YardDebugController : public Engine::Component {
public:
    /// One for each element.
    std::vector<Ref<Engine::Text>> Labels;

    void ToggleYardDebug();
    void IncreaseLevel(int elementIndex);
    void DecreaseLevel(int elementIndex);

protected:
    void OnCreated() override;
};

} // namespace Korvalen::Brisklane
