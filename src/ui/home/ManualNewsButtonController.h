#pragma once

#include "engine/core/Task.h"
#include "engine/io/Files.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>

namespace Korvalen::Engine {
class Image;
class Sprite;
class Texture;
} // namespace Korvalen::Engine

namespace Korvalen::Enterprise {
class ManualNewsButtonHandler;
class ManualNewsManager;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

class GameActionButton;

/// The home screen's news button: it shows the picture that the native side names, or its default one when that
/// picture cannot be read, and hides while there is none. Each picture it shows counts as one impression.
class ManualNewsButtonController : public Engine::Component {
public:
    Ref<Engine::Image> RawImageComponent;
    Engine::Sprite* DefaultImage = nullptr;
    Ref<GameActionButton> GameActionButton;

    void Initialize(Enterprise::ManualNewsManager& news);
    bool IsShown() const;
    void Clear();
    /// Null hides the button.
    void Show(Engine::Sprite* picture);
    /// Decodes on a worker; none for bytes that are no picture, or too large a one for a button.
    static Engine::Task<std::shared_ptr<Engine::Texture>> LoadTexture(Engine::Bytes bytes);

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnFrame() override { Refresh(); }

private:
    void Refresh();
    Engine::Task<> ShowPicture(Engine::Bytes bytes);

    Enterprise::ManualNewsManager* _manualNewsManager = nullptr;
    std::shared_ptr<Enterprise::ManualNewsButtonHandler> _currentButtonHandler;
    std::optional<Engine::Bytes> _currentButtonImage;
    std::shared_ptr<Engine::Texture> _currentButtonImageTexture;
    std::shared_ptr<Engine::Sprite> _currentButtonSprite;
    Engine::Task<> _loading;
};

} // namespace Korvalen::Brisklane
