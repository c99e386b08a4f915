#pragma once

#include "engine/assets/JoinedFields.h"
#include "engine/scene/Component.h"

namespace Korvalen::Engine {
class Image;
class Sprite;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

/// Chooses the lettering of the home screen's go button.
class BuilderGoController : public Engine::Component {
public:
    enum class GoButtonType { Race, International, Chinese };

    std::vector<Ref<Engine::SceneObject>> InternationalGoImages;
    std::vector<Ref<Engine::SceneObject>> ChineseGoImages;
    /// The pictures a mode's yard puts on the button in place of the go, under the mode's own keys.
    Engine::JoinedFields Letterings;
    /// The button's faces under the modes' keys: one mode's face takes the place of all the others.
    Engine::JoinedFields Faces;

    void SetInternationalOrChineseImage();
    void SetChineseImage() { SetGoButtonType(GoButtonType::Chinese); }
    void SetInternationalImage() { SetGoButtonType(GoButtonType::International); }
    void SetGoButtonType(GoButtonType type);
    /// Shows `face` and hides the other faces, or the other way round.
    void ShowFace(const Engine::SceneObject* face, bool shown);
};

/// Chooses the lettering of the "go" that ends the run's tutorial.
class TutorialGoController : public Engine::Component {
public:
    Ref<Engine::Image> TutorialGoImage;
    Engine::Sprite* GoZh = nullptr;

    void ShowTutorialGoText();
};

} // namespace Korvalen::Brisklane
