#pragma once

#include "engine/scene/SceneObject.h"

namespace Korvalen::Engine {
class RectTransform;
class Text;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class GameActionButton;
class Localizer;
class SettingsScrollViewController;

/// The footer that the settings screens share: the version, and the legal links.
class BaseSettingsUiController : public Engine::Component {
public:
    Ref<GameActionButton> CloseButton;
    Ref<GameActionButton> OthersButton;
    Ref<Localizer> OthersText;
    Ref<Engine::SceneObject> OthersUnderline;
    Ref<Engine::Text> GameTitleAndVersion;
    /// The registration number that apps in China must show.
    Ref<Engine::RectTransform> FilingText;
    Ref<GameActionButton> FilingButton;
    Ref<Engine::RectTransform> FooterContainerTransform;
    Ref<Engine::RectTransform> BottomTextContainerTransform;
    Ref<Engine::RectTransform> SettingsScrollView;

    void Setup();
    void SetFooterTexts();
    static std::string GetAppVersion();

private:
    void AdjustButtons();
    void TryShowFilingText();
    void ShowFilingText();
};

} // namespace Korvalen::Brisklane
