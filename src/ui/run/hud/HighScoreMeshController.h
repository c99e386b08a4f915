#pragma once

#include "engine/scene/Component.h"

namespace Korvalen::Engine {
class CanvasGroup;
class LayoutElement;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

/// The words "high score" in the player's language, which clips fade and a pause dims.
class HighScoreMeshController : public Engine::Component {
public:
    /// A clip drives it.
    float Alpha = 0;
    float PausedAlpha = 0.3f;
    float Scale = 1;
    /// For the languages in which the words are long.
    bool Allow2Lines = false;
    /// Optional; it is made as high as the lettering.
    Ref<Engine::LayoutElement> MeshParentLayout;

    bool GamePaused = false;

    void OnUpdate();
    void UpdateHighscoreAlpha(float alpha);

protected:
    void OnCreated() override;

private:
    Ref<Engine::CanvasGroup> _lettering;
};

} // namespace Korvalen::Brisklane
