/*
 * Keeps the news button in step with the picture handler that the manual news manager currently
 * offers. Refresh compares that handler with the one last seen, builds a sprite or falls back to
 * DefaultImage, and passes it to Show, while Clear hides the button and forgets the picture.
 * Refresh does nothing until Initialize has supplied the manager.
 */
#include "promo/news/ManualNewsButtonController.h"

#include "engine/assets/Describe.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/sprites/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "promo/news/NewsManager.h"
#include "ui/toolkit/buttons/GameActionButton.h"

namespace Korvalen::Brisklane {

DESCRIBE(ManualNewsButtonController, Engine::Component) {
    REQUIRED(RawImageComponent);
    REQUIRED(DefaultImage);
    REQUIRED(GameActionButton);
}

void ManualNewsButtonController::Initialize(Enterprise::ManualNewsManager& news) {
    _manualNewsManager = &news;
    Refresh();
}

bool ManualNewsButtonController::IsShown() const {
    return GameActionButton->IsEnabled();
}

void ManualNewsButtonController::OnActivated() {
    // Forgetting the last handler lets Refresh get past its same-handler check, so a finished
    // picture is shown anew and reported as another impression.
    Clear();
    Refresh();
}

void ManualNewsButtonController::OnDeactivated() {
    Clear();
}

void ManualNewsButtonController::Clear() {
    GameActionButton->SetEnabled(false);
    RawImageComponent->SetEnabled(false);
    // Show hands the component a bare pointer, so the component lets go of the sprite before the
    // members below are released.
    RawImageComponent->SetSprite(nullptr);
    _currentButtonHandler = nullptr;
    _currentButtonImage.reset();
    _currentButtonImageTexture = nullptr;
    _currentButtonSprite = nullptr;
}

void ManualNewsButtonController::Show(Engine::Sprite* picture) {
    GameActionButton->SetEnabled(picture != nullptr);
    RawImageComponent->SetEnabled(picture != nullptr);
    RawImageComponent->SetSprite(picture);
    // DefaultImage counts as an impression too.
    if (picture && _manualNewsManager) _manualNewsManager->OnButtonImpression();
}

std::shared_ptr<Engine::Texture> ManualNewsButtonController::LoadTexture(const Engine::Bytes& bytes) {
    return Engine::Texture::FromFileBytes(bytes);
}

void ManualNewsButtonController::Refresh() {
    if (!_manualNewsManager) return;
    const auto handler = _manualNewsManager->Interaction.GetButtonHandler();
    // Two nulls match as well, so a picture still being read leaves a cleared button as it is.
    if (handler == _currentButtonHandler) return;
    _currentButtonHandler = handler;
    if (!handler) return Clear();

    const std::optional<Engine::Bytes>& bytes = handler->ButtonImageData();
    // A new handler with the same bytes keeps the sprite on screen and reports no second
    // impression.
    if (bytes && _currentButtonImage && *bytes == *_currentButtonImage) return;
    _currentButtonImage = bytes;
    if (!bytes) return Show(DefaultImage);
    // Bytes that are no picture show the default picture rather than an empty one.
    auto texture = LoadTexture(*bytes);
    _currentButtonSprite = texture ? Engine::Sprite::Create(texture) : nullptr;
    _currentButtonImageTexture = std::move(texture);
    Show(_currentButtonSprite ? _currentButtonSprite.get() : DefaultImage);
}

} // namespace Korvalen::Brisklane
